#include "file_helpers.h"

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
