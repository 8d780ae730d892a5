#!/usr/bin/env python3
"""Draws the resume program's toolbar buttons and the editors' About pictures.

usage: draw_pictures.py OUTDIR [CONVERT FONTDIR]
       draw_pictures.py --about PROGRAM OUTDIR CONVERT FONTDIR

The first form writes BUT1X.bmp, BUT1A.bmp .. BUT1V.bmp (normal) and
BUT2X.bmp .. BUT2V.bmp (pressed), 23 x 22 pixels each, and, when
ImageMagick's convert and the Liberation font folder are given, the resume
program's Aboutpic.bmp (624 x 461), whose texts convert sets in Liberation
Serif and Sans. The second writes only the Aboutpic.bmp of PROGRAM ("resume"
or "letters"), in the same style.
"""
import os
import struct
import subprocess
import sys

PALETTE = {
    "K": (0, 0, 0), "W": (255, 255, 255), "G": (128, 128, 128), "L": (192, 192, 192),
    "R": (255, 0, 0), "r": (128, 0, 0), "B": (0, 0, 255), "b": (0, 0, 128),
    "Y": (255, 255, 0), "y": (128, 128, 0), "N": (0, 192, 0), "n": (0, 128, 0),
    "C": (0, 255, 255), "c": (0, 128, 128), "M": (255, 0, 255), "O": (255, 160, 0),
}
FACE = PALETTE["L"]

