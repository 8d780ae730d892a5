// A page rendered in a page window, captured as an image and written as a
// BMP file. Shared by the layout tests, the benchmarks and the page image
// tools of both editors.
#pragma once
#include "framework.h"
#include <stdio.h>
#include <string.h>


struct PageImage {
    int width, height;
    unsigned int* pixels;  // 0x00RRGGBB, top row first
    HBITMAP bitmap;
    HDC dc;
};

inline int CreatePageImage(PageImage* image, int width, int height)
{
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = 0;
    image->bitmap = CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (!image->bitmap)
        return 0;
    image->dc = CreateCompatibleDC(NULL);
    SelectObject(image->dc, image->bitmap);
    image->pixels = (unsigned int*)bits;
    image->width = width;
    image->height = height;
    PatBlt(image->dc, 0, 0, width, height, WHITENESS);
    return 1;
}

inline void FreePageImage(PageImage* image)
{
    if (image->dc)
        DeleteDC(image->dc);
    if (image->bitmap)
        DeleteObject(image->bitmap);
    memset(image, 0, sizeof *image);
}

inline unsigned int PixelAt(const PageImage* image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image->width || y >= image->height)
        return 0xFFFFFFFF;
    return image->pixels[y * image->width + x] & 0xFFFFFF;
}

// Copies the view's client area, as it stands, into the image at (x, y).
inline void CopyViewInto(HWND view, PageImage* image, int x, int y)
{
    RECT client;
    GetClientRect(view, &client);
    HDC dc = GetDC(view);
    BitBlt(image->dc, x, y, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(view, dc);
    GdiFlush();
}

// Writes the image as a 24-bit BMP file.
inline int WritePageBitmap(const PageImage* image, const char* path)
{
    FILE* file = fopen(path, "wb");
    if (!file)
        return 0;
    int rowBytes = (image->width * 3 + 3) & ~3;
    unsigned int dataSize = (unsigned int)(rowBytes * image->height);
    unsigned char head[54];
    memset(head, 0, sizeof head);
    head[0] = 'B';
    head[1] = 'M';
    unsigned int fileSize = 54 + dataSize;
    memcpy(head + 2, &fileSize, 4);
    unsigned int offset = 54, infoSize = 40;
    memcpy(head + 10, &offset, 4);
    memcpy(head + 14, &infoSize, 4);
    memcpy(head + 18, &image->width, 4);
    memcpy(head + 22, &image->height, 4);
    head[26] = 1;
    head[28] = 24;
    memcpy(head + 34, &dataSize, 4);
    fwrite(head, 1, sizeof head, file);
    unsigned char row[3 * 4096 + 4];
    for (int y = image->height - 1; y >= 0; y--) {
        memset(row, 0, (size_t)rowBytes);
        for (int x = 0; x < image->width && x < 4096; x++) {
            unsigned int p = image->pixels[y * image->width + x];
            row[x * 3] = (unsigned char)(p & 0xFF);
            row[x * 3 + 1] = (unsigned char)((p >> 8) & 0xFF);
            row[x * 3 + 2] = (unsigned char)((p >> 16) & 0xFF);
        }
        fwrite(row, 1, (size_t)rowBytes, file);
    }
    fclose(file);
    return 1;
}

// Renders a document's current page with `render(doc, mode)` and captures it
// whole, gutter and frame included (width + 100 by height + 100, the page
// size at the zoom), by rendering it scrolled tile by tile through `view`;
// the scroll offsets are as before afterwards.
inline int CaptureViewPage(HWND view, int width, int height, i16* scrollX, i16* scrollY,
                           void (*render)(void* doc, i16 mode), void* doc, i16 mode, PageImage* image)
{
    width += 100;
    height += 100;
    if (!CreatePageImage(image, width, height))
        return 0;
    RECT client;
    GetClientRect(view, &client);
    i16 keptX = *scrollX, keptY = *scrollY;
    for (int y = 0; y < height; y += client.bottom)
        for (int x = 0; x < width; x += client.right) {
            *scrollX = (i16)x;
            *scrollY = (i16)y;
            render(doc, mode);
            CopyViewInto(view, image, x, y);
        }
    *scrollX = keptX;
    *scrollY = keptY;
    return 1;
}
