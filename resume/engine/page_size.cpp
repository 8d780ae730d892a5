// The page size of a document slot at a zoom, in the screen's pixels.
#include "resume_document.h"

void SetPageSizeForZoom(ResumeDocument* doc, i16 zoomMode)
{
    SetSlotPageSizeForZoom((DocumentSlot*)doc, zoomMode);
}
