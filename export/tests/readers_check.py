"""Checks what the readers made of the exported files (see readers.sh):
- LibreOffice's text and unrtf's HTML hold every line of the export in order,
  with the Windows-1252 characters right, and no RTF control word shows;
- the PDF has one US Letter page (612 x 792 points) per page the export wrote
  (an empty page after the last \\page aside), the first word of every
  left-aligned paragraph stands within 1 point of the left margin plus the
  paragraph's \\li, and a centred (\\qc) line's middle within 2 points of the
  middle between the margins (a word wider than the line, which the reader
  breaks, aside);
- the text files decode as Windows-1252 (iconv), end lines with LF only and
  hold one form feed a page."""
import html
import os
import re
import subprocess
import sys

work = sys.argv[1]
failures = []


def fail(name, message):
    failures.append("%s: %s" % (name, message))


def decode_rtf_text(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and text[i + 1] == "'":
            out.append(bytes([int(text[i + 2:i + 4], 16)]).decode("cp1252"))
            i += 4
        elif c == "\\":
            out.append(text[i + 1])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def paragraphs(rtf):
    """(left indent in twips, text, centred) of every paragraph that holds text."""
    body = rtf[rtf.index("\\margb"):]
    result = []
    current_li, text, centred = 0, "", False
    # Tokens: control words, escapes and text runs.
    for m in re.finditer(r"\\'[0-9a-f]{2}|\\[\\{}]|\\([a-z]+)(-?\d+)? ?|[^\\{}]+|[{}]", body):
        token = m.group(0)
        word = m.group(1)
        if word is None:
            if token not in "{}":
                text += decode_rtf_text(token) if token.startswith("\\") else token
            continue
        if word == "pard":
            current_li = 0
            centred = False
        elif word == "qc":
            centred = True
        elif word == "li":
            current_li = int(m.group(2))
        elif word == "bullet":
            text += "\u2022"
        elif word == "par":
            if text.strip():
                result.append((current_li, text, centred))
            text = ""
        elif word == "page":
            text = ""
    return result


def words_in_order(name, expected_lines, found_text, reader):
    found = " ".join(found_text.split())
    at = 0
    for li, line, *_ in expected_lines:
        for word in line.split():
            if word == "\u2022":
                continue
            where = found.find(word, at)
            if where < 0:
                fail(name, "%s: %r of %r not found in order" % (reader, word, line))
                return
            at = where + len(word)


inputs = os.path.join(work, "in")
rtfs = sorted(f for f in os.listdir(inputs) if f.endswith(".rtf"))
for rtf_name in rtfs:
    name = rtf_name[:-4]
    rtf = open(os.path.join(inputs, rtf_name), encoding="latin-1").read()
    paras = paragraphs(rtf)
    pages = len(re.findall(r"\\page(?![a-z])", rtf))
    left = int(re.search(r"\\margl(-?\d+)", rtf).group(1)) / 20.0
    right = 612 - int(re.search(r"\\margr(-?\d+)", rtf).group(1)) / 20.0

    # LibreOffice's text.
    txt_path = os.path.join(work, "txt", name + ".txt")
    if not os.path.exists(txt_path):
        fail(name, "LibreOffice made no text")
        continue
    lo_text = open(txt_path, encoding="utf-8-sig").read()
    words_in_order(name, paras, lo_text, "LibreOffice")
    ours = set(re.findall(r"\\[a-z]+", " ".join(p[1] for p in paras)))
    stray = set(re.findall(r"\\[a-z]+", lo_text)) - ours
    if stray:
        fail(name, "control words in LibreOffice's text: %s" % " ".join(sorted(stray)))

    # unrtf's HTML: the text of the body, and no control word left in it.
    page = open(os.path.join(work, "html", name + ".html"), encoding="latin-1").read()
    body = re.sub(r"(?s)<head>.*?</head>", "", page)
    body = re.sub(r"<!--.*?-->", "", body)
    body = html.unescape(re.sub(r"<[^>]*>", " ", body))
    words_in_order(name, paras, body, "unrtf")
    if re.search(r"\\[a-z]+", body):
        fail(name, "a control word in unrtf's text: %s" % re.search(r"\\[a-z]+\S*", body).group(0))

    # The PDF: pages and where the paragraphs start.
    pdf = os.path.join(work, "pdf", name + ".pdf")
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    pdf_pages = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    if "612 x 792 pts" not in info:
        fail(name, "not US Letter: %s" % re.search(r"Page size:.*", info).group(0))
    if pdf_pages == pages + 1:
        last = subprocess.run(["pdftotext", "-f", str(pdf_pages), "-l", str(pdf_pages), pdf, "-"],
                              capture_output=True, text=True).stdout
        if last.strip():
            fail(name, "%d pages in the PDF for %d pages written" % (pdf_pages, pages))
    elif pdf_pages != pages:
        fail(name, "%d pages in the PDF for %d pages written" % (pdf_pages, pages))
    bbox = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True).stdout
    words = [(float(m.group(1)), html.unescape(m.group(5)), float(m.group(2)), float(m.group(3)))
             for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                                  bbox)]
    # pdftotext gives the words of a page column by column, so each
    # paragraph's first word is looked for among all words of its text.
    used = set()
    for li, text, centred in paras:
        line_words = text.split()
        first = line_words[0]
        if max(len(w) for w in line_words) > 60:
            continue
        candidates = [i for i, w in enumerate(words) if w[1] == first and i not in used]
        if not candidates:
            fail(name, "PDF: %r not found" % first)
            continue
        if centred:
            # The line's words one after the other on one baseline.
            def middle(i):
                last = i + len(line_words) - 1
                if last >= len(words) or words[last][2] != words[i][2]:
                    return None
                return (words[i][0] + words[last][3]) / 2
            found = [(i, middle(i)) for i in candidates if middle(i) is not None]
            if not found:
                fail(name, "PDF: the centred line %r not found on one line" % text)
                continue
            centre = (left + right) / 2
            best, mid = min(found, key=lambda f: abs(f[1] - centre))
            used.add(best)
            if abs(mid - centre) > 2.0:
                fail(name, "PDF: %r centred at %.2f points, the margins' middle is %.2f" % (text, mid, centre))
            continue
        x = left + li / 20.0
        best = min(candidates, key=lambda i: abs(words[i][0] - x))
        used.add(best)
        if abs(words[best][0] - x) > 1.0:
            fail(name, "PDF: %r at %.2f points, the layout's x is %.2f" % (first, words[best][0], x))

    # The text file of the same resume.
    text_path = os.path.join(inputs, name + ".txt")
    raw = open(text_path, "rb").read()
    iconv = subprocess.run(["iconv", "-f", "WINDOWS-1252", "-t", "UTF-8", text_path], capture_output=True)
    if iconv.returncode != 0 or iconv.stdout.decode("utf-8") != raw.decode("cp1252"):
        fail(name, "the text file does not decode as Windows-1252")
    if b"\r" in raw:
        fail(name, "a CR in the text file")
    if raw.count(b"\f") != pages or not raw.endswith(b"\f"):
        fail(name, "%d form feeds for %d pages" % (raw.count(b"\f"), pages))
    # The text file joins employer and city with " : " where RTF has ": ".
    as_text = [(li, line.replace(": ", " : ")) for li, line, _ in paras]
    words_in_order(name, as_text, iconv.stdout.decode("utf-8"), "the text file")

print("readers: %d RTF files and their text twins checked" % len(rtfs))
for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
