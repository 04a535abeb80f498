# A kill at any instant of a save, an import or an undo leaves the record and every version
# that existed before it: the record loads and is one that existed (from before the run or
# after it), every version is byte-identical to a record that existed, none is lost (but the
# oldest beyond the 20 kept, once the record is replaced), and --list-versions agrees with the
# files. The kills land at exact points (the Nth call of a system call, kill_points.bash),
# chosen by a seeded random walk through runs of the three kinds on one data folder, each
# round's point one of the calls on the data folder's files in a survey of the same run on a
# copy of the folder. The steps the kills stopped are tallied at the end.
#   TALLYRA_KILLS (default 40) rounds; TALLYRA_KILL_SEED (default 30) the seed.
source "$(dirname "$0")/common.bash" "$1"
source "$(dirname "$0")/kill_points.bash"
if ! command -v strace >/dev/null || ! strace -qq -o /dev/null -e trace=none true 2>/dev/null; then
    echo "SKIP: strace cannot trace here"
    exit 0
fi
ROUNDS="${TALLYRA_KILLS:-40}"
RANDOM="${TALLYRA_KILL_SEED:-30}"
DATA="$WORK/data"
KNOWN="$WORK/known"  # every record that existed, by checksum
mkdir -p "$KNOWN"

printf 'Draw Date,Winning Numbers\n1/16/1991,1-2-3-4-5-6\n' >"$WORK/a.csv"
printf 'Draw Date,Winning Numbers\n1/16/1991,7-8-9-10-11-12\n' >"$WORK/b.csv"
{
    echo "button $CHILD_ENTER_DATA"
    entry_commands 1 2 3 4 5 6
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "quit"
} >"$WORK/save.script"

know() {  # know FILE: FILE's bytes are a record that existed
    if [ -f "$1" ]; then cp "$1" "$KNOWN/$(md5sum <"$1" | cut -c1-32)"; fi
}
known() {  # known FILE: whether FILE's bytes are a record that existed
    [ -f "$KNOWN/$(md5sum <"$1" | cut -c1-32)" ]
}
# versions_of FOLDER: "N CHECKSUM" for each version of FOLDER/draws.csv, by number.
versions_of() {
    local file
    for file in "$1"/draws.csv.versions/version-*.csv; do
        [ -e "$file" ] || continue
        local name="${file##*/version-}"
        echo "${name%.csv} $(md5sum <"$file" | cut -c1-32)"
    done | sort -n
}
# run_op KIND FOLDER: one run of KIND (save, import-a, import-b, undo) on FOLDER's record.
op_command() {
    case "$1" in
        save) echo "$TALLYRA --data-dir $2 --script $WORK/save.script" ;;
        import-a) echo "$TALLYRA --data-dir $2 --import $WORK/a.csv" ;;
        import-b) echo "$TALLYRA --data-dir $2 --import $WORK/b.csv" ;;
        undo) echo "$TALLYRA --data-dir $2 --undo-save" ;;
    esac
}

# check_after ROUND BEFORE_RECORD BEFORE_VERSIONS: what a kill must leave.
check_after() {
    local round="$1" record="$DATA/draws.csv"
    if [ -e "$record" ]; then
        "$TALLYRA" --data-dir "$DATA" --export-history - >/dev/null 2>"$WORK/load.err" ||
            fail "round $round: the record does not load: $(cat "$WORK/load.err")"
        known "$record" || fail "round $round: the record is none that existed"
    fi
    versions_of "$DATA" >"$WORK/after.versions"
    local newest
    newest=$(tail -1 "$WORK/after.versions" | cut -d' ' -f1)
    # Every earlier version is there as it was, but the oldest beyond the 20 kept.
    while read -r number sum; do
        if ! grep -qx "$number $sum" "$WORK/after.versions"; then
            if grep -q "^$number " "$WORK/after.versions" || [ "$number" -gt $((${newest:-0} - 20)) ]; then
                fail "round $round: version $number was lost or changed"
            fi
        fi
    done <"$3"
    # Every new version holds the record the run replaced.
    while read -r number sum; do
        grep -q "^$number " "$3" && continue
        [ "$sum" = "$(md5sum <"$2" | cut -c1-32)" ] ||
            fail "round $round: new version $number is not the record the run replaced"
    done <"$WORK/after.versions"
    # --list-versions (which tidies what the kill left) agrees with the files.
    "$TALLYRA" --data-dir "$DATA" --list-versions >"$WORK/list.out" 2>"$WORK/list.err" ||
        fail "round $round: --list-versions failed: $(cat "$WORK/list.err")"
    local listed files
    listed=$(sed -nE 's/^  ([0-9]+)  [0-9-]+ [0-9:]+  ([0-9]+) draws?.*/\1 \2/p' "$WORK/list.out" | sort -n)
    files=$(for file in "$DATA"/draws.csv.versions/version-*.csv; do
        [ -e "$file" ] || continue
        name="${file##*/version-}"
        echo "${name%.csv} $(grep -c '^[0-9]' "$file")"
    done | sort -n)
    [ "$listed" = "$files" ] || fail "round $round: --list-versions lists
$listed
but the files are
$files"
    [ -z "$(find "$DATA" -name '.*.new-*' -o -name '.version.new-*')" ] ||
        fail "round $round: leftovers stay: $(find "$DATA" -name '.*new-*')"
}

