// Renders a page of a sample resume in a page window and writes it as a BMP
// image (gutter and page frame included). Run by tools/render-page.
// Usage: render_page OUT.bmp [options]
//   --full          the 150-section resume instead of the one-page sample
//   --page N        page N (from 1)
//   --zoom Z        0 Full Page, 1 75%, 2 50%, 3 25%
//   --layout L      ResumeLayout 0 to 3
//   --center        name block centred (with --second, in two columns)
//   --second        a secondary address in the name block
//   --compact       compact address
//   --bullets       bullets before list entries
//   --bar           the Underline Bar
//   --low           Low Profile school, dates and employer
#include "layout_sample.h"
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: render_page OUT.bmp [--full] [--page N] [--zoom Z] [--layout L] [--center]\n"
                        "       [--second] [--compact] [--bullets] [--bar] [--low]\n");
        return 2;
    }
    InitScreenMetrics();
    HWND view = CreateSamplePageWindow(800, 700);
    static ResumeDocument doc;
    if (!view || !MakeSampleDocument(&doc, view)) {
        fprintf(stderr, "render_page: no page window or document\n");
        return 1;
    }
    int full = 0, page = 1, zoom = 0;
    ResumeHeader* header = doc.header;
    for (int i = 2; i < argc; i++) {
        const char* a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "0";
        if (!strcmp(a, "--full")) full = 1;
        else if (!strcmp(a, "--page")) { page = atoi(value); i++; }
        else if (!strcmp(a, "--zoom")) { zoom = atoi(value); i++; }
        else if (!strcmp(a, "--layout")) { header->layout = (i16)atoi(value); i++; }
        else if (!strcmp(a, "--center")) header->sectionAttribute[ATTR_NAME_SECTION] = 1;
        else if (!strcmp(a, "--compact")) header->flags |= HEADER_COMPACT_ADDRESS;
        else if (!strcmp(a, "--bar")) header->flags |= HEADER_UNDERLINE_BAR;
        else if (!strcmp(a, "--bullets")) header->bullets = 1;
        else if (!strcmp(a, "--low")) {
            for (int k = ATTR_SCHOOL; k <= ATTR_WORK_DATES; k++)
                header->sectionAttribute[k] = 0;
        } else if (!strcmp(a, "--second")) {
            // applied after the sample is built
        } else {
            fprintf(stderr, "render_page: unknown option %s\n", a);
            return 2;
        }
    }
    if (full)
        BuildFullResume(&doc);
    else
        BuildSampleResume(&doc);
    for (int i = 2; i < argc; i++)
        if (!strcmp(argv[i], "--second")) {
            SET_FIELD(doc.section[0]->field2, "PO Box 88");
            SET_FIELD(doc.section[0]->field4, "Eugene, OR 97401");
            SET_FIELD(doc.section[0]->field6, "(541) 555-0777");
        }
    if (zoom < 0 || zoom > 3)
        zoom = 0;
    SetZoom(&doc, (i16)zoom);
    RenderResume(&doc, RENDER_DRAW);  // the page count
    if (page < 1)
        page = 1;
    if (page > header->pageCount)
        page = header->pageCount;
    header->currentPage = (i16)(page - 1);

    PageImage image;
    memset(&image, 0, sizeof image);
    int ok = CapturePage(&doc, RENDER_DRAW, &image) && WritePageBitmap(&image, argv[1]);
    if (ok)
        printf("page %d of %d written to %s (%d x %d)\n", page, header->pageCount, argv[1], image.width,
               image.height);
    else
        fprintf(stderr, "render_page: could not write %s\n", argv[1]);
    FreePageImage(&image);
    FreeSampleDocument(&doc);
    DestroySamplePageWindow(view);
    return ok ? 0 : 1;
}
