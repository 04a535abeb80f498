# A second start from the desktop brings the running copy to the front (restored from an
# icon, raised and active) and ends with exit code 0, whichever way it comes: on the same
# data folder, on the same record file through another data folder, through a link to the
# record or to the data folder. A second script run still ends with exit code 3. On a real X
# server with openbox.
source "$(dirname "$0")/common.bash" "$1"
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (tools/install-deps installs it)"; finish; }
done
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_x openbox

# The first copy, kept running by a script the test holds open, on a record file of its own.
"$TALLYRA" --data-dir "$WORK/empty" --export-history "$WORK/record.csv"
ln -s "$WORK/record.csv" "$WORK/record-link.csv"
ln -s "$WORK/data" "$WORK/data-link"
start_held app --data-dir "$WORK/data" --history "$WORK/record.csv"
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
has_window() { [ -n "$(window "$1")" ]; }
active_is() { xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$1")\$"; }
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
not_viewable() { ! viewable "$1"; }

wait_for "the main window" has_window "Tallyra - .*" || finish
MAIN=$(window "Tallyra - .*")

# second_start NAME ARGS...: with the first copy's window an icon, a desktop start with ARGS
# ends at once, silently, and brings the first copy's window back, active.
second_start() {
    local name="$1"
    shift
    xdotool windowminimize "$MAIN"
    wait_for "$name: the main window to become an icon" not_viewable "$MAIN" || return 0
    set +e
    "$TALLYRA" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err"
    echo $? >"$WORK/$name.code"
    set -e
    expect_code "$name" 0
    [ ! -s "$WORK/$name.err" ] || fail "$name: the second start said: $(cat "$WORK/$name.err")"
    wait_for "$name: the first copy's main window to be restored" viewable "$MAIN"
    wait_for "$name: the first copy's main window to be active" active_is "$MAIN"
}
second_start same-folder --data-dir "$WORK/data"
second_start folder-link --data-dir "$WORK/data-link"
second_start other-folder --data-dir "$WORK/other" --history "$WORK/record.csv"
second_start record-link --data-dir "$WORK/third" --history "$WORK/record-link.csv"
# A record opened in the window ("Open Record...") is found the same way.
cp "$WORK/record.csv" "$WORK/opened.csv"
send app "menu $COMMAND_OPEN_RECORD" "choose $WORK/opened.csv"
wait_for "the opened record in use" state_is app "active_caption=Tallyra - opened.csv, 609 of 625 draws reconstructed"
second_start opened-record --data-dir "$WORK/fourth" --history "$WORK/opened.csv"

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