# Glyphs are 16 x 16, '.' showing the button face. Order: button 1 to 23.
GLYPHS = [
    # 1 Save: a diskette
    """
................
.KKKKKKKKKKKKKK.
.KbbWWWWWWWWbbK.
.KbbWWWWWWWWbbK.
.KbbWGGGGGGWbbK.
.KbbWWWWWWWWbbK.
.KbbWGGGGGGWbbK.
.KbbWWWWWWWWbbK.
.KbbbbbbbbbbbbK.
.KbbbbbbbbbbbbK.
.KbbbLLLLLLbbbK.
.KbbbLKKLLLbbbK.
.KbbbLKKLLLbbbK.
.KbbbLLLLLLbbbK.
..KKKKKKKKKKKKK.
................
""",
    # 2 Print: a printer with its sheet
    """
....KKKKKKKK....
....KWWWWWWK....
....KWGGGGWK....
....KWWWWWWK....
....KWGGGWWK....
..KKKKKKKKKKKK..
.KLLLLLLLLLLLLK.
.KWWWWWWWWWWWWK.
.KLLLLLLLLLNNLK.
.KLLLLLLLLLLLLK.
.KGGGGGGGGGGGGK.
.KKKKKKKKKKKKKK.
...KWWWWWWWWK...
...KWGGGGGGWK...
...KKKKKKKKKK...
................
""",
    # 3 Cut: open scissors
    """
................
...K.......K....
...K.......K....
...KK.....KK....
....K.....K.....
....KK...KK.....
.....K...K......
.....KK.KK......
......KGK.......
......rKr.......
.....rr.rr......
....rr...rr.....
...r.r...r.r....
...r.r...r.r....
...rr.....rr....
................
""",
    # 4 Copy: two sheets
    """
KKKKKKKK........
KWWWWWWKK.......
KWGGGGWKWK......
KWWWWWWKKKK.....
KWGGGGKKKKKKKK..
KWWWWWKWWWWWWKK.
KWGGGGKWGGGGWKWK
KWWWWWKWWWWWWKKK
KWGGGGKWGGGGGGWK
KKKKKKKWWWWWWWWK
......KWGGGGGGWK
......KWWWWWWWWK
......KWGGGGGGWK
......KWWWWWWWWK
......KKKKKKKKKK
................
""",
    # 5 Paste: a clipboard with a sheet
    """
.....KKKKK......
..KKKKGGGKKKK...
.KyyKWWWWWKyyK..
.KyyKKKKKKKyyK..
.KyyyyyyyyyyyK..
.KyyyyKKKKKKKKK.
.KyyyyKWWWWWWKWK
.KyyyyKWGGGGWKKK
.KyyyyKWWWWWWWWK
.KyyyyKWGGGGGGWK
.KyyyyKWWWWWWWWK
.KyyyyKWGGGGGGWK
.KyyyyKWWWWWWWWK
..KKKKKKKKKKKKKK
................
................
""",
    # 6 Undo: an arrow bending back
    """
................
................
....b...........
...bb...........
..bbbbbbbbb.....
.bbbbbbbbbbbb...
..bbbbbbbbbbbb..
...bb......bbb..
....b.......bbb.
............bbb.
............bbb.
...........bbb..
..........bbb...
........bbbb....
.......bbb......
................
""",
    # 7 Zoom in: a lens with a plus
    """
....KKKKK.......
..KKWWWWWKK.....
.KWWWWWWWWWK....
.KWWWWbWWWWK....
KWWWWWbWWWWWK...
KWWWWWbWWWWWK...
KWWbbbbbbbWWK...
KWWWWWbWWWWWK...
KWWWWWbWWWWWK...
.KWWWWbWWWWK....
.KWWWWWWWWWKK...
..KKWWWWWKKKrK..
....KKKKK..KrrK.
............KrrK
.............KrK
..............K.
""",
    # 8 Zoom out: a lens with a minus
    """
....KKKKK.......
..KKWWWWWKK.....
.KWWWWWWWWWK....
.KWWWWWWWWWK....
KWWWWWWWWWWWK...
KWWWWWWWWWWWK...
KWWbbbbbbbWWK...
KWWWWWWWWWWWK...
KWWWWWWWWWWWK...
.KWWWWWWWWWK....
.KWWWWWWWWWKK...
..KKWWWWWKKKrK..
....KKKKK..KrrK.
............KrrK
.............KrK
..............K.
""",
    # 9 Add Section: a sheet with a green plus
    """
KKKKKKKKKK......
KWWWWWWWWKK.....
KWGGGGGWWKWK....
KWWWWWWWWKKKK...
KWGGGGGGGGGWK...
KWWWWWWWWWWWK...
KWGGGGGGGGGWK...
KWWWWWWWnnnWK...
KWGGGGGWnNnWK...
KWWWWnnnnNnnnn..
KWGGGnNNNNNNNn..
KWWWWnnnnNnnnn..
KKKKKKKKnNnKK...
........nnn.....
................
................
""",
    # 10 Change Resume Type: two sheets and turning arrows
    """
KKKKKK..........
KWWWWK....b.....
KWGGWK...bb.....
KWWWWK..bbbbbb..
KWGGWK...bb..b..
KWWWWK....b..b..
KKKKKK.......b..
...............
..b....KKKKKK...
..b....KWWWWK...
..b..b.KWGGWK...
..bbbbbbWWWWK...
.....bbKWGGWK...
.....b.KWWWWK...
.......KKKKKK...
................
""",
    # 11 Fonts: a large and a small letter A
    """
................
.....bb.........
.....bb.........
....bbbb........
....bbbb........
...bb..bb.......
...bb..bb.......
..bbbbbbbb......
..bb....bb...r..
.bb......bb..r..
.bb......bb.r.r.
bbbb....bbbbr.r.
...........rrrrr
...........r...r
..........rr...rr
................
""",
    # 12 Page Setup: a sheet with its margins marked
    """
..KKKKKKKKKKK...
..KWWWWWWWWWKK..
..KWBWWWWWBWKWK.
..KBBBBBBBBBKKKK
..KWBWWWWWBWWWWK
..KWBGGGGGBGGWWK
..KWBWWWWWBWWWWK
..KWBGGGGGBGGWWK
..KWBWWWWWBWWWWK
..KWBGGGGGBGWWWK
..KWBWWWWWBWWWWK
..KBBBBBBBBBBBBK
..KWBWWWWWBWWWWK
..KWWWWWWWWWWWWK
..KKKKKKKKKKKKKK
................
""",
    # 13 Bullets: a bulleted list
    """
................
................
.KK.............
.KK..KKKKKKKKKK.
................
................
.KK.............
.KK..KKKKKKKKKK.
................
................
.KK.............
.KK..KKKKKKKKKK.
................
................
................
................
""",
    # 14 Layout 1: heading at the margin, entries a little in
    """
KKKKKKKKKKKKKKKK
KWWWWWWWWWWWWWWK
KWrrrrrWWWWWWWWK
KWWWWWWWWWWWWWWK
KWWWGGGGGGGGGWWK
KWWWGGGGGGGGGWWK
KWWWGGGGGGWWWWWK
KWWWWWWWWWWWWWWK
KWrrrrrrWWWWWWWK
KWWWWWWWWWWWWWWK
KWWWGGGGGGGGGWWK
KWWWGGGGGGGGGWWK
KWWWGGGGGGGWWWWK
KWWWWWWWWWWWWWWK
KKKKKKKKKKKKKKKK
................
""",
    # 15 Layout 3: heading centred, entries a little in
    """
KKKKKKKKKKKKKKKK
KWWWWWWWWWWWWWWK
KWWWWrrrrrrWWWWK
KWWWWWWWWWWWWWWK
KWWWGGGGGGGGGWWK
KWWWGGGGGGGGGWWK
KWWWGGGGGGWWWWWK
KWWWWWWWWWWWWWWK
KWWWWrrrrrrWWWWK
KWWWWWWWWWWWWWWK
KWWWGGGGGGGGGWWK
KWWWGGGGGGGGGWWK
KWWWGGGGGGGWWWWK
KWWWWWWWWWWWWWWK
KKKKKKKKKKKKKKKK
................
""",
    # 16 Layout 2: heading centred, entries at the indent
    """
KKKKKKKKKKKKKKKK
KWWWWWWWWWWWWWWK
KWWWWrrrrrrWWWWK
KWWWWWWWWWWWWWWK
KWWWWWWWGGGGGGWK
KWWWWWWWGGGGGGWK
KWWWWWWWGGGGWWWK
KWWWWWWWWWWWWWWK
KWWWWrrrrrrWWWWK
KWWWWWWWWWWWWWWK
KWWWWWWWGGGGGGWK
KWWWWWWWGGGGGGWK
KWWWWWWWGGGGWWWK
KWWWWWWWWWWWWWWK
KKKKKKKKKKKKKKKK
................
""",
    # 17 Layout 0: heading at the margin, entries at the indent
    """
KKKKKKKKKKKKKKKK
KWWWWWWWWWWWWWWK
KWrrrrrWWWWWWWWK
KWWWWWWWWWWWWWWK
KWWWWWWWGGGGGGWK
KWWWWWWWGGGGGGWK
KWWWWWWWGGGGWWWK
KWWWWWWWWWWWWWWK
KWrrrrrrWWWWWWWK
KWWWWWWWWWWWWWWK
KWWWWWWWGGGGGGWK
KWWWWWWWGGGGGGWK
KWWWWWWWGGGGWWWK
KWWWWWWWWWWWWWWK
KKKKKKKKKKKKKKKK
................
""",
    # 18 Spelling: ABC with a tick
    """
................
.b...bbb...bb...
b.b..b..b.b..b..
b.b..b..b.b.....
bbb..bbb..b.....
b.b..b..b.b.....
b.b..b..b.b..b..
b.b..bbb...bb...
................
.............nn.
............nn..
...........nn...
..nn......nn....
...nn....nn.....
....nn..nn......
.....nnnn.......
""",
    # 19 Glossary: an open book
    """
................
................
.KKKKK....KKKKK.
KWWWWWKKKKWWWWWK
KWGGGWWWKWWGGGWK
KWWWWWWWKWWWWWWK
KWGGGGGWKWGGGGWK
KWWWWWWWKWWWWWWK
KWGGGGGWKWGGGGWK
KWWWWWWWKWWWWWWK
KWGGGGGWKWGGGGWK
KWWWWWWWKWWWWWWK
KKKKKKKWKWKKKKKK
.KbbbbbKKKbbbbb.
..KKKKKKKKKKKK..
................
""",
    # 20 The letter program: an envelope and a pen
    """
............rr..
...........rOr..
..........rOr...
.........rOr....
KKKKKKKKrOrKKKK.
KKWWWWWrOrWWWKK.
KWKWWWWKrWWWKWK.
KWWKWWWKWWWKWWK.
KWWWKWWWWWKWWWK.
KWWWWKWWWKWWWWK.
KWWWKWKKKWKWWWK.
KWWKWWWWWWWKWWK.
KWKWWWWWWWWWKWK.
KKWWWWWWWWWWWKK.
KKKKKKKKKKKKKKK.
................
""",
    # 21 The contact program: a card file
    """
................
...KKKKKKKKKK...
...KWWWWWWWWK...
..KKKKKKKKKKKK..
..KWWWWWWWWWWK..
.KKKKKKKKKKKKKK.
.KWWWWWWWWWWWWK.
.KWbbbbbbWWWWWK.
.KWWWWWWWWWWWWK.
.KWGGGGGGGGGWWK.
.KWGGGGGGGWWWWK.
.KWWWWWWWWWWWWK.
.KKKKKKKKKKKKKK.
.KyyyyK..KyyyyK.
.KKKKKK..KKKKKK.
................
""",
    # 22 Help Contents: a question mark
    """
................
.....bbbbbb.....
....bbbbbbbb....
...bbb....bbb...
...bbb....bbb...
..........bbb...
.........bbb....
........bbb.....
.......bbb......
.......bbb......
.......bbb......
................
.......bbb......
.......bbb......
................
................
""",
    # 23 Expert Contents: a lit bulb
    """
.......Y........
..Y....Y....Y...
...Y.KKKKK.Y....
....KYYYYYK.....
...KYYWWYYYK....
...KYWYYYYYK....
YY.KYYYYYYYK.YY.
...KYYYYYYYK....
....KYYYYYK.....
.....KYYYK......
.....KLLLK......
.....KGGGK......
.....KLLLK......
.....KGGGK......
......KKK.......
................
""",
]

