// The frame and the world around it: starting or activating the suite's other
// programs, Send through a mail library, closing the frame and the end of the
// session with their save questions, and one running instance of Cvkit32.
#include "frame_fixture.h"
#include <fstream>
#include <sstream>
#include "resume_file.h"
#include "section_list.h"
#include "mail_test_helpers.h"

namespace {

// Returns an empty string when the file can't be opened, so a poll can treat empty as "not written
// yet". Binary mode keeps "\r\n" as it stands in the file, which the dictionary comparisons at the
// end rely on.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts each place where `line` occurs as a substring, not whole lines: "started\nstarted\n"
// searched for "started" gives 2. To match a full line the caller puts the "\n" into `line`
// itself.
int CountLines(const std::string& text, const std::string& line)
{
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        n++;
    return n;
}

// Waits, serving this thread's windows, until `done` holds or `ms` pass.
template <class F>
bool WaitFor(F done, int ms = 15000)
{
    // Only the sleeps are counted, not the time spent in `done` or in the pump, so `ms` is a lower
    // bound on the wait: 15000 allows 300 rounds of 50 ms.
    for (int waited = 0; waited < ms; waited += 50) {
        if (done())
            return true;
        // Windows made by this thread, such as the ones standing for running programs, get their
        // messages only while the thread pumps. A plain sleep would leave them unresponsive to
        // other processes.
        PumpMessages();
        Sleep(50);
    }
    // One more check, because the condition may have come true during the last sleep.
    return done();
}

class Programs : public ::testing::Test {
protected:
    // The frame must exist before documents can be closed in it. Closing them here as well as in
    // TearDown means the document counts below cover only what the test itself opened.
    void SetUp() override
    {
        StartFrame();
        CloseEveryDocument();
    }
    void TearDown() override { CloseEveryDocument(); }
};

TEST_F(Programs, GoStartsTheProgramByItsFullPathOnceAndThenActivatesIt)
{
    // A program folder with a space in its name, holding a stand-in Contabs32.
    std::string folder = TestFolder() + "\\go folder";
    CreateDirectoryA(folder.c_str(), NULL);
    std::string stub = TestFolder() + "\\stubs\\test_program_stub.exe";
    ASSERT_TRUE(CopyFileA(stub.c_str(), (folder + "\\Contabs32.exe").c_str(), FALSE));
    // A record left by an earlier run would be added to this run's count of starts.
    DeleteFileA((folder + "\\Contabs32.started").c_str());
    // The second half of the test needs the letter program to be absent from this folder.
    DeleteFileA((folder + "\\Lettrix32.exe").c_str());
    // The program folder is a global that outlives the test, so its value is kept here and put
    // back near the end.
    char savedFolder[sizeof g_ProgramFolder];
    CopyText(savedFolder, g_ProgramFolder, sizeof savedFolder);
    CopyText(g_ProgramFolder, folder.c_str(), sizeof g_ProgramFolder);
    // The search covers the whole desktop. A window of this class already open would make the
    // first command activate it instead of starting the copy.
    ASSERT_FALSE(FindWindowA("JobcontactClass", NULL));

    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GO_CONTACTS, 0);
    EXPECT_TRUE(WaitFor([] { return FindWindowA("JobcontactClass", NULL) != NULL; }));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GO_CONTACTS, 0);
    // Gives a wrongly started second process time to write its own line; counting at once could
    // miss it and pass.
    Sleep(1000);
    EXPECT_EQ(1, CountLines(ReadFile(folder + "\\Contabs32.started"), "started")) << "a running program is not started again";

    // No Lettrix32 in the folder and none running: the message names the program.
    std::string text;
    {
        DialogScript script({Answer(IDOK, &text)});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GO_LETTERS, 0);
        EXPECT_EQ(1, script.Shown());
    }
    EXPECT_EQ("Error Finding Quillon Letters Application", text);

    CopyText(g_ProgramFolder, savedFolder, sizeof g_ProgramFolder);
    HWND contacts = FindWindowA("JobcontactClass", NULL);
    // Posted rather than sent, since the window belongs to another process and the wait below
    // watches for it to go.
    if (contacts)
        PostMessageA(contacts, WM_CLOSE, 0, 0);
    WaitFor([] { return FindWindowA("JobcontactClass", NULL) == NULL; }, 5000);
}

