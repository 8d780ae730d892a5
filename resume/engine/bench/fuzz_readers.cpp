// Mutation fuzzing of the suite's file readers, in one process: the resume
// reader (laying out and drawing every page of what opens), the spelling
// engine's spell.tab and ram.dic, and the custom dictionary. Prints the
// inputs tried, refused and opened, the crashes, and the memory blocks and
// windows left behind. Run by tools/fuzz-readers; not a test.
// Usage: fuzz_readers DIST_FOLDER WORK_FOLDER [INPUTS] [SEED] [FIRST]
// An input that crashes is kept in WORK_FOLDER as crash-<n>.<ext>.
#include "resume_document.h"
#include "resume_file.h"
#include "section_list.h"
#include "layout.h"
#include "page_view.h"
#include "screen_metrics.h"
#include "spelling.h"
#include "document_table.h"
#include "test_frame.h"
#include "test_support.h"
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

// Feeds damaged files to four readers in turn and tallies what happens. For each input main picks
// a seed file, applies one to three mutations of its kind, writes the result into the work folder
// and calls RunResume, RunEngine or RunCustom on it. While a reader runs, CatchFault can jump back
// to the setjmp in main, which counts the crash, keeps the file and cleans up so the run goes on.
// All random choices come from the single generator state s_Random, and the results collect in
// s_Figures.
typedef std::string Bytes;

// ---- random numbers (xorshift, so a seed gives the same inputs anywhere) ----

static u32 s_Random = 2463534242u;
// A state of zero would stay zero through the shifts and xors, so s_Random has to be non-zero for
// the sequence to move.
static u32 Next()
{
    s_Random ^= s_Random << 13;
    s_Random ^= s_Random >> 17;
    s_Random ^= s_Random << 5;
    return s_Random;
}
// Gives 0 to n - 1. For n = 0 it returns 0 without drawing a number, which also avoids a division
// by zero.
static u32 Below(u32 n) { return n ? Next() % n : 0; }

// ---- files ----

static int WriteBytes(const std::string& path, const Bytes& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    // An empty input skips fwrite and still counts as written, since 0 equals the size.
    size_t put = bytes.empty() ? 0 : fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    return put == bytes.size();
}

// Stores the low byte first. A word that would pass the end is dropped, so callers may use fixed
// offsets on bytes that an earlier mutation cut short.
static void SetWord(Bytes& bytes, size_t offset, i16 value)
{
    if (offset + 2 > bytes.size())
        return;
    bytes[offset] = (char)(value & 0xFF);
    bytes[offset + 1] = (char)((value >> 8) & 0xFF);
}

// The two halves are checked separately, so at the end of the bytes the low half can be written
// without the high one.
static void SetLong(Bytes& bytes, size_t offset, i32 value)
{
    SetWord(bytes, offset, (i16)(value & 0xFFFF));
    SetWord(bytes, offset + 2, (i16)((value >> 16) & 0xFFFF));
}

// ---- mutations every kind of file gets ----

static void FlipBytes(Bytes& bytes)
{
    if (bytes.empty())
        return;
    // One time in four there are 1 to 200 changes, otherwise 1 to 8.
    int flips = 1 + (int)Below(Below(4) == 0 ? 200 : 8);
    // The mask is 1 to 255 and never 0, so each step really alters its byte, though two steps may
    // hit the same one.
    for (int i = 0; i < flips; i++)
        bytes[Below((u32)bytes.size())] ^= (char)(1 + Below(255));
}

static void Cut(Bytes& bytes, const std::vector<size_t>& boundaries)
{
    // Half the cuts fall on a structural boundary and the rest at any length from 0 to the full
    // size.
    size_t length = Below(2) && !boundaries.empty() ? boundaries[Below((u32)boundaries.size())]
                                                    : Below((u32)bytes.size() + 1);
    // A boundary of 0 less 1 wraps to a huge length, which the size test below treats as no cut.
    if (Below(3) == 0)
        length += Below(3) - 1;  // one before or after
    if (length < bytes.size())
        bytes.resize(length);
}