LETTERS = "XABCDEFGHIJKLMNOPQRSTUV"


def glyph_rows(text):
    rows = [r for r in text.strip("\n").split("\n")]
    rows = [(r + "." * 16)[:16] for r in rows]
    rows = (rows + ["." * 16] * 16)[:16]
    return rows


def button(glyph, pressed):
    """Returns 22 rows of 23 RGB tuples."""
    w, h = 23, 22
    px = [[FACE] * w for _ in range(h)]
    white, dark, black = PALETTE["W"], PALETTE["G"], PALETTE["K"]
    if not pressed:
        for x in range(w):
            px[0][x] = white
            px[h - 2][x] = dark
            px[h - 1][x] = black
        for y in range(h):
            px[y][0] = white
            px[y][w - 2] = dark
            px[y][w - 1] = black
        px[h - 2][0] = white
        px[0][w - 2] = white
        px[h - 1][0] = black
        px[0][w - 1] = black
        ox, oy = 3, 3
    else:
        for x in range(w):
            px[0][x] = black
            px[1][x] = dark
            px[h - 1][x] = white
        for y in range(h):
            px[y][0] = black
            px[y][1] = dark
            px[y][w - 1] = white
        px[0][w - 1] = black
        px[h - 1][0] = black
        ox, oy = 4, 4
    for gy, row in enumerate(glyph_rows(glyph)):
        for gx, c in enumerate(row):
            if c == "." or c == " ":
                continue
            x, y = ox + gx, oy + gy
            if 0 < x < w - 2 and 0 < y < h - 2:
                px[y][x] = PALETTE[c]
    return px


