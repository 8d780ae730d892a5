// New Resume and Change Resume Type, Add Section with its section families,
// and About.
#include "frame_fixture.h"
#include "type_dialogs.h"
#include "section_list.h"
#include <algorithm>

namespace {

// The radios that AnswerTypeDialog looks for. Change Resume Type does not have the last two, so
// each one is looked up before it is used.
const int TypeRadios[] = {IDC_TYPE_CHRONOLOGICAL, IDC_TYPE_FUNCTIONAL, IDC_TYPE_TARGETED, IDC_TYPE_WIZARD,
                          IDC_TYPE_OPEN_EXISTING};

// What the dialog looked like before anything was clicked. The two enabled states keep three cases
// apart: 1 for enabled, 0 for greyed and -1 for a control the template does not have.
struct TypeDialogSeen {
    std::string caption;
    int checked = 0;           // the radio checked when the dialog came up
    int openExisting = -1;     // enabled state, -1 when the template lacks it
    int wizard = -1;
};

// Builds the handler that DialogScript runs when the dialog appears. The clicks are copied into
// it, but seen is kept as a pointer, so the caller's TypeDialogSeen must live until the dialog has
// been answered.
DialogScript::Handler AnswerTypeDialog(TypeDialogSeen* seen, std::vector<int> clicks)
{
    return [seen, clicks](HWND dialog) {
        // The state is read before the first click is posted, so it shows what the dialog chose by
        // itself and not what the test chose.
        seen->caption = WindowText(dialog);
        for (int id : TypeRadios)
            if (GetDlgItem(dialog, id) && IsDlgButtonChecked(dialog, id))
                seen->checked = id;
        if (GetDlgItem(dialog, IDC_TYPE_OPEN_EXISTING))
            seen->openExisting = IsWindowEnabled(GetDlgItem(dialog, IDC_TYPE_OPEN_EXISTING));
        if (GetDlgItem(dialog, IDC_TYPE_WIZARD))
            seen->wizard = IsWindowEnabled(GetDlgItem(dialog, IDC_TYPE_WIZARD));
        for (int id : clicks) {
            // The buttons that close the dialog are told apart from the radios, which go through a
            // helper of their own. A list of clicks should end with a closing one, or the dialog
            // stays open and the call that runs it does not return.
            if (id == IDC_DLG_OK || id == IDC_DLG_CANCEL || id == IDCANCEL)
                PostClick(dialog, id);
            else
                PostRadioClick(dialog, id);
        }
    };
}

class TypeDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFrame();
        CloseEveryDocument();
    }
    void TearDown() override { CloseEveryDocument(); }
};

