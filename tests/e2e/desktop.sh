# The program on a real X server with a real window manager (Xvfb and openbox): where the one
# frame stands, which window-manager buttons it gets, every screen opening inside it, the
# keyboard, dialogs inside the frame, copying, saving and printing a screen, Alt+F4, the
# close button with a dialog open, and a start-up failure shown in a message box with the
# program's icon.
source "$(dirname "$0")/common.bash" "$1"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for tool in Xvfb openbox xdotool xwininfo xprop xclip; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (tools/install-deps installs it)"; finish; }
done
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_x openbox
SCREEN_W=1024 SCREEN_H=768

# The program, its script held open: it answers the window manager and the keyboard while it
# waits for its next line, and every step below waits for what it checks.
start_held app --data-dir "$WORK/data"
APP=$HELD_PID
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
# press WINDOW KEYS...: activates WINDOW and types KEYS as the keyboard would; what they do
# is waited for by the check that follows.
press() {
    local target="$1"
    shift
    xdotool windowactivate --sync "$target" >/dev/null 2>&1 || xdotool windowfocus "$target" || true
    xdotool key --delay 100 "$@" || fail "xdotool key $*"
}

wait_for "the main window" has_window "$MAIN_CAPTION" || finish
MAIN=$(window "$MAIN_CAPTION")
wait_for "the frame extents" test -n "$(frame "$MAIN")"
# program_windows: the program's windows a person can see.
program_windows() { xdotool search --onlyvisible --pid "$APP" 2>/dev/null | sort -u; }
one_window() { [ "$(program_windows)" = "$(printf '%d' "$MAIN")" ]; }

# The main window's frame, caption included, lies on the screen, at its top left corner.
read -r x y w h <<<"$(geometry "$MAIN")"
read -r fl fr ft fb <<<"$(frame "$MAIN")"
[ "$w" = 638 ] || fail "the main window is $w wide inside, expected 638"
[ "$((x - fl)) $((y - ft))" = "0 0" ] || fail "the main frame stands at $((x - fl)),$((y - ft)), expected 0,0"
[ $((x + w + fr)) -le $SCREEN_W ] && [ $((y + h + fb)) -le $SCREEN_H ] || fail "the main frame leaves the screen"
[ "$ft" -gt 0 ] || fail "openbox gave the main window no caption"
MAIN_GEOMETRY=$(geometry "$MAIN")
actions=$(xprop -id "$MAIN" _NET_WM_ALLOWED_ACTIONS)
[[ "$actions" == *MINIMIZE* ]] || fail "the main window cannot be minimised"
[[ "$actions" == *CLOSE* ]] || fail "the main window cannot be closed"
[[ "$actions" != *MAXIMIZE* ]] || fail "the main window can be maximised"

# Return on a focused main-window button opens its screen: Tab moves the focus from the first
# button (Frequency Analyses) to the second (Regression Analyses).
press "$MAIN" Tab
press "$MAIN" Return
wait_for "the Regression Analyzer" has_window "Regression Analyzer"
wait_for "screen state 2" state_is app "screen_state=$SCREEN_REGRESSION_ANALYZER"
[ "$(window "Regression Analyzer")" = "$MAIN" ] || fail "the Regression Analyzer opened a window of its own"
one_window || fail "more than one program window: $(program_windows)"

# F10, then the arrow keys, reach the right-aligned Help; Return opens its dialog inside the
# frame (no window of its own), Escape closes it.
press "$MAIN" F10 Right Down Return
wait_for "the Regression help" state_is app "dialog_caption=Regression Analyses Help"
one_window || fail "the help dialog opened a window of its own: $(program_windows)"
# Ctrl+C copies the dialog as it is seen.
press "$MAIN" ctrl+c
dialog_copied() {
    xclip -selection clipboard -t image/png -o >"$WORK/dialog.png" 2>"$WORK/xclip.err" &&
        [ "$(png_size "$WORK/dialog.png" 2>/dev/null)" = "$(dialog_size)" ]
}
dialog_size() {
    grep '^dialog_rect=' "$WORK/app.out" | tail -1 | cut -d= -f2 |
        awk -F, '{print $3 - $1, $4 - $2}'
}
wait_for "the help dialog's picture on the clipboard" dialog_copied
press "$MAIN" Escape
wait_for "the help dialog to close" state_is app "dialog_caption="

# Ctrl+C puts the client picture on the clipboard as an image.
press "$MAIN" ctrl+c
copied() {
    xclip -selection clipboard -t image/png -o >"$WORK/copied.png" 2>"$WORK/xclip.err" &&
        [ "$(png_size "$WORK/copied.png" 2>/dev/null)" = "638 440" ]
}
wait_for "a 638 x 440 picture on the clipboard" copied

# Ctrl+S saves it through a file dialog, suggesting the caption as the name.
press "$MAIN" ctrl+s
wait_for "the save dialog" has_window "Save Screen"
SAVE=$(window "Save Screen")
xdotool windowactivate --sync "$SAVE" >/dev/null 2>&1 || true
xdotool key ctrl+a && xdotool type --delay 10 "$WORK/saved.png" && xdotool key Return ||
    fail "typing the file name"
wait_for "the saved picture" test -s "$WORK/saved.png"
[ "$(png_size "$WORK/saved.png" 2>/dev/null)" = "638 440" ] || fail "the saved picture is not 638 x 440"

# Ctrl+P opens Qt's print dialog over the frame; Escape closes it, and nothing is printed.
press "$MAIN" ctrl+p
wait_for "the print dialog" has_window "Print"
xprop -id "$(window Print)" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$MAIN")" ||
    fail "the print dialog is not transient for the frame"
press "$(window Print)" Escape
wait_for "the print dialog to close" no_window "Print"

