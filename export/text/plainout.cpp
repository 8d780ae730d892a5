// Plainout32: the resume or letter as a plain-text file. Each laid-out
// resume line is put in its column of an 80-column page, a centred letter
// line in the middle of 80 columns; lines end with a line feed and pages with
// a form feed; text bytes are written as the document holds them.
#include "export_writer.h"
#include "export_entry.h"
#include "file_helpers.h"
#include <string.h>

#define TEXT_COLUMNS 80

static const char Spaces[] = "                                                                                ";
static_assert(sizeof Spaces == TEXT_COLUMNS + 1, "a line's indent");
static const char Rule[] = "_______________________________________________________________________________\n";
static_assert(sizeof Rule == 81, "79 underscores and a line feed");

// The column of x on the 80-column scale between the text bounds.
static int TextColumn(int x)
{
    int width = g_Export.right - g_Export.left;
    if (width <= 0)
        return 0;
    long long n = (long long)(x - g_Export.left) * TEXT_COLUMNS / width;
    return n < 0 ? 0 : n > TEXT_COLUMNS ? TEXT_COLUMNS : (int)n;
}

// CR and LF inside a line (a field drawn as one line) are written as spaces.
static void WriteLineText(const char* text, int length)
{
    int start = 0;
    for (int i = 0; i < length; i++) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        ExportWrite(text + start, (u32)(i - start));
        ExportWrite(" ", 1);
        start = i + 1;
    }
    ExportWrite(text + start, (u32)(length - start));
}

static void WriteTextResumeLine(int x, int y, const char* text, int length)
{
    (void)y;
    if (!ExportOutputOn())
        return;
    ExportWrite(Spaces, (u32)TextColumn(x));
    WriteLineText(text, length);
    ExportWrite("\n", 1);
}

// The bullet runs on into the entry's first line.
static void WriteTextBullet(int x, int y)
{
    (void)y;
    ExportWrite(Spaces, (u32)TextColumn(x));
    ExportWrite("* ", 2);
}

// The Underline Bar: a rule of underscores that takes no room.
static void WriteTextRule(int left, int right, int y)
{
    (void)left;
    (void)right;
    (void)y;
    ExportWrite(Rule, sizeof Rule - 1);
}

// A letter's line from column 0, or centred in 80 columns with at least one
// space before it; a line of any length is written whole.
static void WriteTextLetterLine(i16 centred, const char* text, int length)
{
    if (centred) {
        int n = (TEXT_COLUMNS - length) / 2;
        ExportWrite(Spaces, (u32)(n < 1 ? 1 : n));
    }
    WriteLineText(text, length);
    ExportWrite("\n", 1);
}

static void WriteTextResumePage(ResumeDocument* doc)
{
    WriteResumeExportPage(doc);
}

static void WriteTextLetterPage(ResumeDocument* doc)
{
    WriteLetterExportPage(doc);
}

// Forces "txt" onto the file name of a path of 512 bytes; 0 when it cannot.
static int ForceTextExtension(char* path)
{
    return ForcePathExtension(path, 512, "txt");
}

static const ExportFormat TextFormat = {
    ForceTextExtension, "txt", "\f", "", "\n", 0,
    WriteTextResumePage, WriteTextLetterPage,
    0, "*", " : ", WriteTextResumeLine, WriteTextBullet, WriteTextRule, WriteTextLetterLine,
};

extern "C" int __stdcall BRIVANTEXPORT2(void* documentSlot)
{
    return RunExport(documentSlot, &TextFormat);
}
