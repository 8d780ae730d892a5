#include "file_helpers.h"
#include <stdio.h>
#include <string.h>

static HFILE AsFileHandle(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? HFILE_ERROR : (HFILE)(INT_PTR)handle;
}

HFILE OpenFileForReading(const char* name)
{
    return AsFileHandle(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, NULL));
}

i16 OpenForRead(const char* name, i16* handleOut)
{
    HFILE file = OpenFileForReading(name);
    if (file == HFILE_ERROR)
        return 0;
    // The handle is kept in a 16-bit field; one that does not fit is not used.
    if ((HFILE)(i16)file != file) {
        _lclose(file);
        return 0;
    }
    *handleOut = (i16)file;
    return 1;
}

i16 FileExists(const char* name)
{
    i16 handle;
    if (!OpenForRead(name, &handle))
        return 0;
    _lclose((HFILE)handle);
    return 1;
}

const char* PathFilePart(const char* path)
{
    const char* part = path;
    for (const char* c = path; *c; c++)
        if (*c == '\\' || *c == '/' || *c == ':')
            part = c + 1;
    return part;
}

// The folder part of `path` (with its trailing separator), or "." for a bare name.
void FolderOfPath(const char* path, char* out, u32 capacity)
{
    const char* part = PathFilePart(path);
    u32 length = (u32)(part - path);
    if (length == 0) {
        CopyText(out, ".", capacity);
        return;
    }
    if (length >= capacity)
        length = capacity - 1;
    memcpy(out, path, length);
    out[length] = 0;
}

// Makes a new file of a free name in `folder` (prefix, four hex digits,
// ".tmp"; or "~" and four hex digits where that would not fit), open for
// writing, its name in `name` (MAX_PATH characters).
static HFILE CreateUniqueFile(const char* folder, const char* prefix, char* name)
{
    size_t length = strlen(folder);
    if (length == 0 || length + 7 >= MAX_PATH)
        return HFILE_ERROR;
    const char* separator = strchr("\\/:", folder[length - 1]) ? "" : "\\";
    int shortName = length + strlen(separator) + strlen(prefix) + 8 >= MAX_PATH;
    u32 start = GetTickCount() + GetCurrentProcessId();
    for (u32 n = 0; n < 0x10000; n++) {
        u32 number = (start + n) & 0xFFFF;
        if (shortName)
            snprintf(name, MAX_PATH, "%s%s~%04X", folder, separator, number);
        else
            snprintf(name, MAX_PATH, "%s%s%s%04X.tmp", folder, separator, prefix, number);
        HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE)
            return (HFILE)(INT_PTR)file;
        DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return HFILE_ERROR;
    }
    return HFILE_ERROR;
}

// Puts the finished temporary file in the place of `path`. Where the system
// cannot replace a file in one step, the old file is moved aside first and
// put back when the new one cannot take its place.
int ReplaceWithTemporary(const char* temporary, const char* path)
{
    if (MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING))
        return 1;
    if (GetLastError() != ERROR_CALL_NOT_IMPLEMENTED)
        return 0;
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return MoveFileA(temporary, path) ? 1 : 0;
    char folder[512], backup[MAX_PATH];
    FolderOfPath(path, folder, sizeof folder);
    HFILE aside = CreateUniqueFile(folder, "old", backup);
    if (aside == HFILE_ERROR)
        return 0;
    _lclose(aside);
    DeleteFileA(backup);
    if (!MoveFileA(path, backup))
        return 0;
    if (!MoveFileA(temporary, path)) {
        MoveFileA(backup, path);
        return 0;
    }
    DeleteFileA(backup);
    return 1;
}

HFILE CreateTemporaryFile(const char* folder, const char* prefix, char* temporary)
{
    return CreateUniqueFile(folder, prefix, temporary);
}

int FinishTemporaryFile(HFILE file, int written, const char* temporary, const char* path)
{
    if (_lclose(file) == HFILE_ERROR)
        written = 0;
    if (!written || !ReplaceWithTemporary(temporary, path)) {
        DeleteFileA(temporary);
        return 0;
    }
    return 1;
}

int ForcePathExtension(char* path, u32 capacity, const char* extension)
{
    if (capacity == 0)
        return 0;
    path[capacity - 1] = 0;
    u32 length = (u32)strlen(path);
    if (length == 0)
        return 0;
    char* part = (char*)PathFilePart(path);
    u32 stem = length;
    for (char* c = path + length - 1; c > part; c--)
        if (*c == '.') {
            stem = (u32)(c - path);
            break;
        }
    u32 total = stem + 1 + (u32)strlen(extension);
    if (total >= capacity)
        return 0;
    path[stem] = '.';
    strcpy(path + stem + 1, extension);
    return 1;
}
