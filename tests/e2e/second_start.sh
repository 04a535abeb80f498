# A second start from the desktop on the same data folder brings the running copy to the
# front (restored from an icon, raised and active) and ends with exit code 0; a second
# script run still ends with exit code 3. On a real X server with openbox.
source "$(dirname "$0")/common.bash" "$1"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for tool in Xvfb openbox xdotool xprop xwininfo; do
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

# The first copy, kept running by a script read from a pipe.
mkfifo "$WORK/in"
"$TALLYRA" --script - --data-dir "$WORK/data" <"$WORK/in" >"$WORK/app.out" 2>"$WORK/app.err" &
pids+=($!)
exec 7>"$WORK/in"
send() { printf '%s\n' "$@" >&7; }
wait_for() {  # wait_for DESCRIPTION COMMAND...: until COMMAND succeeds, at most about 8 s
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
active_is() { xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$1")\$"; }
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
not_viewable() { ! viewable "$1"; }

wait_for "the main window" has_window Tallyra || finish
MAIN=$(window Tallyra)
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
send quit
finish
