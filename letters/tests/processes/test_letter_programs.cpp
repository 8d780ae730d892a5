// The real Lettrix32.exe: a letter named on the command line, a second start,
// the end of the Windows session, Exit and the custom dictionary, start-up
// without its files, Send through the tests' MAPI32, Export, and Go.
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <thread>
#include "process_helpers.h"
#include "dialog_driver.h"
#include "letter_ids.h"

namespace {

const std::vector<std::string> LetterFiles = {"SPELL.dic", "spell.tab", "ram.dic", "qcustom.dic"};

// A letter file saved by the program itself (the start-up test's "save" run).
std::string SavedLetter()
{
    // Kept for the whole process, so the saving run happens once and the tests share one file; a
    // test that writes to its letter works on a copy. After a failed run the path stays empty and
    // the next call tries again.
    static std::string path;
    if (!path.empty())
        return path;
    std::string folder = MakeScratchFolder("letter-files");
    std::string file = folder + "\\mine.brl";
    std::string program = ProgramFolderWith("letter-saver", "Lettrix32.exe", LetterFiles, "Lettrix32.exe");
    // The child inherits these two variables when it starts, which is how it learns the scenario
    // and the target path. They are removed right after the start so that programs started later
    // do not inherit them.
    SetEnvironmentVariableA("BRIVANT_LETTER_SCENARIO", "save");
    SetEnvironmentVariableA("BRIVANT_SAVE_PATH", file.c_str());
    ProgramRun run = StartCopyOfThisTest(program, "letter_startup_child.exe", "LetterStartupInside.*");
    SetEnvironmentVariableA("BRIVANT_LETTER_SCENARIO", NULL);
    SetEnvironmentVariableA("BRIVANT_SAVE_PATH", NULL);
    if (run.started)
        WaitForExit(run, 90000);
    // The file's presence decides, not the exit code: a run that did not start, hung or failed to
    // save leaves the result empty, and callers assert on that.
    if (GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES)
        path = file;
    return path;
}

// The view of the letter a started program opened, once it is up.
HWND WaitForLetterView(const ProgramRun& run)
{
    // Each poll walks down from the frame to the MDI client to the first letter view, since any of
    // them may not exist yet. If the wait runs out, the result is NULL.
    HWND view = NULL;
    WaitUntil([&] {
        HWND frame = FindWindowOfProcess(run.info.dwProcessId, "BRFRAME");
        HWND client = frame ? FindWindowExA(frame, NULL, "MDIClient", NULL) : NULL;
        view = client ? FindWindowExA(client, NULL, "BRCHILD", NULL) : NULL;
        return view != NULL;
    });
    return view;
}

// A message box the process shows, once its text is in.
HWND MessageBoxOfProcess(DWORD process)
{
    return VisibleDialogOf(process, [](HWND box) { return !MessageBoxText(box).empty(); });
}

// The program in `folder` (build/dist unless named) started on `letter`.
ProgramRun StartLetterProgram(const std::string& letter, const std::string& folder = DistFolder())
{
    return StartProgram(folder + "\\Lettrix32.exe", letter, folder);
}

// Closes the program, answering No to its save questions; its exit code.
DWORD CloseWithoutSaving(ProgramRun& run)
{
    HWND frame = FindWindowOfProcess(run.info.dwProcessId, "BRFRAME");
    if (frame)
        PostMessageA(frame, WM_CLOSE, 0, 0);
    // Up to 200 turns of 50 ms, about ten seconds, in which each box that turns up is answered: No
    // where there is such a button, otherwise Cancel. Several letters may each ask, so the loop
    // goes on until the process ends.
    for (int i = 0; i < 200 && WaitForSingleObject(run.info.hProcess, 50) == WAIT_TIMEOUT; i++) {
        HWND box = FindWindowOfProcess(run.info.dwProcessId, "#32770");
        if (box)
            PostMessageA(box, WM_COMMAND, GetDlgItem(box, IDNO) ? IDNO : IDCANCEL, 0);
    }
    return WaitForExit(run, 10000);
}

TEST(LetterProgram, ACommandLineLetterOpensWithoutTheNewLetterDialog)
{
    std::string letter = SavedLetter();
    ASSERT_FALSE(letter.empty());
    ProgramRun run = StartLetterProgram(letter);
    ASSERT_TRUE(run.started);
    HWND view = WaitForLetterView(run);
    EXPECT_NE(view, (HWND)0);
    // Checked once the view is up, at a point where a New Letter dialog from the start would be
    // found by its class.
    EXPECT_EQ(FindWindowOfProcess(run.info.dwProcessId, "#32770"), (HWND)0) << "no dialog";
    EXPECT_EQ(CloseWithoutSaving(run), 0u);
}

TEST(LetterProgram, ASecondStartOpensASecondFrame)
{
    std::string letter = SavedLetter();
    ASSERT_FALSE(letter.empty());
    ProgramRun first = StartLetterProgram(letter);
    ASSERT_TRUE(first.started);
    ASSERT_NE(WaitForLetterView(first), (HWND)0);
    ProgramRun second = StartLetterProgram(letter);
    ASSERT_TRUE(second.started);
    EXPECT_NE(WaitForLetterView(second), (HWND)0) << "the second start runs on with a frame of its own";
    // A wait of 0 ms only asks for the state: WAIT_TIMEOUT means that the first program is still
    // running beside the second.
    EXPECT_EQ(WaitForSingleObject(first.info.hProcess, 0), (DWORD)WAIT_TIMEOUT);
    EXPECT_EQ(CloseWithoutSaving(second), 0u);
    EXPECT_EQ(CloseWithoutSaving(first), 0u);
}

TEST(LetterProgram, CancelAtTheEndOfTheSessionKeepsTheProgramAndTheLetter)
{
    std::string letter = SavedLetter();
    ASSERT_FALSE(letter.empty());
    ProgramRun run = StartLetterProgram(letter);
    ASSERT_TRUE(run.started);
    HWND view = WaitForLetterView(run);
    ASSERT_NE(view, (HWND)0);
    HWND frame = FindWindowOfProcess(run.info.dwProcessId, "BRFRAME");
    // Sent, not posted, so that the command has been handled before the session question goes out.
    SendMessageA(frame, WM_COMMAND, CMD_LETTERHEAD_STYLE, 0);  // the letter is changed

    // The session's question waits for the save question, answered Cancel.
    LRESULT answer = 99;
    // SendMessageA returns only when the program has answered, and the program first waits for its
    // own message box. A second thread therefore asks while this one finds the box and answers it.
    // The thread writes to answer by reference, so it is joined before the value is read.
    std::thread ask([&] { answer = SendMessageA(frame, WM_QUERYENDSESSION, 0, 0); });
    HWND box = NULL;
    EXPECT_TRUE(WaitUntil([&] { return (box = MessageBoxOfProcess(run.info.dwProcessId)) != NULL; }));
    std::string question = box ? MessageBoxText(box) : "";
    if (box)
        PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    ask.join();
    EXPECT_EQ(letter + " has changed. Save before closing?", question);
    EXPECT_EQ(FALSE, answer);
    // Time for a program that wrongly goes on to quit to do so; the checks below would otherwise
    // pass too early.
    Sleep(500);
    EXPECT_EQ(WaitForSingleObject(run.info.hProcess, 0), (DWORD)WAIT_TIMEOUT) << "the program runs on";
    EXPECT_TRUE(IsWindow(view)) << "with its letter";
    EXPECT_EQ(CloseWithoutSaving(run), 0u);
}

TEST(LetterProgram, ExitWithoutAddedWordsLeavesTheCustomDictionaryAlone)
{
    std::string letter = SavedLetter();
    ASSERT_FALSE(letter.empty());
    std::string folder = ProgramFolderWith("letter-exit", "Lettrix32.exe", LetterFiles, "Lettrix32.exe");
    std::string custom = folder + "\\qcustom.dic";
    {
        // Binary mode keeps the \r\n as written, and the inner block closes the file before its
        // time is read.
        std::ofstream out(custom, std::ios::binary);
        out << "zanzibarr\r\nquillery\r\n";
    }
    WIN32_FILE_ATTRIBUTE_DATA before = {}, after = {};
    GetFileAttributesExA(custom.c_str(), GetFileExInfoStandard, &before);
    ProgramRun run = StartLetterProgram(letter, folder);
    ASSERT_TRUE(run.started);
    HWND view = WaitForLetterView(run);
    ASSERT_NE(view, (HWND)0);
    Sleep(1100);  // a rewrite would show in the file's time
    PostMessageA(FindWindowOfProcess(run.info.dwProcessId, "BRFRAME"), WM_COMMAND, CMD_EXIT, 0);
    EXPECT_EQ(WaitForExit(run, 20000), 0u);
    GetFileAttributesExA(custom.c_str(), GetFileExInfoStandard, &after);
    EXPECT_EQ("zanzibarr\r\nquillery\r\n", ReadWholeFile(custom));
    // The time is compared as well as the bytes, because writing the same words again would leave
    // the text equal.
    EXPECT_EQ(0, CompareFileTime(&before.ftLastWriteTime, &after.ftLastWriteTime));
}

// A copy of the saved letter whose only text is `text`, in the first section.
std::string LetterHolding(const std::string& text, const char* name)
{
    std::string bytes = ReadWholeFile(SavedLetter());
    // Byte offsets in the saved file: a header of 5810 bytes, then sections of 2612 bytes each, so
    // they start at 5810, 8422, 11034 and so on. In the first section the in-use field is at 5818
    // and the text at 5822.
    const size_t header = 5810, section = 2612, textAt = 12, inUseAt = 8;
    // Also covers a letter that could not be saved, whose bytes are empty; the tests assert that
    // the path is not empty.
    if (bytes.size() < header + section)
        return "";
    // Every whole section loses what follows its first 12 bytes, so no other text in the letter
    // can reach the spelling check. The first 12 bytes, with the type and the in-use field, stay
    // as saved.
    for (size_t at = header; at + section <= bytes.size(); at += section)
        std::fill(bytes.begin() + at + textAt, bytes.begin() + at + section, '\0');
    bytes[header + inUseAt] = 1;
    // Replaces as many bytes as it puts in, so the file keeps its size and the later sections
    // their offsets. The zeros filled in above end the text.
    bytes.replace(header + textAt, text.size(), text);
    std::string path = MakeScratchFolder(name) + "\\words.brl";
    // The unnamed stream is destroyed at the end of the statement, which closes the file before a
    // program opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The Spelling dialog the process shows, once it is up.
HWND SpellingDialogOfProcess(const ProgramRun& run)
{
    HWND dialog = NULL;
    WaitUntil([&] {
        dialog = FindWindowOfProcess(run.info.dwProcessId, "#32770");
        return dialog && WindowText(dialog) == "Spelling" && IsWindowVisible(dialog);
    });
    // Asked again because the wait may have run out while some other dialog was up; that one is
    // not handed to the caller.
    return dialog && WindowText(dialog) == "Spelling" ? dialog : NULL;
}

// Tools > Spelling in the started program, Add on every word it reports,
// OK to "Spell Check complete."; the words reported.
std::vector<std::string> AddEveryWord(const ProgramRun& run)
{
    std::vector<std::string> words;
    // Posted, because the command opens a dialog and a sent message could hold the test until that
    // dialog closes.
    PostMessageA(FindWindowOfProcess(run.info.dwProcessId, "BRFRAME"), WM_COMMAND, CMD_SPELLING, 0);
    HWND dialog = SpellingDialogOfProcess(run);
    // At most ten looks, 200 ms apart. The dialog closes by itself after the last word, which
    // IsWindow notices.
    for (int k = 0; dialog && IsWindow(dialog) && k < 10; k++) {
        char word[256] = "";
        GetDlgItemTextA(dialog, 191, word, sizeof word);
        // The dialog may still show the word just added when it is read again. Only a word that
        // differs from the last one is noted and gets a click, so the same word reported twice
        // running would count once.
        if (words.empty() || words.back() != word) {
            words.push_back(word);
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(151, BN_CLICKED), (LPARAM)GetDlgItem(dialog, 151));
        }
        Sleep(200);
    }
    HWND box = NULL;
    WaitUntil([&] { return (box = MessageBoxOfProcess(run.info.dwProcessId)) != NULL; });
    if (box && MessageBoxText(box) == "Spell Check complete.")
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    else
        words.push_back("no end message");
    return words;
}

// Each editor keeps its own custom dictionary: a word the resume program
// added is still reported here, and a word added here is written to
// qcustom.dic only.
TEST(LetterProgram, AWordAddedByTheResumeProgramIsStillReported)
{
    std::string letter = LetterHolding("Qzvresume Qzvletter", "letter-own-words");
    ASSERT_FALSE(letter.empty());
    std::vector<std::string> files = LetterFiles;
    files.push_back("rcustom.dic");
    std::string folder = ProgramFolderWith("letter-words", "Lettrix32.exe", files, "Lettrix32.exe");
    std::ofstream(folder + "\\rcustom.dic", std::ios::binary) << "Qzvresume\r\n";
    // Writing an empty string still creates the file or cuts it to nothing, so the program starts
    // with no words of its own.
    std::ofstream(folder + "\\qcustom.dic", std::ios::binary) << "";
    ProgramRun run = StartLetterProgram(letter, folder);
    ASSERT_TRUE(run.started);
    ASSERT_NE(WaitForLetterView(run), (HWND)0);
    // Qzvresume stands in rcustom.dic and is reported all the same; the words come in the order of
    // the letter's text.
    EXPECT_EQ(AddEveryWord(run), (std::vector<std::string>{"Qzvresume", "Qzvletter"}));
    EXPECT_EQ(CloseWithoutSaving(run), 0u);
    // The words are written at exit, so the files are read after the program has closed. The other
    // dictionary must still hold its one line.
    EXPECT_EQ("Qzvresume\r\nQzvletter\r\n", ReadWholeFile(folder + "\\qcustom.dic"));
    EXPECT_EQ("Qzvresume\r\n", ReadWholeFile(folder + "\\rcustom.dic"));
}

// Two programs that read qcustom.dic at the same start each add a word:
// the one that exits last keeps the other's word.
TEST(LetterProgram, TwoProgramsAddingDifferentWordsLeaveBoth)
{
    std::string first = LetterHolding("Qzvalpha", "letter-first-words");
    std::string second = LetterHolding("Qzvbeta", "letter-second-words");
    ASSERT_FALSE(first.empty() || second.empty());
    std::string folder = ProgramFolderWith("letter-two", "Lettrix32.exe", LetterFiles, "Lettrix32.exe");
    std::ofstream(folder + "\\qcustom.dic", std::ios::binary) << "Qzvold\r\n";
    ProgramRun a = StartLetterProgram(first, folder);
    ASSERT_TRUE(a.started);
    ASSERT_NE(WaitForLetterView(a), (HWND)0);
    // Started before the first program has added anything, so both have read a dictionary that
    // holds Qzvold alone.
    ProgramRun b = StartLetterProgram(second, folder);
    ASSERT_TRUE(b.started);
    ASSERT_NE(WaitForLetterView(b), (HWND)0);
    EXPECT_EQ(AddEveryWord(a), (std::vector<std::string>{"Qzvalpha"}));
    EXPECT_EQ(AddEveryWord(b), (std::vector<std::string>{"Qzvbeta"}));
    EXPECT_EQ(CloseWithoutSaving(a), 0u);
    EXPECT_EQ("Qzvold\r\nQzvalpha\r\n", ReadWholeFile(folder + "\\qcustom.dic"));
    EXPECT_EQ(CloseWithoutSaving(b), 0u);
    // The second program never read Qzvalpha at its start. If it wrote back just its own list, the
    // file would hold Qzvold and Qzvbeta; the expected three lines need the words on the disk to
    // be taken into account at exit.
    EXPECT_EQ("Qzvold\r\nQzvalpha\r\nQzvbeta\r\n", ReadWholeFile(folder + "\\qcustom.dic"));
}

// Without any one of its dictionary files the program ends at once, code 0,
// without a window or a message.
TEST(LetterProgram, AMissingDictionaryFileEndsStartUpSilently)
{
    // One run for each file, with the other three in place, so a failure names the file that was
    // left out.
    for (const std::string& missing : LetterFiles) {
        std::vector<std::string> files;
        for (const std::string& file : LetterFiles)
            if (file != missing)
                files.push_back(file);
        std::string folder = ProgramFolderWith("letter-missing", "Lettrix32.exe", files, "Lettrix32.exe");
        ProgramRun run = StartLetterProgram("", folder);
        ASSERT_TRUE(run.started);
        HWND anyWindow = NULL;
        // Looks for a frame or a dialog every 20 ms while the program runs, for up to about six
        // seconds, and keeps the first one found. Looking only after the end would miss a window
        // that had already gone.
        for (int i = 0; i < 300 && WaitForSingleObject(run.info.hProcess, 20) == WAIT_TIMEOUT; i++) {
            if (!anyWindow)
                anyWindow = FindWindowOfProcess(run.info.dwProcessId, "BRFRAME");
            if (!anyWindow)
                anyWindow = FindWindowOfProcess(run.info.dwProcessId, "#32770");
        }
        EXPECT_EQ(WaitForExit(run, 20000), 0u) << missing;
        EXPECT_EQ(anyWindow, (HWND)0) << missing;
    }
}

TEST(LetterProgram, SendGoesThroughTheMailLibraryBesideTheProgram)
{
    std::string folder = ProgramFolderWith("letter-mail", "Lettrix32mail.exe", LetterFiles, "Lettrix32.exe");
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\mapi\\MAPI32.DLL").c_str(), (folder + "\\MAPI32.DLL").c_str(),
                          FALSE));
    std::string letter = folder + "\\mailed.brl";
    ASSERT_TRUE(CopyFileA(SavedLetter().c_str(), letter.c_str(), FALSE));
    // Wine keeps its own MAPI32 unless told to prefer the one beside the
    // program; the copy's own name keeps that setting to this test.
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER,
                                             "Software\\Wine\\AppDefaults\\Lettrix32mail.exe\\DllOverrides", 0,
                                             NULL, 0, KEY_WRITE, NULL, &key, NULL));
    // The size counts the closing zero, as REG_SZ data must: 14 characters and 1.
    RegSetValueExA(key, "mapi32", 0, REG_SZ, (const BYTE*)"native,builtin", 15);
    RegCloseKey(key);
    ProgramRun run = StartProgram(folder + "\\Lettrix32mail.exe", letter, folder);
    ASSERT_TRUE(run.started);
    ASSERT_NE(WaitForLetterView(run), (HWND)0);
    PostMessageA(FindWindowOfProcess(run.info.dwProcessId, "BRFRAME"), WM_COMMAND, CMD_SEND, 0);
    std::string record;
    // The record is read anew on each poll until it holds something, because Send runs in the
    // other process after the post has returned.
    EXPECT_TRUE(WaitUntil([&] { return !(record = ReadWholeFile(folder + "\\mapi_sends.txt")).empty(); }));
    EXPECT_NE(std::string::npos, record.find("flags=03000001")) << record;
    EXPECT_NE(std::string::npos, record.find("title=Brivant Resume - Letter\n")) << record;
    EXPECT_NE(std::string::npos, record.find("file=" + letter + "\n")) << record;
    // The whole-number division gives 1 for 6 to 11 question marks in the record and 2 from 12 on.
    EXPECT_EQ(1, (int)std::count(record.begin(), record.end(), '?') / 6) << "one attachment";
    EXPECT_EQ(CloseWithoutSaving(run), 0u);
}