def write_bmp(pixels, path):
    h, w = len(pixels), len(pixels[0])
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for (r, g, b) in row:
            line += bytes((b, g, r))
        line += b"\0" * ((4 - len(line) % 4) % 4)
        body += line
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 3780, 3780, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + body)


def write_ppm(pixels, path):
    h, w = len(pixels), len(pixels[0])
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (w, h))
        for row in pixels:
            f.write(bytes(v for p in row for v in p))


# ---- the About picture ----

ABOUT_W, ABOUT_H = 624, 461


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def about_background():
    top, bottom = (16, 40, 96), (64, 112, 168)
    return [list([mix(top, bottom, y / (ABOUT_H - 1))] * ABOUT_W) for y in range(ABOUT_H)]


def fill(px, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(ABOUT_H, y1)):
        row = px[y]
        for x in range(max(0, x0), min(ABOUT_W, x1)):
            row[x] = colour


def resume_page(px):
    """A resume page: name block, headings in red, body lines in grey."""
    rect = lambda x0, y0, x1, y1, colour: fill(px, x0, y0, x1, y1, colour)
    rect(94, 80, 174, 86, (40, 40, 40))
    rect(104, 92, 164, 95, (150, 150, 150))
    rect(110, 99, 158, 102, (150, 150, 150))
    rect(60, 108, 208, 109, (60, 60, 60))
    y = 120
    for heading, lines in ((46, 3), (58, 4), (40, 3), (52, 2)):
        rect(60, y, 60 + heading, y + 4, (170, 30, 30))
        y += 10
        for i in range(lines):
            width = 116 - (i * 17) % 40
            rect(92, y, 92 + width, y + 3, (140, 140, 140))
            y += 7
        y += 6


