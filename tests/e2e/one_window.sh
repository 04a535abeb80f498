# One window on every desktop: under weston (headless, Wayland), under Xvfb with openbox and
# under Xvfb with no window manager, each of the 13 screens and the ticket screen opens
# inside the one frame (the whole screen captured holds exactly one program window, whose
# client pixels are the snapshot's), and so do the dialogs: a help dialog, About, the
# Replace question, the import summary and the ticket screen's Chance dialog each stand
# inside the frame's pixels at their place, with still one program window, and take the
# keyboard at once (Escape or Return closes each as soon as it shows: a real key on X, where
# the frame has the keyboard from the start even with no window manager). Alt+F4 with a
# dialog open ends the run. On Wayland the program runs natively (an xdg toplevel of its own
# app id, with no X display at all). At scale 2 (weston's output scale, Qt's QT_SCALE_FACTOR
# on X) every pixel is an exact 2 x 2 block.
source "$(dirname "$0")/common.bash" "$1"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY
# The file chooser's settings and recent files go into the test's own home.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$HOME"
PYTHON=/usr/bin/python3  # Debian's, with numpy and PIL
PIXELS="$(dirname "$0")/screen_pixels.py"
for tool in Xvfb openbox xdotool xwininfo xprop weston weston-screenshooter weston-debug; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (tools/install-deps installs it)"; finish; }
done
# A results file with one new draw, dropped on the main window.
RESULTS="$WORK/results.csv"
printf 'Draw Date,Winning Numbers\n01/08/1997,3-14-15-29-38-44\n' >"$RESULTS"
"$PYTHON" -c 'import numpy, PIL' 2>/dev/null ||
    { fail "Debian's python3-numpy and python3-pil are missing (tools/install-deps installs them)"; finish; }

# Under the sanitizers: whole stacks for leaks, so that those of Qt's Wayland platform and
# Mesa's EGL (whose driver is unloaded before the report) meet their suppressions.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"; fi

# until_ok DESCRIPTION COMMAND...: waits until COMMAND succeeds (the program, its script held
# open, answers meanwhile), naming the desktop when it never does.
until_ok() {
    local what="$1"
    shift
    wait_for "$DESKTOP: $what" "$@"
}

# --- the desktops: start, capture the whole screen, the program's windows, a window's
# rectangle (LEFT TOP RIGHT BOTTOM)

start_x11() {  # start_x11 WITH_WM
    mkdir -p "$D/fb"
    # No pointer: the server would draw it into the screen captured.
    X_SCREEN="$SCREEN_SIZE"x24 X_OPTIONS=(-fbdir "$D/fb" -nocursor)
    if [ "$1" = wm ]; then start_x openbox; else start_x; fi
    SERVER_PIDS=("$X_PID" ${WM_PID:+"$WM_PID"})
    unset WM_PID
}
capture_x11() { cp "$D/fb/Xvfb_screen0" "$D/capture.xwd" && echo "$D/capture.xwd"; }
# (The counts never fail: a count of none is a finding for the check that reads it.)
windows_x11() {
    { xdotool search --onlyvisible --pid "$APP" 2>/dev/null || true; } | sort -u | wc -l
}
rect_x11() {  # with the border and caption the window manager adds, when there is one
    local id fl=0 fr=0 ft=0 fb=0
    id=$(xdotool search --all --onlyvisible --pid "$APP" --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] || return 1
    if xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '='; then
        read -r fl fr ft fb <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    fi
    xwininfo -id "$id" | awk -v fl="$fl" -v fr="$fr" -v ft="$ft" -v fb="$fb" '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF}
        END {print x - fl, y - ft, x + w + fr, y + h + fb}'
}

