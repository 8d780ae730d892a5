#include "file_helpers.h"
#include <string.h>

i16 OpenForRead(const char* name, i16* handleOut)
{
    OFSTRUCT info;
    HFILE file = OpenFile(name, &info, OF_READ);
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
    if (!GetTempFileNameA(folder, "old", 0, backup))
        return 0;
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
    if (strlen(folder) + 14 >= MAX_PATH || !GetTempFileNameA(folder, prefix, 0, temporary))
        return HFILE_ERROR;
    OFSTRUCT info;
    HFILE file = OpenFile(temporary, &info, OF_CREATE | OF_WRITE);
    if (file == HFILE_ERROR)
        DeleteFileA(temporary);
    return file;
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
