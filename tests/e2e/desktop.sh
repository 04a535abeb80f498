# The program on a real X server with a real window manager (Xvfb and openbox): where the
# windows stand, how they stack, which window-manager buttons they get, the keyboard, copying
# and saving a screen, and a start-up failure shown in a message box.
source "$(dirname "$0")/common.bash" "$1"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for tool in Xvfb openbox xdotool xwininfo xprop xclip; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (tools/install-deps installs it)"; finish; }
done
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
    exec 7>&- 2>/dev/null || true
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

# Our own X server on a free display number, and openbox on it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
if [ ! -s "$WORK/display" ]; then
    echo "SKIP: Xvfb cannot start here: $(cat "$WORK/xvfb.log")"
    exit 0
fi
export DISPLAY=":$(head -1 "$WORK/display")"
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 100); do wm_ready && break; sleep 0.1; done
wm_ready || { fail "openbox did not start: $(cat "$WORK/openbox.log")"; finish; }
SCREEN_W=1024 SCREEN_H=768

# The program reads its script from a pipe: each wait feeds it a short sleep, during which
# it handles the window manager's and the keyboard's events.
mkfifo "$WORK/in"
"$TALLYRA" --script - --data-dir "$WORK/data" <"$WORK/in" >"$WORK/app.out" 2>"$WORK/app.err" &
pids+=($!)
APP=$!
exec 7>"$WORK/in"
send() { printf '%s\n' "$@" >&7; }

# wait_for DESCRIPTION COMMAND...: until COMMAND succeeds, at most about 8 seconds.
wait_for() {
    local what="$1"
    shift
    for _ in $(seq 40); do
        send "sleep 150"
        sleep 0.2
        if "$@" 2>/dev/null; then return 0; fi
    done
    fail "timed out waiting for $what"
    return 1
}
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
has_window() { [ -n "$(window "$1")" ]; }
no_window() { [ -z "$(window "$1")" ]; }
# geometry ID: "X Y WIDTH HEIGHT" of the window's inside, in screen coordinates.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}
# frame ID: "LEFT RIGHT TOP BOTTOM" the window manager adds.
frame() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# above UPPER LOWER: UPPER stands higher in the window manager's stacking order.
above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    local i=0 upper=-1 lower=-1
    for w in $order; do
        [ "$((w))" = "$(($1))" ] && upper=$i
        [ "$((w))" = "$(($2))" ] && lower=$i
        i=$((i + 1))
    done
    [ "$upper" -gt "$lower" ] && [ "$lower" -ge 0 ]
}
# press WINDOW KEYS...: activates WINDOW and types KEYS as the keyboard would.
press() {
    local target="$1"
    shift
    send "sleep 1500"
    xdotool windowactivate --sync "$target" >/dev/null 2>&1 || xdotool windowfocus "$target" || true
    xdotool key --delay 100 "$@" || fail "xdotool key $*"
    sleep 1
}
state_is() {
    send "state"
    sleep 0.2
    grep -qx "$1" <(tail -n 20 "$WORK/app.out")
}

# The main window's caption names the record in use, here the built-in one.
MAIN_CAPTION="Tallyra - built-in record, 609 of 625 draws reconstructed"
wait_for "the main window" has_window "$MAIN_CAPTION" || finish
MAIN=$(window "$MAIN_CAPTION")
wait_for "the frame extents" test -n "$(frame "$MAIN")"

# The main window's frame, caption included, lies on the screen, at its top left corner.
read -r x y w h <<<"$(geometry "$MAIN")"
read -r fl fr ft fb <<<"$(frame "$MAIN")"
[ "$w $h" -ge 0 ] 2>/dev/null || true
[ "$w" = 638 ] || fail "the main window is $w wide inside, expected 638"
[ "$((x - fl)) $((y - ft))" = "0 0" ] || fail "the main frame stands at $((x - fl)),$((y - ft)), expected 0,0"
[ $((x + w + fr)) -le $SCREEN_W ] && [ $((y + h + fb)) -le $SCREEN_H ] || fail "the main frame leaves the screen"
[ "$ft" -gt 0 ] || fail "openbox gave the main window no caption"
actions=$(xprop -id "$MAIN" _NET_WM_ALLOWED_ACTIONS)
[[ "$actions" == *MINIMIZE* ]] || fail "the main window cannot be minimised"
[[ "$actions" != *MAXIMIZE* ]] || fail "the main window can be maximised"

# Return on a focused main-window button opens its screen: Tab moves the focus from the first
# button (Frequency Analyses) to the second (Regression Analyses).
press "$MAIN" Tab
press "$MAIN" Return
wait_for "the Regression Analyzer" has_window "Regression Analyzer"
SCREEN=$(window "Regression Analyzer")
wait_for "screen state 2" state_is "screen_state=2"