static void Grow(Bytes& bytes, size_t upTo)
{
    // Half the time this adds 1 to 4000 bytes. Otherwise it grows to upTo plus 0 to 2, landing on
    // the limit or just past it, or adds one byte if the limit is already reached.
    size_t add = Below(2) ? 1 + Below(4000) : (upTo > bytes.size() ? upTo - bytes.size() + Below(3) : 1);
    // The filling is chosen once for the whole addition: zeros, random bytes or lower-case
    // letters.
    int fill = (int)Below(3);
    for (size_t i = 0; i < add; i++)
        bytes.push_back(fill == 0 ? 0 : fill == 1 ? (char)Next() : (char)('a' + Below(26)));
}

// Text without NULs over [offset, offset + width).
static void FillWithoutNul(Bytes& bytes, size_t offset, size_t width)
{
    // The characters are printable ASCII: a third from space to '~', the rest capitals. The range
    // is clipped at the end of the bytes.
    for (size_t i = offset; i < offset + width && i < bytes.size(); i++)
        bytes[i] = (char)(Below(3) == 0 ? ' ' + Below(95) : 'A' + Below(26));
}

// Mostly neighbours around a bound, such as 14 and 15 or 600 and 601, with the extremes of i16.
static const i16 WordLimits[] = {0, 1, -1, 2, 14, 15, 127, 128, 142, 143, 150, 151, 255, 256, 599, 600, 601,
                                 1000, 32767, -32768, 32766, -32767};

static i16 AWordLimit()
{
    return WordLimits[Below(sizeof WordLimits / sizeof WordLimits[0])];
}

// ---- resumes ----

static const size_t HeaderTextOffsets[] = {48, 48 + 74, 48 + 2 * 74, 48 + 3 * 74, 48 + 4 * 74, 48 + 5 * 74,
                                           48 + 6 * 74};
// Offsets inside a record, each being the one before plus its width: 12 + 1000 = 1012, 1012 + 100
// = 1112. The widths array shares the index, so the two must change together.
static const size_t SectionFieldOffsets[9] = {12, 1012, 1112, 1212, 1312, 1412, 1462, 1512, 1562};
static const size_t SectionFieldWidths[9] = {1000, 100, 100, 100, 100, 50, 50, 50, 50};

// Counts whole records and ignores a partial one at the end. The size test comes first because the
// unsigned subtraction would wrap on a file shorter than the header.
static size_t RecordsIn(const Bytes& bytes)
{
    return bytes.size() < HEADER_STORED_SIZE ? 0 : (bytes.size() - HEADER_STORED_SIZE) / SECTION_RECORD_SIZE;
}

// Also the length of a file with exactly that many records, which is how the callers cut and size
// files.
static size_t RecordOffset(size_t record) { return HEADER_STORED_SIZE + record * SECTION_RECORD_SIZE; }

