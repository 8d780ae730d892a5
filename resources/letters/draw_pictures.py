#!/usr/bin/env python3
"""Draws the letter program's toolbar buttons.

usage: draw_pictures.py OUTDIR

Writes the 16 buttons the letter program shares with the resume program,
drawn from the resume program's own glyphs, and its three own buttons:
QBUT1A/QBUT1B (block style), QBUT2A/QBUT2B (letterhead style) and
QBUT3A/QBUT3B (start the resume program), each normal (A) and pressed (B),
23 x 22 pixels, in the resume buttons' style.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resume"))
import draw_pictures as resume  # noqa: E402

# The resume program's buttons the letter program carries, by letter.
SHARED = "XABCDEFGHJKQRTUV"

OWN = {
    # Block style: every line flush at the left margin.
    "QBUT1": """
.KKKKKKKKKKKK...
.KWWWWWWWWWWKK..
.KWbbbbbWWWWKWK.
.KWGGGGGWWWWKKKK
.KWGGGGWWWWWWWWK
.KWWWWWWWWWWWWWK
.KWGGGGGGGGGGWWK
.KWGGGGGGGGGGWWK
.KWGGGGGGGGWWWWK
.KWWWWWWWWWWWWWK
.KWGGGGGGGGGGWWK
.KWGGGGGGGWWWWWK
.KWWWWWWWWWWWWWK
.KWbbbbWWWWWWWWK
.KKKKKKKKKKKKKKK
................
""",
    # Letterhead style: the sender's name centred over a rule.
    "QBUT2": """
.KKKKKKKKKKKK...
.KWWWWWWWWWWKK..
.KWWWrrrrrWWKWK.
.KWWGGGGGGGWKKKK
.KWrrrrrrrrrrrWK
.KWWWWWWWWWWWWWK
.KWGGGGGGGGGGWWK
.KWGGGGGGGGGGWWK
.KWGGGGGGGGWWWWK
.KWWWWWWWWWWWWWK
.KWGGGGGGGGGGWWK
.KWGGGGGGGWWWWWK
.KWWWWWWWWWWWWWK
.KWWWWWWWbbbbWWK
.KKKKKKKKKKKKKKK
................
""",
    # The resume program: a resume page with its red headings, and a pen.
    "QBUT3": """
.KKKKKKKKKK.....
.KWWWWWWWWKK....
.KWWbbbbWWKWK...
.KWWWGGWWWKKKK..
.KWrrrWWWWWWWK..
.KWWWGGGGGGWWK..
.KWWWGGGGWWWWK..
.KWrrrrWWWWWWK..
.KWWWGGGGGGWWKrr
.KWWWGGGGGWWWrOr
.KWrrrWWWWWWrOrK
.KWWWGGGGGGrOrWK
.KWWWGGGGWWKrWWK
.KWWWWWWWWWWWWWK
.KKKKKKKKKKKKKKK
................
""",
}


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    for letter in SHARED:
        glyph = resume.GLYPHS[resume.LETTERS.index(letter)]
        resume.write_bmp(resume.button(glyph, False), os.path.join(outdir, "BUT1%s.bmp" % letter))
        resume.write_bmp(resume.button(glyph, True), os.path.join(outdir, "BUT2%s.bmp" % letter))
    for name, glyph in OWN.items():
        resume.write_bmp(resume.button(glyph, False), os.path.join(outdir, name + "A.bmp"))
        resume.write_bmp(resume.button(glyph, True), os.path.join(outdir, name + "B.bmp"))


if __name__ == "__main__":
    main()