TEST_F(TypeDialogs, ResumeTypeDialogResults)
{
    // Mode 1 offers to open an existing resume, mode 0 shows that choice greyed, and mode 2 uses
    // the Change Resume Type template. Results 1, 2 and 3 are chronological, targeted and
    // functional, 4 is the wizard, -1 is open existing and 0 is cancel. The radio checked at the
    // start follows the active document, or is chronological when there is none.
    struct Case {
        i16 mode;
        i16 activeType;  // 0: no document
        std::vector<int> clicks;
        i16 result;
        const char* caption;
        int checked;
        int openExisting, wizard;
    } cases[] = {
        {1, 0, {IDC_DLG_OK}, 1, "New Resume", IDC_TYPE_CHRONOLOGICAL, 1, 1},
        {1, 0, {IDC_TYPE_OPEN_EXISTING, IDC_DLG_OK}, -1, "New Resume", IDC_TYPE_CHRONOLOGICAL, 1, 1},
        {1, 0, {IDC_TYPE_OPEN_EXISTING, IDC_TYPE_CHRONOLOGICAL, IDC_DLG_OK}, 1, "New Resume",
         IDC_TYPE_CHRONOLOGICAL, 1, 1},
        {1, 0, {IDC_TYPE_WIZARD, IDC_DLG_OK}, 4, "New Resume", IDC_TYPE_CHRONOLOGICAL, 1, 1},
        {1, 0, {IDC_TYPE_TARGETED, IDC_DLG_CANCEL}, 0, "New Resume", IDC_TYPE_CHRONOLOGICAL, 1, 1},
        {0, RESUME_TARGETED, {IDC_DLG_OK}, 2, "New Resume", IDC_TYPE_TARGETED, 0, 1},
        {0, RESUME_TARGETED, {IDC_TYPE_FUNCTIONAL, IDC_DLG_OK}, 3, "New Resume", IDC_TYPE_TARGETED, 0, 1},
        {2, RESUME_FUNCTIONAL, {IDC_TYPE_CHRONOLOGICAL, IDC_DLG_OK}, 1, "Change Resume Type",
         IDC_TYPE_FUNCTIONAL, -1, -1},
        {2, RESUME_CHRONOLOGICAL, {IDCANCEL}, 0, "Change Resume Type", IDC_TYPE_CHRONOLOGICAL, -1, -1},
    };
    for (const Case& c : cases) {
        // Each case starts with no document, since the type of the active one decides which radio
        // comes up checked.
        CloseEveryDocument();
        if (c.activeType) {
            ASSERT_TRUE(OpenNewResume(c.activeType));
        }
        TypeDialogSeen seen;
        // The script must exist before the dialog is run: the call below does not return until the
        // dialog has been closed, and the handler is what closes it.
        DialogScript script({AnswerTypeDialog(&seen, c.clicks)});
        i16 result = RunResumeTypeDialog(c.mode);
        EXPECT_EQ(1, script.Shown());
        EXPECT_EQ(c.result, result) << "mode " << c.mode << ", case result " << c.result;
        EXPECT_EQ(c.caption, seen.caption);
        EXPECT_EQ(c.checked, seen.checked) << "mode " << c.mode;
        EXPECT_EQ(c.openExisting, seen.openExisting) << "mode " << c.mode;
        EXPECT_EQ(c.wizard, seen.wizard) << "mode " << c.mode;
    }
}

// Lists the types in slot order and skips slots of type 0, which are free. A hidden section still
// has a type other than 0, so it is listed and counted too.
std::vector<int> SectionTypes(ResumeDocument* doc)
{
    std::vector<int> types;
    for (int s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type)
            types.push_back(doc->section[s]->type);
    return types;
}

TEST_F(TypeDialogs, NewCommandMakesTheChosenResume)
{
    TypeDialogSeen seen;
    {
        // The inner block ends the script before the checks, so that the second dialog below gets
        // a script of its own.
        DialogScript script({AnswerTypeDialog(&seen, {IDC_TYPE_TARGETED, IDC_DLG_OK})});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_NEW, 0);
    }
    EXPECT_EQ(0, seen.openExisting) << "File > New cannot open an existing resume";
    ResumeDocument* doc = ActiveResumeDocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(1, g_DocumentTable.count);
    EXPECT_STREQ("Resume1.brr", doc->title);
    EXPECT_EQ(RESUME_TARGETED, doc->header->resumeType);
    // Slot order counts here: a targeted resume starts with exactly these six sections in this
    // sequence.
    EXPECT_EQ((std::vector<int>{1, 2, 6, 7, 4, 3}), SectionTypes(doc));
    EXPECT_EQ(5, g_HelpContextId);

    // Cancel makes nothing.
    {
        DialogScript script({AnswerTypeDialog(&seen, {IDC_DLG_CANCEL})});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_NEW, 0);
    }
    // The count is still 1 because of the resume made above. The cancelled dialog added nothing to
    // it.
    EXPECT_EQ(1, g_DocumentTable.count);
}

TEST_F(TypeDialogs, SixthDocumentIsRefusedWithoutTheDialog)
{
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        ASSERT_TRUE(OpenNewResume(RESUME_CHRONOLOGICAL));
    std::string text;
    // The script has a single answer, meant for the message box. Shown() being 1 together with the
    // expected text proves that the New Resume dialog did not come up before the refusal.
    DialogScript script({Answer(IDOK, &text)});
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_NEW, 0);
    EXPECT_EQ(1, script.Shown());
    EXPECT_EQ("No more files can be opened.", text);
    EXPECT_EQ(5, g_DocumentTable.count);
}