// A window of this process standing for a running program of the suite; it
// notes when something changes its place in the window order.
int g_ZOrderChanges;
// Windows sets SWP_NOZORDER on a change that only moves or sizes the window, so those are not
// counted. Showing the window or placing another one may count, which is why tests reset the
// counter once their windows are set up.
LRESULT CALLBACK RunningProgramProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGED && !(((WINDOWPOS*)lParam)->flags & SWP_NOZORDER))
        g_ZOrderChanges++;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Registers a class under the name the frame looks for, so a window of this process is found like
// the real program's. The result of RegisterClassA is ignored: if the name is already registered
// here, the window is created from that class.
HWND CreateRunningProgram(const char* frameClass)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RunningProgramProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = frameClass;
    RegisterClassA(&wc);
    HWND window = CreateWindowA(frameClass, frameClass, WS_OVERLAPPEDWINDOW, 700, 0, 200, 100, NULL, NULL,
                                wc.hInstance, NULL);
    // Shows the window without taking the activation, so the command under test does the raising.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

// A window over the others, so that raising one changes the window order.
HWND CreateCover()
{
    HWND cover = CreateWindowA("STATIC", "cover", WS_POPUP | WS_VISIBLE, 700, 200, 100, 50, NULL, NULL,
                               GetModuleHandleA(NULL), NULL);
    // Pumping after the cover is placed delivers the messages this causes now, before the caller
    // resets the counter.
    SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PumpMessages();
    return cover;
}

TEST_F(Programs, WordPadAlreadyRunningIsBroughtToTheTop)
{
    // Global platform flag, forced to 0 for this test and restored on the last line.
    int nt = g_WindowsNT;
    g_WindowsNT = 0;
    HWND wordpad = CreateRunningProgram("WordPadClass");
    HWND cover = CreateCover();
    // Creating and covering the window may already have been counted; from here on only the
    // command's effect is.
    g_ZOrderChanges = 0;
    // With no answers scripted, the script serves to show that the command raised no message.
    DialogScript script({});
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GO_WORDPAD, 0);
    EXPECT_EQ(0, script.Shown());
    EXPECT_GE(g_ZOrderChanges, 1);
    DestroyWindow(wordpad);
    DestroyWindow(cover);
    g_WindowsNT = nt;
}

std::string MailRecord() { return RecordingMailFile(TestFolder()); }

// Adds a recording mail library to the frame fixture. The library goes in after the frame is
// started and comes out before the documents are closed, the reverse of the setup order. Both
// overrides must call the base versions themselves, as these replace them.
class Send : public Programs {
protected:
    RecordingMail mail;
    void SetUp() override
    {
        Programs::SetUp();
        ASSERT_TRUE(mail.Install(TestFolder(), "mailrec.dll"));
    }
    void TearDown() override
    {
        mail.Restore();
        Programs::TearDown();
    }
    // Makes a resume that already has a path, so a save needs no Save As dialog, and marks it
    // modified so that sending has something to save first. Returns null when no document could be
    // opened; callers assert on that.
    ResumeDocument* NamedResume(const std::string& path)
    {
        ResumeDocument* doc = OpenNewResume(RESUME_TARGETED);
        if (doc) {
            CopyText(doc->path, path.c_str(), sizeof doc->path);
            CopyText(doc->title, "send.brr", sizeof doc->title);
            doc->modified = 1;
        }
        return doc;
    }
};