static void MutateResume(Bytes& bytes)
{
    // Counted before anything changes, so the record offsets below refer to records present at the
    // start of this mutation.
    size_t records = RecordsIn(bytes);
    switch (Below(7)) {
    case 0:
        FlipBytes(bytes);
        break;
    case 1: {
        std::vector<size_t> boundaries = {0, 1, 2, HEADER_STORED_SIZE};
        for (size_t r = 1; r <= records; r++)
            boundaries.push_back(RecordOffset(r));
        Cut(bytes, boundaries);
        break;
    }
    case 2:
        Grow(bytes, RESUME_FILE_READ_LIMIT);
        break;
    case 3: {  // texts filled to their last byte
        int fields = 1 + (int)Below(12);
        for (int f = 0; f < fields; f++) {
            // Without records only header texts can be filled; with them, one field in four still
            // goes to the header.
            if (records == 0 || Below(4) == 0) {
                if (Below(2))
                    FillWithoutNul(bytes, HeaderTextOffsets[Below(7)], 64);
                else
                    FillWithoutNul(bytes, 628 + 50 * Below(SECTION_TYPES), 50);
            } else {
                size_t r = Below((u32)records), k = Below(9);
                FillWithoutNul(bytes, RecordOffset(r) + SectionFieldOffsets[k], SectionFieldWidths[k]);
            }
        }
        break;
    }
    case 4: {  // header words at their limits
        static const size_t words[] = {0,  2,  6,  8,  10, 12, 14, 20, 22, 24, 26, 28, 32, 34, 36, 38,
                                       40, 42, 44, 46, 48 + 64, 48 + 68, 48 + 74 + 64, 566, 598, 600};
        int n = 1 + (int)Below(6);
        for (int i = 0; i < n; i++) {
            size_t offset = words[Below(sizeof words / sizeof words[0])];
            // The step moves 48 + 64 over blocks 0 to 5 and 48 + 74 + 64 over blocks 1 to 6, so
            // together they reach the word behind the text of all seven header blocks.
            if (offset == 48 + 64 || offset == 48 + 74 + 64)
                offset += 74 * Below(6);
            // The first word is set to 1 at least half the time it is picked. BadResumeFiles lists
            // 0 and 2 there as refused, and such a refusal would hide the effect of the other
            // changed words.
            SetWord(bytes, offset, offset == 0 && Below(2) ? 1 : AWordLimit());
        }
        break;
    }
    case 5: {  // section types and marks at their limits
        int n = 1 + (int)Below(8);
        for (int i = 0; i < n && records; i++) {
            size_t r = Below((u32)records);
            // Three times in four the word at the start of the record changes, otherwise the one
            // at 8. Half the values are limits, a quarter 1 to 14 and a quarter 129 to 142.
            SetWord(bytes, RecordOffset(r) + (Below(4) == 0 ? 8 : 0),
                    Below(2) ? AWordLimit() : (i16)(Below(2) ? 1 + Below(14) : 129 + Below(14)));
        }
        break;
    }
    default: {  // sizes at their limits: 150 records, more, the read limit and one past it
        size_t target[] = {HEADER_STORED_SIZE, HEADER_STORED_SIZE - 1, (size_t)RESUME_FILE_MAX_SIZE,
                           (size_t)RESUME_FILE_READ_LIMIT, (size_t)RESUME_FILE_READ_LIMIT + 1,
                           RecordOffset(151)};
        size_t want = target[Below(6)];
        // Grows by copies of random records from the original range. Without a record there is
        // nothing to copy and the loop could not end, so plain padding takes over; the final
        // resize trims any excess.
        while (bytes.size() < want && records)
            bytes.append(bytes, RecordOffset(Below((u32)records)), SECTION_RECORD_SIZE);
        if (bytes.size() < want)
            bytes.append(want - bytes.size(), Below(2) ? '\0' : 'x');
        bytes.resize(want);
        break;
    }
    }
}

// The refused files of the resume reader's tests, made from one sample.
static std::vector<Bytes> BadResumeFiles(const Bytes& sample)
{
    std::vector<Bytes> files;
    // Keeps the header and at most three whole records. Record 1 is copied further down, so the
    // sample needs at least two.
    Bytes good = sample.substr(0, RecordOffset(3 < RecordsIn(sample) ? 3 : RecordsIn(sample)));
    files.push_back("");
    files.push_back(Bytes(1, '\1'));
    files.push_back(good.substr(0, HEADER_STORED_SIZE - 1));
    Bytes letter = good;
    SetWord(letter, 0, 2);
    files.push_back(letter);
    Bytes zero = good;
    SetWord(zero, 0, 0);
    files.push_back(zero);
    Bytes many = good;
    while (RecordsIn(many) < 151)
        many.append(good, RecordOffset(1), SECTION_RECORD_SIZE);
    files.push_back(many);
    Bytes limit = many.substr(0, RecordOffset(150)) + Bytes(2400, '\0');
    files.push_back(limit);
    files.push_back(limit + Bytes(1, '\0'));
    // Ends partway through the third record, leaving two whole ones and a fragment.
    files.push_back(good.substr(0, RecordOffset(2) + 700));
    // 15 and 143 lie just past the ranges 1 to 14 and 129 to 142 that MutateResume draws from; 127
    // and -1 lie outside both.
    for (i16 type : {15, 127, 143, -1}) {
        Bytes bad = good;
        SetWord(bad, RecordOffset(1), type);
        files.push_back(bad);
    }
    Bytes sixteen = good.substr(0, HEADER_STORED_SIZE);
    for (int t = 1; t <= 16; t++) {
        sixteen.append(good, RecordOffset(0), SECTION_RECORD_SIZE);
        // Records 1 to 14 get their own number as type; 15 and 16 become 129 and 130.
        SetWord(sixteen, RecordOffset(t - 1), (i16)(t <= 14 ? t : 129 + (t - 15)));
    }
    files.push_back(sixteen);
    return files;
}

// ---- the engine's files ----