"$TALLYRA" --data-dir "$DATA" --import "$WORK/a.csv" >/dev/null
know "$DATA/draws.csv"
know "$DATA/draws.csv.versions/version-1.csv"
kinds=(save import-a import-b undo undo)
landed=0
declare -A by_kind=() steps=()
for round in $(seq "$ROUNDS"); do
    kind=${kinds[$((RANDOM % ${#kinds[@]}))]}
    # The same run on a copy: its calls, and the record it makes.
    rm -rf "$WORK/ref"
    cp -a "$DATA" "$WORK/ref"
    # shellcheck disable=SC2046
    kp_run "$WORK/survey.log" none $(op_command "$kind" "$WORK/ref") >/dev/null 2>&1
    know "$WORK/ref/draws.csv"
    kp_points "$WORK/survey.log" "$(kp_quote "$WORK/ref")([/\"<>]|$)" >"$WORK/points"
    count=$(wc -l <"$WORK/points")
    [ "$count" -gt 0 ] || { fail "round $round: $kind made no call on the record"; continue; }
    read -r point _ < <(sed -n "$((RANDOM % count + 1))p" "$WORK/points")
    cp "$DATA/draws.csv" "$WORK/before.record"
    versions_of "$DATA" >"$WORK/before.versions"
    # shellcheck disable=SC2046
    kp_run "$WORK/kill.log" "$point" $(op_command "$kind" "$DATA") >/dev/null 2>&1
    if [ "$KP_CODE" = 137 ]; then
        landed=$((landed + 1))
        by_kind[$kind]=$((${by_kind[$kind]:-0} + 1))
        kp_tally steps "$kind, $(kp_step "$WORK/kill.log" "$point" "$DATA" |
            sed -E 's/\.[A-Za-z]+\.new-[0-9A-Za-z]+/(new file)/; s/version-[0-9]+\.csv/version-N.csv/')"
    else
        fail "round $round: the kill at $point of $kind did not land (exit $KP_CODE)"
    fi
    check_after "$round" "$WORK/before.record" "$WORK/before.versions"
    [ "$failures" -eq 0 ] || { echo "round $round: $kind killed at $point" >&2; break; }
done
echo "kills that landed: $landed of $ROUNDS ($(for k in "${!by_kind[@]}"; do printf '%s %s, ' "$k" "${by_kind[$k]}"; done))"
echo "versions at the end: $(versions_of "$DATA" | wc -l); where the kills landed:"
kp_report steps

# A kill after the version is kept and before the record is renamed (the last rename of the
# run, the record's own) takes nothing from the user: the next undo puts back the version
# before, not the record as it is.
for kind in save import-b undo; do
    folder="$WORK/last-$kind"
    rm -rf "$folder"
    "$TALLYRA" --data-dir "$folder" --import "$WORK/a.csv" >/dev/null
    [ "$kind" = import-b ] || "$TALLYRA" --data-dir "$folder" --import "$WORK/b.csv" >/dev/null
    cp "$folder/draws.csv" "$WORK/last.record"
    rm -rf "$WORK/ref"
    cp -a "$folder" "$WORK/ref"
    # shellcheck disable=SC2046
    kp_run "$WORK/survey.log" none $(op_command "$kind" "$WORK/ref") >/dev/null 2>&1
    point=$(kp_points "$WORK/survey.log" "^rename\(.*\"$(kp_quote "$WORK/ref/draws.csv")\"\)" |
        tail -1 | cut -d' ' -f1)
    if [ -z "$point" ]; then
        fail "$kind: no rename of the record in the survey"
        continue
    fi
    # shellcheck disable=SC2046
    kp_run "$WORK/kill.log" "$point" $(op_command "$kind" "$folder") >/dev/null 2>&1
    [ "$KP_CODE" = 137 ] || fail "$kind: the kill at the record's rename did not land"
    cmp -s "$folder/draws.csv" "$WORK/last.record" || fail "$kind: the record changed"
    "$TALLYRA" --data-dir "$folder" --undo-save >"$WORK/last.out" 2>&1 ||
        fail "$kind: the undo after the kill failed: $(cat "$WORK/last.out")"
    cmp -s "$folder/draws.csv" "$WORK/last.record" &&
        fail "$kind: after the kill the undo put back the record as it was: the version before is gone"
done

finish
