# An import killed at any point never leaves a torn record: imports of two files that
# disagree about one draw take turns, each killed (SIGKILL) on entering one of the calls it
# makes on the data folder, as a survey of the same import on the same files lists them: each
# step of an import once, in a random order, before any twice (kp_pick). After every kill
# the record loads and is the one from before the import while the kill came before its
# rename into place, the imported one after it.
source "$(dirname "$0")/kill_points.bash"
source "$(dirname "$0")/common.bash" "$1"
ROUNDS="${TALLYRA_IMPORT_KILLS:-40}"

DATA="$WORK/data"
printf 'Draw Date,Winning Numbers\n1/16/1991,1-2-3-4-5-6\n' >"$WORK/a.csv"
printf 'Draw Date,Winning Numbers\n1/16/1991,7-8-9-10-11-12\n' >"$WORK/b.csv"
declare -A DRAW2=([builtin]=12,13,21,32,35,42 [a]=1,2,3,4,5,6 [b]=7,8,9,10,11,12)
RECORD_RENAMED='^rename\(".*/\.draws\.csv\.new-[^"]*", ".*/draws\.csv"\)'

# draw2: the numbers of draw 2 in the record in use; empty when the record does not load.
draw2() {
    "$TALLYRA" --data-dir "$DATA" --export-history - 2>"$WORK/load.err" |
        grep -E '^2,1991-01-16,' | cut -d, -f3-8 || true
}

# import_run LOG POINT FILE: the import of FILE into $DATA, traced, killed at POINT.
import_run() {
    kp_run "$1" "$2" "$TALLYRA" --data-dir "$DATA" --import "$WORK/$3.csv" </dev/null \
        >"$WORK/import.out" 2>"$WORK/import.err"
}

declare -A steps=()
before=builtin
written=0
declare -A picked=()
for ((round = 1; round <= ROUNDS; round++)); do
    # The file the record does not hold, so that the import changes it.
    if [ "$before" = a ]; then file=b; else file=a; fi
    rm -rf "$DATA.start"
    [ ! -e "$DATA" ] || cp -a "$DATA" "$DATA.start"
    import_run "$WORK/survey.log" none "$file"
    [ "$KP_CODE" = 0 ] ||
        fail "round $round: the import failed ($KP_CODE): $(cat "$WORK/import.err")"
    rm -rf "$DATA"
    [ ! -e "$DATA.start" ] || mv "$DATA.start" "$DATA"
    kp_point_steps "$WORK/survey.log" "$(kp_quote "$DATA")([/\"<>]|\$)" "$DATA" >"$WORK/points"
    kp_pick picked "$WORK/points"
    point=$KP_POINT
    import_run "$WORK/kill.log" "$point" "$file"
    landed=$(kp_landed "$WORK/kill.log" "$point")
    if [ "$KP_CODE" != 137 ] || [ -z "$landed" ]; then
        fail "round $round: not killed at $point (exit $KP_CODE): $(cat "$WORK/import.err")"
        break
    fi
    step=$(kp_step "$WORK/kill.log" "$point" "$DATA")
    kp_tally steps "$step"
    [[ "$step" =~ ": "(new file made|after write|after the flush|after the close) ]] &&
        written=$((written + 1))
    # The record in use loads and is the one before the import or the imported one, as far as
    # the import had come.
    after=$before
    [ "$(kp_done "$WORK/kill.log" "$RECORD_RENAMED")" = 0 ] || after=$file
    now=$(draw2)
    [ "$now" = "${DRAW2[$after]}" ] ||
        fail "round $round, killed at $landed: draw 2 is '$now', expected ${DRAW2[$after]}" \
            "(the record of '$after'): $(cat "$WORK/load.err")"
    before=$after
done
echo "$ROUNDS imports killed, $written with a new file being written; kills per point:"
kp_report steps
[ "$written" -gt 0 ] || fail "no kill landed while a new file was being written"
finish