static void MutateIndex(Bytes& bytes, i32 dictionarySize)
{
    switch (Below(5)) {
    case 0:
        FlipBytes(bytes);
        break;
    case 1:
        // The cut points include the start of the last 4-byte entry as well as the complete size.
        Cut(bytes, {0, 4, kSpellIndexBytes - 4, kSpellIndexBytes});
        break;
    case 2:
        Grow(bytes, kSpellIndexBytes + 100);
        break;
    // Takes two of the five draws, so offsets are damaged more often than any other way.
    default: {  // offsets at their limits
        static const i32 limits[] = {0, -1, 1, 0x7FFFFFFF, (i32)0x80000000, (i32)kSpellPartBufferSize,
                                     (i32)kSpellPartBufferSize + 1};
        int n = 1 + (int)Below(6);
        for (int i = 0; i < n; i++) {
            size_t entry = Below(kSpellIndexEntries);
            i32 value;
            switch (Below(4)) {
            case 0: value = dictionarySize; break;
            case 1: value = dictionarySize + 1; break;
            case 2: value = limits[Below(sizeof limits / sizeof limits[0])]; break;
            default: {  // a part exactly as large as the buffer, or one byte more
                i32 before = 0;
                // The entry before ends at entry * 4, so this test makes sure all four of its
                // bytes exist. Otherwise, and for entry 0, the part is measured from 0.
                if (entry > 0 && entry * 4 <= bytes.size())
                    memcpy(&before, &bytes[(entry - 1) * 4], 4);
                value = before + (i32)kSpellPartBufferSize + (i32)Below(2);
            }
            }
            // An entry beyond a shortened index is dropped by SetWord.
            SetLong(bytes, entry * 4, value);
        }
    }
    }
}

static void MutateCommonWords(Bytes& bytes)
{
    switch (Below(5)) {
    case 0:
        FlipBytes(bytes);
        break;
    case 1:
        Cut(bytes, {0, 1, kCommonWordsRead - 1, kCommonWordsRead});
        break;
    case 2:
        Grow(bytes, Below(2) ? kCommonWordsRead + 1 : kCommonWordsBlock + 1);
        break;
    default:  // no NUL once unscrambled, no line ends
        // A byte equal to the scramble value would decode to NUL, so it is replaced in every case,
        // the others half the time. The new letters are scrambled too, so they decode to a to z.
        for (size_t i = 0; i < bytes.size(); i++)
            if (Below(2) || bytes[i] == (char)kCommonWordsScramble)
                bytes[i] = (char)(('a' + Below(26)) ^ kCommonWordsScramble);
        // Half the time a shorter text is also extended to 100 bytes past the block size.
        if (Below(2) && bytes.size() < kCommonWordsBlock + 100)
            bytes.append(kCommonWordsBlock + 100 - bytes.size(), (char)('q' ^ kCommonWordsScramble));
    }
}

static void MutateCustom(Bytes& bytes)
{
    switch (Below(6)) {
    case 0:
        FlipBytes(bytes);
        break;
    case 1:
        Cut(bytes, {0, 1, 2});
        break;
    case 2:
        Grow(bytes, kCustomDictionarySize);
        break;
    case 3:  // one long line, no NUL, no line end
        for (size_t i = 0; i < bytes.size(); i++)
            if (bytes[i] == 0 || bytes[i] == '\r' || bytes[i] == '\n')
                bytes[i] = 'w';
        // The added run is one character short of kCustomLineMax, equal to it, or one over.
        if (Below(2))
            bytes.append(kCustomLineMax + Below(3) - 1, 'L');
        break;
    default: {  // the block's size: exactly full, one short, one over
        // The size is one below, equal to or one above the block's; half the time another 2 to 301
        // bytes come off, leaving a little room at the end.
        size_t want = kCustomDictionarySize + Below(3) - 1 - (Below(2) ? 2 + Below(300) : 0);
        // About one line in eight has a length next to kCustomLineMax. The resize afterwards may
        // cut the last line anywhere.
        while (bytes.size() < want)
            bytes += Below(8) == 0 ? std::string(kCustomLineMax + Below(3) - 1, 'x') + "\r\n" : "word\r\n";
        bytes.resize(want);
        // A final lone carriage return leaves a line end without its second half.
        if (Below(2) && !bytes.empty())
            bytes[bytes.size() - 1] = '\r';
    }
    }
}

