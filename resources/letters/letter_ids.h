// Resource and command ids of the letter program, shared by letters.rc and the code.
#pragma once

// ---- Menus, accelerators and commands (letter_menus.rc) ----

// ---- Pictures: icons, cursor and toolbar buttons (letter_pictures.rc) ----

// ---- Dialog templates and their controls (letter_dialogs.rc) ----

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
