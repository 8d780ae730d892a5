// The resume file (.brr), its dialogs and the shared file helpers.
#pragma once
#include "resume_records.h"
#include "file_helpers.h"
#include "file_dialogs.h"  // ConfirmForcedName

// The largest resume file: the stored header and 150 section records.
#define RESUME_FILE_MAX_SIZE (HEADER_STORED_SIZE + SECTION_SLOTS * SECTION_RECORD_SIZE)
// The largest file the reader takes: the whole header block and 150 records.
#define RESUME_FILE_READ_LIMIT (HEADER_BLOCK_SIZE + SECTION_SLOTS * SECTION_RECORD_SIZE)

// Folder of the file last chosen in a file dialog, with its trailing backslash.
extern char g_RememberedFolder[512];
// Sets the remembered folder to the folder of `path`.
void RememberFolderOf(const char* path);

// How the writer puts a block into the file; tests replace it to make a
// write come up short, as on a full disk.
typedef UINT (*ResumeBlockWriter)(HFILE file, const void* block, UINT size);
extern ResumeBlockWriter g_ResumeBlockWriter;
UINT WriteResumeBlock(HFILE file, const void* block, UINT size);

i16 SaveResumeFile(ResumeDocument* doc);
void ForceResumeExtension(ResumeDocument* doc);
// The same on a path of `capacity` characters.
void ForceResumeExtensionOf(char* path, u32 capacity);
int LoadResumeFile(ResumeDocument* doc, int asUntitled);
i16 CheckResumeFileKind(ResumeDocument* doc);
i16 ChooseResumeToOpen(char* pathOut);
i16 ChooseSampleToOpen(char* pathOut);
i16 ChooseSaveAsName(ResumeDocument* doc);

// The first folder of Open Samples: "C:\Samples" on the CD's drive, or on the
// program folder's drive when no CD was found.
void GetSamplesFolder(char* out, u32 capacity);
// Checks that the section types of `count` records read from a file stay
// within what the program can hold; 1 when they do.
i16 CheckStoredSectionTypes(ResumeSection* const* sections, int count);
// The whole records a file of `size` bytes holds (at most 150; a short tail is
// not read), or -1 for a size the reader refuses.
int StoredRecordCount(long size);
