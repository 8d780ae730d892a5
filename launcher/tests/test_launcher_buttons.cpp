// The picture buttons: how the mouse lights them and runs their commands,
// read back from the window's pixels, and the pictures themselves.
#include "launcher_fixture.h"

namespace {

// The 130 x 76 pixels at (left, top) of `dc`, as 32-bit colours.
std::vector<DWORD> ButtonPixels(HDC dc, int left, int top)
{
    // The pixels are copied through a memory DC into a DIB section, whose bits the program can
    // read directly, and then into a vector, so nothing returned depends on a GDI object.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = LAUNCHER_BUTTON_W;
    // A negative height makes the rows run from the top down, so the vector starts at the top left
    // pixel. At 32 bits a pixel the rows need no padding, and W * H DWORDs cover the block
    // exactly.
    info.bmiHeader.biHeight = -LAUNCHER_BUTTON_H;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = 0;
    HBITMAP copy = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, LAUNCHER_BUTTON_W, LAUNCHER_BUTTON_H, dc, left, top, SRCCOPY);
    // GDI may still hold the BitBlt in its batch; the bits may be read only after the flush.
    GdiFlush();
    std::vector<DWORD> pixels((DWORD*)bits, (DWORD*)bits + LAUNCHER_BUTTON_W * LAUNCHER_BUTTON_H);
    // The top byte of such a pixel is no part of its colour and could differ between two equal
    // pictures, so it is cleared before anything is compared.
    for (DWORD& p : pixels)
        p &= 0xFFFFFF;
    // A bitmap cannot be deleted while a DC holds it, so the old one goes back first.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(copy);
    return pixels;
}

// Reads the bitmap by the same route as the window, through ButtonPixels, so that equal pictures
// give equal vectors. A bitmap can be in only one DC at a time, so it must not be selected
// elsewhere during the call.
std::vector<DWORD> BitmapPixels(HBITMAP bitmap)
{
    HDC screen = GetDC(NULL);
    HDC source = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(source, bitmap);
    std::vector<DWORD> pixels = ButtonPixels(source, 0, 0);
    SelectObject(source, old);
    DeleteDC(source);
    ReleaseDC(NULL, screen);
    return pixels;
}

// What each button shows in the window: 'N' normal, 'L' lit, '?' neither.
std::string ShownButtons()
{
    std::string shown;
    HDC dc = GetDC(g_FrameWindow);
    for (int i = 0; i < 3; i++) {
        std::vector<DWORD> onScreen = ButtonPixels(dc, LauncherButtons[i].left, LauncherButtons[i].top);
        shown += onScreen == BitmapPixels(g_ButtonBitmaps[i][0])   ? 'N'
                 : onScreen == BitmapPixels(g_ButtonBitmaps[i][1]) ? 'L'
                                                                   : '?';
    }
    ReleaseDC(g_FrameWindow, dc);
    return shown;
}

enum { DOWN = WM_LBUTTONDOWN, MOVE = WM_MOUSEMOVE, UP = WM_LBUTTONUP };

// One mouse message in client coordinates. `shown` has a letter for each button in order, so "LNN"
// means that button 1 alone is lit.
struct Step {
    UINT message;
    int x, y;
    const char* shown;  // the buttons afterwards
};

struct TrackingCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> commands;
    int stopSounds;  // "stop.wav" asked for
};

}  // namespace

TEST_F(LauncherWindow, TheMouseLightsTheButtonsAndRunsTheirCommands)
{
    // The cases share one window, so each ends with no button lit or tracked. Moving in with no
    // button tracked takes two moves to light a button, while a press lights it at once. The last
    // case traces the edges of button 1: it starts at 477, 99, and 477 + 130 = 607 and 99 + 76 =
    // 175 are the first column and row outside, so 606, 174 is still inside.
    const TrackingCase cases[] = {
        {"a pointer moving onto a button lights it from the second move inside",
         {{MOVE, 300, 120, "NNN"}, {MOVE, 480, 120, "NNN"}, {MOVE, 490, 125, "LNN"}, {MOVE, 500, 130, "LNN"},
          {MOVE, 300, 130, "NNN"}},
         {},
         0},
        {"a press on button 2 lights it; the release there runs it",
         {{DOWN, 500, 200, "NLN"}, {MOVE, 510, 210, "NLN"}, {UP, 510, 210, "NNN"}},
         {CMD_GO_LETTERS},
         1},
        {"a press on button 1 released outside does nothing",
         {{DOWN, 500, 120, "LNN"}, {MOVE, 300, 120, "NNN"}, {UP, 300, 120, "NNN"}},
         {},
         1},
        {"moving back onto button 1 before the release lights it again and runs it",
         {{DOWN, 500, 120, "LNN"}, {MOVE, 300, 120, "NNN"}, {MOVE, 500, 120, "NNN"}, {MOVE, 501, 121, "LNN"},
          {UP, 501, 121, "NNN"}},
         {CMD_GO_RESUME},
         1},
        {"a press outside, a move onto button 3 and the release there run it",
         {{DOWN, 100, 300, "NNN"}, {MOVE, 500, 300, "NNN"}, {UP, 500, 300, "NNN"}},
         {CMD_GO_CONTACTS},
         1},
        {"a press on one button moved and released on another runs the other",
         {{DOWN, 500, 120, "LNN"}, {MOVE, 500, 200, "NNN"}, {UP, 500, 200, "NNN"}},
         {CMD_GO_LETTERS},
         1},
        {"the right and bottom edges are outside; left and top inside",
         {{DOWN, 607, 120, "NNN"}, {UP, 607, 120, "NNN"}, {DOWN, 500, 175, "NNN"}, {UP, 500, 175, "NNN"},
          {DOWN, 477, 99, "LNN"}, {UP, 606, 174, "NNN"}},
         {CMD_GO_RESUME},
         3},
    };
    ASSERT_NE(Open(), (HWND)0);
    ASSERT_EQ("NNN", ShownButtons()) << "the picture shows the normal buttons";
    for (const TrackingCase& c : cases) {
        // Cleared after Open, so the sound of the opening window does not count towards the first
        // case.
        g_CommandsCaught.clear();
        g_SoundsAsked.clear();
        for (size_t i = 0; i < c.steps.size(); i++) {
            const Step& s = c.steps[i];
            // SendMessageA returns only when the window procedure is done, so the pixels can be
            // read straight away.
            SendMessageA(g_FrameWindow, s.message, 0, MAKELPARAM(s.x, s.y));
            EXPECT_EQ(s.shown, ShownButtons()) << c.what << ", step " << i + 1;
        }
        EXPECT_EQ(c.commands, g_CommandsCaught) << c.what;
        // The vector holds stopSounds copies of the name, one for each press in the case, whether
        // or not the press hits a button.
        EXPECT_EQ(std::vector<std::string>(c.stopSounds, "stop.wav"), g_SoundsAsked) << c.what;
        EXPECT_EQ(0, g_TrackedButton) << c.what;
    }
}

