// Richout32: the resume or letter as an RTF file. One paragraph per laid-out
// line, in the line's element font; a resume's lines indented in twips from
// the left margin, a letter's centred or not. Text in the Windows code page,
// every byte from 128 up escaped.
#include "export_writer.h"
#include "export_entry.h"
#include "file_helpers.h"
#include <stdio.h>
#include <string.h>

static const char HexDigits[] = "0123456789abcdef";

// Writes text as RTF literal text: \, { and } behind a backslash, bytes of
// 128 and above as \'hh, CR and LF (which a line holds only inside a field
// drawn as one line) as spaces. In a face name ';' would end the name.
static void WriteRtfText(const char* text, int length, int faceName)
{
    int start = 0;
    for (int i = 0; i < length; i++) {
        unsigned char c = (unsigned char)text[i];
        int plain = c >= 0x20 && c < 0x80 && c != '\\' && c != '{' && c != '}' && !(faceName && c == ';');
        if (plain)
            continue;
        ExportWrite(text + start, (u32)(i - start));
        start = i + 1;
        if (c == '\r' || c == '\n') {
            ExportWrite(" ", 1);
        } else if (c == '\\' || c == '{' || c == '}') {
            char escaped[2] = {'\\', (char)c};
            ExportWrite(escaped, 2);
        } else {
            char escaped[4] = {'\\', '\'', HexDigits[c >> 4], HexDigits[c & 15]};
            ExportWrite(escaped, 4);
        }
    }
    ExportWrite(text + start, (u32)(length - start));
}

// The RTF header: the code page, a font table of `count` entries (\f0 up)
// and the margins in twips from hundredths of an inch.
static void WriteRtfHeader(const FontEntry* fonts, int count, int left, int right, int top, int bottom)
{
    ExportWriteText("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl");
    char piece[96];
    for (int i = 0; i < count; i++) {
        snprintf(piece, sizeof piece, "{\\f%d\\froman ", i);
        ExportWriteText(piece);
        char face[sizeof fonts[i].faceName + 1];
        COPY_FIELD(face, fonts[i].faceName);
        WriteRtfText(face, (int)strlen(face), 1);
        ExportWriteText(";}");
    }
    ExportWriteText("}");
    snprintf(piece, sizeof piece, "\\margl%d\\margr%d\\margt%d\\margb%d", left * 1440 / 100, right * 1440 / 100,
             top * 1440 / 100, bottom * 1440 / 100);
    ExportWriteText(piece);
}

// The header of the document's kind: seven fonts for a resume, two for a letter.
static void WriteRtfDocumentHeader(ResumeDocument* doc)
{
    ResumeHeader* header = doc->header;
    WriteRtfHeader(g_Export.fontEntry, g_Export.fontCount, header->leftMargin, header->rightMargin,
                   header->topMargin, header->bottomMargin);
}

// The paragraph head of a line at x in the current element font.
static void WriteParagraphHead(int x)
{
    const FontEntry* font = &g_Export.doc->header->fonts[g_Export.currentFont];
    char head[160];
    int n = snprintf(head, sizeof head, "\\pard\\plain\\b0\\i0\\ulw0%s%s%s\\f%d\\ql\\fs%d ", font->bold ? "\\b" : "",
                     font->italic ? "\\i" : "", font->underline ? "\\ulw" : "", g_Export.currentFont,
                     2 * font->pointSize);
    if (x != g_Export.left) {
        long long twips = (long long)(x - g_Export.left) * 1440 / g_Export.logPixelsX;
        n += snprintf(head + n, sizeof head - (u32)n, "\\li%lld ", twips);
    }
    ExportWrite(head, (u32)n);
}

// One laid-out line as a paragraph. A line of one space (an empty line of a
// wrapped text) writes nothing; an empty line only its head.
static void WriteRtfResumeLine(int x, int y, const char* text, int length)
{
    (void)y;
    if (!ExportOutputOn())
        return;
    if (length == 1 && text[0] == ' ')
        return;
    WriteParagraphHead(x);
    if (length == 0)
        return;
    WriteRtfText(text, length, 0);
    ExportWrite("\\par", 4);
}

// The bullet opens the paragraph that the entry's first line ends.
static void WriteRtfBullet(int x, int y)
{
    (void)y;
    WriteParagraphHead(x);
    ExportWrite("\\bullet   ", 10);
}

// A letter's line as a paragraph; an empty line gives an empty paragraph.
static void WriteRtfLetterLine(i16 centred, const char* text, int length)
{
    const FontEntry* font = &g_Export.fontEntry[g_Export.currentFont];
    char head[160];
    int n = snprintf(head, sizeof head, "\\pard\\plain\\b0\\i0\\ulw0%s%s%s\\f%d%s\\fs%d ", font->bold ? "\\b" : "",
                     font->italic ? "\\i" : "", font->underline ? "\\ulw" : "", g_Export.currentFont == LETTER_FONT_BODY,
                     centred ? "\\qc" : "\\ql", 2 * font->pointSize);
    ExportWrite(head, (u32)n);
    WriteRtfText(text, length, 0);
    ExportWrite("\\par", 4);
}

static void WriteRtfResumePage(ResumeDocument* doc)
{
    WriteResumeExportPage(doc);
}

static void WriteRtfLetterPage(ResumeDocument* doc)
{
    WriteLetterExportPage(doc);
}

// Forces "rtf" onto the file name of a path of 512 bytes; 0 when it cannot.
static int ForceRtfExtension(char* path)
{
    return ForcePathExtension(path, 512, "rtf");
}

static const ExportFormat RtfFormat = {
    ForceRtfExtension, "rtf", "\\page", "}", "\\pard\\par", WriteRtfDocumentHeader,
    WriteRtfResumePage, WriteRtfLetterPage,
    1, "\x95", ": ", WriteRtfResumeLine, WriteRtfBullet, 0, WriteRtfLetterLine,
};

extern "C" int __stdcall BRIVANTEXPORT1(void* documentSlot)
{
    return RunExport(documentSlot, &RtfFormat);
}
