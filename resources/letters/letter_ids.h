// Resource and command ids of the letter program, shared by letters.rc and the code.
#pragma once

// ---- Menus, accelerators and commands (letter_menus.rc) ----
#define CMD_NEW 101
#define CMD_OPEN 102
#define CMD_CLOSE 103
#define CMD_SAVE 104
#define CMD_SAVE_AS 105
#define CMD_PRINT 106
#define CMD_PRINTER_SETUP 107
#define CMD_EXPORT 108
#define CMD_EXIT 109
#define CMD_IMPORT_CONTACT 110
#define CMD_SEND 111

#define CMD_UNDO 201
#define CMD_CUT 202
#define CMD_COPY 203
#define CMD_PASTE 204
#define CMD_FIND 205
#define CMD_REPLACE 206

#define CMD_ZOOM_FULL 301
#define CMD_ZOOM_75 302
#define CMD_ZOOM_50 303
#define CMD_ZOOM_25 304

#define CMD_ADD_SECTION 401
#define CMD_FONTS 402
#define CMD_LETTERHEAD_STYLE 403
#define CMD_FONTS_TOO 404
#define CMD_PAGE_SETUP 406

#define CMD_SPELLING 501
#define CMD_GLOSSARY 502
#define CMD_TOOLBAR 503

#define CMD_GO_CONTACTS 601
#define CMD_GO_RESUME 602
#define CMD_GO_WORDPAD 604

#define CMD_HELP_CONTENTS 901
#define CMD_EXPERT_CONTENTS 902
#define CMD_HELP_CONTEXT 909
#define CMD_ABOUT 915

#define CMD_CASCADE 7001
#define CMD_TILE 7002
#define CMD_ARRANGE_ICONS 7003
#define CMD_CLOSE_ALL 7004
#define FIRST_MDI_CHILD_ID 7100

// ---- Pictures: icons, cursor and toolbar buttons (letter_pictures.rc) ----
#define IDI_LETTER_FRAME 2          // the frame's icon; "letter" is the views' icon
#define IDC_LETTER_PASTE_CURSOR 14967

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

// ---- Glossary, About and the contact import (letter_extras.rc) ----
#define IDC_LETTER_GLOSSARY_LIST 201
#define IDC_LETTER_GLOSSARY_USE 12000
#define IDC_LETTER_GLOSSARY_CANCEL 110
#define IDC_IMPORT_NUMBER 12000
#define IDC_IMPORT_NAME 8200
#define IDC_IMPORT_POSITION 8101
#define IDC_IMPORT_COMPANY 8201
#define IDC_IMPORT_STREET 8202
#define IDC_IMPORT_CITY 8203
#define IDC_IMPORT_PREVIOUS 11002
#define IDC_IMPORT_NEXT 11001
#define IDC_IMPORT_OK 100
#define IDC_IMPORT_CANCEL 110
#define IDC_IMPORT_EXPERT 102

// Find and Replace
#define IDC_LFIND_NEXT 100
#define IDC_LFIND_DONE 110
#define IDC_LFIND_WHAT 1000
#define IDC_LFIND_IGNORE_CASE 1001
#define IDC_LREPLACE_ONE 1002
#define IDC_LREPLACE_ALL 1003
#define IDC_LREPLACE_WITH 1004