TEST_F(Send, SavesThenMailsTheFileThroughTheMailClientsDialog)
{
    std::string path = TestFolder() + "\\userdata\\send.brr";
    // With the old file gone, finding it after the command proves that this send wrote it.
    DeleteFileA(path.c_str());
    ResumeDocument* doc = NamedResume(path);
    ASSERT_TRUE(doc);
    UpdateMenuState();
    EXPECT_FALSE(IsGreyed(CMD_SEND));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_SEND, 0);
    EXPECT_EQ(0, doc->modified);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str())) << "saved before sending";
    std::string record = ReadFile(MailRecord());
    // The match runs from "send" to the line end, so a count of 1 shows both a single call and
    // these exact values.
    EXPECT_EQ(1, CountLines(record, "send session=0 flags=02000001 ui=0 extensions=none\n")) << record;
    EXPECT_NE(std::string::npos,
              record.find("subject=(none) note=(none) recipients=none type=(none) reference=none flags=00000000"));
    EXPECT_NE(std::string::npos, record.find("title=Brivant Resume - Resume\n"));
    EXPECT_NE(std::string::npos, record.find("type=? ? ? ? ? ?\n"));
    EXPECT_NE(std::string::npos, record.find("file=" + std::string(doc->path) + "\n"));
    EXPECT_NE(std::string::npos, record.find("attach_flags=80000001 extensions=none"));
}

TEST_F(Send, NothingIsMailedWhenTheSaveFailsOrIsCancelled)
{
    // The folder doesn't exist, so the save fails although the resume has a name.
    ResumeDocument* doc = NamedResume(TestFolder() + "\\no such folder\\send.brr");
    ASSERT_TRUE(doc);
    std::string text;
    {
        DialogScript script({Answer(IDOK, &text)});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_SEND, 0);
    }
    EXPECT_EQ("Error Saving File", text);
    // A failed save must leave the document marked as changed, or closing it later would lose the
    // edits without a question.
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(MailRecord().c_str())) << "no message was sent";

    // An untitled resume asks for a name; cancelling that sends nothing either.
    CloseEveryDocument();
    doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    {
        DialogScript script({});  // the Save As dialog is cancelled
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_SEND, 0);
        EXPECT_EQ(1, script.Shown());
    }
    EXPECT_EQ(0, doc->modified) << "the flag is as it was";
    EXPECT_STREQ("Resume1.brr", doc->path);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(MailRecord().c_str()));
}

// Tries three states in which the command must do nothing: no document, no mail library, and a
// greyed send state. The last two share one modified document, whose flag would drop to 0 if
// either attempt got as far as saving.
TEST_F(Send, WaitsForAMailClientAndADocument)
{
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_SEND, 0);  // no document
    ResumeDocument* doc = NamedResume(TestFolder() + "\\userdata\\send.brr");
    ASSERT_TRUE(doc);
    HMODULE library = g_MailLibrary;
    g_MailLibrary = 0;
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_SEND, 0);
    // Put back at once, so that the next attempt is stopped by the greyed state alone and not by
    // the lack of a library.
    g_MailLibrary = library;
    g_SendState = MF_GRAYED;  // the mail client said it has no user interface
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_SEND, 0);
    g_SendState = 0;
    EXPECT_EQ(1, doc->modified) << "not even saved";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(MailRecord().c_str()));
}

// ---- closing the frame and the end of the session ----

TEST_F(Programs, EndOfSessionWaitsForTheSaveQuestions)
{
    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    doc->modified = 1;
    {
        DialogScript script({Answer(IDCANCEL)});
        // FALSE in reply to WM_QUERYENDSESSION refuses the end of the session. The document and
        // its view must then still be there, as checked below.
        EXPECT_EQ(FALSE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0)) << "Cancel keeps the session";
        EXPECT_EQ(1, script.Shown());
    }
    EXPECT_EQ(1, g_DocumentTable.count);
    EXPECT_TRUE(IsWindow(doc->view));
    std::string question;
    {
        DialogScript script({Answer(IDNO, &question)});
        // No discards the changes and closes the document, so `doc` must not be used after this
        // call.
        EXPECT_EQ(TRUE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    }
    EXPECT_EQ("Resume1.brr has changed. Save before closing?", question);
    EXPECT_EQ(0, g_DocumentTable.count);
}

