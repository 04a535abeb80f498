"""Compares a screen's "Is This Beyond Chance?" with the report of the same selection.

Usage: compare_chance.py DIALOG REPORT, where DIALOG is what the script command `dialog`
printed (the caption, then the dialog's text) and REPORT the `--report` text. The dialog's
paragraphs must be the report's title line and, in order, the paragraphs it ends with (its
verdict and notes), each the same words (the report wraps its lines at 80 columns)."""
import re
import sys


def paragraphs(text):
    return [" ".join(block.split()) for block in re.split(r"\n\s*\n", text) if block.strip()]


dialog_lines = open(sys.argv[1]).read().split("\n", 1)
caption, dialog = dialog_lines[0], paragraphs(dialog_lines[1] if len(dialog_lines) > 1 else "")
report = paragraphs(open(sys.argv[2]).read())
problems = []
if caption != "Is This Beyond Chance?":
    problems.append(f"the dialog's caption is {caption!r}")
if len(dialog) < 3:
    problems.append(f"the dialog has only {len(dialog)} paragraphs")
elif dialog[0] != report[0]:
    problems.append(f"title line:\n  dialog: {dialog[0]}\n  report: {report[0]}")
elif dialog[1:] != report[-(len(dialog) - 1):]:
    for ours, theirs in zip(dialog[1:], report[-(len(dialog) - 1):]):
        if ours != theirs:
            problems.append(f"paragraph:\n  dialog: {ours}\n  report: {theirs}")
            break
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
