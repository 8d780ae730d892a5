// Small file routines the suite's programs share.
#pragma once
#include "framework.h"

// Opens `name` for reading with OpenFile; the handle goes to *handleOut.
i16 OpenForRead(const char* name, i16* handleOut);
// 1 when `name` can be opened for reading (it is closed again).
i16 FileExists(const char* name);
