// The page size of a document slot at a zoom, in the screen's pixels.
#include "resume_document.h"
#include "screen_metrics.h"

void SetPageSizeForZoom(ResumeDocument* doc, i16 zoomMode)
{
    int x = g_ScreenLogPixelsX, y = g_ScreenLogPixelsY;
    switch (zoomMode) {
    case ZOOM_75: doc->pageWidth = (i16)(x * 51 / 8); doc->pageHeight = (i16)(y * 33 / 4); break;
    case ZOOM_50: doc->pageWidth = (i16)(x * 17 / 4); doc->pageHeight = (i16)(y * 11 / 2); break;
    case ZOOM_25: doc->pageWidth = (i16)(x * 17 / 8); doc->pageHeight = (i16)(y * 11 / 4); break;
    default: doc->pageWidth = (i16)(x * 17 / 2); doc->pageHeight = (i16)(y * 11); break;
    }
}
