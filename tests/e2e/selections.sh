# The shared selections through the screens' buttons and menus, and the date panel's texts.
source "$(dirname "$0")/common.bash" "$1"

run_script numbers <<'EOF2'
button 1001
button 1015
state
button 1016
state
menu 623
state
button 1013
button 1008
menu 106
state
menu 101
button 1016
state
EOF2
expect_code numbers 0
expect_line numbers "tested_number=47"
expect_line numbers "tested_number=1"
expect_line numbers "tested_number=23"
expect_line numbers "time_period=6"
expect_line numbers "tested_number=24"
expect_line numbers "time_period=1"

run_script archive <<'EOF2'
button 1004
state
menu 404
menu 304
state
menu 401
button 1024
state
button 1026
button 1013
button 1007
state
EOF2
expect_line archive "selected_date_text=Saturday January  4, 1997"
expect_line archive "selected_draw_count_text=Saturday January  4, 1997     (625 Draws)"
expect_line archive "draw_cursor=0"
expect_line archive "selected_draw_count_text=Saturday January 12, 1991     (1 Draw)"
expect_line archive "draw_cursor=108"
expect_line archive "selected_date_text=Saturday January 12, 1991"

run_script entry <<'EOF2'
button 1006
button 1022
state
button 1022
state
button 1026
state
EOF2
expect_line entry "selected_date_text=Wednesday January  8, 1997"
expect_line entry "entry_row=209"
expect_line entry "draw_cursor=625"
[ "$(grep -c '^entry_row=209$' "$WORK/entry.out")" = 2 ] || fail "row 209 is not the end"
expect_line entry "entry_row=208"
expect_line entry "draw_cursor=624"
finish
