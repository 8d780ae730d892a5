#!/usr/bin/env python3
"""Draws the launcher's pictures in sixteen colours.

usage: draw_pictures.py OUTDIR CONVERT FONTDIR

Writes buttpf.bmp, buttql.bmp, butthg.bmp (normal) and buttpfd.bmp,
buttqld.bmp, butthgd.bmp (lit), 130 x 76 each, and mainpic.bmp (640 x 442):
the start screen with the three normal buttons laid onto it, so that the
picture and the button bitmaps match pixel for pixel. ImageMagick's convert
sets the texts in the Liberation fonts without smoothing; every pixel keeps
one of the sixteen palette colours.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_pictures import write_bmp16  # noqa: E402

K, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GRAY, RED, LIME, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)

BUTTON_W, BUTTON_H = 130, 76
MAIN_W, MAIN_H = 640, 442
# Left and top of buttons 1 to 3 in the window's client area.
BUTTON_PLACES = [(477, 99), (477, 184), (477, 268)]


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x1)):
                row[x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0 + 1, colour)
        self.rect(x0, y1 - 1, x1, y1, colour)
        self.rect(x0, y0, x0 + 1, y1, colour)
        self.rect(x1 - 1, y0, x1, y1, colour)

    def bevel(self, x0, y0, x1, y1, light, dark):
        self.rect(x0, y0, x1, y0 + 1, light)
        self.rect(x0, y0, x0 + 1, y1, light)
        self.rect(x0, y1 - 1, x1, y1, dark)
        self.rect(x1 - 1, y0, x1, y1, dark)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            if 0 <= x < self.w and 0 <= y < self.h:
                self.px[y][x] = colour

    def paste(self, other, left, top):
        for y, row in enumerate(other.px):
            self.px[top + y][left:left + other.w] = row

    def texts(self, convert, items):
        """items: (font file, size, colour, x, baseline y, text)."""
        if not items:
            return
        args = [convert, "-size", "%dx%d" % (self.w, self.h), "xc:black", "+antialias"]
        for font, size, colour, x, y, text in items:
            # The blue channel carries the palette index plus one.
            args += ["-font", font, "-pointsize", str(size), "-fill", "#0000%02X" % (colour + 1),
                     "-annotate", "+%d+%d" % (x, y), text]
        args += ["-depth", "8", "rgb:-"]
        data = subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout
        for y in range(self.h):
            row = self.px[y]
            base = y * self.w * 3
            for x in range(self.w):
                v = data[base + x * 3 + 2]
                if v:
                    row[x] = v - 1


# ---- the emblems, drawn at (x, y), about 32 x 32 ----

def emblem_resume(c, x, y):
    c.rect(x + 7, y + 3, x + 29, y + 33, GRAY)          # shadow
    c.rect(x + 4, y, x + 26, y + 30, WHITE)
    c.frame(x + 4, y, x + 26, y + 30, K)
    c.rect(x + 9, y + 4, x + 21, y + 6, K)              # the name
    c.rect(x + 7, y + 9, x + 23, y + 10, GRAY)
    for i, top in enumerate((12, 19)):
        c.rect(x + 7, y + top, x + 15, y + top + 2, RED)  # a heading
        c.rect(x + 9, y + top + 3, x + 23 - i * 3, y + top + 4, GRAY)
        c.rect(x + 9, y + top + 5, x + 21, y + top + 6, GRAY)


def emblem_letter(c, x, y):
    c.rect(x + 3, y + 9, x + 33, y + 31, GRAY)
    c.rect(x, y + 6, x + 30, y + 28, WHITE)
    c.frame(x, y + 6, x + 30, y + 28, K)
    c.line(x, y + 6, x + 15, y + 18, K)
    c.line(x + 29, y + 6, x + 14, y + 18, K)
    c.line(x, y + 27, x + 11, y + 16, GRAY)
    c.line(x + 29, y + 27, x + 18, y + 16, GRAY)
    c.rect(x + 12, y + 17, x + 18, y + 22, RED)         # the seal
    c.rect(x + 13, y + 18, x + 17, y + 21, MAROON)
    # A quill leaning on it.
    c.line(x + 20, y + 2, x + 30, y - 0, K)
    for i in range(9):
        c.line(x + 18 + i, y + 5 - i // 3, x + 22 + i, y + 1 - i // 3, TEAL)


def emblem_contacts(c, x, y):
    for i, (dx, dy) in enumerate(((6, 0), (3, 4), (0, 8))):
        left, top = x + dx, y + dy
        c.rect(left + 4 + 6 * i, top, left + 12 + 6 * i, top + 4, TEAL)   # the card's tab
        c.frame(left + 4 + 6 * i, top, left + 12 + 6 * i, top + 4, K)
        c.rect(left, top + 3, left + 26, top + 21, WHITE)
        c.frame(left, top + 3, left + 26, top + 21, K)
    c.rect(x + 3, y + 15, x + 14, y + 17, BLUE)
    c.rect(x + 3, y + 20, x + 22, y + 21, GRAY)
    c.rect(x + 3, y + 24, x + 20, y + 25, GRAY)
    c.rect(x + 2, y + 29, x + 28, y + 33, MAROON)         # the box they stand in
    c.frame(x + 2, y + 29, x + 28, y + 33, K)


BUTTONS = [
    ("buttpf", emblem_resume, ["Profolio"]),
    ("buttql", emblem_letter, ["Quillon", "Letters"]),
    ("butthg", emblem_contacts, ["Huntlog", "Manager"]),
]


def draw_button(convert, fonts, emblem, lines, lit):
    c = Canvas(BUTTON_W, BUTTON_H, YELLOW if lit else SILVER)
    w, h = BUTTON_W, BUTTON_H
    if lit:
        # Lit: a yellow face in a blue frame, pressed in.
        c.frame(0, 0, w, h, K)
        c.frame(1, 1, w - 1, h - 1, BLUE)
        c.frame(2, 2, w - 2, h - 2, BLUE)
        c.bevel(3, 3, w - 3, h - 3, OLIVE, WHITE)
        ex, ey = 11, 23
    else:
        c.bevel(0, 0, w, h, WHITE, K)
        c.bevel(1, 1, w - 1, h - 1, SILVER, GRAY)
        ex, ey = 10, 22
    emblem(c, ex, ey)
    ink = NAVY if lit else K
    size = 16 if len(lines) == 1 else 15
    top = 44 if len(lines) == 1 else 34
    items = [(fonts["sans_bold"], size, ink, ex + 40, top + 19 * i, text) for i, text in enumerate(lines)]
    c.texts(convert, items)
    return c


def draw_main(convert, fonts, buttons):
    c = Canvas(MAIN_W, MAIN_H, NAVY)
    # The panel the buttons stand on.
    c.rect(462, 84, 622, 360, TEAL)
    c.bevel(462, 84, 622, 360, CYAN, K)
    c.bevel(463, 85, 621, 359, TEAL, K)
    # The title and its rule.
    c.rect(40, 68, 430, 70, YELLOW)
    c.rect(40, 70, 430, 71, OLIVE)
    # A pointer from each line of text to its button.
    for left, top in BUTTON_PLACES:
        mid = top + BUTTON_H // 2
        for i in range(8):
            c.rect(440 + i, mid - 7 + i, 441 + i, mid + 8 - i, YELLOW)
    c.rect(40, 398, 600, 399, GRAY)
    items = [
        (fonts["serif_bold_italic"], 38, WHITE, 40, 56, "The Brivant Resume"),
        (fonts["sans"], 15, SILVER, 42, 94, "Resumes, cover letters and job contacts,"),
        (fonts["sans"], 15, SILVER, 42, 113, "each with a program of its own."),
        (fonts["sans_bold"], 15, WHITE, 200, BUTTON_PLACES[0][1] + 43, "Write your resume"),
        (fonts["sans_bold"], 15, WHITE, 200, BUTTON_PLACES[1][1] + 43, "Write cover letters"),
        (fonts["sans_bold"], 15, WHITE, 200, BUTTON_PLACES[2][1] + 43, "Keep your job contacts"),
        (fonts["sans"], 13, SILVER, 40, 422, "Click a button, or choose a program from the Go menu."),
    ]
    c.texts(convert, items)
    for (left, top), button in zip(BUTTON_PLACES, buttons):
        c.paste(button, left, top)
    return c


def main():
    outdir, convert, fontdir = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(outdir, exist_ok=True)
    fonts = {
        "sans": os.path.join(fontdir, "LiberationSans-Regular.ttf"),
        "sans_bold": os.path.join(fontdir, "LiberationSans-Bold.ttf"),
        "serif_bold_italic": os.path.join(fontdir, "LiberationSerif-BoldItalic.ttf"),
    }
    normals = []
    for name, emblem, lines in BUTTONS:
        normal = draw_button(convert, fonts, emblem, lines, False)
        lit = draw_button(convert, fonts, emblem, lines, True)
        write_bmp16(normal.px, os.path.join(outdir, name + ".bmp"))
        write_bmp16(lit.px, os.path.join(outdir, name + "d.bmp"))
        normals.append(normal)
    write_bmp16(draw_main(convert, fonts, normals).px, os.path.join(outdir, "mainpic.bmp"))


if __name__ == "__main__":
    main()
