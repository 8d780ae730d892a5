#include "text_measure.h"

int TextWidth(HDC dc, const char* text, int length)
{
    if (length <= 0)
        return 0;
    SIZE size;
    if (!GetTextExtentPoint32A(dc, text, length, &size))
        return 0;
    return size.cx;
}

void SetMarkColor(HDC dc, i16 on)
{
    SetTextColor(dc, on ? RGB(255, 0, 0) : RGB(0, 0, 0));
}

i16 HasText(const char* text)
{
    return (i16)(unsigned char)text[0];
}