TEST_F(TypeDialogs, ChangeResumeTypeHidesSectionsAndClearsTheSelection)
{
    ResumeDocument* doc = OpenNewResume(RESUME_FUNCTIONAL);
    ASSERT_TRUE(doc);
    // A region is marked as selected so that the change has something to clear. -1 means no
    // selection.
    doc->header->selectedRegion = 2;
    TypeDialogSeen seen;
    {
        DialogScript script({AnswerTypeDialog(&seen, {IDC_TYPE_CHRONOLOGICAL, IDC_DLG_OK})});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_CHANGE_TYPE, 0);
    }
    EXPECT_EQ("Change Resume Type", seen.caption);
    EXPECT_EQ(RESUME_CHRONOLOGICAL, doc->header->resumeType);
    EXPECT_EQ(-1, doc->header->selectedRegion);
    std::vector<int> types = SectionTypes(doc);
    // A section that the new type does not use is kept with SECTION_HIDDEN added to its type, not
    // deleted. One hidden Functions section and no visible one show that it was converted and not
    // copied.
    EXPECT_EQ(std::count(types.begin(), types.end(), SECTION_FUNCTIONS + SECTION_HIDDEN), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), SECTION_FUNCTIONS), 0);
}

// Gives the slots the listed types in order and sets the rest to 0, which makes them free. Text is
// cleared in all slots, so nothing from the case before can affect the next one.
void SetTypes(ResumeDocument* doc, std::vector<int> types)
{
    for (int s = 0; s < SECTION_SLOTS; s++) {
        doc->section[s]->type = s < (int)types.size() ? (i16)types[s] : 0;
        ClearSectionText(doc->section[s]);
    }
}

TEST_F(TypeDialogs, FindFreeSectionTypeWalksTheFamilies)
{
    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    // Type 5 has the family 5, 10, 11 and type 8 has 8, 12, 13, while type 2 stands alone. The
    // first member not in use is the answer: with 5 and 10 present it is 11. When all are present,
    // complete is 1 and member is the last of them. Hidden types are 128 higher, so 133 is a
    // hidden 5 and 130 a hidden 2.
    struct Case {
        std::vector<int> types;
        i16 asked, complete, member;
    } cases[] = {
        {{1, 2, 4, 3}, 5, 0, 5},
        {{1, 2, 5}, 5, 0, 10},
        {{1, 2, 5, 10}, 5, 0, 11},
        {{1, 2, 5, 10, 11}, 5, 1, 11},
        {{1, 2, 10}, 5, 0, 5},          // 5 was cut: it comes first
        {{1, 2, 133, 10}, 5, 0, 5},     // a hidden section does not count
        {{1, 8, 12}, 8, 0, 13},
        {{1, 8, 12, 13}, 8, 1, 13},
        {{1, 2}, 2, 1, 2},
        {{1, 130}, 2, 0, 2},
        {{1, 2}, 9, 0, 9},
    };
    for (const Case& c : cases) {
        SetTypes(doc, c.types);
        // -1 is no section type, so a call that failed to set member would show up, also in the
        // cases where the family is complete.
        i16 member = -1;
        EXPECT_EQ(c.complete, FindFreeSectionType(c.asked, doc, &member)) << c.asked;
        EXPECT_EQ(c.member, member) << c.asked;
    }
}

// The order matters, because the test below collects the greyed buttons in this order and compares
// the whole list.
const int AddButtons[] = {IDC_ADD_JOB_TARGET,   IDC_ADD_EDUCATION,       IDC_ADD_WORK_HISTORY,
                          IDC_ADD_FUNCTIONS,    IDC_ADD_CAPABILITIES,    IDC_ADD_ACCOMPLISHMENTS,
                          IDC_ADD_FREEFORM,     IDC_ADD_REFERENCES};

