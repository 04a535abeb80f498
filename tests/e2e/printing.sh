# Printing the open screen: `print PATH.pdf` writes one page whose picture, rendered by
# pdftoppm, is the screen's snapshot pixel for pixel, with the caption and the record in use
# under it; "Print..." in the Record menu through the print dialog (answered by `choose`)
# writes the same page; a cancelled dialog writes nothing; a FIFO is refused as snapshots
# refuse one.
source "$(dirname "$0")/common.bash" "$1"
for tool in pdftoppm pdfinfo pdftotext; do
    command -v "$tool" >/dev/null ||
        { fail "$tool is missing (tools/install-deps installs poppler-utils)"; finish; }
done
CHECK="$(dirname "$0")/check_print.py"

run_script print <<EOF
snapshot $WORK/main.png
print $WORK/main.pdf
menu $COMMAND_PRINT
state
choose $WORK/dialog.pdf
menu $COMMAND_PRINT
choose cancel
button $CHILD_REGRESSION_ANALYSES
snapshot $WORK/regression.png
print $WORK/regression.pdf
EOF
expect_code print 0
expect_line print "chooser_caption=Print"
[ ! -e "$WORK/cancel" ] || fail "a cancelled print dialog wrote a file"

# page_of NAME: renders NAME.pdf's one page as NAME-1.png; the caption's text in NAME.txt.
page_of() {
    local pages
    pages=$(pdfinfo "$WORK/$1.pdf" 2>&1 | awk '/^Pages:/ {print $2}')
    [ "$pages" = 1 ] || fail "$1.pdf has ${pages:-no} pages: $(pdfinfo "$WORK/$1.pdf" 2>&1)"
    pdftoppm -r 300 -png "$WORK/$1.pdf" "$WORK/$1" || fail "pdftoppm cannot render $1.pdf"
    pdftotext "$WORK/$1.pdf" "$WORK/$1.txt" || fail "pdftotext cannot read $1.pdf"
}
for name in main dialog regression; do page_of "$name"; done
for pair in main:main dialog:main regression:regression; do
    out=$("$CHECK" "$WORK/${pair%%:*}-1.png" "$WORK/${pair##*:}.png" 2>&1) ||
        fail "${pair%%:*}.pdf does not show the ${pair##*:} snapshot: $out"
done
cmp -s "$WORK/main-1.png" "$WORK/dialog-1.png" ||
    fail "the print dialog's page differs from print's"
grep -qxF "$MAIN_CAPTION" "$WORK/main.txt" || fail "main.pdf lacks its caption: $(cat "$WORK/main.txt")"
grep -qxF "Regression Analyzer" "$WORK/regression.txt" ||
    fail "regression.pdf lacks its caption: $(cat "$WORK/regression.txt")"
grep -qxF "Record in use: built-in record, 609 of 625 draws reconstructed" "$WORK/regression.txt" ||
    fail "regression.pdf lacks the record in use: $(cat "$WORK/regression.txt")"

mkfifo "$WORK/fifo"
run_script fifo <<<"print $WORK/fifo"
expect_code fifo 1
expect_err fifo "cannot write $WORK/fifo: it is a FIFO"
finish