TEST_F(Programs, ClosingTheFrameAsksEachDocumentAndCancelKeepsIt)
{
    ResumeDocument* first = OpenNewResume(RESUME_CHRONOLOGICAL);
    ResumeDocument* second = OpenNewResume(RESUME_TARGETED);
    ASSERT_TRUE(first && second);
    first->modified = second->modified = 1;
    // Answers are used in the order of the questions: No closes one document, Cancel stops the
    // closing. Of two documents one remains, and the frame with it.
    DialogScript script({Answer(IDNO), Answer(IDCANCEL)});
    EXPECT_EQ(1, SendMessageA(g_FrameWindow, WM_CLOSE, 0, 0));
    EXPECT_EQ(2, script.Shown());
    EXPECT_TRUE(IsWindow(g_FrameWindow));
    EXPECT_EQ(1, g_DocumentTable.count);
}

// A section dialog that closes on Escape, or one that will not close.
LRESULT CALLBACK ClosingDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Clears the two globals before the window goes, so they never name a destroyed dialog.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        SectionDialogOpen = 0;
        SectionDialogWindow = 0;
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Stands in for a section dialog by setting the globals the frame consults. With a procedure, that
// window alone is subclassed and can close on IDCANCEL. With NULL it keeps the STATIC class's own
// procedure, which ignores the command, so the dialog stays open.
HWND OpenFakeSectionDialog(WNDPROC procedure)
{
    HWND window = CreateWindowExA(0, "STATIC", "section", WS_POPUP, 0, 0, 100, 50, g_FrameWindow, NULL,
                                  g_Instance, NULL);
    if (procedure)
        SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)procedure);
    SectionDialogOpen = 1;
    SectionDialogWindow = window;
    return window;
}

TEST_F(Programs, ClosingTheFrameClosesASectionDialogBeforeTheQuestions)
{
    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    doc->modified = 1;
    HWND dialog = OpenFakeSectionDialog(ClosingDialogProc);
    {
        // Cancel keeps the frame and the modified document, which the second half needs again.
        DialogScript script({Answer(IDCANCEL)});
        EXPECT_EQ(1, SendMessageA(g_FrameWindow, WM_CLOSE, 0, 0));
        EXPECT_EQ(1, script.Shown()) << "the save question was asked";
    }
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindow(g_FrameWindow));
    EXPECT_EQ(1, g_DocumentTable.count);

    // A dialog that stays open keeps the frame and asks nothing.
    HWND stubborn = OpenFakeSectionDialog(NULL);
    {
        DialogScript script({});
        EXPECT_EQ(1, SendMessageA(g_FrameWindow, WM_CLOSE, 0, 0));
        EXPECT_EQ(0, script.Shown());
        // The end of the session is refused on the same ground, again without a question.
        EXPECT_EQ(FALSE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    }
    EXPECT_TRUE(IsWindow(g_FrameWindow));
    EXPECT_EQ(1, g_DocumentTable.count);
    // Left at 1, this would go on blocking the closing of the frame, as just shown.
    SectionDialogOpen = 0;
    DestroyWindow(stubborn);
}

// ---- Cvkit32 as separate processes ----

std::string DistFolder() { return TestFolder() + "\\..\\dist"; }

