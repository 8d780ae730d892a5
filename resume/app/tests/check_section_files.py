#!/usr/bin/env python3
"""Reads the resume files that SectionFiles.* saved, by the file layout alone:
a 3780-byte header, then 1612-byte section records. Every section of the
resume type holds the texts the test typed into its dialogs."""
import struct
import sys
from pathlib import Path

HEADER, RECORD = 3780, 1612
HEADINGS = 628  # 15 headings of 50 bytes
# Field offsets in a record: text, fields 1 to 8.
TEXT, F1, F2, F3, F4, F5, F6, F7, F8 = 12, 1012, 1112, 1212, 1312, 1412, 1462, 1512, 1562
# Per section type: (control, offset, characters kept).
DESCRIPTION = [(1302, TEXT, 999)]
FIELDS = {
    1: [(1000, TEXT, 49), (1001, F1, 99), (1005, F2, 99), (1002, F3, 49), (1006, F4, 49),
        (1003, F5, 49), (1007, F6, 49), (1004, F7, 49), (1008, F8, 49)],
    3: DESCRIPTION + [(1202, F1, 99), (1203, F2, 99), (1206, F3, 49), (1306, F4, 49),
                      (1204, F5, 49), (1205, F6, 49)],
    4: DESCRIPTION + [(12003, F1, 99), (1303, F2, 99), (1203, F3, 49), (1204, F4, 49),
                      (1205, F5, 49)],
}
# The sections of a new resume of each type, in order.
SECTIONS = {1: [1, 2, 4, 3], 2: [1, 2, 6, 7, 4, 3], 3: [1, 2, 5, 10, 11, 4, 3]}


def distinct(tag, control, length):
    s = f"{tag}C{control}-"
    while len(s) < length:
        s += chr(ord('a') + len(s) % 26)
    return s[:length]


def text_at(block, offset, width):
    raw = block[offset:offset + width]
    return raw.split(b"\0", 1)[0].decode("latin-1")


def check(path, resume_type):
    data = path.read_bytes()
    problems = []
    if (len(data) - HEADER) % RECORD:
        return [f"{path.name}: size {len(data)} is not the header plus whole records"]
    kind, stored_type = struct.unpack_from("<hh", data, 0)
    if kind != 1 or stored_type != resume_type:
        problems.append(f"{path.name}: kind {kind}, resume type {stored_type}")
    records = [data[HEADER + k * RECORD:HEADER + (k + 1) * RECORD] for k in range((len(data) - HEADER) // RECORD)]
    expected_types = []
    for t in SECTIONS[resume_type]:
        expected_types += [t] if t <= 2 else [t, t]
    types = [struct.unpack_from("<h", r, 0)[0] for r in records]
    if types != expected_types:
        return problems + [f"{path.name}: section types {types}, expected {expected_types}"]
    seen = {}
    for record, t in zip(records, types):
        entry = seen[t] = seen.get(t, 0) + 1
        mark = struct.unpack_from("<h", record, 8)[0]
        if t > 2 and mark != 1:
            problems.append(f"{path.name}: type {t} entry {entry} not marked to use")
        for control, offset, kept in FIELDS.get(t, DESCRIPTION):
            want = distinct(f"R{resume_type}S{t}E{entry}", control, kept)
            width = 1000 if offset == TEXT else (100 if offset < F5 else 50)
            got = text_at(record, offset, width)
            if got != want:
                problems.append(f"{path.name}: type {t} entry {entry} control {control}: {got[:30]!r}...")
    for t in SECTIONS[resume_type]:
        if t == 1:
            continue
        want = distinct(f"R{resume_type}S{t}E0", 1301, 49)
        got = text_at(data, HEADINGS + 50 * t, 50)
        if got != want:
            problems.append(f"{path.name}: heading of type {t} is {got!r}")
    return problems


def main():
    folder = Path(sys.argv[1])
    problems = []
    for resume_type in (1, 2, 3):
        path = folder / f"resume{resume_type}.brr"
        if not path.exists():
            problems.append(f"{path} is missing")
            continue
        problems += check(path, resume_type)
    for p in problems:
        print(p)
    print("section files: " + ("ok" if not problems else f"{len(problems)} problems"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
