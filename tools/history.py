#!/usr/bin/env python3
"""The version history, written once in docs/release/CHANGES.txt and taken
by the Readme (as it stands) and the help's version page (as HTML).

    history.py --html|--text CHANGES.txt VERSION

The form, as Japanese freeware readmes have it: entries newest first,
separated by one empty line; each a line "Ver.1.1.0 (2026/12/15)" and one
or more items, each a line starting with "・", continued on lines indented
by two spaces. The newest entry must be VERSION's, so that a release cannot
go out with the history of the one before it.
"""

import datetime
import html
import re
import sys

JAPANESE = "[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]"
HEADING = re.compile(r"^Ver\.(\d+(?:\.\d+)+) \((\d{4})/(\d{2})/(\d{2})\)$")


class HistoryError(Exception):
    pass


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def parse(text):
    """[(version, date, [item, ...]), ...], newest first, checked."""
    entries = []
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    expect_heading = True
    for number, line in enumerate(lines, 1):
        where = f"line {number}"
        if line != line.rstrip():
            raise HistoryError(f"{where}: blanks at the end of the line")
        if expect_heading:
            m = HEADING.match(line)
            if not m:
                raise HistoryError(f"{where}: not a heading such as 'Ver.1.1.0 (2026/12/15)': {line!r}")
            try:
                date = datetime.date(int(m.group(2)), int(m.group(3)), int(m.group(4)))
            except ValueError:
                raise HistoryError(f"{where}: no such date: {line!r}") from None
            entries.append((m.group(1), date, []))
            expect_heading = False
        elif line == "":
            if not entries[-1][2]:
                raise HistoryError(f"{where}: Ver.{entries[-1][0]} has no items")
            expect_heading = True
        elif line.startswith("・") and len(line) > 1:
            entries[-1][2].append(line[1:])
        elif line.startswith("  ") and not line[2:3].isspace() and entries[-1][2]:
            entries[-1][2][-1] += "\n" + line[2:]
        else:
            raise HistoryError(f"{where}: neither an item ('・') nor its continuation "
                               f"(two spaces): {line!r}")
    if not entries or not entries[-1][2]:
        raise HistoryError("no entries, or the last one has no items")
    for newer, older in zip(entries, entries[1:]):
        if version_key(newer[0]) <= version_key(older[0]) or newer[1] < older[1]:
            raise HistoryError(f"Ver.{newer[0]} stands above Ver.{older[0]}: newest first")
    return entries


def checked(text, version):
    entries = parse(text)
    if entries[0][0] != version:
        raise HistoryError(f"the newest entry is Ver.{entries[0][0]}, not the program's "
                           f"Ver.{version}: add this version's entry")
    return entries


def as_html(entries):
    """One <dl>: each version a <dt>, its items a list."""
    out = ['<dl class="history">']
    for version, date, items in entries:
        out.append(f"<dt>Ver.{version} ({date:%Y/%m/%d})</dt>")
        out.append("<dd><ul>")
        for item in items:
            # The line breaks of the text file are its own: a break between
            # two Japanese characters joins them, any other is a space.
            joined = re.sub(f"(?<={JAPANESE})\n(?={JAPANESE})", "", item).replace("\n", " ")
            out.append(f"<li>{html.escape(joined, quote=False)}</li>")
        out.append("</ul></dd>")
    out.append("</dl>")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 4 or argv[1] not in ("--html", "--text"):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    path, version = argv[2], argv[3]
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        entries = checked(text, version)
    except (OSError, UnicodeDecodeError, HistoryError) as e:
        print(f"history.py: {path}: {e}", file=sys.stderr)
        return 1
    sys.stdout.write(as_html(entries) if argv[1] == "--html" else text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