// ---- crashes ----

static jmp_buf s_Recover;
// Non-zero only while main's jump buffer is valid and a reader is running. It is volatile, like
// the crash details, because the handler changes it outside the normal flow.
static volatile int s_Guarded;
static volatile DWORD s_CrashCode;
static void* volatile s_CrashAddress;
static char* s_ImageStart;
static char* s_ImageEnd;

// A fault in the program's own code ends the input, not the run.
static LONG CALLBACK CatchFault(EXCEPTION_POINTERS* e)
{
    DWORD code = e->ExceptionRecord->ExceptionCode;
    char* at = (char*)e->ExceptionRecord->ExceptionAddress;
    // A vectored handler runs before frame-based ones and so also sees exceptions that system DLLs
    // raise and handle themselves. Addresses outside this image are therefore passed on.
    int ours = at >= s_ImageStart && at < s_ImageEnd;
    int fault = code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_INT_DIVIDE_BY_ZERO ||
                code == EXCEPTION_INT_OVERFLOW || code == EXCEPTION_STACK_OVERFLOW ||
                code == EXCEPTION_ARRAY_BOUNDS_EXCEEDED || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
                code == EXCEPTION_PRIV_INSTRUCTION;
    if (!s_Guarded || !ours || !fault)
        return EXCEPTION_CONTINUE_SEARCH;
    // Cleared before the jump, so a second fault during the clean-up in main is not caught here
    // again but goes on to other handlers.
    s_Guarded = 0;
    s_CrashCode = code;
    s_CrashAddress = at;
    longjmp(s_Recover, 1);
}

static FILE* s_Progress;  // the input under way, for a run that dies anyway

// Reached by faults nobody else handled. The last "input" line in the progress file then names the
// input, and exit code 3 tells this end from a finished run.
static LONG WINAPI LastWord(EXCEPTION_POINTERS* e)
{
    if (s_Progress) {
        fprintf(s_Progress, "died %08lx at %p\n", (unsigned long)e->ExceptionRecord->ExceptionCode,
                e->ExceptionRecord->ExceptionAddress);
        fflush(s_Progress);
    }
    ExitProcess(3);
}

// ---- windows ----

static void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

static int CountChildren(HWND parent)
{
    int n = 0;
    // Counts direct children only, not windows nested inside them.
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        n++;
    return n;
}

static int DocumentBlocksHeld(ResumeDocument* doc)
{
    int held = doc->headerHandle != 0;
    for (int s = 0; s < SECTION_SLOTS; s++)
        held += doc->sectionHandle[s] != 0;
    return held;
}

// ---- the readers ----

enum Kind { KIND_RESUME, KIND_INDEX, KIND_COMMON, KIND_CUSTOM, KINDS };
// These arrays, the extensions and s_Figures are indexed by Kind, so all follow the order of the
// enum.
static const char* const KindNames[KINDS] = {"resume", "spell.tab", "ram.dic", "custom"};
static const char* const KindExtensions[KINDS] = {"brr", "tab", "dic", "dic"};

// An input that crashes is counted under refused as well, so tried equals refused plus opened. The
// two "left" figures count inputs that left something, not single windows or blocks.
struct Figures {
    long tried, refused, opened, crashes, windowsLeft, blocksLeft, pagesDrawn;
};
static Figures s_Figures[KINDS];

static std::string s_Work;
static int s_Pages;

// Opens the resume, lays out and draws each page at each zoom, and closes it.
static int RunResume(const std::string& path)
{
    ResumeDocument* doc = ResumeDocumentAt(0);
    memset(doc, 0, sizeof *doc);
    CopyText(doc->path, path.c_str(), sizeof doc->path);
    if (!LoadResumeFile(doc, (int)Below(2))) {
        // A refused file must leave neither memory handles nor a view in the slot.
        if (DocumentBlocksHeld(doc) || doc->view)
            s_Figures[KIND_RESUME].blocksLeft++;
        return 0;
    }
    // Makes slot 0 the active document of a table of one while its pages are drawn.
    g_DocumentTable.active = 0;
    g_DocumentTable.count = 1;
    RenderResume(doc, RENDER_DRAW);
    int pages = doc->header->pageCount;
    // A damaged file can yield a great many pages; the cap bounds the time spent on one input.
    if (pages > 60)
        pages = 60;
    for (int page = 0; page < pages; page++) {
        doc->header->currentPage = (i16)page;
        i16 zoom = (i16)Below(4);
        doc->header->zoomMode = zoom;
        // The page size follows the new zoom mode before the layout runs with it.
        SetPageSizeForZoom(doc, zoom);
        RenderResume(doc, RENDER_DRAW);
        // RDW_UPDATENOW paints before the call returns, so the window's painting code runs while
        // the crash guard is set.
        RedrawWindow(doc->view, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        s_Pages++;
    }
    RenderResume(doc, RENDER_MEASURE);
    // The handle is taken before the document's memory is freed, since the window is destroyed
    // only afterwards.
    HWND view = doc->view;
    FreeDocumentMemory(doc);
    SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)view, 0);
    ClearDocumentTable();
    return 1;
}