TEST_F(TypeDialogs, AddSectionGreysCompleteFamiliesAndAddsTheNextMember)
{
    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);  // 1, 2, 4, 3
    ASSERT_TRUE(doc);
    std::vector<int> greyed;
    {
        // The lambda works on the live dialog, whose controls are gone once the command returns.
        // That is why the greyed ids are gathered here and compared afterwards.
        DialogScript script({[&](HWND dialog) {
            for (int id : AddButtons)
                if (!IsWindowEnabled(GetDlgItem(dialog, id)))
                    greyed.push_back(id);
            PostClick(dialog, IDC_ADD_FUNCTIONS);
        }});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_ADD_SECTION, 0);
        EXPECT_EQ("Add Section", script.captions.at(0));
    }
    EXPECT_EQ((std::vector<int>{IDC_ADD_JOB_TARGET, IDC_ADD_EDUCATION, IDC_ADD_WORK_HISTORY}), greyed);
    // The four sections of a new chronological resume fill slots 0 to 3, so the added one goes
    // into slot 4.
    EXPECT_EQ(SECTION_FUNCTIONS, doc->section[4]->type) << "the first free slot, not regrouped";
    EXPECT_EQ(0, doc->section[4]->creationWordA);
    EXPECT_EQ(1, doc->modified);

    // Choosing Functions again adds the next member of its family each time: type 10 goes into
    // slot 5 and type 11 into slot 6.
    for (int expected : {SECTION_FUNCTIONS_2, SECTION_FUNCTIONS_3}) {
        DialogScript script({[](HWND dialog) { PostClick(dialog, IDC_ADD_FUNCTIONS); }});
        RunAddSectionDialog(doc);
        EXPECT_EQ(expected, doc->section[expected == SECTION_FUNCTIONS_2 ? 5 : 6]->type);
    }
    int functionsGrey = 0;
    {
        // Types 5, 10 and 11 are now all in use, so the next time the dialog opens its Functions
        // button must be grey. The state is kept in a variable because the window no longer exists
        // after the call.
        DialogScript script({[&](HWND dialog) {
            functionsGrey = !IsWindowEnabled(GetDlgItem(dialog, IDC_ADD_FUNCTIONS));
            PostClick(dialog, IDC_DLG_CANCEL);
        }});
        RunAddSectionDialog(doc);
    }
    EXPECT_TRUE(functionsGrey);
}

TEST_F(TypeDialogs, AddSectionBringsBackAHiddenSectionWithItsEntries)
{
    ResumeDocument* doc = OpenNewResume(RESUME_FUNCTIONAL);
    ASSERT_TRUE(doc);
    // The Functions section gets a text of its own before it is hidden, so that the test can tell
    // the old section from a fresh, empty one.
    for (int s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == SECTION_FUNCTIONS)
            CopyText(doc->section[s]->text, "Led a team of twelve", 1000);
    ChangeResumeType(doc, RESUME_CHRONOLOGICAL);
    // Counted after the change of type, with the hidden sections included. Bringing one back
    // changes its type but not this number, while taking a new slot would raise it by one.
    int before = (int)SectionTypes(doc).size();
    {
        DialogScript script({[](HWND dialog) { PostClick(dialog, IDC_ADD_FUNCTIONS); }});
        RunAddSectionDialog(doc);
    }
    EXPECT_EQ(before, (int)SectionTypes(doc).size()) << "no new slot was taken";
    int found = 0;
    for (int s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == SECTION_FUNCTIONS) {
            EXPECT_STREQ("Led a team of twelve", doc->section[s]->text);
            found = 1;
        }
    EXPECT_TRUE(found);

    // The next two choices of Functions bring back types 10 and 11, still
    // without taking a slot.
    for (i16 member : {SECTION_FUNCTIONS_2, SECTION_FUNCTIONS_3}) {
        DialogScript script({[](HWND dialog) { PostClick(dialog, IDC_ADD_FUNCTIONS); }});
        RunAddSectionDialog(doc);
        std::vector<int> types = SectionTypes(doc);
        EXPECT_EQ(1, std::count(types.begin(), types.end(), member)) << member;
        // The member with SECTION_HIDDEN added must be gone. Otherwise the section would have been
        // added a second time next to its hidden copy.
        EXPECT_EQ(0, std::count(types.begin(), types.end(), member + SECTION_HIDDEN)) << member;
        EXPECT_EQ(before, (int)types.size());
    }
}

