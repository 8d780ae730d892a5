#!/usr/bin/env python3
"""An independent reader and writer of contact files (.brd) from the
published layout: an 8-byte header (tag 3, 0, count, 0, little-endian 16-bit
words) and count records of 1652 bytes.

  brd_layout.py check FILE.brd FILE.fields   the file parses exactly as listed
  brd_layout.py write FILE.brd FILE.fields   writes contacts of its own

A .fields file holds one line per field, "record field text", records from 1
and fields in the record's order (log street cityStateZip contactName position
company phone fax contactSource), with CR, LF and backslash written \\r, \\n
and \\\\.
"""
import struct
import sys

HEADER = struct.Struct("<hhhh")
RECORD_SIZE = 1652
# (name, offset, width) in the record, after the 2-byte in-use flag.
FIELDS = [
    ("log", 2, 1000), ("street", 1002, 100), ("cityStateZip", 1102, 100),
    ("contactName", 1202, 100), ("position", 1302, 100), ("company", 1402, 50),
    ("phone", 1452, 50), ("fax", 1502, 50), ("contactSource", 1552, 50),
]
RESERVED = (1602, 50)


def escape(text):
    return text.replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n")


def unescape(text):
    out, i = "", 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out += {"r": "\r", "n": "\n", "\\": "\\"}[text[i + 1]]
            i += 2
        else:
            out += text[i]
            i += 1
    return out


def read_fields(path):
    records = {}
    with open(path, encoding="cp1252", newline="") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            number, name, text = line.split(" ", 2) if line.count(" ") >= 2 else (*line.split(" "), "")
            records.setdefault(int(number), {})[name] = unescape(text)
    return [records[n] for n in sorted(records)]


def parse(data):
    if len(data) < HEADER.size:
        raise ValueError("shorter than the header")
    tag, reserved0, count, reserved1 = HEADER.unpack_from(data)
    if tag != 3 or reserved0 != 0 or reserved1 != 0:
        raise ValueError(f"header {tag} {reserved0} {count} {reserved1}")
    if not 1 <= count <= 99:
        raise ValueError(f"count {count}")
    if len(data) != HEADER.size + RECORD_SIZE * count:
        raise ValueError(f"{len(data)} bytes for {count} records")
    records = []
    for r in range(count):
        raw = data[HEADER.size + r * RECORD_SIZE:HEADER.size + (r + 1) * RECORD_SIZE]
        (flag,) = struct.unpack_from("<h", raw)
        if flag != 1:
            raise ValueError(f"record {r + 1}: in-use flag {flag}")
        fields = {}
        for name, offset, width in FIELDS:
            value = raw[offset:offset + width]
            if b"\0" not in value:
                raise ValueError(f"record {r + 1}: {name} has no NUL within its width")
            fields[name] = value[:value.index(b"\0")].decode("cp1252")
        records.append(fields)
    return records


def build(records):
    data = HEADER.pack(3, 0, len(records), 0)
    for fields in records:
        raw = bytearray(RECORD_SIZE)
        struct.pack_into("<h", raw, 0, 1)
        for name, offset, width in FIELDS:
            value = fields.get(name, "").encode("cp1252")
            if len(value) >= width:
                raise ValueError(f"{name} too long")
            raw[offset:offset + len(value)] = value
        data += bytes(raw)
    return data


def main():
    command, brd, listing = sys.argv[1:4]
    if command == "check":
        with open(brd, "rb") as f:
            got = parse(f.read())
        want = read_fields(listing)
        if len(got) != len(want):
            raise SystemExit(f"{brd}: {len(got)} records, {len(want)} listed")
        for n, (g, w) in enumerate(zip(got, want), 1):
            for name, _, _ in FIELDS:
                if g[name] != w.get(name, ""):
                    raise SystemExit(f"{brd}: record {n} {name} is {g[name]!r}, {w.get(name, '')!r} listed")
        print(f"brd_layout: {brd}: {len(got)} records parse as listed")
    elif command == "write":
        records = [
            {"company": "Thimbleby Glassworks", "contactName": "Oona Marchetti", "position": "Works Director",
             "street": "3 Furnace Row\r\nBuilding C", "cityStateZip": "Edgecombe, NH 03871",
             "phone": "(603) 555-0188", "fax": "", "contactSource": "Alumni list",
             "log": "Wrote on the 2nd.\r\nReply promised\r\nwithin a week."},
            {"company": "Hallorough Seed Co.", "contactName": "Piet Armagh", "position": "",
             "street": "Route 9", "cityStateZip": "Bramwell Cross, KS 66938",
             "phone": "(785) 555-0101", "fax": "(785) 555-0102", "contactSource": "Cousin",
             "log": "x" * 999},
            {"company": "C" * 49, "contactName": "N" * 99, "position": "P" * 49, "street": "S" * 99,
             "cityStateZip": "Z" * 99, "phone": "1" * 49, "fax": "2" * 49, "contactSource": "Q" * 49,
             "log": "Caf\xe9 au lait \\ back-slash"},
        ]
        with open(brd, "wb") as f:
            f.write(build(records))
        with open(listing, "w", encoding="cp1252", newline="\n") as f:
            for n, fields in enumerate(records, 1):
                for name, _, _ in FIELDS:
                    f.write(f"{n} {name} {escape(fields.get(name, ''))}\n")
        print(f"brd_layout: wrote {len(records)} records to {brd}")
    else:
        raise SystemExit("usage: brd_layout.py check|write FILE.brd FILE.fields")


if __name__ == "__main__":
    main()