# caption_controls ID: how many small square controls (window-menu icon, buttons) the window
# manager shows in the window's caption.
caption_controls() {
    local frame top
    frame=$(xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}')
    top=$(frame "$1" | awk '{print $3}')
    xwininfo -tree -id "$frame" | awk '$2 == "(has" {print $1, $(NF-1)}' |
        while read -r id size; do
            [[ "$size" =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || continue
            local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} y=${BASH_REMATCH[4]}
            [ "$w" = "$h" ] && [ "$w" -ge 8 ] && [ "$w" -le 32 ] && [ "$y" -lt "$top" ] || continue
            xwininfo -id "$id" | grep -q IsViewable && echo "$id"
        done | wc -l
}

# no_minimise_or_maximise ID NAME: the window manager offers neither, in its caption or its
# window menu, and the hints ask for neither.
no_minimise_or_maximise() {
    local actions motif
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" != *MAXIMIZE* ]] || fail "$2 can be maximised"
    [[ "$actions" != *MINIMIZE* ]] || fail "$2 can be minimised on its own"
    # Only the window-menu icon and the close button openbox keeps on every window.
    local controls
    controls=$(caption_controls "$1")
    [ "$controls" = 2 ] || fail "$2 shows $controls controls in its caption, expected the icon and close"
    motif=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
    read -r flags functions _ <<<"$motif"
    if [ $((flags & 1)) = 1 ]; then
        [ $((functions & 0x19)) = 0 ] || fail "$2 asks for minimise or maximise ($motif)"
    else
        fail "$2 leaves its window functions to the window manager"
    fi
}

# checks_over UPPER LOWER NAME: UPPER covers LOWER exactly (so client area over client area,
# menu bar over menu bar), stands above it, and offers neither minimise nor maximise.
checks_over() {
    local upper="$1" lower="$2" name="$3"
    [ "$(geometry "$upper")" = "$(geometry "$lower")" ] ||
        fail "$name stands at $(geometry "$upper"), its parent at $(geometry "$lower")"
    above "$upper" "$lower" || fail "$name is not above the window it covers"
    xprop -id "$upper" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$lower")" ||
        fail "$name is not transient for the window it covers"
    no_minimise_or_maximise "$upper" "$name"
}
checks_over "$SCREEN" "$MAIN" "the Regression Analyzer"

# A click where the main window shows (the screen moved aside) does not bring it in front.
xdotool windowmove "$SCREEN" 400 300
send "sleep 300"
sleep 0.4
xdotool mousemove 60 120 click 1
send "sleep 300"
sleep 0.4
above "$SCREEN" "$MAIN" || fail "a click on the main window brought it over the open screen"
# Raising the main window (as a taskbar or Alt+Tab does) raises the screen with it.
xdotool windowactivate "$MAIN" >/dev/null 2>&1 || true
xdotool windowraise "$MAIN"
send "sleep 300"
sleep 0.4
above "$SCREEN" "$MAIN" || fail "raising the main window hid the open screen"
# and the keyboard goes to the screen, not to the main window's hidden buttons.
active_is() { xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$1")\$"; }
wait_for "the screen to take the keyboard" active_is "$SCREEN"

# F10, then the arrow keys, reach the right-aligned Help; Return opens its dialog, Escape
# closes it.
press "$SCREEN" F10 Right Down Return
wait_for "the Regression help" has_window "Regression Analyses Help"
DIALOG=$(window "Regression Analyses Help")
xprop -id "$DIALOG" _NET_WM_STATE | grep -q MODAL || fail "the help dialog is not modal"
xprop -id "$DIALOG" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$SCREEN")" ||
    fail "the help dialog is not transient for the screen"
actions=$(xprop -id "$DIALOG" _NET_WM_ALLOWED_ACTIONS)
[[ "$actions" != *MINIMIZE* && "$actions" != *MAXIMIZE* ]] ||
    fail "the help dialog can be minimised or maximised"
[ "$(caption_controls "$DIALOG")" = 2 ] || fail "the help dialog shows more than its icon and close"
press "$DIALOG" Escape
wait_for "the help dialog to close" no_window "Regression Analyses Help"

# Ctrl+C puts the client picture on the clipboard as an image.
press "$SCREEN" ctrl+c
send "sleep 3000"
sleep 0.5
xclip -selection clipboard -t image/png -o >"$WORK/copied.png" 2>"$WORK/xclip.err" ||
    fail "no image on the clipboard: $(cat "$WORK/xclip.err")"
[ "$(png_size "$WORK/copied.png" 2>/dev/null)" = "638 440" ] ||
    fail "the copied picture is $(png_size "$WORK/copied.png" 2>/dev/null), expected 638 440"

# Ctrl+S saves it through a file dialog, suggesting the caption as the name.
press "$SCREEN" ctrl+s
wait_for "the save dialog" has_window "Save Screen"
SAVE=$(window "Save Screen")
send "sleep 1000"
send "sleep 3000"
xdotool windowactivate --sync "$SAVE" >/dev/null 2>&1 || true
xdotool key ctrl+a && xdotool type --delay 10 "$WORK/saved.png" && xdotool key Return ||
    fail "typing the file name"
wait_for "the saved picture" test -s "$WORK/saved.png"
[ "$(png_size "$WORK/saved.png" 2>/dev/null)" = "638 440" ] || fail "the saved picture is not 638 x 440"

# Every screen covers the window it opens over: the ten first-level screens the main window,
# the three second-level ones their date screens.
send "button 1013"
wait_for "the Regression Analyzer to close" no_window "Regression Analyzer"
screens=(1000 "Frequency Analyzer" "" 1001 "Regression Analyzer" ""
         1002 "Conjunction Analyzer" "" 1003 "'OVERDUE' Chart" ""
         1004 "Frequency Chart - Select Date" "Frequency Chart" 1005 "Patterns" ""
         1006 "Enter New or Change Old Data - Select Date" "Enter New Data"
         1007 "Archives - Trend Graph Select Date" "Trend Graph"
         1008 "Skipping Habit Table" "" 1009 "Random Numbers Generator" "")
for ((i = 0; i < ${#screens[@]}; i += 3)); do
    button=${screens[i]} caption=${screens[i + 1]} second=${screens[i + 2]}
    send "button $button"
    wait_for "$caption" has_window "$caption" || continue
    first=$(window "$caption")
    checks_over "$first" "$MAIN" "$caption"
    if [ -n "$second" ]; then
        send "button 1020"
        if wait_for "$second" has_window "$second"; then
            checks_over "$(window "$second")" "$first" "$second"
        fi
        send "button 1017"
        wait_for "$second to close" no_window "$second"
    fi
    send "button 1013"
    wait_for "$caption to close" no_window "$caption"
done

# A second-level screen cannot be minimised on its own; minimising the main window takes every
# open screen with it, and bringing it back brings them back over it.
send "button 1004" "button 1020"
wait_for "the Frequency Chart" has_window "Frequency Chart"
DATE=$(window "Frequency Chart - Select Date")
CHART=$(window "Frequency Chart")
iconic() { xprop -id "$1" WM_STATE | grep -q Iconic; }
xdotool windowminimize "$CHART"
send "sleep 500"
sleep 0.7
! iconic "$CHART" && ! iconic "$DATE" || fail "a screen was minimised on its own"
xdotool windowminimize "$MAIN"
wait_for "the program to minimise" iconic "$MAIN"
iconic "$DATE" && iconic "$CHART" || fail "the open screens stayed up when the main window was minimised"
xdotool windowactivate "$MAIN" >/dev/null 2>&1 || xdotool windowmap "$MAIN"
wait_for "the program to come back" bash -c "! xprop -id $CHART WM_STATE | grep -q Iconic"
above "$CHART" "$DATE" && above "$DATE" "$MAIN" || fail "the screens came back under the main window"

# On a screen whose only menu is Help, Alt opens it too.
send "button 1017" "button 1013" "button 1000"
wait_for "the Frequency Analyzer" has_window "Frequency Analyzer"
ANALYZER=$(window "Frequency Analyzer")
press "$ANALYZER" alt Down Return
wait_for "the Frequency help" has_window "Frequency Analyses Help"
press "$(window "Frequency Analyses Help")" Return
wait_for "Return to close the help dialog" no_window "Frequency Analyses Help"

send "quit"
status=0
wait "$APP" || status=$?
[ "$status" = 0 ] || fail "the program ended with $status: $(cat "$WORK/app.err")"

# A start-up failure in a desktop session is shown in a message box as well.
printf 'not a record\n' >"$WORK/bad.csv"
"$TALLYRA" --history "$WORK/bad.csv" --data-dir "$WORK/data" >"$WORK/bad.out" 2>"$WORK/bad.err" &
BAD=$!
pids+=($BAD)
box_up() { has_window Tallyra; }
for _ in $(seq 50); do box_up && break; sleep 0.1; done
box_up || fail "no message box for a bad record"
xdotool windowactivate --sync "$(window Tallyra)" >/dev/null 2>&1 || true
xdotool key Return || true
status=0
wait "$BAD" || status=$?
[ "$status" = 1 ] || fail "a bad record ended the program with $status, expected 1"
[ -s "$WORK/bad.err" ] || fail "a bad record said nothing on standard error"
finish