// The export libraries, bound at start-up, on a target where a folder
// stands: the user is told, nothing is written, and Save afterwards writes
// the letter under its own name.
TEST(LetterProgram, ExportToATargetThatCannotBeWrittenIsReportedAndTheLetterKeepsItsName)
{
    std::string folder = MakeScratchFolder("letter-export");
    std::string letter = folder + "\\mine.brl";
    // A copy, because this test deletes the letter and has it saved again.
    ASSERT_TRUE(CopyFileA(SavedLetter().c_str(), letter.c_str(), FALSE));
    std::string taken = folder + "\\taken.rtf";
    CreateDirectoryA(taken.c_str(), NULL);
    ProgramRun run = StartLetterProgram(letter);
    ASSERT_TRUE(run.started);
    HWND view = WaitForLetterView(run);
    ASSERT_NE(view, (HWND)0);
    // Kept to show at the end that neither the failed export nor the save has renamed the view.
    std::string caption = WindowText(view);
    DWORD process = run.info.dwProcessId;
    HWND frame = FindWindowOfProcess(process, "BRFRAME");

    // Posted, since the export dialog keeps the command from returning until it is answered.
    PostMessageA(frame, WM_COMMAND, CMD_EXPORT, 0);
    HWND dialog = NULL;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = FindWindowOfProcess(process, "#32770")) && IsWindowVisible(dialog); }));
    EXPECT_EQ("Export Quillon Letter file As:", WindowText(dialog));
    // Another extension, so that the dialog does not open the folder.
    std::string typed = folder + "\\taken.Unt";
    // WM_SETTEXT carries its string across processes, so the name can be put straight into the
    // dialog's file name box.
    SendMessageA(GetDlgItem(dialog, cmb13), WM_SETTEXT, 0, (LPARAM)typed.c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    HWND box = NULL;
    ASSERT_TRUE(WaitUntil([&] { return (box = MessageBoxOfProcess(process)) != NULL; }));
    EXPECT_EQ("Error Saving File", MessageBoxText(box));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_TRUE(GetFileAttributesA(taken.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(std::vector<std::string>{"mine.brl"}, FilesIn(folder)) << "nothing written";

    std::string before = ReadWholeFile(letter);
    // With the file gone, a letter found under this path afterwards can only come from the Save
    // below. That command is sent, so it has been handled when the file is read.
    DeleteFileA(letter.c_str());
    SendMessageA(frame, WM_COMMAND, CMD_SAVE, 0);
    EXPECT_EQ(before.size(), ReadWholeFile(letter).size()) << "saved under its own name";
    EXPECT_EQ(std::vector<std::string>{"mine.brl"}, FilesIn(folder));
    EXPECT_EQ(caption, WindowText(view));
    EXPECT_EQ(CloseWithoutSaving(run), 0u);
}

TEST(LetterProgram, GoStartsAndRaisesTheResumeProgramAndNamesAMissingContactProgram)
{
    // The searches below go by class over the whole desktop, so a resume program already running
    // would be taken for the one started here.
    ASSERT_EQ(FindWindowA("RBFRAME", NULL), (HWND)0) << "another resume program is running";
    // The folder holds both custom dictionaries, as the letter program and the resume program run
    // from it side by side.
    std::string folder = ProgramFolderWith("letter-go", "Lettrix32.exe",
                                           {"SPELL.dic", "spell.tab", "ram.dic", "qcustom.dic", "rcustom.dic"},
                                           "Lettrix32.exe");
    ASSERT_TRUE(CopyFileA((DistFolder() + "\\Cvkit32.exe").c_str(), (folder + "\\Cvkit32.exe").c_str(), FALSE));
    ProgramRun run = StartLetterProgram(SavedLetter(), folder);
    ASSERT_TRUE(run.started);
    ASSERT_NE(WaitForLetterView(run), (HWND)0);
    HWND frame = FindWindowOfProcess(run.info.dwProcessId, "BRFRAME");

    PostMessageA(frame, WM_COMMAND, CMD_GO_RESUME, 0);
    HWND resume = NULL;
    EXPECT_TRUE(WaitUntil([&] { return (resume = FindWindowA("RBFRAME", NULL)) != NULL; }, 30000));
    DWORD resumeProcess = 0;
    // The process id is noted now because the program under test started this process, and the end
    // of the test needs it to close the window's owner.
    GetWindowThreadProcessId(resume, &resumeProcess);
    Sleep(1000);
    // Puts the letter frame in front first; otherwise the resume frame might already be on top and
    // the second Go would prove nothing. A lower ZOrder is nearer the top.
    SetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_LT(ZOrder(frame), ZOrder(resume));
    PostMessageA(frame, WM_COMMAND, CMD_GO_RESUME, 0);
    EXPECT_TRUE(WaitUntil([&] { return ZOrder(resume) < ZOrder(frame); }, 10000)) << "raised";
    HWND other = NULL;
    // Goes through all top-level windows of the class; one that is not the first frame would mean
    // that the second Go started another program.
    for (HWND w = FindWindowA("RBFRAME", NULL); w; w = FindWindowExA(NULL, w, "RBFRAME", NULL))
        if (w != resume)
            other = w;
    EXPECT_EQ(other, (HWND)0) << "started once";

    // No Contabs32 in the folder: the message names the contact program.
    PostMessageA(frame, WM_COMMAND, CMD_GO_CONTACTS, 0);
    HWND box = NULL;
    EXPECT_TRUE(WaitUntil([&] { return (box = MessageBoxOfProcess(run.info.dwProcessId)) != NULL; }));
    EXPECT_EQ("Error Finding Huntlog Application", box ? MessageBoxText(box) : "");
    EXPECT_EQ("Quillon Letters", box ? WindowText(box) : "");
    if (box)
        PostMessageA(box, WM_COMMAND, IDOK, 0);

    EXPECT_EQ(CloseWithoutSaving(run), 0u);
    HANDLE resumeHandle = OpenProcess(PROCESS_ALL_ACCESS, FALSE, resumeProcess);
    // The test has no ProgramRun for a process it did not start, so one is filled in from the
    // process id for CloseProgram.
    ProgramRun resumeRun = {};
    resumeRun.info.hProcess = resumeHandle;
    resumeRun.info.hThread = NULL;
    resumeRun.info.dwProcessId = resumeProcess;
    resumeRun.started = resumeHandle != NULL;
    if (resumeRun.started) {
        // There is no thread handle to give, so a duplicate of the process handle takes its place.
        // Both fields then hold a valid handle of their own, and closing one leaves the other
        // usable.
        DuplicateHandle(GetCurrentProcess(), resumeHandle, GetCurrentProcess(), &resumeRun.info.hThread, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        EXPECT_EQ(CloseProgram(resumeRun, "RBFRAME"), 0u);
    }
}

}  // namespace