// Starts the program with its own folder as the working directory. The path of the program is
// quoted because folders here contain spaces; the argument is appended as given. If the start
// fails, the structure stays zeroed, so callers check hProcess. The caller owns both handles and
// closes them.
PROCESS_INFORMATION StartCvkit32(const std::string& folder = DistFolder(), const std::string& argument = "",
                                 const char* name = "Cvkit32.exe")
{
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process = {};
    std::string exe = folder + "\\" + name;
    std::string commandLine = "\"" + exe + "\"" + (argument.empty() ? "" : " " + argument);
    // The command line is passed as a writable buffer, which is why it is a local string and not a
    // constant.
    CreateProcessA(exe.c_str(), &commandLine[0], NULL, NULL, FALSE, 0, NULL, folder.c_str(), &start, &process);
    return process;
}

void CloseOwnFrame()
{
    // The frame of this test process would count as a running instance.
    if (HWND mine = FindWindowA("RBFRAME", NULL)) {
        // Destroying the window directly bypasses WM_CLOSE and with it the save questions; callers
        // close their documents first. The next StartFrame is left to whichever test needs a
        // frame.
        DestroyWindow(mine);
        PumpMessages();
    }
}

// The top-level window of a process with the given caption, if any.
struct FindInProcess {
    DWORD process;
    const char* caption;
    HWND found;
};
// Called by EnumWindows for each top-level window; FALSE ends the search at the first match. The
// process check keeps apart windows with equal captions in different processes, and hidden windows
// don't count as shown.
BOOL CALLBACK FindInProcessProc(HWND window, LPARAM lParam)
{
    FindInProcess* find = (FindInProcess*)lParam;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == find->process && WindowText(window) == find->caption && IsWindowVisible(window)) {
        find->found = window;
        return FALSE;
    }
    return TRUE;
}
// The return value of EnumWindows says nothing useful here, as it is also FALSE when the callback
// stops early. The result is read from the structure and is NULL when nothing matched.
HWND ProcessWindow(DWORD process, const char* caption)
{
    FindInProcess find = {process, caption, NULL};
    EnumWindows(FindInProcessProc, (LPARAM)&find);
    return find.found;
}

TEST(Cvkit32Instances, SecondStartExitsAndGoActivatesARunningProgram)
{
    CloseOwnFrame();
    PROCESS_INFORMATION first = StartCvkit32();
    ASSERT_TRUE(first.hProcess) << "Cvkit32.exe in " << DistFolder();
    HWND newResume = 0;
    // The condition also stores the window it finds, since the Cancel command below is posted to
    // it.
    EXPECT_TRUE(WaitFor([&] { return (newResume = ProcessWindow(first.dwProcessId, "New Resume")) != NULL; }));
    HWND frame = FindWindowA("RBFRAME", NULL);
    ASSERT_TRUE(frame);

    PROCESS_INFORMATION second = StartCvkit32();
    ASSERT_TRUE(second.hProcess);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(second.hProcess, 20000));
    // Starts at a value neither program is expected to return, so a failed query can't pass for an
    // exit code.
    DWORD code = 99;
    GetExitCodeProcess(second.hProcess, &code);
    EXPECT_EQ(1u, code);
    // A timeout of 0 only asks for the present state: WAIT_TIMEOUT means the process has not
    // ended.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(first.hProcess, 0)) << "the first instance runs on";

    // Cancel at start leaves the empty frame; its Go command finds the
    // running letter program (a window of this process) and raises it.
    PostMessageA(newResume, WM_COMMAND, IDC_DLG_CANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return ProcessWindow(first.dwProcessId, "New Resume") == NULL; }));
    HWND letters = CreateRunningProgram("BRFRAME");
    HWND cover = CreateCover();
    // Reset after both windows are in place, so the wait below sees only the change made by the
    // other process.
    g_ZOrderChanges = 0;
    PostMessageA(frame, WM_COMMAND, CMD_GO_LETTERS, 0);
    // The raised window belongs to this thread, so its messages arrive only because WaitFor pumps.
    EXPECT_TRUE(WaitFor([] { return g_ZOrderChanges > 0; }, 10000));
    EXPECT_FALSE(ProcessWindow(first.dwProcessId, "The Brivant Resume")) << "no error message";

    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(first.hProcess, 20000));
    GetExitCodeProcess(first.hProcess, &code);
    EXPECT_EQ(0u, code);
    DestroyWindow(letters);
    DestroyWindow(cover);
    // The handles are kept until here because the waits and the exit codes are read through them.
    CloseHandle(first.hProcess);
    CloseHandle(first.hThread);
    CloseHandle(second.hProcess);
    CloseHandle(second.hThread);
}

