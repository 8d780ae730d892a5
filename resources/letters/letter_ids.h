// Resource and command ids of the letter program, shared by letters.rc and the code.
#pragma once

// ---- Menus, accelerators and commands (letter_menus.rc) ----

// ---- Pictures: icons, cursor and toolbar buttons (letter_pictures.rc) ----

// ---- Dialog templates and their controls (letter_dialogs.rc) ----

// ---- Section dialogs and their controls (letter_section_dialogs.rc) ----
#define IDC_LSEC_OK 100
#define IDC_LSEC_EXPERT 102
#define IDC_LSEC_CANCEL 110
#define IDC_LSEC_NAME 1000
#define IDC_LSEC_STREET 1001
#define IDC_LSEC_CITY 1002
#define IDC_LSEC_PHONE_1 1003
#define IDC_LSEC_PHONE_2 1004
#define IDC_LSEC_PARAGRAPH 1302
#define IDC_LSEC_LIST 5003
#define IDC_LSEC_CLOSING_LIST 5004
#define IDC_LSEC_PHRASE_LIST 5006
#define IDC_LSEC_IMPORT 5008
#define IDC_LSEC_COMPANY 8001
#define IDC_LSEC_POSITION 8101
#define IDC_LSEC_SALUTATION 8105
#define IDC_LSEC_USE 12000
