// Lays a letter out in a page window and writes its page as a BMP image
// (gutter and page frame included). Run by tools/render-letter.
// Usage: render_letter OUT.bmp (LETTER.brl | --new KIND) [options]
//   LETTER.brl      a letter read by the program's reader (exit code 1 when refused)
//   --new KIND      a new letter of LetterKind 1 to 5
//   --page N        page N (from 1)
//   --zoom Z        0 Full Page, 1 75%, 2 50%, 3 25%
//   --style S       LetterStyle: 0 block, 1 letterhead
//   --save COPY.brl the letter written by the program's writer as well
#include "letter_document.h"
#include "letter_layout.h"
#include "page_image.h"
#include "paragraph_library.h"
#include "screen_metrics.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static LRESULT CALLBACK RenderFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefFrameProcA(window, g_MdiClient, message, wParam, lParam);
}

// The letter's view: it only validates its paint messages and never erases,
// so what the layout drew stays for the capture.
static LRESULT CALLBACK RenderViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefMDIChildProcA(window, message, wParam, lParam);
}

// A frame with an MDI client, where the program's letter code opens its view.
static int CreateRenderFrame()
{
    g_Instance = GetModuleHandleA(NULL);
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.hInstance = g_Instance;
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.lpfnWndProc = RenderFrameProc;
    wc.lpszClassName = "RenderLetterFrame";
    if (!RegisterClassA(&wc))
        return 0;
    wc.lpfnWndProc = RenderViewProc;
    wc.lpszClassName = g_DocumentViewClass;
    if (!RegisterClassA(&wc))
        return 0;
    g_FrameWindow = CreateWindowA("RenderLetterFrame", "render letter", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  0, 0, 1000, 740, NULL, NULL, g_Instance, NULL);
    CLIENTCREATESTRUCT create = {NULL, 7100};
    g_MdiClient = CreateWindowA("mdiclient", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 1000, 700,
                                g_FrameWindow, NULL, g_Instance, &create);
    if (!g_FrameWindow || !g_MdiClient)
        return 0;
    ShowWindow(g_FrameWindow, SW_SHOW);
    return 1;
}

static void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

static void RenderLetterPage(void* doc, i16 mode)
{
    RenderLetter((LetterDocument*)doc, mode);
}

static void Usage()
{
    fprintf(stderr, "usage: render_letter OUT.bmp (LETTER.brl | --new KIND) [--page N] [--zoom Z] [--style S]\n"
                    "       [--save COPY.brl]\n");
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        Usage();
        return 2;
    }
    const char* letterPath = 0;
    const char* savePath = 0;
    int kind = 0, page = 1, zoom = 0, style = -1;
    for (int i = 2; i < argc; i++) {
        const char* a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : 0;
        int takesValue = !strcmp(a, "--new") || !strcmp(a, "--page") || !strcmp(a, "--zoom") ||
                         !strcmp(a, "--style") || !strcmp(a, "--save");
        if (takesValue && !value) {
            Usage();
            return 2;
        }
        if (!strcmp(a, "--new")) kind = atoi(value);
        else if (!strcmp(a, "--page")) page = atoi(value);
        else if (!strcmp(a, "--zoom")) zoom = atoi(value);
        else if (!strcmp(a, "--style")) style = atoi(value);
        else if (!strcmp(a, "--save")) savePath = value;
        else if (a[0] == '-' || letterPath) {
            fprintf(stderr, "render_letter: unknown option %s\n", a);
            return 2;
        } else {
            letterPath = a;
            continue;
        }
        i++;
    }
    if (!letterPath == !kind || (kind && (kind < LETTER_KIND_APPLICATION || kind > LETTER_KIND_DECLINE_OFFER))) {
        Usage();
        return 2;
    }

    InitScreenMetrics();
    if (!CreateRenderFrame()) {
        fprintf(stderr, "render_letter: no frame window\n");
        return 1;
    }
    if (!LoadParagraphLibrary()) {
        fprintf(stderr, "render_letter: no paragraph library\n");
        return 1;
    }
    g_DocumentTable.active = -1;  // the scroll-bar upkeep leaves an inactive letter alone
    LetterDocument* doc = LetterDocumentAt(0);
    memset(doc, 0, sizeof *doc);
    CopyText(doc->path, letterPath ? letterPath : "Letter1.brl", sizeof doc->path);
    CopyText(doc->title, "Letter1.brl", sizeof doc->title);
    if (letterPath ? !LoadLetterFile(doc) : !NewLetterDocument((i16)kind, doc)) {
        fprintf(stderr, "render_letter: %s\n", letterPath ? "the letter was refused" : "no new letter");
        return 1;
    }
    PumpMessages();
    LetterHeader* header = doc->header;
    header->scrollX = 0;
    header->scrollY = 0;
    if (style == LETTER_STYLE_BLOCK || style == LETTER_STYLE_LETTERHEAD)
        header->style = (i16)style;
    if (zoom < ZOOM_FULL_PAGE || zoom > ZOOM_25)
        zoom = ZOOM_FULL_PAGE;
    header->zoomMode = (i16)zoom;
    SetLetterPageSizeForZoom(doc, (i16)zoom);
    RenderLetter(doc, RENDER_DRAW);  // the page count
    if (page > header->pageCount)
        page = header->pageCount;
    if (page < 1)
        page = 1;
    header->currentPage = (i16)(page - 1);

    PageImage image;
    memset(&image, 0, sizeof image);
    int ok = CaptureViewPage(doc->view, doc->pageWidth, doc->pageHeight, &header->scrollX, &header->scrollY,
                             RenderLetterPage, doc, RENDER_DRAW, &image) &&
             WritePageBitmap(&image, argv[1]);
    if (ok)
        printf("page %d of %d written to %s (%d x %d)\n", page, header->pageCount, argv[1], image.width,
               image.height);
    else
        fprintf(stderr, "render_letter: could not write %s\n", argv[1]);
    FreePageImage(&image);
    if (ok && savePath) {
        CopyText(doc->path, savePath, sizeof doc->path);
        ok = SaveLetterFile(doc) != 0;
        if (ok)
            printf("letter written to %s\n", savePath);
        else
            fprintf(stderr, "render_letter: could not save %s\n", savePath);
    }
    FreeLetterMemory(doc);
    FreeParagraphLibrary();
    DestroyWindow(g_FrameWindow);
    return ok ? 0 : 1;
}