TEST(Cvkit32Instances, SendGoesThroughTheMailLibraryBesideTheProgram)
{
    // A program folder with Cvkit32, its files, the tests' MAPI32.DLL and a resume.
    std::string folder = TestFolder() + "\\mail program";
    CreateDirectoryA(folder.c_str(), NULL);
    for (const char* file : {"SPELL.dic", "spell.tab", "ram.dic", "rcustom.dic"})
        ASSERT_TRUE(CopyFileA((TestFolder() + "\\" + file).c_str(), (folder + "\\" + file).c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((DistFolder() + "\\Cvkit32.exe").c_str(), (folder + "\\Cvkit32mail.exe").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((TestFolder() + "\\mapi\\MAPI32.DLL").c_str(), (folder + "\\MAPI32.DLL").c_str(), FALSE));
    // The wait further down ends as soon as this file has content, so an old one would end it
    // before anything was sent.
    DeleteFileA((folder + "\\mapi_sends.txt").c_str());
    std::string resume = folder + "\\mailed.brr";
    StartFrame();
    CloseEveryDocument();
    ResumeDocument* doc = OpenNewResume(RESUME_FUNCTIONAL);
    ASSERT_TRUE(doc);
    CopyText(doc->path, resume.c_str(), sizeof doc->path);
    // The resume is written by this process, and then its own frame is removed, so that the
    // program finds a real file and no running instance.
    ASSERT_TRUE(SaveResumeFile(doc));
    CloseEveryDocument();
    CloseOwnFrame();

    // Wine keeps its own MAPI32 unless told to prefer the one beside the
    // program; the copy's own name keeps that setting to this test.
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER,
                                             "Software\\Wine\\AppDefaults\\Cvkit32mail.exe\\DllOverrides", 0,
                                             NULL, 0, KEY_WRITE, NULL, &key, NULL));
    // The size counts the terminating zero, as REG_SZ data should: 14 characters and 1 make 15.
    RegSetValueExA(key, "mapi32", 0, REG_SZ, (const BYTE*)"native,builtin", 15);
    RegCloseKey(key);
    PROCESS_INFORMATION program = StartCvkit32(folder, resume, "Cvkit32mail.exe");
    ASSERT_TRUE(program.hProcess);
    HWND frame = 0;
    std::string title;
    // While the program starts, the frame, its client area and the document view appear one after
    // another. Each step searches only if the one before was found, and the poll goes on until the
    // view has a caption.
    EXPECT_TRUE(WaitFor([&] {
        frame = FindWindowA("RBFRAME", NULL);
        HWND client = frame ? FindWindowExA(frame, NULL, "MDIClient", NULL) : NULL;
        HWND view = client ? FindWindowExA(client, NULL, "BRCHILD", NULL) : NULL;
        title = view ? WindowText(view) : "";
        return !title.empty();
    }));
    EXPECT_EQ("mailed.brr", title) << "the resume named on the command line is open";
    ASSERT_TRUE(frame);
    PostMessageA(frame, WM_COMMAND, CMD_SEND, 0);
    std::string record;
    // Posting returns at once, so the record is read again on each round until it has content.
    EXPECT_TRUE(WaitFor([&] { return !(record = ReadFile(folder + "\\mapi_sends.txt")).empty(); }, 15000));
    EXPECT_NE(std::string::npos, record.find("flags=02000001")) << record;
    EXPECT_NE(std::string::npos, record.find("file=" + resume + "\n")) << record;

    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(program.hProcess, 20000));
    CloseHandle(program.hProcess);
    CloseHandle(program.hThread);
}

