// Resource and command ids of the letter program, shared by letters.rc and the code.
#pragma once

// ---- Menus, accelerators and commands (letter_menus.rc) ----

// ---- Pictures: icons, cursor and toolbar buttons (letter_pictures.rc) ----

// ---- Dialog templates and their controls (letter_dialogs.rc) ----
