// Small file routines the suite's programs share.
#pragma once
#include "framework.h"

// Opens `name` for reading (CreateFileA, so any path the system takes);
// HFILE_ERROR when it cannot be opened. The handle goes with _lread, _llseek
// and _lclose.
HFILE OpenFileForReading(const char* name);
// Opens `name` for reading; the handle goes to *handleOut (a 16-bit field).
i16 OpenForRead(const char* name, i16* handleOut);
// 1 when `name` can be opened for reading (it is closed again).
i16 FileExists(const char* name);

// The file part of a path: what follows its last backslash, slash or colon.
const char* PathFilePart(const char* path);
// The folder part of `path` (with its trailing separator), or "." for a bare name.
void FolderOfPath(const char* path, char* out, u32 capacity);
// Puts a finished temporary file in the place of `path`; 0 leaves `path` as it was.
int ReplaceWithTemporary(const char* temporary, const char* path);
// A new temporary file in `folder`, open for writing, its name in `temporary`
// (MAX_PATH characters); HFILE_ERROR when none can be made. Its name is no
// longer than the system allows: a short one in a folder near the limit.
HFILE CreateTemporaryFile(const char* folder, const char* prefix, char* temporary);
// Closes a temporary file written by the caller and, when everything was
// written, puts it in the place of `path`; otherwise, or when that fails, the
// temporary file is removed and `path` stays as it was.
int FinishTemporaryFile(HFILE file, int written, const char* temporary, const char* path);
// Makes the file name of `path` (a buffer of `capacity` bytes) end in "." and
// `extension`: from the last dot of the file name on (a dot that begins the
// name does not count), or appended when it has none. 0 leaves `path` as it
// was: an empty path, or one the extension would push past `capacity`.
int ForcePathExtension(char* path, u32 capacity, const char* extension);