// Each editor keeps its own custom dictionary: a word the letter program
// added is still reported by the real program, and the word added there is
// written to rcustom.dic only.
TEST(Cvkit32Instances, AWordAddedByTheLetterProgramIsStillReported)
{
    std::string folder = TestFolder() + "\\own-words";
    CreateDirectoryA(folder.c_str(), NULL);
    for (const char* file : {"SPELL.dic", "spell.tab", "ram.dic"})
        ASSERT_TRUE(CopyFileA((TestFolder() + "\\" + file).c_str(), (folder + "\\" + file).c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((DistFolder() + "\\Cvkit32.exe").c_str(), (folder + "\\Cvkit32.exe").c_str(), FALSE));
    // Both temporary streams close at the end of their statement, so the files are complete before
    // the program starts. This one begins empty, so a word found in it later was added by the
    // program.
    std::ofstream(folder + "\\rcustom.dic", std::ios::binary) << "";
    std::ofstream(folder + "\\qcustom.dic", std::ios::binary) << "Qzvletter\r\n";
    std::string resume = folder + "\\words.brr";
    StartFrame();
    CloseEveryDocument();
    ResumeDocument* doc = OpenNewResume(RESUME_FUNCTIONAL);
    ASSERT_TRUE(doc);
    // Emptied first, so that the made-up word is the one the checker stops at, not something in a
    // new resume's text.
    EmptyTheResume(doc);
    CopyText(doc->section[0]->text, "Qzvletter", 1000);
    CopyText(doc->path, resume.c_str(), sizeof doc->path);
    ASSERT_TRUE(SaveResumeFile(doc));
    CloseEveryDocument();
    CloseOwnFrame();

    PROCESS_INFORMATION program = StartCvkit32(folder, resume);
    ASSERT_TRUE(program.hProcess);
    HWND frame = 0, view = 0;
    EXPECT_TRUE(WaitFor([&] {
        frame = FindWindowA("RBFRAME", NULL);
        HWND client = frame ? FindWindowExA(frame, NULL, "MDIClient", NULL) : NULL;
        view = client ? FindWindowExA(client, NULL, "BRCHILD", NULL) : NULL;
        return view != NULL;
    }));
    ASSERT_TRUE(frame);
    PostMessageA(frame, WM_COMMAND, CMD_SPELLING, 0);
    HWND dialog = 0;
    EXPECT_TRUE(WaitFor([&] { return (dialog = ProcessWindow(program.dwProcessId, "Spelling")) != NULL; }));
    char word[64] = "";
    // Without a dialog `word` stays empty and the comparison below fails, instead of messages
    // going to a null window.
    if (dialog) {
        GetDlgItemTextA(dialog, IDC_SPELL_WORD, word, sizeof word);
        // Imitates a click on the button: the control's id and BN_CLICKED in wParam, its window in
        // lParam.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SPELL_ADD, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDC_SPELL_ADD));
    }
    EXPECT_STREQ(word, "Qzvletter");
    HWND box = 0;
    EXPECT_TRUE(WaitFor([&] { return (box = ProcessWindow(program.dwProcessId, "The Brivant Resume")) != NULL; }));
    if (box)
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    // The message box must be gone before the frame is asked to close.
    EXPECT_TRUE(WaitFor([&] { return ProcessWindow(program.dwProcessId, "The Brivant Resume") == NULL; }));
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(program.hProcess, 20000));
    CloseHandle(program.hProcess);
    CloseHandle(program.hThread);
    // Read only after the process has ended, so its writes are done. The first file went from
    // empty to one entry; the second still holds the single entry it was given.
    EXPECT_EQ("Qzvletter\r\n", ReadFile(folder + "\\rcustom.dic"));
    EXPECT_EQ("Qzvletter\r\n", ReadFile(folder + "\\qcustom.dic"));
}

}  // namespace
