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