TEST_F(LauncherWindow, OnlyTheMainWindowsMouseCounts)
{
    ASSERT_NE(Open(), (HWND)0);
    HWND other = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    // The point lies inside button 1, so only the foreign window handle can keep these calls from
    // lighting or tracking it.
    TrackLauncherButtons(other, 500, 120, 0);
    TrackLauncherButtons(other, 500, 120, 2);
    DestroyWindow(other);
    EXPECT_EQ("NNN", ShownButtons());
    EXPECT_EQ(0, g_TrackedButton);
    EXPECT_TRUE(g_CommandsCaught.empty());
}

namespace {

// A view into a bitmap resource: `pixels` points into the module's own data and is never freed. A
// resource that is not found leaves the width at 0, which the size checks catch.
struct Dib {
    int width = 0, height = 0, bits = 0;
    const BYTE* pixels = 0;
    int stride = 0;
    int Index(int x, int y) const  // 4-bit, bottom-up
    {
        // Two pixels share a byte, the left one in the high half: x = 5 is the low half of byte 2.
        // Row 0 is stored last, so y = 0 of a 76-row picture reads stored row 75.
        BYTE b = pixels[(height - 1 - y) * stride + x / 2];
        return x % 2 ? b & 15 : b >> 4;
    }
};

Dib BitmapResource(const char* name)
{
    Dib dib;
    HRSRC found = FindResourceA(GetModuleHandleA(NULL), name, (LPCSTR)RT_BITMAP);
    if (!found)
        return dib;
    const BITMAPINFOHEADER* header = (const BITMAPINFOHEADER*)LockResource(LoadResource(NULL, found));
    dib.width = header->biWidth;
    dib.height = header->biHeight;
    dib.bits = header->biBitCount;
    // A count of 0 stands for the full palette, 16 entries at 4 bits. The pixels follow the header
    // and these 4-byte entries.
    int colours = header->biClrUsed ? header->biClrUsed : 1 << header->biBitCount;
    dib.pixels = (const BYTE*)header + header->biSize + colours * 4;
    // Rows are padded to whole 32-bit units: 130 pixels of 4 bits are 520 bits, which gives 17
    // units or 68 bytes.
    dib.stride = ((dib.width * dib.bits + 31) / 32) * 4;
    return dib;
}

}  // namespace

// The start picture carries the normal buttons pixel for pixel; every
// picture has sixteen colours and its size, and a lit button differs
// plainly from its normal look.
TEST(LauncherPictures, SixteenColoursAndTheNormalButtonsInThePicture)
{
    Dib picture = BitmapResource("mainpic");
    ASSERT_EQ(LAUNCHER_PICTURE_W, picture.width);
    ASSERT_EQ(LAUNCHER_PICTURE_H, picture.height);
    ASSERT_EQ(4, picture.bits);
    for (const LauncherButton& b : LauncherButtons) {
        Dib normal = BitmapResource(b.normalName), lit = BitmapResource(b.litName);
        // Index checks no bounds and reads only 4-bit pixels, so size and depth are asserted
        // before the loops below.
        for (const Dib* d : {&normal, &lit}) {
            ASSERT_EQ(LAUNCHER_BUTTON_W, d->width) << b.normalName;
            ASSERT_EQ(LAUNCHER_BUTTON_H, d->height) << b.normalName;
            ASSERT_EQ(4, d->bits) << b.normalName;
        }
        int differing = 0, mismatched = 0;
        for (int y = 0; y < LAUNCHER_BUTTON_H; y++)
            for (int x = 0; x < LAUNCHER_BUTTON_W; x++) {
                // Palette indexes are compared, not colours; the palettes themselves are not read.
                mismatched += normal.Index(x, y) != picture.Index(b.left + x, b.top + y);
                differing += normal.Index(x, y) != lit.Index(x, y);
            }
        EXPECT_EQ(0, mismatched) << b.normalName;
        // More than 4940 of the 9880 pixels must differ.
        EXPECT_GT(differing, LAUNCHER_BUTTON_W * LAUNCHER_BUTTON_H / 2) << b.litName;
    }
}