start_weston() {
    export XDG_RUNTIME_DIR="$D/run"
    mkdir -p "$XDG_RUNTIME_DIR" "$D/shots" && chmod 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --use-pixman --socket=tallyra-test --debug \
        --width=1024 --height=768 --scale="$SCALE" --idle-time=0 >"$D/weston.log" 2>&1 &
    SERVER_PIDS=($!)
    until_ok "weston's socket" test -S "$XDG_RUNTIME_DIR/tallyra-test" || return 1
    export WAYLAND_DISPLAY=tallyra-test
    # A Wayland session may offer an X display beside it; this one names none that exists,
    # so a program that reached for X would fail.
    export DISPLAY=no-such-host.invalid:0
}
capture_weston() {
    rm -f "$D"/shots/*.png
    (cd "$D/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    local shot
    shot=$(ls "$D"/shots/*.png 2>/dev/null | head -1)
    [ -n "$shot" ] && echo "$shot"
}
# The scene graph, printed once (the time limit only keeps a hung client from hanging the test).
scene() { timeout "$WAIT_LIMIT" weston-debug scene-graph 2>/dev/null; }
windows_weston() { grep -c "role xdg_toplevel, PID $APP," <<<"$(scene)" || true; }
rect_weston() {  # (the graph read whole first: an awk that exits early would end it by SIGPIPE)
    awk -v name="top-level window '$1' of" 'index($0, name) {found = 1; next}
        found && /position:/ {gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit}' <<<"$(scene)"
}

# --- the checks, the same on every desktop

# in_frame CAPTION: the screen is open, exactly one program window shows, and it shows the
# frame exactly as the program draws it, the client area's pixels the snapshot's. Leaves the
# client area's place in CLIENT_AT.
in_frame() {
    local caption="$1"  # seen by found, which runs inside this call
    until_ok "$caption" state_is "$APP_NAME" "active_caption=$caption" || return 0
    # The frame as the program draws it, taken again at each try: the window manager may
    # still be activating the window (a focused button's frame comes and goes with it).
    found() {
        rm -f "$D/snap.png" "$D/frame.png"
        send "$APP_NAME" "snapshot $D/snap.png" "screenshot $D/frame.png"
        until_ok "the snapshot of $caption" test -s "$D/frame.png" || return 1
        local shot
        shot=$("capture_$KIND") || return 1
        CLIENT_AT=$("$PYTHON" "$PIXELS" find "$shot" "$D/frame.png" "$D/snap.png" "$SCALE")
    }
    until_ok "$caption on the screen" found || return 0
    local count
    count=$("windows_$KIND")
    [ "$count" = 1 ] || fail "$DESKTOP: $caption: $count program windows, expected 1"
}

# press_key KEY: KEY (xdotool's name) pressed as the desktop's keyboard would: on X a real
# key to whatever has the keyboard, with nothing activated first; on weston, whose headless
# backend has no keyboard, the script's key inside the program.
press_key() {
    if [ "$KIND" = x11 ]; then
        xdotool key "$1" || fail "$DESKTOP: xdotool key $1"
    else
        send "$APP_NAME" "key $2"
    fi
}

# dialog_in_frame CAPTION X11_KEY QT_KEY: the dialog CAPTION is open over the screen whose
# client area lies at CLIENT_AT: one program window still, the frame's pixels (the dialog's
# among them) on the screen with the dialog where the program puts it; the key closes it at
# once.
dialog_in_frame() {
    local caption="$1"
    until_ok "the dialog $caption" state_is "$APP_NAME" "dialog_caption=$caption" || return 0
    local count
    count=$("windows_$KIND")
    [ "$count" = 1 ] || fail "$DESKTOP: $caption: $count program windows, expected 1"
    local rect
    rect=$(grep '^dialog_rect=' "$WORK/$APP_NAME.out" | tail -1 | cut -d= -f2 | tr , ' ')
    [ -n "$rect" ] || fail "$DESKTOP: $caption: no place for the dialog"
    shown() {
        rm -f "$D/frame.png"
        send "$APP_NAME" "screenshot $D/frame.png"
        until_ok "the screenshot of $caption" test -s "$D/frame.png" || return 1
        local shot
        shot=$("capture_$KIND") || return 1
        # shellcheck disable=SC2086
        "$PYTHON" "$PIXELS" dialog "$shot" "$D/frame.png" $CLIENT_AT $rect
    }
    [ -n "${CLIENT_AT:-}" ] && [ -n "$rect" ] && until_ok "$caption inside the frame" shown
    press_key "$2" "$3"
    until_ok "$3 to close $caption" state_is "$APP_NAME" "dialog_caption=" || true
}

# The dialogs, each opened from the main window: the lines that open it, its caption, the
# key that closes it (xdotool's name and Qt's), the lines that lead back to the main window.
check_dialogs() {
    send "$APP_NAME" "button $CHILD_REGRESSION_ANALYSES"
    in_frame "Regression Analyzer"
    send "$APP_NAME" "menu $COMMAND_REGRESSION_ANALYZER_HELP"
    dialog_in_frame "Regression Analyses Help" Escape Escape
    send "$APP_NAME" "button $CHILD_EXIT"
    in_frame "$MAIN_CAPTION"
    send "$APP_NAME" "menu $COMMAND_ABOUT"
    dialog_in_frame "About " Return Return
    # Draw 625, published, given other numbers: the question before the save.
    send "$APP_NAME" "button $CHILD_ENTER_DATA" "button $CHILD_OPEN_SECOND_LEVEL" "$(click_number 1)" "$(click_number 2)"
    in_frame "Enter New Data"
    send "$APP_NAME" "button $CHILD_SAVE_NEW_DATA"
    dialog_in_frame "Replace a Published Draw" Escape Escape
    send "$APP_NAME" "button $CHILD_EXIT_SECOND_LEVEL" "button $CHILD_EXIT"
    in_frame "$MAIN_CAPTION"
    send "$APP_NAME" "drop $RESULTS"
    dialog_in_frame "Import Results" Return Return
    if [ "$KIND" = x11 ]; then check_file_chooser; fi
}

# On X the desktop's file chooser (Ctrl+S) has the keyboard, and the frame has it again once
# the chooser has closed: Return then presses the main window's focused button.
check_file_chooser() {
    press_key ctrl+s
    chooser() { xdotool search --all --onlyvisible --pid "$APP" --name "^Save Screen\$" >/dev/null 2>&1; }
    until_ok "the file chooser" chooser || return 0
    has_keyboard() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
    until_ok "the file chooser to have the keyboard" has_keyboard "Save Screen" || return 0
    xdotool type --delay 10 "$D/saved.png" && xdotool key Return || fail "$DESKTOP: typing a file name"
    until_ok "the saved picture" test -s "$D/saved.png" || return 0
    until_ok "the file chooser to close" eval "! chooser"
    until_ok "the frame to have the keyboard again" has_keyboard "$MAIN_CAPTION" || return 0
    press_key Return
    a_screen() { ! state_is "$APP_NAME" "screen_state=$SCREEN_MAIN"; }
    until_ok "Return on the main window after the chooser" a_screen
    send "$APP_NAME" "button $CHILD_EXIT"
    until_ok "the main window" state_is "$APP_NAME" "screen_state=$SCREEN_MAIN"
}

run_desktop() {  # run_desktop NAME KIND SCALE
    DESKTOP="$1" KIND="$2" SCALE="$3"
    D="$WORK/$DESKTOP"
    mkdir -p "$D"
    SCREEN_SIZE=$((1024 * SCALE))x$((768 * SCALE))
    case "$DESKTOP" in
        weston*) start_weston || return 0 ;;
        openbox) start_x11 wm || return 0 ;;
        bare-x*) start_x11 none || return 0 ;;
    esac
    if [ "$KIND" = x11 ] && [ "$SCALE" != 1 ]; then export QT_SCALE_FACTOR="$SCALE"; fi
    APP_NAME="$DESKTOP/app"
    start_held "$APP_NAME" --data-dir "$D/data"
    APP=$HELD_PID

    in_frame "$MAIN_CAPTION"
    if [ "$SCALE" = 1 ]; then check_dialogs; fi
    if [ "$KIND" = weston ]; then
        # The whole graph read first: grep -q on the pipe could end weston-debug by SIGPIPE.
        local graph
        graph=$(scene) || true
        grep -qF "PID $APP, surface ID" <<<"$graph" || fail "weston: the program has no surface"
        grep -q "PID $APP, surface ID [0-9]*, top-level window '.*' of org.tallyra.Tallyra" \
            <<<"$graph" ||
            fail "weston: the program is no Wayland toplevel of app id org.tallyra.Tallyra"
    fi
    for ((i = 0; i < ${#SCREENS[@]}; i += 3)); do
        local button=${SCREENS[i]} caption=${SCREENS[i + 1]} second=${SCREENS[i + 2]}
        send "$APP_NAME" "button $button"
        in_frame "$caption"
        if [ -n "$second" ]; then
            send "$APP_NAME" "button $CHILD_OPEN_SECOND_LEVEL"
            in_frame "$second"
            send "$APP_NAME" "button $CHILD_EXIT_SECOND_LEVEL"
            until_ok "$caption again" state_is "$APP_NAME" "active_caption=$caption" || true
        fi
        send "$APP_NAME" "button $CHILD_EXIT"
        until_ok "the main window after $caption" \
            state_is "$APP_NAME" "active_caption=$MAIN_CAPTION" || true
    done
    # The ticket screen, from the main window's Chance menu, and its Chance dialog (the
    # ticket's reports whole, in the fixed-pitch box) inside the frame.
    send "$APP_NAME" "menu $COMMAND_CHECK_TICKET" "$(ticket_cell 3)" "$(ticket_cell 42)"
    in_frame "Check a Ticket"
    if [ "$SCALE" = 1 ]; then
        send "$APP_NAME" "menu $COMMAND_IS_THIS_BEYOND_CHANCE"
        dialog_in_frame "Is This Beyond Chance?" Escape Escape
    fi
    send "$APP_NAME" "button $CHILD_EXIT"
    until_ok "the main window after Check a Ticket" \
        state_is "$APP_NAME" "active_caption=$MAIN_CAPTION" || true
    local status=0
    if [ "$SCALE" = 1 ]; then
        # Alt+F4 with a dialog open: the dialog closes, then the run ends.
        send "$APP_NAME" "menu $COMMAND_ABOUT"
        until_ok "About before Alt+F4" state_is "$APP_NAME" "dialog_caption=About " || true
        press_key alt+F4 Alt+F4
        wait "$APP" || status=$?
        release "$APP_NAME"
    else
        send "$APP_NAME" "quit"
        release "$APP_NAME"
        wait "$APP" || status=$?
    fi
    [ "$status" = 0 ] || fail "$DESKTOP: the program ended with $status: $(cat "$D/app.err")"
    # The display server goes before the next one starts.
    local i
    for ((i = ${#SERVER_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${SERVER_PIDS[i]}" 2>/dev/null || true
        wait "${SERVER_PIDS[i]}" 2>/dev/null || true
    done
    SERVER_PIDS=()
    unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR
}

run_desktop weston weston 1
run_desktop openbox x11 1
run_desktop bare-x x11 1
run_desktop weston-scale-2 weston 2
run_desktop bare-x-scale-2 x11 2
finish
