"""The three places a user reads about the command line agree: `tallyra --help`, the manual
page and the README list the same long options, the same keys and the same exit statuses,
and what a terminal shows of them fits in 80 columns. Each document is parsed on its own
terms, so an option added to the program needs only to be documented in all three.

Usage: check_documentation.py HELP_TEXT MANUAL_SOURCE README [RENDERED_MANUAL]"""
import re
import sys

OPTION = re.compile(r"--[a-z][a-z-]*[a-z]")
KEY = re.compile(r"Ctrl\+[A-Z]|\bF\d+\b|\bAlt\b|\bReturn\b|\bEnter\b|\bSpace\b|\bEscape\b|"
                 r"\barrow keys\b")
STATUS = re.compile(r"(?:^|[:;])\s*(\d+(?: \+ the signal's number)?)\s")
WIDTH = 80


def paragraph(text, start):
    """The paragraph of `text` that begins with `start`, its lines joined."""
    for block in re.split(r"\n\s*\n", text):
        if block.lstrip().startswith(start):
            return " ".join(block.split())
    return ""


def markdown_section(text, title):
    match = re.search(rf"^## {re.escape(title)}\n(.*?)(?=^## |\Z)", text, re.S | re.M)
    return match.group(1) if match else ""


def roff_section(text, title):
    match = re.search(rf"^\.SH {re.escape(title)}\n(.*?)(?=^\.SH |\Z)", text, re.S | re.M)
    return match.group(1) if match else ""


def roff_plain(text):
    text = re.sub(r"\\f[BIRP]", "", text).replace("\\-", "-")
    return re.sub(r"^\.(?:B|BR|BI|I|IR)\s+", "", text, flags=re.M).replace('"', "")


def tagged_lines(section):
    """The tags of a roff section's .TP items, as plain text."""
    lines = section.splitlines()
    return [roff_plain(lines[i + 1]).strip() for i, line in enumerate(lines[:-1])
            if line == ".TP"]


def from_help(text):
    listing = text.split("Report kinds")[0]
    options = {m.group(1) for m in re.finditer(r"^\s+(?:-\w,)?(--[a-z][a-z-]*)", listing, re.M)}
    keys = set(KEY.findall(paragraph(text, "Keys:")))
    statuses = set(STATUS.findall(paragraph(text, "Exit status:")))
    return options, keys, statuses


def from_manual(text):
    options = {OPTION.match(tag).group(0) for tag in tagged_lines(roff_section(text, "OPTIONS"))
               if OPTION.match(tag)}
    keys = set(KEY.findall(roff_plain(roff_section(text, "KEYS"))))
    statuses = set(tagged_lines(roff_section(text, "EXIT STATUS")))
    return options, keys, statuses


def from_readme(text):
    usage = markdown_section(text, "Command line") + markdown_section(text, "Reports")
    options = set(OPTION.findall(usage))
    keys = set(KEY.findall(markdown_section(text, "Keyboard")))
    statuses = set(STATUS.findall(paragraph(markdown_section(text, "Command line"),
                                            "Exit status:")))
    return options, keys, statuses


def main():
    help_text, manual, readme = (open(path).read() for path in sys.argv[1:4])
    documents = {"--help": from_help(help_text), "the manual page": from_manual(manual),
                 "the README": from_readme(readme)}
    problems = []
    for index, what in enumerate(("options", "keys", "exit statuses")):
        found = {name: facts[index] for name, facts in documents.items()}
        every = set().union(*found.values())
        for name, items in found.items():
            if not items:
                problems.append(f"{name} lists no {what}")
            elif items != every:
                problems.append(f"{name} lacks the {what} {sorted(every - items)}")
    for name, (_, _, statuses) in documents.items():
        for needed in ("3", "128 + the signal's number"):
            if needed not in statuses:
                problems.append(f"{name} does not name the exit status {needed}")

    wide = [("--help", line) for line in help_text.splitlines() if len(line) > WIDTH]
    for block in re.findall(r"^\.nf\n(.*?)^\.fi", manual, re.S | re.M):
        wide += [("the manual's example", roff_plain(l)) for l in block.splitlines()
                 if len(roff_plain(l).replace("\\\\", "\\")) > WIDTH]
    if len(sys.argv) > 4:
        wide += [("the rendered manual", line) for line in open(sys.argv[4]).read().splitlines()
                 if len(line) > WIDTH]
    for title in ("Command line", "Keyboard"):
        code = [l for l in markdown_section(readme, title).splitlines() if l.startswith("    ")]
        wide += [(f"the README's {title}", line) for line in code if len(line) > WIDTH]
    problems += [f"{name}: {len(line)} columns: {line}" for name, line in wide]

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
