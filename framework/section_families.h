// Section types in a document's slots, and the families of types (the
// numbered functions or freeform sections) that Add Section and Paste fill
// one member after another. Every section record begins with its type word.
#pragma once
#include "document_table.h"

// 1 when a section slot of `doc` holds `type`.
int DocumentHoldsType(const DocumentSlot* doc, i16 type);
// 1 when `doc` holds every member of a family (up to `count` members, a 0
// ending it early); otherwise 0 with the first member it lacks in *missing.
// When it holds them all, *missing is the last member.
i16 FamilyComplete(const DocumentSlot* doc, const i16* members, int count, i16* missing);