// Besides ordinary words this covers an empty one, a single letter, an apostrophe, a trailing
// comma and 52 letters in a row.
static const char* const CheckedWords[] = {"the", "resume", "experience", "zebra", "zzzz", "aardvark",
                                           "Management,", "don't", "x", "", "qwertyuiopasdfghjkl",
                                           "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"};

static int RunEngine()
{
    if (!OpenSpelling())
        return 0;
    for (const char* word : CheckedWords)
        CheckWordSteps(word);
    // Holds kSpellMaxWord + 19 letters and the NUL, so the word is well over the maximum length.
    char longWord[kSpellMaxWord + 20];
    memset(longWord, 'z', sizeof longWord - 1);
    longWord[sizeof longWord - 1] = 0;
    CheckWordSteps(longWord);
    for (int i = 0; i < 20; i++) {
        // Twelve bytes hold the longest random word, 10 letters, and its NUL.
        char word[12];
        int length = 1 + (int)Below(10);
        for (int k = 0; k < length; k++)
            word[k] = (char)('a' + Below(26));
        word[length] = 0;
        CheckWordSteps(word);
    }
    CloseSpelling();
    return 1;
}

static int RunCustom(char* block)
{
    // The block belongs to main and is reused by every custom input, so nothing is freed here.
    g_CustomDictionaryText = block;
    if (!LoadCustomDictionary())
        return 0;
    for (const char* word : CheckedWords)
        IsNotCustomWord(word);
    AddToCustomDictionary("Fuzzword");
    // One word of kCustomLineMax letters tries the longest line next to an ordinary addition.
    AddToCustomDictionary(std::string(kCustomLineMax, 'k').c_str());
    IsNotCustomWord("Fuzzword");
    SaveCustomDictionary();
    return 1;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: fuzz_readers DIST_FOLDER WORK_FOLDER [INPUTS] [SEED] [FIRST]\n");
        return 2;
    }
    std::string dist = argv[1];
    s_Work = argv[2];
    long inputs = argc > 3 ? atol(argv[3]) : 10000;
    u32 seed = argc > 4 ? (u32)strtoul(argv[4], 0, 10) : 1;
    long first = argc > 5 ? atol(argv[5]) : 0;
    CreateDirectoryA(s_Work.c_str(), NULL);

    HMODULE image = GetModuleHandleA(NULL);
    // The image size comes from the executable's own PE header, and both bounds must be set before
    // CatchFault is installed, as it compares addresses with them.
    IMAGE_NT_HEADERS* nt = (IMAGE_NT_HEADERS*)((char*)image + ((IMAGE_DOS_HEADER*)image)->e_lfanew);
    s_ImageStart = (char*)image;
    s_ImageEnd = s_ImageStart + nt->OptionalHeader.SizeOfImage;
    AddVectoredExceptionHandler(1, CatchFault);
    SetUnhandledExceptionFilter(LastWord);
    // Keeps system error boxes from stopping an unattended run.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // Opened for appending, so earlier runs stay in the file. It may fail to open, hence the null
    // tests at each use.
    s_Progress = fopen((s_Work + "\\progress.txt").c_str(), "a");

    // Seeds.
    std::vector<Bytes> resumes;
    for (int n = 1; n <= 10; n++)
        resumes.push_back(ReadWholeFile(dist + "\\fame\\fame" + std::to_string(n) + ".brr"));
    if (resumes[0].size() < HEADER_STORED_SIZE) {
        fprintf(stderr, "fuzz_readers: no samples in %s\\fame\n", dist.c_str());
        return 1;
    }
    for (const Bytes& bad : BadResumeFiles(resumes[0]))
        resumes.push_back(bad);
    Bytes dictionary = ReadWholeFile(dist + "\\SPELL.dic");
    Bytes index = ReadWholeFile(dist + "\\spell.tab");
    Bytes common = ReadWholeFile(dist + "\\ram.dic");
    Bytes custom = "Ohio\r\nZorbex,\r\nplain\r\nExpert.\r\n";
    // The index must have its exact full size, since the mutations place their cuts and entries by
    // it.
    if (index.size() != kSpellIndexBytes || common.empty() || dictionary.empty()) {
        fprintf(stderr, "fuzz_readers: dictionary files missing in %s\n", dist.c_str());
        return 1;
    }

    std::string spellFolder = s_Work + "\\spell", customFolder = s_Work + "\\custom";
    CreateDirectoryA(spellFolder.c_str(), NULL);
    CreateDirectoryA(customFolder.c_str(), NULL);
    WriteBytes(spellFolder + "\\SPELL.dic", dictionary);
    // Both folders point into the work folder, so the engine reads the damaged copies and the
    // distribution files are only read as seeds.
    CopyText(g_SpellDataFolder, spellFolder.c_str(), sizeof g_SpellDataFolder);
    CopyText(g_ProgramFolder, customFolder.c_str(), sizeof g_ProgramFolder);
    std::vector<char> customBlock(kCustomDictionarySize);

    EnsureTestFrame();
    InitScreenMetrics();
    // One clean round of each reader first, so what the system keeps for
    // later calls (fonts, classes) is not counted as left behind.
    WriteBytes(s_Work + "\\in.brr", resumes[0]);
    RunResume(s_Work + "\\in.brr");
    WriteBytes(spellFolder + "\\spell.tab", index);
    WriteBytes(spellFolder + "\\ram.dic", common);
    RunEngine();
    WriteBytes(customFolder + "\\rcustom.dic", custom);
    RunCustom(customBlock.data());
    Pump();
    // The baselines come after the clean round and after Pump has handled its pending messages.
    long heapBefore = BusyHeapBlocks();
    DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    DWORD userBefore = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    DWORD started = GetTickCount();

    s_Random = seed * 2654435761u + 1;
    for (long n = 0; n < first + inputs; n++) {
        // Every input draws the same random numbers whether it runs or is skipped.
        u32 inputSeed = Next();
        if (n < first)
            continue;
        // Setting the lowest bit keeps the generator's state from being zero.
        s_Random = inputSeed | 1;
        // The kinds rotate: input 0 is a resume, 1 spell.tab, 2 ram.dic, 3 the custom dictionary,
        // 4 a resume again.
        Kind kind = (Kind)(n % KINDS);
        Bytes bytes;
        std::string path;
        switch (kind) {
        case KIND_RESUME:
            bytes = resumes[Below((u32)resumes.size())];
            path = s_Work + "\\in.brr";
            break;
        case KIND_INDEX:
            bytes = index;
            path = spellFolder + "\\spell.tab";
            // An earlier input may have left this file damaged. Restoring it confines the damage
            // to the file under test.
            WriteBytes(spellFolder + "\\ram.dic", common);
            break;
        case KIND_COMMON:
            bytes = common;
            path = spellFolder + "\\ram.dic";
            WriteBytes(spellFolder + "\\spell.tab", index);
            break;
        default:
            // One custom input in four starts from an empty file.
            bytes = Below(4) == 0 ? Bytes() : custom;
            path = customFolder + "\\rcustom.dic";
        }
        // Mutations pile up, each working on the result of the one before.
        int rounds = 1 + (int)Below(3);
        for (int r = 0; r < rounds; r++)
            switch (kind) {
            case KIND_RESUME: MutateResume(bytes); break;
            case KIND_INDEX: MutateIndex(bytes, (i32)dictionary.size()); break;
            case KIND_COMMON: MutateCommonWords(bytes); break;
            default: MutateCustom(bytes);
            }
        WriteBytes(path, bytes);
        if (s_Progress) {
            fprintf(s_Progress, "input %ld %s\n", n, KindNames[kind]);
            // Flushed before the reader starts, so the line is on record even if the process dies
            // in it.
            fflush(s_Progress);
        }

        Figures& figures = s_Figures[kind];
        figures.tried++;
        int opened = 0;
        s_Guarded = 1;
        // setjmp has to be called here in main, whose frame is still live when CatchFault jumps.
        // The locals used after the jump, such as bytes and kind, are not changed in between.
        if (setjmp(s_Recover) == 0) {
            if (kind == KIND_RESUME)
                opened = RunResume(path);
            else if (kind == KIND_CUSTOM)
                opened = RunCustom(customBlock.data());
            else
                opened = RunEngine();
            // The guard ends with the reader, so a fault in the bookkeeping below does not jump
            // back.
            s_Guarded = 0;
        } else {
            figures.crashes++;
            char kept[64];
            snprintf(kept, sizeof kept, "\\crash-%ld.%s", n, KindExtensions[kind]);
            WriteBytes(s_Work + kept, bytes);
            printf("crash: input %ld (%s), exception %08lx at %p, kept as %s\n", n, KindNames[kind],
                   (unsigned long)s_CrashCode, s_CrashAddress, kept + 1);
            fflush(stdout);
            // The jump skipped the reader's own clean-up, so the document, its window and the
            // spelling engine's memory are released here, before the next input reuses them.
            if (kind == KIND_RESUME) {
                ResumeDocument* doc = ResumeDocumentAt(0);
                HWND view = doc->view;
                FreeDocumentMemory(doc);
                if (view)
                    SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)view, 0);
                ClearDocumentTable();
            }
            CloseSpelling();
        }
        if (opened)
            figures.opened++;
        else
            figures.refused++;
        // Pending messages are handled before the leftover windows are counted.
        Pump();
        if (CountChildren(g_MdiClient) != 0) {
            figures.windowsLeft++;
            // Leftover windows are destroyed at once, so they are not counted again for the next
            // input.
            while (HWND child = GetWindow(g_MdiClient, GW_CHILD))
                SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)child, 0);
        }
        // After either outcome the engine should hold none of these; one that is still set marks
        // the input once.
        if (g_SpellPartBuffer || g_SpellIndex || g_CommonWordsText || g_CandidateTable || g_SuggestionList)
            figures.blocksLeft++;
    }
    s_Figures[KIND_RESUME].pagesDrawn = s_Pages;

    Pump();
    long heapAfter = BusyHeapBlocks();
    DWORD gdiAfter = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    DWORD userAfter = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    Figures all = {};
    printf("%-10s %8s %8s %8s %8s %13s %12s\n", "reader", "tried", "refused", "opened", "crashes",
           "windows left", "blocks left");
    for (int k = 0; k < KINDS; k++) {
        const Figures& f = s_Figures[k];
        printf("%-10s %8ld %8ld %8ld %8ld %13ld %12ld\n", KindNames[k], f.tried, f.refused, f.opened, f.crashes,
               f.windowsLeft, f.blocksLeft);
        all.tried += f.tried;
        all.refused += f.refused;
        all.opened += f.opened;
        all.crashes += f.crashes;
        all.windowsLeft += f.windowsLeft;
        all.blocksLeft += f.blocksLeft;
    }
    printf("%-10s %8ld %8ld %8ld %8ld %13ld %12ld\n", "all", all.tried, all.refused, all.opened, all.crashes,
           all.windowsLeft, all.blocksLeft);
    printf("pages laid out and drawn: %d\n", s_Pages);
    printf("windows left at the end: %d\n", CountChildren(g_MdiClient));
    printf("heap blocks left at the end: %ld\n", heapAfter - heapBefore);
    if (gdiBefore || userBefore)
        printf("GDI objects left: %ld, USER objects left: %ld\n", (long)gdiAfter - (long)gdiBefore,
               (long)userAfter - (long)userBefore);
    else
        printf("GDI and USER objects: not counted on this system\n");
    // The unsigned difference stays right even if the tick count wraps once during the run.
    printf("seconds: %.1f\n", (GetTickCount() - started) / 1000.0);
    if (s_Progress) {
        fprintf(s_Progress, "done\n");
        fclose(s_Progress);
    }
    // Exit code 4 means at least one crash was caught; 1 and 2 are used above for missing files
    // and bad usage.
    return all.crashes ? 4 : 0;
}
