// Resumes with every kind of section, the program's message loop for a
// modeless section dialog, and the region clicks that open one.
#pragma once
#include "frame_fixture.h"
#include "edit_buffer.h"
#include "section_dialogs.h"
#include "section_list.h"
#include <string.h>
#include <algorithm>

// The frame with the program-wide resources up (a start-up test takes them
// down again).
inline HWND StartFrameWithResources()
{
    HWND frame = StartFrame();
    if (!g_EditBufferBlock) {
        EXPECT_TRUE(InitApplicationResources());
    }
    return frame;
}

// One turn of the program's message loop over everything queued: the frame's
// accelerators, then the open section dialog's keys, then the window.
inline void PumpProgramMessages()
{
    static HACCEL accelerators = LoadAcceleratorsA(g_Instance, "acc");
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (TranslateAcceleratorA(g_FrameWindow, accelerators, &msg))
            continue;
        if (SectionDialogOpen && IsDialogMessageA(SectionDialogWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Adds a record of `type` with `text`, marked or not; its slot.
inline i16 AddEntry(ResumeDocument* doc, i16 type, const char* text, i16 marked = 1)
{
    for (i16 s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == SECTION_FREE) {
            AddSection(type, 0, 0, doc);
            CopyText(doc->section[s]->text, text, sizeof doc->section[s]->text);
            doc->section[s]->markToUse = marked;
            return s;
        }
    return -1;
}

// The slots of `type`, in slot order.
inline std::vector<i16> SlotsOf(ResumeDocument* doc, i16 type)
{
    std::vector<i16> slots;
    for (i16 s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == type)
            slots.push_back(s);
    return slots;
}

inline std::vector<std::string> TextsOf(ResumeDocument* doc, i16 type)
{
    std::vector<std::string> texts;
    for (i16 s : SlotsOf(doc, type))
        texts.push_back(doc->section[s]->text);
    return texts;
}

// The region whose row holds (type, entry) in the last layout, -1 when none;
// the name and job target regions whatever their entry number.
inline int RegionOf(ResumeDocument* doc, i16 type, i16 entry)
{
    ResumeHeader* h = doc->header;
    int single = type == SECTION_NAME || type == SECTION_JOB_TARGET;
    for (int r = 1; r < g_KeptRowCount; r++)
        if (h->regionType[r] == type && (single || h->regionEntry[r] == entry) && h->regionY[r] > h->regionY[r - 1])
            return r - 1;
    return -1;
}

// Shows the region's page and clicks the middle of the region once.
inline void ClickRegion(ResumeDocument* doc, int region)
{
    ResumeHeader* h = doc->header;
    h->currentPage = (i16)(h->regionPage[region + 1] - 1);
    int top = h->regionPage[region] == h->regionPage[region + 1] ? h->regionY[region] : 0;
    int y = (top + h->regionY[region + 1]) / 2 + PAGE_GUTTER - h->scrollY;
    SendMessageA(doc->view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100 - h->scrollX, y));
}

// The two clicks that open a region's section dialog.
inline void DoubleClickRegion(ResumeDocument* doc, int region)
{
    doc->header->selectedRegion = -1;
    ClickRegion(doc, region);
    ClickRegion(doc, region);
    PumpProgramMessages();
}

// Selecting the region and pressing Enter in the page view.
inline void EnterOnRegion(ResumeDocument* doc, int region)
{
    doc->header->selectedRegion = (i16)region;
    SendMessageA(doc->view, WM_KEYDOWN, VK_RETURN, 0);
    PumpProgramMessages();
}

inline std::string ControlText(int id)
{
    char text[1100] = "";
    GetDlgItemTextA(SectionDialogWindow, id, text, sizeof text);
    return text;
}

inline void SetControlText(int id, const std::string& text)
{
    SetDlgItemTextA(SectionDialogWindow, id, text.c_str());
}

// A button of the open dialog clicked, through the message loop.
inline void ClickButton(int id)
{
    PostClick(SectionDialogWindow, id);
    PumpProgramMessages();
}

inline int FocusedId()
{
    HWND focus = GetFocus();
    HWND parent = GetParent(focus);
    char cls[32] = "";
    if (parent)
        GetClassNameA(parent, cls, sizeof cls);
    if (_stricmp(cls, "ComboBox") == 0)  // the heading combo box's edit field
        focus = parent;
    return GetDlgCtrlID(focus);
}

// A key pressed in the focused control, through the message loop.
inline void PressKey(WORD key)
{
    UINT scan = MapVirtualKeyA(key, 0);
    HWND focus = GetFocus();
    PostMessageA(focus, WM_KEYDOWN, key, MAKELPARAM(1, scan));
    PostMessageA(focus, WM_KEYUP, key, MAKELPARAM(1, scan | 0xC000));
    PumpProgramMessages();
}

inline std::vector<std::string> ComboItems(int id)
{
    std::vector<std::string> items;
    HWND combo = GetDlgItem(SectionDialogWindow, id);
    int n = (int)SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (int k = 0; k < n; k++) {
        char text[64] = "";
        SendMessageA(combo, CB_GETLBTEXT, k, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

// A resume holding a record of every SectionType 1 to 13, laid out.
inline ResumeDocument* OpenEverySectionResume()
{
    ResumeDocument* doc = OpenNewResume(RESUME_FUNCTIONAL);  // 1, 2, 5, 10, 11, 4, 3
    if (!doc)
        return 0;
    const i16 more[] = {SECTION_CAPABILITIES, SECTION_ACCOMPLISHMENTS, SECTION_FREEFORM, SECTION_REFERENCES,
                        SECTION_FREEFORM_2, SECTION_FREEFORM_3};
    for (i16 type : more)
        AddSection(type, 0, 0, doc);
    NormalizeSectionOrder(doc);
    doc->header->scrollX = 0;
    doc->header->scrollY = 0;
    RenderResume(doc, 0);
    return doc;
}

// Closes a section dialog left open, then every document.
inline void CloseDialogAndDocuments()
{
    if (SectionDialogOpen && SectionDialogWindow && IsWindow(SectionDialogWindow))
        SendMessageA(SectionDialogWindow, WM_COMMAND, IDC_SEC_CANCEL, 0);
    CloseEveryDocument();
}
