#!/usr/bin/env python3
"""Writes the letter program's paragraph library from its readable source.

The source holds groups, each headed "[NAME]", of "LABEL: paragraph" lines;
letters.rc names the files written for them.
For every group two files are written into OUTDIR, named in lower case:
NAME.txt with the paragraphs and NAMElist.txt with the "LABEL: paragraph"
lines, each line ended by CR LF and the list closed by a line "@".

Usage: make_paragraphs.py SOURCE OUTDIR
A malformed source stops the build with a message and writes nothing.
"""
import os
import re
import sys

LINE_LIMIT = 999          # the reader cuts longer lines
ENTRY = re.compile(r"^([A-Z][A-Z0-9 .,'/()-]*): (\S.*)$")


def fail(where, message):
    sys.stderr.write("make_paragraphs: %s: ERROR: %s\n" % (where, message))
    sys.exit(1)


def read_source(path):
    groups = {}
    current = None
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            where = "%s:%d" % (path, number)
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            heading = re.fullmatch(r"\[([A-Z0-9_]+)\]", line)
            if heading:
                current = heading.group(1)
                if current in groups:
                    fail(where, "group %s given twice" % current)
                groups[current] = []
                continue
            if current is None:
                fail(where, "entry before the first group")
            entry = ENTRY.match(line)
            if not entry:
                fail(where, 'not a "LABEL: paragraph" line')
            label, text = entry.groups()
            if text != text.rstrip():
                fail(where, "blanks at the end of the paragraph")
            if "@" in line:
                fail(where, '"@" would end the list')
            if any(not (" " <= c <= "~") for c in line):
                fail(where, "only printable ASCII characters are allowed")
            if len(label) + 2 + len(text) > LINE_LIMIT:
                fail(where, "line longer than %d characters" % LINE_LIMIT)
            groups[current].append((label, text))
    for name, entries in groups.items():
        if not entries:
            fail(path, "group %s is empty" % name)
    return groups


def list_text(lines):
    return "".join(line + "\r\n" for line in lines) + "@\r\n"


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        sys.exit(2)
    source, outdir = sys.argv[1], sys.argv[2]
    groups = read_source(source)
    os.makedirs(outdir, exist_ok=True)
    for name, entries in groups.items():
        files = {
            name.lower() + ".txt": [text for _, text in entries],
            name.lower() + "list.txt": ["%s: %s" % entry for entry in entries],
        }
        for file, lines in files.items():
            with open(os.path.join(outdir, file), "wb") as f:
                f.write(list_text(lines).encode("ascii"))


if __name__ == "__main__":
    main()
