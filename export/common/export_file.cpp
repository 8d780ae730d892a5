// The export file's bytes go through one buffer: a few large writes, and the
// first failed or short one remembered so the export can report it.
#include "export_writer.h"
#include <string.h>

static UINT WriteExportBlock(HFILE file, const void* block, UINT size)
{
    return _lwrite(file, (LPCCH)block, size);
}

ExportBlockWriter g_ExportBlockWriter = WriteExportBlock;

static HFILE File = HFILE_ERROR;
static char Buffer[16384];
static u32 Used;
static int Whole;

void BeginExportOutput(HFILE file)
{
    File = file;
    Used = 0;
    Whole = 1;
}

static void FlushBuffer()
{
    if (Used && Whole && g_ExportBlockWriter(File, Buffer, Used) != Used)
        Whole = 0;
    Used = 0;
}

void ExportWrite(const char* data, u32 length)
{
    while (length) {
        if (Used == sizeof Buffer)
            FlushBuffer();
        u32 room = (u32)sizeof Buffer - Used;
        u32 n = length < room ? length : room;
        memcpy(Buffer + Used, data, n);
        Used += n;
        data += n;
        length -= n;
    }
}

void ExportWriteText(const char* text)
{
    ExportWrite(text, (u32)strlen(text));
}

int EndExportOutput()
{
    FlushBuffer();
    File = HFILE_ERROR;
    return Whole;
}
