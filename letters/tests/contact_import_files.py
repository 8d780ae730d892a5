#!/usr/bin/env python3
"""Contact files for the import tests, written from the published layout by
the contact program's independent reader and writer (brd_layout.py):

  contact_import_files.py OUTDIR

three.brd      three contacts; contact 2's street has two lines (CR LF)
tag7.brd       two contacts under the tag 7
count200.brd   a header counting 200 contacts over two records
unended.brd    one contact whose name, position and street fill their
               widths with no NUL
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "contacts", "tests"))
from brd_layout import FIELDS, HEADER, RECORD_SIZE  # noqa: E402

CONTACTS = [
    {"contactName": "Marguerite Ostrander", "position": "Hiring Manager", "company": "Kestrel Valley Mills",
     "street": "14 Weir Lane", "cityStateZip": "Amberfield, OR 97310", "phone": "(503) 555-0140",
     "log": "Met at the spring fair."},
    {"contactName": "Desmond Achterberg", "position": "Director of Operations", "company": "Fallowmere Transit",
     "street": "Suite 300\r\n88 Causeway Street", "cityStateZip": "Port Ellery, ME 04112",
     "fax": "(207) 555-0199"},
    {"contactName": "Ilse Navarro-Quint", "position": "Recruiter", "company": "Brackwater Labs",
     "street": "2 Observatory Hill", "cityStateZip": "Sallow Springs, CO 80477"},
]


def contact_file(records, tag=3, count=None, unended=()):
    """The header and the records; the fields named in `unended` fill their
    whole width, NUL or not."""
    data = HEADER.pack(tag, 0, len(records) if count is None else count, 0)
    for fields in records:
        raw = bytearray(RECORD_SIZE)
        struct.pack_into("<h", raw, 0, 1)
        for name, offset, width in FIELDS:
            value = fields.get(name, "").encode("cp1252")
            assert len(value) < width or (name in unended and len(value) == width), name
            raw[offset:offset + len(value)] = value
        data += bytes(raw)
    return data


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    files = {
        "three.brd": contact_file(CONTACTS),
        "tag7.brd": contact_file(CONTACTS[1:], tag=7),
        "count200.brd": contact_file(CONTACTS[:2], count=200),
        "unended.brd": contact_file([{"contactName": "N" * 100, "position": "P" * 100, "street": "S" * 100,
                                      "cityStateZip": "Quarry Bend, VT 05001"}],
                                    unended=("contactName", "position", "street")),
    }
    for name, data in files.items():
        with open(os.path.join(outdir, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
