// The table of open documents an editor holds, and the helpers both editors share.
#pragma once
#include "framework.h"

#define DOCUMENT_SLOTS 5

#pragma pack(push, 1)
// The layout of one document slot; each editor reads it through its own typed twin.
struct DocumentSlot {
    char path[512];
    char title[512];
    i16 pageWidth;
    i16 pageHeight;
    i16 verticalScrolling;
    i16 horizontalBarShown;
    i16 modified;
    i16 needsSpellCheck;
    i16 fileHandle;
    i16 undoAvailable;
    i16 undoKind;
    i16 undoPosition;
    HGLOBAL headerHandle;
    HGLOBAL sectionHandle[150];
    void* header;
    void* section[150];
    HWND view;  // 0 = free slot
};
#pragma pack(pop)
static_assert(sizeof(DocumentSlot) == 2256, "DocumentSlot size");

struct DocumentTable {
    DocumentSlot slot[DOCUMENT_SLOTS];
    i16 active;  // -1 when no document is active
    i16 count;   // open documents
};

extern DocumentTable g_DocumentTable;
extern const char* g_DocumentViewClass;  // class of the documents' view windows
extern char g_FrameTitle[64];            // the frame's own caption, without a document's name

void ClearDocumentTable();
HWND CreateDocumentWindow(DocumentSlot* slot);
int FindFreeDocumentSlot();
int DocumentIndexFromWindow(HWND window);
i16 CloseAllDocuments();
// Puts the frame's own caption back, which the frame's default processing
// follows with the name of a maximised document.
void RefreshFrameCaption();
