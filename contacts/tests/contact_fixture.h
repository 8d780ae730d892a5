// Helpers of the contact tests: invented contacts, documents of known
// records, and the program's main window and form in this process.
#pragma once
#include "contact_program.h"
#include "dialog_driver.h"
#include <string>

struct TestContact {
    const char* company;
    const char* contactName;
    const char* position;
    const char* street;
    const char* cityStateZip;
    const char* phone;
    const char* fax;
    const char* contactSource;
    const char* log;
};

// Invented people, firms and places.
inline const TestContact TestContacts[] = {
    {"Orrinvale Bakeries", "Talia Brennick", "Plant Manager", "14 Quarry Lane\r\nSuite 2",
     "Mossbridge, OR 97391", "(541) 555-0140", "(541) 555-0141", "Trade fair",
     "Met at the spring fair.\r\nSent resume on Monday."},
    {"Kestrel Dyeworks", "Ambrose Ferrant", "Head of Finishing", "2 Weir Road", "Lowdon Falls, VT 05977",
     "(802) 555-0112", "", "Newspaper advertisement", "Called twice; asked to write in June."},
    {"Pellamy & Drake Surveyors", "Ines Valcourt", "Office Administrator", "88 Hob Street",
     "Carrow Point, ME 04983", "(207) 555-0169", "(207) 555-0170", "Former colleague",
     "Interview set for the ninth at ten o'clock."},
};

inline const char* TestContactField(const TestContact& c, int f)
{
    const char* fields[CONTACT_VISIBLE_FIELDS] = {c.company,      c.contactName, c.position,
                                                  c.street,       c.cityStateZip, c.phone,
                                                  c.fax,          c.contactSource, c.log};
    return fields[f];
}

inline void FillContact(JobContactRecord* record, const TestContact& c)
{
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        CopyText(ContactFieldText(record, f), TestContactField(c, f), ContactFields[f].stored);
}

// A record whose fields name its number and field: "R7 F0" and so on.
inline void FillNumbered(JobContactRecord* record, int n)
{
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        snprintf(ContactFieldText(record, f), 40, "R%d F%d", n, f);
}

// The open document of `count` numbered records.
inline void MakeNumberedDocument(ContactDocument* doc, int count)
{
    FreeContactFile(doc);
    CopyText(doc->path, "untitled.brd", sizeof doc->path);
    CopyText(doc->title, "untitled.brd", sizeof doc->title);
    ASSERT_EQ(1, NewContactFile(doc, NULL));
    FillNumbered(doc->record[0], 1);
    for (int n = 2; n <= count; n++) {
        ASSERT_EQ(1, InsertContactRecord(doc, (i16)(n - 1)));
        FillNumbered(doc->record[n - 1], n);
    }
    doc->modified = 0;
}

// The numbers the records 1 to count show, as "1 2 3".
inline std::string RecordNumbers(ContactDocument* doc)
{
    std::string numbers;
    for (int s = 0; s < doc->header->count; s++) {
        int n = 0;
        sscanf(ContactFieldText(doc->record[s], 0), "R%d", &n);
        numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
    }
    return numbers;
}

inline std::string ContactFileBytes(const JobContactHeader& header, const std::vector<std::string>& records)
{
    std::string bytes((const char*)&header, sizeof header);
    for (const std::string& r : records)
        bytes += r;
    return bytes;
}

// ---- the program in this process ----

// The main window of class JobcontactClass with its menu, no document.
inline void EnsureContactProgram()
{
    if (g_FrameWindow && IsWindow(g_FrameWindow))
        return;
    HINSTANCE instance = GetModuleHandleA(NULL);
    g_Instance = instance;
    SetProgramFolder(instance);
    RegisterContactWindowClass(instance);
    g_FrameWindow = CreateWindowExA(0, "JobcontactClass", CONTACT_PROGRAM_TITLE,
                                    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 100, 100, 447, 372,
                                    NULL, NULL, instance, NULL);
    InitContactResources();
    ShowWindow(g_FrameWindow, SW_SHOW);
}

inline void PumpContactMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (g_FormWindow && IsDialogMessageA(g_FormWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Drops whatever document and form a test left.
inline void CloseContactTestDocument()
{
    DestroyContactForm();
    FreeContactFile(&g_ContactDocument);
    g_ContactDocument.modified = 0;
    SetWindowTextA(g_FrameWindow, CONTACT_PROGRAM_TITLE);
}

// A document of `count` numbered records open in the form at record 1.
inline void OpenNumberedInForm(int count)
{
    EnsureContactProgram();
    CloseContactTestDocument();
    MakeNumberedDocument(&g_ContactDocument, count);
    g_ContactDocument.owner = g_FrameWindow;
    CreateContactForm(&g_ContactDocument);
}

inline std::string WindowCaption(HWND window)
{
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

inline std::string FormText(int control)
{
    char text[1100] = "";
    GetDlgItemTextA(g_FormWindow, control, text, sizeof text);
    return text;
}

inline bool MenuItemEnabled(int id)
{
    return !(GetMenuState(g_ContactMenu, id, MF_BYCOMMAND) & MF_GRAYED);
}
