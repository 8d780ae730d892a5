// Phrase lists kept as text resources of type 20000: lines ended by CR LF,
// the list ending at the first line that begins with "@".
#pragma once
#include "framework.h"

#define GLOSSARY_RESOURCE_TYPE 20000
#define GLOSSARY_LINE_SIZE 200  // an item holds at most 199 characters

// One list resource, found and locked in a module.
struct GlossaryText {
    const char* text;
    u32 length;  // bytes of the resource
};

// Finds and locks the type-20000 resource `name` of `module`; 1 on success,
// 0 (and `out` cleared) when it is missing or cannot be loaded.
int LoadGlossaryText(HMODULE module, const char* name, GlossaryText* out);

// Reads the item at *position of `text` (`length` bytes) into `line` (at most
// 199 characters and a NUL) and moves *position past its LF. Returns 0 at the
// end of the list: the resource's end, or a line beginning with "@" after the
// first. The first line is always an item.
int NextGlossaryItem(const char* text, u32 length, u32* position, char line[GLOSSARY_LINE_SIZE]);

// Adds the items of a list to `listBox` in order and selects item 0; returns
// the number of items added.
int FillGlossaryList(HWND listBox, const char* text, u32 length);