def letter_page(px):
    """A cover letter: the sender under a rule, the date, the recipient, the
    salutation, three paragraphs, the closing and a signature."""
    rect = lambda x0, y0, x1, y1, colour: fill(px, x0, y0, x1, y1, colour)
    rect(94, 78, 174, 84, (40, 40, 40))
    rect(104, 89, 164, 92, (150, 150, 150))
    rect(60, 98, 208, 99, (170, 30, 30))
    rect(150, 108, 206, 111, (140, 140, 140))
    for i, width in enumerate((64, 80, 58, 72)):
        rect(60, 120 + i * 6, 60 + width, 123 + i * 6, (110, 110, 110))
    rect(60, 152, 108, 155, (60, 60, 60))
    y = 163
    for lines in (3, 5, 3):
        for i in range(lines):
            width = 148 if i < lines - 1 else 148 - 40 - (lines * 13) % 30
            rect(60 + (10 if i == 0 else 0), y, 60 + width, y + 3, (140, 140, 140))
            y += 7
        y += 5
    rect(60, y + 2, 104, y + 5, (60, 60, 60))
    # The signature's flourish.
    for i in range(50):
        sy = y + 16 + int(4 * ((i % 12) - 6) / 6) * (1 if (i // 12) % 2 else -1)
        if 0 <= sy < ABOUT_H:
            px[sy][62 + i] = (20, 30, 120)
            px[sy + 1][62 + i] = (20, 30, 120)
    rect(60, y + 26, 116, y + 29, (110, 110, 110))


def about_base(page):
    px = about_background()
    # A page standing on the left, with its shadow.
    fill(px, 52, 68, 232, 304, (10, 24, 60))
    fill(px, 44, 60, 224, 296, (255, 255, 255))
    fill(px, 44, 60, 224, 61, (200, 200, 200))
    page(px)
    # A gold band under the titles.
    fill(px, 262, 196, 586, 199, (224, 184, 72))
    # The pen lying across the page's corner.
    for i in range(130):
        cx, cy = 120 + i, 360 - i // 2
        for d in range(-3, 4):
            yy = cy + d
            if 0 <= yy < ABOUT_H and cx < ABOUT_W:
                px[yy][cx] = (30, 30, 30) if abs(d) == 3 else (160, 20, 30) if i > 18 else (210, 180, 90)
    for i in range(10):
        for d in range(-(i // 4), i // 4 + 1):
            x, yy = 120 - 10 + i, 360 + 5 - i // 2 + d
            px[yy][x] = (40, 40, 40)
    return px


# Per program: the page drawn, its title and the title's size, and three
# lines saying what the program does.
ABOUT_PROGRAMS = {
    "resume": (resume_page, "Profolio", 64, (
        "Resumes for the job you want:",
        "chronological, functional or targeted,",
        "laid out, printed and mailed from one page.")),
    "letters": (letter_page, "Quillon Letters", 46, (
        "Cover letters for every step of a search:",
        "applications, follow-ups and thanks, offers,",
        "written from ready paragraphs you make your own.")),
}


def draw_about(outdir, convert, fontdir, program="resume"):
    page, title, size, lines = ABOUT_PROGRAMS[program]
    base = os.path.join(outdir, "Aboutpic.base.ppm")
    write_ppm(about_base(page), base)
    serif_bold = os.path.join(fontdir, "LiberationSerif-Bold.ttf")
    serif_italic = os.path.join(fontdir, "LiberationSerif-Italic.ttf")
    sans = os.path.join(fontdir, "LiberationSans-Regular.ttf")
    texts = [
        (serif_italic, 30, "#E0B848", 262, 112, "The Brivant Resume"),
        (serif_bold, size, "#FFFFFF", 258, 180, title),
        (sans, 15, "#D8E4F4", 264, 232, lines[0]),
        (sans, 15, "#D8E4F4", 264, 254, lines[1]),
        (sans, 15, "#D8E4F4", 264, 276, lines[2]),
        (sans, 13, "#A8BCD8", 264, 330, title + " Version 1.0c"),
        (sans, 13, "#A8BCD8", 264, 350, "A program of The Brivant Resume suite."),
    ]
    args = [convert, base]
    for font, size, colour, x, y, text in texts:
        args += ["-font", font, "-pointsize", str(size), "-fill", colour,
                 "-annotate", "+%d+%d" % (x, y), text]
    args += ["-type", "TrueColor", "BMP3:" + os.path.join(outdir, "Aboutpic.bmp")]
    subprocess.run(args, check=True)
    os.remove(base)


def main():
    if sys.argv[1] == "--about":
        program, outdir, convert, fontdir = sys.argv[2:6]
        os.makedirs(outdir, exist_ok=True)
        draw_about(outdir, convert, fontdir, program)
        return
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    for i, glyph in enumerate(GLYPHS):
        write_bmp(button(glyph, False), os.path.join(outdir, "BUT1%s.bmp" % LETTERS[i]))
        write_bmp(button(glyph, True), os.path.join(outdir, "BUT2%s.bmp" % LETTERS[i]))
    if len(sys.argv) > 3:
        draw_about(outdir, sys.argv[2], sys.argv[3])


if __name__ == "__main__":
    main()
