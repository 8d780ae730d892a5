/*
 * Gathers the sizes a font enumeration reports for one face and offers them in a list box.
 * CollectFontSize is called once per font and fills a FontSizeCollection; OfferCollectedSizes then
 * lists the result and picks the size closest to the stored one. The collection must start zeroed
 * for each face, because its flags and count build up from call to call.
 */
#include "font_lists.h"
#include <stdio.h>

int CollectFontSize(FontSizeCollection* c, const FontSizeRules* rules, const TEXTMETRICA* metrics, DWORD fontType)
{
    FontKind kind = rules->kindOf(fontType);
    // Read before `offered` is set below, so only the first font that gives a size decides
    // firstSize.
    int first = !c->offered;
    c->fontType = fontType;
    c->reported = 1;
    if (kind == FONT_SCALABLE) {
        c->scalable = 1;
        c->offered = 1;
        if (first)
            c->firstSize = rules->scalableSizes[0];
        return 0;
    }
    // The face still counts as reported here, but a font of this kind adds no size.
    if (kind == FONT_STOPS || c->scalable)
        return 0;
    i16 size = rules->sizeOf(metrics);
    c->offered = 1;
    if (first)
        c->firstSize = size;
    // Repeats are weeded as they come, so they take no room in the table.
    int divisor = rules->repeatDivisor > 0 ? rules->repeatDivisor : 1;
    // With a divisor of 2, sizes 8 and 9 both give 4, so the later one is dropped.
    for (int i = 0; i < c->count; i++)
        if (c->sizes[i] / divisor == size / divisor)
            return 1;
    if (c->count < FONT_SIZE_SLOTS)
        c->sizes[c->count++] = size;
    return 1;
}

static void AddSize(HWND list, int size)
{
    char text[16];
    snprintf(text, sizeof text, "%d", size);
    SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)text);
}

static int FindSize(HWND list, int size)
{
    char text[16];
    snprintf(text, sizeof text, "%d", size);
    return (int)SendMessageA(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
}

static void ListSizes(HWND list, const FontSizeCollection* c, const FontSizeRules* rules)
{
    if (c->scalable) {
        for (int i = 0; i < rules->scalableCount; i++)
            AddSize(list, rules->scalableSizes[i]);
        return;
    }
    // Counting upward yields ascending order without sorting the table.
    for (int size = 1; size <= rules->largestListed; size++)
        for (int i = 0; i < c->count; i++)
            if (c->sizes[i] == size) {
                AddSize(list, size);
                break;
            }
}

void OfferCollectedSizes(HWND list, const FontSizeCollection* c, const FontSizeRules* rules, i16* pointSize)
{
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    ListSizes(list, c, rules);
    // For a stored 11 and a list of 10 and 12, the step +1 is tried before -1 and selects 12;
    // *pointSize itself stays 11.
    static const int steps[7] = {0, 1, -1, 2, -2, 3, -3};
    for (int step : steps) {
        int index = FindSize(list, *pointSize + step);
        if (index != LB_ERR) {
            SendMessageA(list, LB_SETCURSEL, index, 0);
            return;
        }
    }
    SendMessageA(list, LB_SETCURSEL, (WPARAM)-1, 0);
    if (c->offered)
        *pointSize = c->firstSize;
}

void AddFaceOnce(HWND list, const char* face)
{
    if (SendMessageA(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)face) == LB_ERR)
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)face);
}

int SelectedListItem(HWND list)
{
    LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? -1 : (int)index;
}

int ReadSelectedItem(HWND list, char* text, u32 capacity)
{
    int index = SelectedListItem(list);
    if (index < 0)
        return 0;
    LRESULT length = SendMessageA(list, LB_GETTEXTLEN, index, 0);
    // An equal length is refused too, as the terminator needs a byte.
    if (length == LB_ERR || length >= (LRESULT)capacity)
        return 0;
    // LB_GETTEXT takes no buffer size, so the length has to be checked beforehand.
    char item[256];
    if (length >= (LRESULT)sizeof item)
        return 0;
    SendMessageA(list, LB_GETTEXT, index, (LPARAM)item);
    CopyText(text, item, capacity);
    return 1;
}