# Every screen opens inside the frame, which takes its caption and keeps its place and size;
# Exit gives the frame back the caption of what lay beneath.
caption_is() { [ "$(xdotool getwindowname "$MAIN")" = "$1" ]; }
send app "button $CHILD_EXIT"
wait_for "the main window's caption" caption_is "$MAIN_CAPTION"
in_frame() {
    wait_for "$1" caption_is "$1" || return 0
    one_window || fail "$1: more than one program window: $(program_windows)"
    [ "$(geometry "$MAIN")" = "$MAIN_GEOMETRY" ] || fail "$1: the frame moved or changed size"
}
for ((i = 0; i < ${#SCREENS[@]}; i += 3)); do
    button=${SCREENS[i]} caption=${SCREENS[i + 1]} second=${SCREENS[i + 2]}
    send app "button $button"
    in_frame "$caption"
    if [ -n "$second" ]; then
        send app "button $CHILD_OPEN_SECOND_LEVEL"
        in_frame "$second"
        send app "button $CHILD_EXIT_SECOND_LEVEL"
        wait_for "$caption again" caption_is "$caption"
    fi
    send app "button $CHILD_EXIT"
    wait_for "the main window after $caption" caption_is "$MAIN_CAPTION"
done
# The ticket screen, from the main window's Chance menu.
send app "menu $COMMAND_CHECK_TICKET"
in_frame "Check a Ticket"
send app "button $CHILD_EXIT"
wait_for "the main window after Check a Ticket" caption_is "$MAIN_CAPTION"

# On a screen whose only menu is Help, Alt opens it too.
send app "button $CHILD_FREQUENCY_ANALYSES"
wait_for "the Frequency Analyzer" caption_is "Frequency Analyzer"
press "$MAIN" alt Down Return
wait_for "the Frequency help" state_is app "dialog_caption=Frequency Analyses Help"
# Alt in the dialog opens no menu beneath it; Return closes it.
press "$MAIN" alt Return
wait_for "Return to close the help dialog" state_is app "dialog_caption="
state_is app "screen_state=$SCREEN_FREQUENCY_ANALYZER" || fail "a key in the help dialog reached the screen beneath"

# Alt+F4 (the window manager's close) on a second-level screen ends the program cleanly.
send app "button $CHILD_EXIT" "button $CHILD_FREQUENCY_CHART" "button $CHILD_OPEN_SECOND_LEVEL"
wait_for "the Frequency Chart" caption_is "Frequency Chart"
press "$MAIN" alt+F4
status=0
wait "$APP" || status=$?
release app
[ "$status" = 0 ] || fail "Alt+F4 ended the program with $status: $(cat "$WORK/app.err")"
[ ! -e "$WORK/data/tallyra.lock" ] || fail "Alt+F4 left the instance lock behind"

# The frame's close button with a dialog open (About): the dialog closes, then the run ends.
start_held app --data-dir "$WORK/data"
APP=$HELD_PID
wait_for "the main window again" has_window "$MAIN_CAPTION" || finish
MAIN=$(window "$MAIN_CAPTION")
send app "menu $COMMAND_ABOUT"
wait_for "About" state_is app "dialog_caption=About "
read -r x y w h <<<"$(geometry "$MAIN")"
read -r fl fr ft fb <<<"$(frame "$MAIN")"
# openbox's close button: the last in the caption, at its right end.
xdotool mousemove $((x + w + fr - 11)) $((y - ft / 2)) click 1 || fail "clicking the close button"
status=0
wait "$APP" || status=$?
release app
[ "$status" = 0 ] || fail "the close button ended the program with $status: $(cat "$WORK/app.err")"
[ ! -e "$WORK/data/tallyra.lock" ] || fail "the close button left the instance lock behind"

# A start-up failure in a desktop session is shown in a message box as well.
printf 'not a record\n' >"$WORK/bad.csv"
"$TALLYRA" --history "$WORK/bad.csv" --data-dir "$WORK/data" >"$WORK/bad.out" 2>"$WORK/bad.err" &
BAD=$!
wait_for "a message box for a bad record" has_window Tallyra
# It carries the program's icon (16 and 32 pixels), not the window manager's generic one:
# the 32 px icon's pixels as the installed 32 px icon has them on white paper.
xprop -id "$(window Tallyra)" -notype 32c _NET_WM_ICON >"$WORK/box-icon.txt" 2>&1 || true
python3 - "$(dirname "$0")" "$WORK/box-icon.txt" \
    "$(dirname "$TALLYRA")/desktop/icons/hicolor/32x32/apps/org.tallyra.Tallyra.png" <<'PY' ||
import sys
sys.path.insert(0, sys.argv[1])
from check_icons import read_png
values = [int(v) for v in open(sys.argv[2]).read().split("=", 1)[1].replace(",", " ").split()]
icons, at = {}, 0
while at + 2 <= len(values):
    w, h = values[at], values[at + 1]
    icons[(w, h)] = values[at + 2:at + 2 + w * h]
    at += 2 + w * h
assert (16, 16) in icons and (32, 32) in icons, sorted(icons)
expected = [0xFF000000 | (r << 16 | g << 8 | b if a else 0xFFFFFF)
            for row in read_png(sys.argv[3]) for r, g, b, a in row]
assert icons[(32, 32)] == expected, "the 32 px icon's pixels differ"
PY
    fail "the message box lacks the program's icon: $(head -c 300 "$WORK/box-icon.txt")"
xdotool windowactivate --sync "$(window Tallyra)" >/dev/null 2>&1 || true
xdotool key Return || true
status=0
wait "$BAD" || status=$?
[ "$status" = 1 ] || fail "a bad record ended the program with $status, expected 1"
[ -s "$WORK/bad.err" ] || fail "a bad record said nothing on standard error"
finish
