// Resource and command ids of the contact program, shared by contacts.rc and the code.
#pragma once

// File.
#define CMD_NEW 101
#define CMD_OPEN 102
#define CMD_CLOSE 103
#define CMD_SAVE 104
#define CMD_SAVE_AS 105
#define CMD_PRINT 106
#define CMD_PRINTER_SETUP 107
#define CMD_EXIT 109
// Edit.
#define CMD_UNDO 201
#define CMD_CUT 202
#define CMD_COPY 203
#define CMD_PASTE 204
#define CMD_FIND 205
// Contacts.
#define CMD_CONTACT_NEW 401
#define CMD_CONTACT_DELETE 402
#define CMD_CONTACT_DUPLICATE 403
#define CMD_CONTACT_NEXT 404
#define CMD_CONTACT_PREVIOUS 405
// Go.
#define CMD_GO_RESUME 601
#define CMD_GO_LETTERS 602
#define CMD_GO_WORDPAD 604
// Help.
#define CMD_HELP_CONTENTS 901
#define CMD_EXPERT_CONTENTS 902
#define CMD_ABOUT 907
#define CMD_HELP_CONTEXT 909

// The form's fields and buttons.
#define IDC_COMPANY 8001
#define IDC_CONTACT_NAME 8000
#define IDC_POSITION 8101
#define IDC_STREET 1001
#define IDC_CITY_STATE_ZIP 1002
#define IDC_PHONE 1003
#define IDC_FAX 1004
#define IDC_CONTACT_SOURCE 8003
#define IDC_LOG 8005
#define IDC_FORM_NEXT 11001
#define IDC_FORM_PREVIOUS 11002
#define IDC_FORM_NEW 11000
#define IDC_FORM_DELETE 205
#define IDC_FORM_DUPLICATE 11005
#define IDC_FORM_EXPERT 102

// The start choice.
#define IDC_NEW_DATABASE 11000
#define IDC_OPEN_EXISTING 1004
#define IDC_CHOICE_OK 100
#define IDC_CHOICE_CANCEL 110

// Find.
#define IDC_FIND_TEXT 1000
#define IDC_IGNORE_CASE 1001
#define IDC_FIND_NEXT 100
#define IDC_FIND_DONE 110