TEST_F(TypeDialogs, AddSectionWithEverySlotUsedSaysSoAndStaysOpen)
{
    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    // Slot 0 holds the name and the others all hold references, so no slot is free. Education is
    // not among them, so its button can still be pressed and the press has to fail for lack of a
    // slot.
    std::vector<int> full(SECTION_SLOTS, SECTION_REFERENCES);
    full[0] = SECTION_NAME;
    SetTypes(doc, full);
    // Set by the first handler and used by the second, which runs while the message box is open
    // and needs the window of the dialog behind it.
    HWND dialogWindow = 0;
    std::string text;
    DialogScript script({[&](HWND dialog) {
                             dialogWindow = dialog;
                             PostClick(dialog, IDC_ADD_EDUCATION);
                         },
                         [&](HWND box) {
                             text = MessageBoxText(box);
                             // The box is closed first and the dialog after it. Since the dialog
                             // stays open when the limit is reached, the Cancel is needed for
                             // RunAddSectionDialog to return.
                             PostMessageA(box, WM_COMMAND, IDOK, 0);
                             PostClick(dialogWindow, IDC_DLG_CANCEL);
                         }});
    RunAddSectionDialog(doc);
    EXPECT_EQ(2, script.Shown());
    EXPECT_EQ("Section limit has been reached", text);
    // SetTypes does not touch modified, so 0 here means that the refused addition left the
    // document unmarked.
    EXPECT_EQ(0, doc->modified);
}

// The id and text of every control of a dialog, in template order.
BOOL CALLBACK CollectControl(HWND child, LPARAM lParam)
{
    ((std::vector<std::pair<int, std::string>>*)lParam)->push_back({GetDlgCtrlID(child), WindowText(child)});
    // TRUE keeps the enumeration going to the next control, while FALSE would end the list after
    // the first.
    return TRUE;
}

