# A second start from the desktop on the same data folder brings the running copy to the
# front (restored from an icon, raised and active) and ends with exit code 0; a second
# script run still ends with exit code 3. On a real X server with openbox.
source "$(dirname "$0")/common.bash" "$1"
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (tools/install-deps installs it)"; finish; }
done
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_x openbox

# The first copy, kept running by a script the test holds open.
start_held app --data-dir "$WORK/data"
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
has_window() { [ -n "$(window "$1")" ]; }
active_is() { xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$1")\$"; }
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
not_viewable() { ! viewable "$1"; }

wait_for "the main window" has_window "Tallyra - .*" || finish
MAIN=$(window "Tallyra - .*")
xdotool windowminimize "$MAIN"
wait_for "the main window to become an icon" not_viewable "$MAIN" || finish

# The second start: from the desktop (no script), on the same data folder.
set +e
"$TALLYRA" --data-dir "$WORK/data" >"$WORK/second.out" 2>"$WORK/second.err"
echo $? >"$WORK/second.code"
set -e
expect_code second 0
[ ! -s "$WORK/second.err" ] || fail "the second start said: $(cat "$WORK/second.err")"
wait_for "the first copy's main window to be restored" viewable "$MAIN"
wait_for "the first copy's main window to be active" active_is "$MAIN"

# A second script run is refused as before.
set +e
printf 'quit\n' | "$TALLYRA" --script - --data-dir "$WORK/data" >"$WORK/script.out" \
    2>"$WORK/script.err"
echo $? >"$WORK/script.code"
set -e
expect_code script 3
expect_err script "another copy of Tallyra is running"
send app quit
release app
wait "$HELD_PID" || fail "the first copy failed: $(cat "$WORK/app.err")"
finish
