#!/usr/bin/env python3
"""A reader and writer of letter files (.brl) written from their published
layout alone: a 5810-byte header (format word 2 first), then every used
2612-byte section record; the number of sections follows from the size.

  brl_file.py check FOLDER      reads the letters the program saved there
                                (kind1.brl to kind5.brl, full.brl), checks
                                their contents and that writing them again
                                gives the same bytes; then writes python.brl
  brl_file.py compare A B       the two files hold the same bytes
  brl_file.py contact LETTER    the letter holds the imported contact 2 of
                                LauncherProcesses.TheContactFileAcrossThePrograms
"""
import struct
import sys
from pathlib import Path

HEADER, RECORD, SLOTS, TYPES = 5810, 2612, 150, 15
LARGEST = HEADER + SLOTS * RECORD

# Header words before the fonts, by offset.
HEADER_WORDS = [
    (0, "format"), (2, "kind"), (4, "reserved0"), (6, "reserved1"), (8, "page_count"),
    (10, "current_page"), (12, "scroll_x"), (14, "scroll_y"), (16, "reserved2"), (18, "reserved3"),
    (20, "zoom"), (22, "left"), (24, "right"), (26, "top"), (28, "bottom"), (30, "reserved4"),
    (32, "reserved5"), (34, "style"), (36, "attribute0"), (38, "attribute1"), (40, "attribute2"),
    (42, "attribute3"), (44, "attribute4"), (46, "flags"),
]
FONTS = 48  # two 74-byte font entries: face (64), size, 2 bytes, type (a word), bold, 1 byte, underline, italic
FONT = 74
CREATION = 196
TYPE_WORDS, NEW_PAGE, HEADINGS, HEADING = 198, 228, 258, 50
REGIONS = [1008, 2208, 3408, 4608]   # four columns of 600 words
ROWS = 600
SELECTED = 5808

# Section record: type, creation word, kind, 2 bytes, in-use, 2 bytes, then the texts.
TEXTS = [("text", 12, 2000), ("field1", 2012, 100), ("field2", 2112, 100), ("field3", 2212, 100),
         ("field4", 2312, 100), ("field5", 2412, 50), ("field6", 2462, 50), ("field7", 2512, 50),
         ("field8", 2562, 50)]


def text_at(block, offset, width):
    return block[offset:offset + width].split(b"\0", 1)[0].decode("latin-1")


def put_text(block, offset, width, text):
    raw = text.encode("latin-1")[:width - 1]
    block[offset:offset + width] = raw + b"\0" * (width - len(raw))


def read_header(data):
    header = {name: struct.unpack_from("<h", data, offset)[0] for offset, name in HEADER_WORDS}
    header["fonts"] = []
    for f in range(2):
        base = FONTS + f * FONT
        size, font_type = struct.unpack_from("<hxxh", data, base + 64)
        header["fonts"].append({
            "face": text_at(data, base, 64), "size": size, "raw1": data[base + 66:base + 68],
            "type": font_type, "bold": data[base + 70], "raw2": data[base + 71:base + 72],
            "underline": data[base + 72], "italic": data[base + 73],
        })
    header["creation"], = struct.unpack_from("<h", data, CREATION)
    header["type_words"] = list(struct.unpack_from("<15h", data, TYPE_WORDS))
    header["new_page"] = list(struct.unpack_from("<15h", data, NEW_PAGE))
    header["headings"] = [text_at(data, HEADINGS + t * HEADING, HEADING) for t in range(TYPES)]
    header["regions"] = [list(struct.unpack_from("<600h", data, column)) for column in REGIONS]
    header["selected"], = struct.unpack_from("<h", data, SELECTED)
    return header


def read_section(block):
    section_type, creation, kind = struct.unpack_from("<hhh", block, 0)
    in_use, = struct.unpack_from("<h", block, 8)
    section = {"type": section_type, "creation": creation, "kind": kind, "in_use": in_use,
               "reserved0": block[6:8], "reserved1": block[10:12]}
    for name, offset, width in TEXTS:
        section[name] = text_at(block, offset, width)
    return section


def read_letter(data):
    """The letter in `data`, or ValueError when a reader must refuse it."""
    if len(data) < HEADER or len(data) > LARGEST:
        raise ValueError(f"size {len(data)}")
    header = read_header(data)
    if header["format"] != 2:
        raise ValueError(f"format word {header['format']}")
    count = (len(data) - HEADER) // RECORD
    sections = [read_section(data[HEADER + k * RECORD:HEADER + (k + 1) * RECORD]) for k in range(count)]
    for s in sections:
        if not 0 <= s["type"] < TYPES:
            raise ValueError(f"section type {s['type']}")
    return {"header": header, "sections": sections}