TEST_F(TypeDialogs, TemplatesHoldTheirControlsAndTexts)
{
    // Pairs of id and text. Comparing whole vectors tests the ids, the texts with their &
    // shortcuts, the number of controls and their order in one step. Labels without an id of their
    // own are written as -1.
    typedef std::vector<std::pair<int, std::string>> Controls;
    const Controls fileNew = {
        {-1, "What do you want to do?  For help choosing a resume type, click E&xpert."},
        {-1, "Create resume"},
        {IDC_TYPE_CHRONOLOGICAL, "C&hronological"},
        {IDC_TYPE_FUNCTIONAL, "&Functional"},
        {IDC_TYPE_TARGETED, "&Targeted"},
        {IDC_TYPE_WIZARD, "&Zodevi Dudovuz"},
        {IDC_TYPE_OPEN_EXISTING, "Open &existing resume"},
        {IDC_DLG_OK, "&OK"},
        {IDC_DLG_CANCEL, "&Cancel"},
        {IDC_DLG_EXPERT, "E&xpert"}};
    const Controls changeType = {{-1, ""},
                                 {IDC_TYPE_CHRONOLOGICAL, "C&hronological"},
                                 {IDC_TYPE_FUNCTIONAL, "&Functional"},
                                 {IDC_TYPE_TARGETED, "&Targeted"},
                                 {IDC_DLG_OK, "&OK"},
                                 {IDC_DLG_CANCEL, "&Cancel"},
                                 {IDC_DLG_EXPERT, "E&xpert"}};
    const Controls addSection = {{-1, "Add a section to your resume."},
                                 {IDC_ADD_JOB_TARGET, "&Job Target"},
                                 {IDC_ADD_EDUCATION, "&Education"},
                                 {IDC_ADD_WORK_HISTORY, "&Work History"},
                                 {IDC_ADD_FUNCTIONS, "&Functions"},
                                 {IDC_ADD_CAPABILITIES, "Capa&bilities"},
                                 {IDC_ADD_ACCOMPLISHMENTS, "&Accomplishments"},
                                 {IDC_ADD_FREEFORM, "Freefor&m"},
                                 {IDC_ADD_REFERENCES, "&References"},
                                 {IDC_DLG_CANCEL, "&Cancel"},
                                 {IDC_DLG_EXPERT, "E&xpert"}};
    const Controls about = {{IDC_DLG_CANCEL, "Cancel"}};

    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    // open runs the dialog and returns when it has been closed, so each case needs its own script
    // and its own list. The document opened above serves Change Resume Type and Add Section.
    struct Case {
        const char* caption;
        const Controls* controls;
        std::function<void()> open;
    } cases[] = {
        {"New Resume", &fileNew, [] { RunResumeTypeDialog(0); }},
        {"Change Resume Type", &changeType, [] { RunResumeTypeDialog(2); }},
        {"Add Section", &addSection, [doc] { RunAddSectionDialog(doc); }},
        {"Profolio Version 1.0c", &about, [] { RunAboutDialog(); }},
    };
    for (const Case& c : cases) {
        Controls seen;
        DialogScript script({[&](HWND dialog) {
            EnumChildWindows(dialog, CollectControl, (LPARAM)&seen);
            // IDCANCEL is what the Escape key sends, so each of the four dialogs must close on it,
            // also those whose Cancel button has the id IDC_DLG_CANCEL.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }});
        c.open();
        ASSERT_EQ(1, script.Shown()) << c.caption;
        EXPECT_EQ(c.caption, script.captions.at(0));
        for (auto& control : seen)
            if (control.first == 0xFFFF)
                control.first = -1;
        EXPECT_EQ(*c.controls, seen) << c.caption;
    }
    EXPECT_EQ(0, doc->modified) << "Escape changes nothing";
}

TEST_F(TypeDialogs, AboutShowsItsPictureUnderTheVersionCaption)
{
    ASSERT_TRUE(g_AboutPicture);
    BITMAP picture;
    GetObjectA(g_AboutPicture, sizeof picture, &picture);
    EXPECT_EQ(624, picture.bmWidth);
    EXPECT_EQ(461, picture.bmHeight);

    RECT size = {};
    DialogScript script({[&](HWND dialog) {
        // The size has to be read while the dialog is open. It is the outer rectangle, and it must
        // equal the picture's 624 by 461 exactly.
        GetWindowRect(dialog, &size);
        // A mouse click on the picture is the only answer given here, so the command returns only
        // if that click closes the dialog.
        PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 200));
    }});
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_ABOUT, 0);
    EXPECT_EQ(1, script.Shown());
    EXPECT_EQ("Profolio Version 1.0c", script.captions.at(0));
    EXPECT_EQ(624, size.right - size.left);
    EXPECT_EQ(461, size.bottom - size.top);
}

TEST_F(TypeDialogs, ToolbarPicturesAreAllLoaded)
{
    // The first index is 0 for the normal pictures and 1 for the pressed ones. All have one size,
    // 23 by 22, so that a pressed picture covers the normal one completely and the other way
    // round.
    for (int pressed = 0; pressed < 2; pressed++)
        for (int b = 0; b < TOOLBAR_BUTTONS; b++) {
            ASSERT_TRUE(g_ButtonBitmap[pressed][b]) << pressed << " " << b;
            BITMAP bm;
            GetObjectA(g_ButtonBitmap[pressed][b], sizeof bm, &bm);
            EXPECT_EQ(23, bm.bmWidth);
            EXPECT_EQ(22, bm.bmHeight);
        }
}

}  // namespace
