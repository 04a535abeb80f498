# Exporting the record in use, loading a user's record, and refusing bad files.
source "$(dirname "$0")/common.bash" "$1"

echo keep >"$WORK/builtin.csv.tmp"
"$TALLYRA" --export-history "$WORK/builtin.csv" || fail "export failed"
[ "$(cat "$WORK/builtin.csv.tmp")" = keep ] || fail "the export touched another file"
[ "$(grep -cE '^[0-9]+,' "$WORK/builtin.csv")" = 625 ] || fail "export does not hold 625 draws"
grep -qx '1,1991-01-12,5,17,18,19,22,24,published' "$WORK/builtin.csv" || fail "draw 1"
grep -qx '475,1995-07-29,28,36,22,41,44,4,published' "$WORK/builtin.csv" || fail "draw 475 order"
grep -qx '625,1997-01-04,1,16,19,23,33,46,published' "$WORK/builtin.csv" || fail "draw 625"
[ "$(grep -c ',published$' "$WORK/builtin.csv")" = 16 ] || fail "16 published draws"
grep -qi '^#.*reconstruct' "$WORK/builtin.csv" || fail "the header does not say it is a reconstruction"

# A user's record without the source column, with CRLF line ends and a byte-order mark.
{
    printf '\xef\xbb\xbf'
    grep -m 300 -E '^[0-9]+,' "$WORK/builtin.csv" | cut -d, -f1-8 | sed 's/$/\r/'
} >"$WORK/user.csv"
"$TALLYRA" --history "$WORK/user.csv" --export-history "$WORK/user_out.csv" || fail "user record refused"
[ "$(grep -cE '^[0-9]+,' "$WORK/user_out.csv")" = 300 ] || fail "user record has not 300 draws"
printf 'state\n' | "$TALLYRA" --history "$WORK/user.csv" --script - --data-dir "$WORK/d" >"$WORK/state.out"
grep -qx 'total_draws=300' "$WORK/state.out" || fail "the program does not use the user's record"

# Round trip: the export loads again and exports the same draws.
"$TALLYRA" --history "$WORK/builtin.csv" --export-history "$WORK/again.csv" || fail "re-load"
diff <(grep -E '^[0-9]+,' "$WORK/builtin.csv") <(grep -E '^[0-9]+,' "$WORK/again.csv") >/dev/null ||
    fail "round trip changed the draws"
# A record that still holds reconstructed draws says so in its header; one without sources
# claims nothing either way.
grep -qi '^#.*reconstructed' "$WORK/again.csv" && grep -qi '^#.*not the official record' "$WORK/again.csv" ||
    fail "the re-export does not say its reconstructed draws are not the official record"
! grep -qi '^#.*reconstruct' "$WORK/user_out.csv" || fail "a record without sources is called a reconstruction"

# Bad files: each gives a message naming the line and a non-zero exit code, and writes nothing.
bad() {  # bad NAME EXPECTED_TEXT, with the file in $WORK/NAME.csv
    run_on "$1" --history "$WORK/$1.csv" --export-history "$WORK/$1.out.csv"
    [ "$(cat "$WORK/$1.code")" != 0 ] || fail "$1: accepted"
    grep -qF -- "$2" "$WORK/$1.err" || fail "$1: message '$(cat "$WORK/$1.err")' lacks '$2'"
    [ ! -e "$WORK/$1.out.csv" ] || fail "$1: wrote an export"
}
edit() {  # edit NAME SED_SCRIPT: the first 210 draws of the user's record, edited
    sed -n "1,210p" "$WORK/user.csv" | sed "$2" >"$WORK/$1.csv"
}
edit fields '5s/^5,1991-01-26,2,/5,1991-01-26,2,2,/'
bad fields "line 5"
edit number '7s/^\([0-9]*,[^,]*\),[0-9]*,/\1,x6,/'
bad number "line 7"
edit range '2s/,12,13,/,12,48,/'
bad range "line 2"
edit repeat '2s/,12,13,/,12,12,/'
bad repeat "line 2"
edit sequence '9d'
bad sequence "line 9"
edit date '3s/1991-01-19/1991-01-20/'
bad date "line 3"
sed -n "1,100p" "$WORK/user.csv" >"$WORK/short.csv"
bad short "208"
: >"$WORK/empty.csv"
bad empty "no draws"
bad absent "cannot read"
finish