def write_header(header):
    block = bytearray(HEADER)
    for offset, name in HEADER_WORDS:
        struct.pack_into("<h", block, offset, header.get(name, 0))
    for f, font in enumerate(header.get("fonts", [])):
        base = FONTS + f * FONT
        put_text(block, base, 64, font["face"])
        struct.pack_into("<h", block, base + 64, font["size"])
        block[base + 66:base + 68] = font.get("raw1", b"\0\0")
        struct.pack_into("<h", block, base + 68, font.get("type", 0))
        block[base + 70] = font.get("bold", 0)
        block[base + 71:base + 72] = font.get("raw2", b"\0")
        block[base + 72] = font.get("underline", 0)
        block[base + 73] = font.get("italic", 0)
    struct.pack_into("<h", block, CREATION, header.get("creation", 0))
    struct.pack_into("<15h", block, TYPE_WORDS, *header.get("type_words", [0] * TYPES))
    struct.pack_into("<15h", block, NEW_PAGE, *header.get("new_page", [0] * TYPES))
    for t, heading in enumerate(header.get("headings", [""] * TYPES)):
        put_text(block, HEADINGS + t * HEADING, HEADING, heading)
    for column, rows in zip(REGIONS, header.get("regions", [[0] * ROWS] * 4)):
        struct.pack_into("<600h", block, column, *rows)
    struct.pack_into("<h", block, SELECTED, header.get("selected", -1))
    return bytes(block)


def write_section(section):
    block = bytearray(RECORD)
    struct.pack_into("<hhh", block, 0, section["type"], section.get("creation", 0), section.get("kind", 0))
    block[6:8] = section.get("reserved0", b"\0\0")
    struct.pack_into("<h", block, 8, section.get("in_use", 1))
    block[10:12] = section.get("reserved1", b"\0\0")
    for name, offset, width in TEXTS:
        put_text(block, offset, width, section.get(name, ""))
    return bytes(block)


def write_letter(letter):
    """The file of a letter: the header, then the sections whose type is not 0."""
    return write_header(letter["header"]) + b"".join(
        write_section(s) for s in letter["sections"] if s["type"] != 0)


# ---- the checks against the program's files ----

NEW_ORDER = [1, 2, 3, 4, 7, 6, 5]
SENDER = ["Name", "Address", "City, State ,Zip", "Phone", "Fax"]
CONTACT = ["Contact's Name", "Contact's Position", "Contact's Company Name", "Contact's Address",
           "Contact's City, State Zip", "Dear ________ :"]


def expect(problems, where, what, got, wanted):
    if got != wanted:
        problems.append(f"{where}: {what} is {got!r}, not {wanted!r}")


def check_new_letter(path, kind, problems):
    data = path.read_bytes()
    where = path.name
    expect(problems, where, "size", len(data), HEADER + 7 * RECORD)
    letter = read_letter(data)
    h = letter["header"]
    for name, wanted in [("format", 2), ("kind", kind), ("page_count", 1), ("current_page", 0),
                         ("scroll_x", 1), ("scroll_y", 1), ("zoom", 0), ("left", 125), ("right", 125),
                         ("top", 100), ("bottom", 100), ("style", 0), ("creation", 7), ("selected", -1)]:
        expect(problems, where, name, h[name], wanted)
    for font in h["fonts"]:
        expect(problems, where, "font", (font["face"], font["size"], font["bold"], font["italic"]),
               ("Arial", 10, 0, 0))
    expect(problems, where, "headings", h["headings"], [""] * TYPES)
    expect(problems, where, "new page flags", h["new_page"], [0] * TYPES)
    sections = letter["sections"]
    expect(problems, where, "section types", [s["type"] for s in sections], NEW_ORDER)
    for s in sections:
        expect(problems, where, f"type {s['type']} words", (s["creation"], s["kind"], s["in_use"]), (150, kind, 1))
    by_type = {s["type"]: s for s in sections}
    expect(problems, where, "sender", [by_type[1][n] for n in ("text", "field1", "field2", "field3", "field4")],
           SENDER)
    expect(problems, where, "contact",
           [by_type[3][n] for n in ("text", "field1", "field2", "field3", "field4", "field5")], CONTACT)
    expect(problems, where, "date", by_type[2]["text"], "March 7, 1996")
    expect(problems, where, "closing phrase", by_type[5]["text"], "Sincerely,")
    for t in (4, 6, 7):
        if not by_type[t]["text"] or "@" in by_type[t]["text"]:
            problems.append(f"{where}: library text of type {t} is {by_type[t]['text']!r}")
    expect(problems, where, "bytes written again", write_letter(letter) == data, True)


