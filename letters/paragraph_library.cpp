// The paragraph library's texts and the copying of one entry.
#include "paragraph_library.h"

GlossaryText g_ParagraphLibrary[kLibraryTexts];

namespace {

struct LibraryResource {
    const char* name;
    int index;
};

// Load order: the three parts of OAC, ORE, RTR, TYL and APP, each with its
// twin, then CLOSE and CLOSELIST.
#define LIBRARY_FAMILY(family, kind)                                               \
    { family "_1", ((kind) - 1) * 6 + 0 }, { family "_1list", ((kind) - 1) * 6 + 1 }, \
    { family "_2", ((kind) - 1) * 6 + 2 }, { family "_2list", ((kind) - 1) * 6 + 3 }, \
    { family "_3", ((kind) - 1) * 6 + 4 }, { family "_3list", ((kind) - 1) * 6 + 5 }

const LibraryResource kLibraryResources[kLibraryTexts] = {
    LIBRARY_FAMILY("oac", 3), LIBRARY_FAMILY("ore", 5), LIBRARY_FAMILY("rtr", 2),
    LIBRARY_FAMILY("tyl", 4), LIBRARY_FAMILY("app", 1),
    { "close", kLibraryClose }, { "closelist", kLibraryClose + 1 },
};

// Copies from `from` up to the next CR (or the text's end or a NUL), at most
// 999 characters, and terminates the buffer.
void CopyUpToCr(char* buffer, const char* text, u32 from, u32 length)
{
    u32 count = 0;
    while (from + count < length && count < kLibraryLineSize - 1) {
        char c = text[from + count];
        if (c == '\r' || c == 0)
            break;
        buffer[count++] = c;
    }
    buffer[count] = 0;
}

}  // namespace

int LoadParagraphLibrary()
{
    for (const LibraryResource& resource : kLibraryResources)
        if (!LoadGlossaryText(g_Instance, resource.name, &g_ParagraphLibrary[resource.index]))
            return 0;
    return 1;
}

// Locked resources of a module need no freeing; the table only forgets them.
void FreeParagraphLibrary()
{
    for (GlossaryText& text : g_ParagraphLibrary) {
        text.text = 0;
        text.length = 0;
    }
}

void CopyLibraryLine(char* buffer, int line, const char* text, u32 length)
{
    buffer[0] = 0;
    if (!text)
        return;
    if (line == 1) {
        CopyUpToCr(buffer, text, 0, length);
        return;
    }
    int count = 1;
    for (u32 at = 0; at < length; at++) {
        char c = text[at];
        if (c == '@')
            return;
        if (c != '\n')
            continue;
        if (++count == line) {
            if (at + 1 < length && text[at + 1] != '@')
                CopyUpToCr(buffer, text, at + 1, length);
            return;
        }
    }
}

int PickLibraryParagraph(char* buffer, int sectionType, int kind, int entry, int list)
{
    int index;
    if (sectionType == kLibraryClosingPhrase) {
        index = kLibraryClose;
    } else {
        int part = sectionType == kLibraryOpening ? 1
                 : sectionType == kLibraryBody    ? 2
                 : sectionType == kLibraryClosing ? 3 : 0;
        if (!part || kind < 1 || kind > kLibraryKinds)
            return 0;
        index = (kind - 1) * 6 + (part - 1) * 2;
    }
    const GlossaryText& text = g_ParagraphLibrary[index + (list ? 1 : 0)];
    CopyLibraryLine(buffer, entry, text.text, text.length);
    return buffer[0] != 0;
}
