// Resource and command ids of the letter program, shared by letters.rc and the code.
#pragma once

// ---- Menus, accelerators and commands (letter_menus.rc) ----

// ---- Pictures: icons, cursor and toolbar buttons (letter_pictures.rc) ----

// ---- Dialog templates and their controls (letter_dialogs.rc) ----
// Buttons most dialogs have.
#define IDC_DLG_OK 100
#define IDC_DLG_EXPERT 102
#define IDC_DLG_CANCEL 110
#define IDC_DLG_REVERT 111

// New_Letter: the kinds of letter and Open Existing, one radio group.
#define IDC_KIND_APPLICATION 5100
#define IDC_KIND_FOLLOW_UP 5101
#define IDC_KIND_ACCEPT_OFFER 5102
#define IDC_KIND_DECLINE_OFFER 5103
#define IDC_KIND_REJECTION_RESPONSE 5104
#define IDC_KIND_OPEN_EXISTING 1004

// QAdd_Section: one button per section type or family.
#define IDC_ADD_DATE 111
#define IDC_ADD_CONTACT 112
#define IDC_ADD_OPENING 113
#define IDC_ADD_SINCERELY 114
#define IDC_ADD_CLOSING 115
#define IDC_ADD_BODY 116
#define IDC_ADD_FREEFORM 117

// chooseFONTS.
#define IDC_FONT_ELEMENT 108
#define IDC_FONT_FACE 109
#define IDC_FONT_SIZE 107
#define IDC_FONT_BOLD 503
#define IDC_FONT_UNDERLINE 501
#define IDC_FONT_ITALIC 504

// PageSetup.
#define IDC_MARGIN_TOP 201
#define IDC_MARGIN_BOTTOM 202
#define IDC_MARGIN_LEFT 203
#define IDC_MARGIN_RIGHT 204
#define IDC_USE_DEFAULTS 111