def check_full_letter(path, problems):
    data = path.read_bytes()
    letter = read_letter(data)
    where = path.name
    sections = letter["sections"]
    expect(problems, where, "size", len(data), HEADER + len(sections) * RECORD)
    expect(problems, where, "types", [s["type"] for s in sections], list(range(1, 15)))
    for k, s in enumerate(sections):
        for f, (name, offset, width) in enumerate(TEXTS):
            expect(problems, where, f"section {k} {name} length", len(s[name]), width - 1)
            if not s[name].startswith(f"slot {k} field {f} "):
                problems.append(f"{where}: section {k} {name} begins {s[name][:20]!r}")
    h = letter["header"]
    expect(problems, where, "style", h["style"], 1)
    expect(problems, where, "margins", [h["left"], h["right"], h["top"], h["bottom"]], [90, 110, 70, 80])
    expect(problems, where, "fonts", [(f["face"], f["size"], f["bold"], f["underline"], f["italic"])
                                      for f in h["fonts"]], [("Face 0", 9, 1, 0, 1), ("Face 1", 10, 1, 1, 1)])
    expect(problems, where, "headings", h["headings"], [f"HEADING OF TYPE {t}" for t in range(TYPES)])
    expect(problems, where, "new page flags", h["new_page"], [1 if t % 3 == 0 else 0 for t in range(TYPES)])
    expect(problems, where, "bytes written again", write_letter(letter) == data, True)


# The letter the program's reader checks (LetterFilesForPython.ReadsThePythonLetter).
def python_letter():
    body = "".join(chr(ord("a") + k % 26) for k in range(1999))
    return {
        "header": {
            "format": 2, "kind": 3, "page_count": 1, "scroll_x": 1, "scroll_y": 1, "zoom": 0,
            "left": 150, "right": 160, "top": 110, "bottom": 120, "style": 1, "creation": 7,
            "fonts": [{"face": "Times New Roman", "size": 12, "type": 4, "bold": 1},
                      {"face": "Courier New", "size": 9, "italic": 1}],
            "type_words": [0] * TYPES, "new_page": [0, 0, 0, 0, 0, 0, 0, 1] + [0] * 7,
            "headings": [""] * 9 + ["Signature"] + [""] * 5, "selected": -1,
        },
        "sections": [
            {"type": 1, "creation": 150, "kind": 3, "text": "Pat Doe", "field1": "1 Elm Street",
             "field2": "Springfield, ST 00000", "field3": "555-0100", "field4": "555-0101"},
            {"type": 3, "creation": 150, "kind": 3, "text": "Lee Roe", "field1": "Director",
             "field2": "Example Works", "field3": "2 Oak Road", "field4": "Shelbyville, ST 00001",
             "field5": "Dear Lee Roe:"},
            {"type": 4, "creation": 150, "kind": 3, "text": "First line.\r\nSecond line."},
            {"type": 7, "creation": 0, "kind": 3, "text": body},
            {"type": 7, "creation": 0, "kind": 3, "text": "A second body paragraph."},
            {"type": 9, "creation": 0, "kind": 3, "text": "Pat Doe"},
        ],
    }


# Contact 2 of the contact file that the cross-program check writes through
# the contact program, imported into a new letter: name, position, company,
# the two-line street and the city in the contact section, the salutation kept.
IMPORTED_CONTACT = ["Tobias Wrenfield", "Head of Engineering", "Larkspur Instruments",
                    "Building 7\r\n220 Canal Street", "Fenwick, OH 43001", "Dear ________ :"]


def check_contact_letter(path, problems):
    letter = read_letter(path.read_bytes())
    where = path.name
    contacts = [s for s in letter["sections"] if s["type"] == 3]
    expect(problems, where, "contact sections", len(contacts), 1)
    for s in contacts[:1]:
        expect(problems, where, "contact",
               [s[n] for n in ("text", "field1", "field2", "field3", "field4", "field5")], IMPORTED_CONTACT)
    senders = [s for s in letter["sections"] if s["type"] == 1]
    expect(problems, where, "sender", [[s[n] for n in ("text", "field1", "field2", "field3", "field4")]
                                       for s in senders], [SENDER])


def main(argv):
    if len(argv) == 3 and argv[1] == "contact":
        problems = []
        check_contact_letter(Path(argv[2]), problems)
        for p in problems:
            print(p, file=sys.stderr)
        return 1 if problems else 0
    if len(argv) == 4 and argv[1] == "compare":
        a, b = Path(argv[2]).read_bytes(), Path(argv[3]).read_bytes()
        if a != b:
            print(f"{argv[2]} and {argv[3]} differ", file=sys.stderr)
            return 1
        return 0
    if len(argv) != 3 or argv[1] != "check":
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(argv[2])
    problems = []
    for kind in range(1, 6):
        check_new_letter(folder / f"kind{kind}.brl", kind, problems)
    check_full_letter(folder / "full.brl", problems)
    for refused in ("resume.brl", "type15.brl", "large.brl"):
        try:
            read_letter((folder / refused).read_bytes())
            problems.append(f"{refused}: read, though a reader must refuse it")
        except ValueError:
            pass
    (folder / "python.brl").write_bytes(write_letter(python_letter()))
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
