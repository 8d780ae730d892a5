// The Zodevi Dudovuz wizard: its steps and buttons, the answers it writes
// into the new resume, Enter in the answers, the four templates, nothing
// painted while it runs, and every failure ending as a cancel.
#include "section_dialog_fixture.h"
#include "express_wizard.h"

namespace {

// Entry s belongs to step s + 1. StepOf compares these with the controls' whole text, so a change
// of even one blank in a template heading makes that step count as 0.
const char* const Headings[] = {"STEP 1 - YOUR JOB TARGET", "STEP 2 - YOUR CAPABILITIES",
                                "STEP 3 - YOUR ACCOMPLISHMENTS", "THE LAST STEP - YOU ARE ON YOUR WAY!"};

// The buffer is larger than the 999 characters an answer can keep, so a kept answer is read whole.
// It starts empty, so a control that does not exist reads as "" instead of leaving the text
// undefined.
std::string ControlText(HWND control)
{
    char text[1100] = "";
    GetWindowTextA(control, text, sizeof text);
    return text;
}

std::string ItemText(HWND dialog, int id)
{
    return ControlText(GetDlgItem(dialog, id));
}

// The step a dialog shows, by its heading; 0 when it is no step.
int StepOf(HWND dialog)
{
    // Walks the dialog's direct children and compares each one's text with all four headings. The
    // first match decides, and s + 1 turns the index into a step number: "STEP 2 - YOUR
    // CAPABILITIES" is entry 1 and gives 2.
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        for (int s = 0; s < 4; s++)
            if (ControlText(c) == Headings[s])
                return s + 1;
    return 0;
}

// Everything queued, as the dialog's own loop takes it.
void PumpDialog(HWND dialog)
{
    // The NULL window filter takes messages for every window of this thread, not just the dialog.
    // The function returns once the queue is empty and does not wait for more.
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        // A message handled earlier in the loop may have destroyed the dialog, so its handle is
        // tested again for each message. What the dialog manager does not consume goes the
        // ordinary way below.
        if (IsWindow(dialog) && IsDialogMessageA(dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A key pressed in the control with the focus, through the dialog manager.
void PressKey(HWND dialog, WORD key)
{
    // Keyboard messages carry the scan code in the high word of lParam and the repeat count, here
    // 1, in the low word.
    UINT scan = MapVirtualKeyA(key, 0);
    // The focus is read once, so that the key-up goes to the same control as the key-down even
    // when the key-down moves the focus.
    HWND focus = GetFocus();
    MSG down = {focus, WM_KEYDOWN, key, (LPARAM)MAKELPARAM(1, scan)};
    // 0xC000 in the high word sets bits 30 and 31 of lParam: the key was down before, and it is
    // now being released. With scan code 0x1C the key-down has lParam 0x001C0001 and the key-up
    // 0xC01C0001.
    MSG up = {focus, WM_KEYUP, key, (LPARAM)MAKELPARAM(1, scan | 0xC000)};
    for (MSG* m : {&down, &up}) {
        // IsDialogMessageA gets the key first, because it is what turns Enter into the default
        // button and Escape into IDCANCEL. A key it leaves alone is translated and dispatched as
        // in a normal message loop.
        if (!IsDialogMessageA(dialog, m)) {
            TranslateMessage(m);
            DispatchMessageA(m);
        }
        // TranslateMessage posts its WM_CHAR, so the queue is emptied after each half of the key
        // press; otherwise characters and their effects would arrive after the caller has looked
        // at the result.
        PumpDialog(dialog);
    }
}

// A left click on item `item` of a list box.
void ClickItem(HWND dialog, int listId, int item)
{
    // `item` counts from 0. LB_GETITEMRECT gives client coordinates, which is also what the mouse
    // messages expect, so no conversion is needed. The point lies 4 pixels from the left edge and
    // halfway down the row, and the row has to be in view for the click to hit it.
    HWND list = GetDlgItem(dialog, listId);
    RECT r;
    SendMessageA(list, LB_GETITEMRECT, item, (LPARAM)&r);
    LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
    PumpDialog(dialog);
}

int Selected(HWND dialog, int listId)
{
    // LB_GETCURSEL returns LB_ERR, which is -1, when no item is selected. The tests rely on that
    // value for the free answer past the last question.
    return (int)SendDlgItemMessageA(dialog, listId, LB_GETCURSEL, 0, 0);
}

// What the script saw of each step: which step, and ExpressState then.
struct Seen {
    // The three vectors grow together, one entry per handler call, so entry i of each describes
    // the same moment. A dialog that is no step leaves a 0 here and so breaks the comparison with
    // the expected steps.
    std::vector<int> steps;
    std::vector<int> states;
    // SectionDialogOpen as it stood while the step was on screen.
    std::vector<int> dialogOpen;
};

// A handler for one step: notes it, acts on it, then clicks `button`
// (0: the actions end the step themselves).
DialogScript::Handler Step(Seen* seen, int button, std::function<void(HWND)> actions = nullptr)
{
    // The handler copies `actions` and `button`, but `seen` is copied as a pointer only: the Seen
    // object must outlive the script that runs the handler.
    return [=](HWND dialog) {
        // The three values are noted before the actions run, since an action may end the step, as
        // Escape does, or change the state.
        seen->steps.push_back(StepOf(dialog));
        seen->states.push_back(ExpressState);
        seen->dialogOpen.push_back(SectionDialogOpen);
        if (actions)
            actions(dialog);
        if (button)
            PostClick(dialog, button);
    };
}

// Escape in the answer or the job target edit.
DialogScript::Handler EscapeStep(Seen* seen)
{
    // Button 0 keeps Step from adding a click, as the key press already ends the step. The key
    // goes to whatever control has the focus when the step opens, so this also depends on the
    // template's initial focus.
    return Step(seen, 0, [](HWND dialog) { PressKey(dialog, VK_ESCAPE); });
}

// Types in the order of the slots, up to the first free one.
std::vector<int> SlotOrder(ResumeDocument* doc)
{
    std::vector<int> types;
    // Type 0 marks a free slot. The bound is tested before the slot is read, so a document with
    // all its slots in use ends the loop without reading past the array.
    for (int s = 0; s < SECTION_SLOTS && doc->section[s]->type; s++)
        types.push_back(doc->section[s]->type);
    return types;
}

// Short names that keep the button sequences in the tables readable. ESC is no control id:
// StateTable picks EscapeStep when it meets it, and it must not be passed to Step as a button.
const int C = IDC_EXPRESS_CONTINUE, P = IDC_SEC_PREVIOUS, X = IDC_DLG_CANCEL, ESC = -1;

// Starts each test with the frame running and no document open. ExpressState is a global that
// outlives a run, reading 6 after a finished wizard and 5 after a cancelled one, so it is put back
// to 5 for the next test.
class ExpressWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFrameWithResources();
        CloseEveryDocument();
    }
    void TearDown() override
    {
        CloseEveryDocument();
        ExpressState = 5;
    }
    // A new wizard resume as File > New makes it, the steps scripted.
    ResumeDocument* RunWizard(std::vector<DialogScript::Handler> handlers)
    {
        // The script has to be alive while OpenNewResume runs, because the step dialogs open
        // inside that call. It is gone when this function returns, so a later wizard run needs a
        // script of its own.
        DialogScript script(std::move(handlers));
        return OpenNewResume(RESUME_WIZARD);
    }
};

TEST_F(ExpressWizard, StateTable)
{
    // Each entry in `buttons` ends one step, and `steps` lists the step on which it was used, so
    // both have the same length. In the first case Continue leads from 1 to 2, Previous back to 1,
    // Continue to 2 and on to 3, Previous to 2, and so on until Continue on step 4 finishes with
    // state 6.
    struct Case {
        std::vector<int> buttons;
        std::vector<int> steps;
        int finalState;
    } cases[] = {
        {{C, P, C, C, P, C, C, P, C, C}, {1, 2, 1, 2, 3, 2, 3, 4, 3, 4}, 6},
        {{X}, {1}, 5},
        {{C, X}, {1, 2}, 5},
        {{C, C, X}, {1, 2, 3}, 5},
        {{C, C, C, X}, {1, 2, 3, 4}, 5},
        {{ESC}, {1}, 5},
        {{C, ESC}, {1, 2}, 5},
        {{C, C, ESC}, {1, 2, 3}, 5},
        {{C, C, C, ESC}, {1, 2, 3, 4}, 5},
    };
    for (const Case& c : cases) {
        // Each case needs a new document, since the checks below expect the flags and slots of a
        // fresh resume.
        CloseEveryDocument();
        Seen seen;
        std::vector<DialogScript::Handler> handlers;
        for (int b : c.buttons)
            handlers.push_back(b == ESC ? EscapeStep(&seen) : Step(&seen, b));
        // A cancelled wizard still yields a document: the assertion below holds for the Cancel and
        // Escape cases too.
        ResumeDocument* doc = RunWizard(handlers);
        ASSERT_TRUE(doc);
        SCOPED_TRACE(testing::Message() << "buttons ending with " << c.buttons.back() << ", "
                                        << c.buttons.size() << " steps");
        EXPECT_EQ(c.steps, seen.steps);
        EXPECT_EQ(c.steps, seen.states) << "ExpressState is the step on screen";
        EXPECT_EQ(std::vector<int>(c.steps.size(), 1), seen.dialogOpen);
        EXPECT_EQ(c.finalState, ExpressState);
        EXPECT_EQ(0, SectionDialogOpen);
        // Both answer blocks must be cleared after a finish as well as after a cancel, so that the
        // next run does not start with old handles.
        EXPECT_FALSE(ExpressAnswers.block[0]);
        EXPECT_FALSE(ExpressAnswers.block[1]);
        EXPECT_EQ(RESUME_TARGETED, doc->header->resumeType);
        EXPECT_EQ((std::vector<int>{SECTION_NAME, SECTION_JOB_TARGET}), SlotOrder(doc))
            << "without answers nothing is added";
        // Finishing marks the resume as modified and due for a spelling check even though no
        // answer was typed; a cancel leaves both flags at 0.
        EXPECT_EQ(c.finalState == 6 ? 1 : 0, doc->modified);
        EXPECT_EQ(c.finalState == 6 ? 1 : 0, doc->needsSpellCheck);
    }
}

// File > New with Zodevi Dudovuz: a job target, the first and third
// capability questions answered, the second accomplishment question.
TEST_F(ExpressWizard, FinishedResumeReadsNameTargetCapabilitiesAccomplishments)
{
    Seen seen;
    std::vector<int> selectionAfterClick;
    {
        // The first handler serves the File > New dialog, where it chooses the wizard and presses
        // OK. The four after it serve steps 1 to 4.
        DialogScript script({
            [](HWND d) {
                PostRadioClick(d, IDC_TYPE_WIZARD);
                PostClick(d, IDC_DLG_OK);
            },
            Step(&seen, C, [](HWND d) { SetDlgItemTextA(d, IDC_EXPRESS_TARGET, "Registered Nurse"); }),
            Step(&seen, C,
                 [&](HWND d) {
                     SetDlgItemTextA(d, IDC_EXPRESS_CAPABILITY_ANSWER, "calm anxious patients");
                     // Item 2 is the third question. The click has to store the answer typed for
                     // the first question before the edit is used for the third; the second
                     // question stays without an answer.
                     ClickItem(d, IDC_EXPRESS_CAPABILITY_LIST, 2);
                     selectionAfterClick.push_back(Selected(d, IDC_EXPRESS_CAPABILITY_LIST));
                     SetDlgItemTextA(d, IDC_EXPRESS_CAPABILITY_ANSWER, "run a ward of twenty beds");
                 }),
            Step(&seen, C,
                 [&](HWND d) {
                     ClickItem(d, IDC_EXPRESS_ACCOMPLISHMENT_LIST, 1);
                     selectionAfterClick.push_back(Selected(d, IDC_EXPRESS_ACCOMPLISHMENT_LIST));
                     SetDlgItemTextA(d, IDC_EXPRESS_ACCOMPLISHMENT_ANSWER, "trained six new nurses");
                 }),
            Step(&seen, C),
        });
        // SendMessageA returns only after the command has been handled, with all its dialogs
        // closed, so the script can be checked right away. The count of 5 is the File > New dialog
        // and the four steps.
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_NEW, 0);
        EXPECT_EQ(5, script.Shown());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), seen.steps);
    EXPECT_EQ((std::vector<int>{2, 1}), selectionAfterClick);
    ResumeDocument* doc = ActiveResumeDocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(6, ExpressState);
    EXPECT_EQ(RESUME_TARGETED, doc->header->resumeType);
    // Name, job target, two capabilities and one accomplishment. Unanswered questions leave no
    // empty section between the answered ones.
    EXPECT_EQ((std::vector<int>{1, 2, 6, 6, 7}), SlotOrder(doc));
    EXPECT_EQ((std::vector<std::string>{"Registered Nurse"}), TextsOf(doc, SECTION_JOB_TARGET));
    EXPECT_EQ((std::vector<std::string>{"calm anxious patients", "run a ward of twenty beds"}),
              TextsOf(doc, SECTION_CAPABILITIES));
    EXPECT_EQ((std::vector<std::string>{"trained six new nurses"}), TextsOf(doc, SECTION_ACCOMPLISHMENTS));
    // Slots 0 and 1 hold the name and the job target, so 2 to 4 are the three sections the wizard
    // added.
    for (int s = 2; s < 5; s++) {
        EXPECT_EQ(1, doc->section[s]->creationWordA);
        EXPECT_EQ(1, doc->section[s]->creationWordB);
        EXPECT_EQ(1, doc->section[s]->markToUse);
    }
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(1, doc->needsSpellCheck);
    EXPECT_EQ(0, SectionDialogOpen);
    EXPECT_FALSE(IsGreyed(CMD_SAVE)) << "the menus are back";
}

// Enter in the answer presses " I can..." (" I have..."): each question in
// turn, then a free answer past the last with no question selected, where
// further presses stay. Every answer becomes a section.
TEST_F(ExpressWizard, EnterWalksTheQuestionsToAFreeAnswer)
{
    // `questions` is the number of entries in the step's list and sets the length of the walk.
    // `tag` begins each typed answer and each problem text, which tells the two steps apart.
    struct StepCase {
        int listId, answerId, questions;
        const char* tag;
    } steps[] = {
        {IDC_EXPRESS_CAPABILITY_LIST, IDC_EXPRESS_CAPABILITY_ANSWER, 10, "can"},
        {IDC_EXPRESS_ACCOMPLISHMENT_LIST, IDC_EXPRESS_ACCOMPLISHMENT_ANSWER, 12, "have"},
    };
    Seen seen;
    std::vector<std::string> problems;
    auto walk = [&](const StepCase& sc) {
        // `sc` is captured by value because the handler runs after walk has returned; `problems`
        // is a reference to the test's own vector, which outlives the run.
        return Step(&seen, C, [&problems, sc](HWND d) {
            HWND answer = GetDlgItem(d, sc.answerId);
            if (GetFocus() != answer)
                problems.push_back(std::string(sc.tag) + ": the answer lacks the focus on opening");
            if (SendDlgItemMessageA(d, sc.listId, LB_GETCOUNT, 0, 0) != sc.questions)
                problems.push_back(std::string(sc.tag) + ": question count");
            // The loop presses Enter questions + 2 times. With 10 questions, q = 0 to 9 answers
            // them, q = 10 types the free answer "can 11", and q = 11 types nothing and presses
            // Enter once more to show that the free answer stays put.
            for (int q = 0; q <= sc.questions + 1; q++) {
                std::string text = std::string(sc.tag) + " " + std::to_string(q + 1);
                if (q <= sc.questions)
                    SetWindowTextA(answer, text.c_str());
                SetFocus(answer);
                PressKey(d, VK_RETURN);
                // With 10 questions, Enter on answer 9 (q = 8) selects item 9, the last one. Enter
                // on answer 10 (q = 9) gives -1, no selection, and so do the presses after it.
                int expected = q + 1 < sc.questions ? q + 1 : -1;
                std::string shown = ControlText(answer);
                // Up to the last question, Enter leads to a question not yet answered, so the edit
                // is empty. After that it must still show the free answer, here "can 11" for 10
                // questions.
                std::string wanted = q + 1 <= sc.questions ? "" : std::string(sc.tag) + " " +
                                                                     std::to_string(sc.questions + 1);
                if (!IsWindow(d) || Selected(d, sc.listId) != expected || shown != wanted ||
                    GetFocus() != answer)
                    problems.push_back(std::string(sc.tag) + ": after Enter on answer " + std::to_string(q + 1) +
                                       " the selection is " + std::to_string(Selected(d, sc.listId)) +
                                       " and the answer shows \"" + shown + "\"");
            }
            // An edit that took Enter for itself would hold a line break now.
            std::string multiline = ControlText(answer);
            if (multiline.find('\n') != std::string::npos)
                problems.push_back(std::string(sc.tag) + ": Enter made a new line");
        });
    };
    ResumeDocument* doc = RunWizard({Step(&seen, C), walk(steps[0]), walk(steps[1]), Step(&seen, C)});
    ASSERT_TRUE(doc);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), seen.steps);
    EXPECT_EQ(std::vector<std::string>{}, problems);
    for (const StepCase& sc : steps) {
        std::vector<std::string> expected;
        // One text more than there are questions, because the free answer becomes a section too:
        // "can 1" to "can 11", and "have 1" to "have 13".
        for (int a = 1; a <= sc.questions + 1; a++)
            expected.push_back(std::string(sc.tag) + " " + std::to_string(a));
        EXPECT_EQ(expected, TextsOf(doc, sc.listId == IDC_EXPRESS_CAPABILITY_LIST ? SECTION_CAPABILITIES
                                                                                  : SECTION_ACCOMPLISHMENTS));
    }
    // The name and job target come first; 11 and 13 are the 10 and 12 questions plus one free
    // answer each.
    std::vector<int> order = {1, 2};
    order.insert(order.end(), 11, SECTION_CAPABILITIES);
    order.insert(order.end(), 13, SECTION_ACCOMPLISHMENTS);
    EXPECT_EQ(order, SlotOrder(doc)) << "the capabilities in answer order, then the accomplishments";
}

// Previous from step 3 and Continue again: step 2 as it was left; a click on
// another question keeps the answer being shown.
TEST_F(ExpressWizard, AnswersAndQuestionsSurviveMovingBetweenSteps)
{
    Seen seen;
    struct Look {
        int selection;
        std::string answer;
    };
    std::vector<Look> looks;
    // Notes the selected question and the answer shown for it, in the order of the calls. The
    // checks at the end use the entries by index, so a new call in between shifts them.
    auto look = [&looks](HWND d, int list, int answer) {
        looks.push_back({Selected(d, list), ItemText(d, answer)});
    };
    const int CL = IDC_EXPRESS_CAPABILITY_LIST, CA = IDC_EXPRESS_CAPABILITY_ANSWER;
    const int AL = IDC_EXPRESS_ACCOMPLISHMENT_LIST, AA = IDC_EXPRESS_ACCOMPLISHMENT_ANSWER;
    // Six handlers for the path 1, 2, 3, back to 2, 3, 4. Both ways of leaving a step are covered:
    // Continue has to store "second" on step 2, and Previous has to store the accomplishment on
    // step 3.
    ResumeDocument* doc = RunWizard({
        Step(&seen, C, [](HWND d) { SetDlgItemTextA(d, IDC_EXPRESS_TARGET, "Bookkeeper"); }),
        Step(&seen, C,
             [&](HWND d) {
                 SetDlgItemTextA(d, CA, "first");
                 SendMessageA(d, WM_COMMAND, IDC_EXPRESS_NEXT_ANSWER, 0);
                 SetDlgItemTextA(d, CA, "second");  // saved by Continue
             }),
        Step(&seen, P, [&](HWND d) { SetDlgItemTextA(d, AA, "closed the books early"); }),
        Step(&seen, C,
             [&](HWND d) {
                 look(d, CL, CA);  // as left
                 SetDlgItemTextA(d, CA, "second, better");
                 // Leaving item 1 by a click must store "second, better" in place of "second"; the
                 // look after the click back to item 1 proves it.
                 ClickItem(d, CL, 4);
                 look(d, CL, CA);  // the fifth, empty
                 ClickItem(d, CL, 1);
                 look(d, CL, CA);  // the second, as changed
                 ClickItem(d, CL, 0);
                 look(d, CL, CA);
             }),
        Step(&seen, C, [&](HWND d) { look(d, AL, AA); }),
        Step(&seen, C),
    });
    ASSERT_TRUE(doc);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 2, 3, 4}), seen.steps);
    // This must stop the test on a mismatch, as the lines below index looks[0] to looks[4].
    ASSERT_EQ(5u, looks.size());
    EXPECT_EQ(1, looks[0].selection);
    EXPECT_EQ("second", looks[0].answer);
    EXPECT_EQ(4, looks[1].selection);
    EXPECT_EQ("", looks[1].answer);
    EXPECT_EQ(1, looks[2].selection);
    EXPECT_EQ("second, better", looks[2].answer);
    EXPECT_EQ(0, looks[3].selection);
    EXPECT_EQ("first", looks[3].answer);
    EXPECT_EQ(0, looks[4].selection);
    EXPECT_EQ("closed the books early", looks[4].answer);
    EXPECT_EQ((std::vector<std::string>{"Bookkeeper"}), TextsOf(doc, SECTION_JOB_TARGET));
    EXPECT_EQ((std::vector<std::string>{"first", "second, better"}), TextsOf(doc, SECTION_CAPABILITIES));
    EXPECT_EQ((std::vector<std::string>{"closed the books early"}), TextsOf(doc, SECTION_ACCOMPLISHMENTS));
}

// The job target: a title chosen with List and Use lands at the caret, a
// Cancel in the list pastes nothing, a long one keeps 99 characters, an
// empty one leaves the section's text as it was.
TEST_F(ExpressWizard, JobTargetFromTheListAndItsLimits)
{
    // `typed` is put into the edit, and `kept` is in the section before the run. The third case
    // shows that an empty edit does not erase the old text, and the last one that 150 characters
    // become 99.
    struct Case {
        std::string typed;
        int glossaryButton;  // 0: List is not used
        const char* kept;    // the job-target section's text before the run
        std::string expected;
    } cases[] = {
        {"Senior ", IDC_GLOSSARY_USE, "", "Senior Zoologist"},
        {"Senior ", IDC_DLG_CANCEL, "", "Senior "},
        {"", 0, "Kept from before", "Kept from before"},
        {"", 0, "", ""},
        {std::string(150, 'x'), 0, "", std::string(99, 'x')},
    };
    for (const Case& c : cases) {
        CloseEveryDocument();
        // The first run is cancelled at once and serves only to create a document with a
        // job-target section. The run under test is the direct call of RunResumeExpress further
        // down, after `kept` has been written.
        ResumeDocument* doc = RunWizard({[](HWND d) { PostClick(d, IDC_DLG_CANCEL); }});
        ASSERT_TRUE(doc);
        for (int s = 0; s < SECTION_SLOTS; s++)
            if (doc->section[s]->type == SECTION_JOB_TARGET)
                CopyText(doc->section[s]->text, c.kept, sizeof doc->section[s]->text);
        // The glossary's handler is given only the glossary window, so step 1 leaves its handle
        // here for the Continue click that has to follow.
        HWND step1 = 0;
        Seen seen;
        std::string glossaryCaption;
        {
            std::vector<DialogScript::Handler> handlers;
            // With the glossary in play the step gets no Continue click of its own, because the
            // List button has to be served first. The glossary's handler then adds the Continue.
            handlers.push_back(Step(&seen, c.glossaryButton ? 0 : C, [&](HWND d) {
                step1 = d;
                SetDlgItemTextA(d, IDC_EXPRESS_TARGET, c.typed.c_str());
                // Equal start and end give a caret without a selection. For "Senior " both are 7,
                // behind the blank, so the chosen title is added and replaces nothing.
                SendDlgItemMessageA(d, IDC_EXPRESS_TARGET, EM_SETSEL, c.typed.size(), c.typed.size());
                if (c.glossaryButton)
                    PostClick(d, IDC_SEC_LIST);
            }));
            if (c.glossaryButton)
                handlers.push_back([&](HWND g) {
                    glossaryCaption = WindowText(g);
                    // -1 starts the search at the top of the list. LB_SELECTSTRING selects the
                    // first item that begins with the given text.
                    SendDlgItemMessageA(g, IDC_GLOSSARY_LIST, LB_SELECTSTRING, -1, (LPARAM) "Zoologist");
                    PostClick(g, c.glossaryButton);
                    PostClick(step1, C);  // after the glossary has closed
                });
            // Steps 2 to 4 are passed without answers. The glossary handler notes nothing in
            // `seen`, so the expected steps are 1 to 4 in every case.
            for (int s = 0; s < 3; s++)
                handlers.push_back(Step(&seen, C));
            DialogScript script(handlers);
            RunResumeExpress(doc);
        }
        SCOPED_TRACE(c.expected);
        if (c.glossaryButton) {
            EXPECT_EQ("Sample Job Titles", glossaryCaption);
        }
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), seen.steps);
        EXPECT_EQ(6, ExpressState);
        EXPECT_EQ((std::vector<std::string>{c.expected}), TextsOf(doc, SECTION_JOB_TARGET));
    }
}

// Long answers are cut to what a section keeps, without a message.
TEST_F(ExpressWizard, LongAnswersKeep999Characters)
{
    Seen seen;
    // One answer above the limit and one exactly at it: 1200 characters must shrink to 999, while
    // 999 must come through without losing the last one.
    std::string capability(1200, 'c'), accomplishment(999, 'a');
    ResumeDocument* doc = RunWizard({
        Step(&seen, C),
        Step(&seen, C, [&](HWND d) { SetDlgItemTextA(d, IDC_EXPRESS_CAPABILITY_ANSWER, capability.c_str()); }),
        Step(&seen, C,
             [&](HWND d) { SetDlgItemTextA(d, IDC_EXPRESS_ACCOMPLISHMENT_ANSWER, accomplishment.c_str()); }),
        Step(&seen, C),
    });
    ASSERT_TRUE(doc);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), seen.steps) << "no message came between the steps";
    EXPECT_EQ((std::vector<std::string>{std::string(999, 'c')}), TextsOf(doc, SECTION_CAPABILITIES));
    EXPECT_EQ((std::vector<std::string>{accomplishment}), TextsOf(doc, SECTION_ACCOMPLISHMENTS));
}

TEST_F(ExpressWizard, NothingIsPaintedWhileItRuns)
{
    // The wizard's document is needed while RunWizard is still busy, so its slot is looked up
    // beforehand. This relies on the new resume taking the slot that is free now.
    int slot = FindFreeDocumentSlot();
    ASSERT_GE(slot, 0);
    ResumeDocument* doc = ResumeDocumentAt(slot);
    std::vector<int> painted;
    auto paintNow = [&]() {
        // -1 is a value no finished layout leaves, so finding it again afterwards means that
        // nothing was laid out.
        g_RowCount = -1;  // any layout writes its rows here
        // RDW_UPDATENOW has the paint message handled before the call returns, which makes the
        // check on the next lines immediate.
        RedrawWindow(doc->view, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        RECT update;
        // The additional -2 makes the vector longer than expected, so a view that refuses to paint
        // but stays invalid fails the test too. Such a view would keep receiving WM_PAINT.
        if (GetUpdateRect(doc->view, &update, FALSE))
            painted.push_back(-2);  // the update region was left behind
        painted.push_back(g_RowCount != -1);
    };
    Seen seen;
    auto check = [&](HWND d) {
        // A hidden view would not paint in any case and the result would prove nothing. A failed
        // assertion here leaves only this lambda, not the test.
        ASSERT_TRUE(IsWindowVisible(doc->view));
        paintNow();
    };
    RunWizard({Step(&seen, C, check), Step(&seen, C, check), Step(&seen, C, check), Step(&seen, C, check)});
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), seen.steps);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), painted) << "no step lets the view paint";
    // The counter-check: the same probe must now report 1, or the zeros above could come from a
    // probe that does not notice painting.
    painted.clear();
    paintNow();
    EXPECT_EQ((std::vector<int>{1}), painted) << "the view paints again once the wizard is done";
}

// A recording allocator that fails its n-th call.
int FailingCall, Calls;
// The blocks handed out during one case, kept so that the test can ask afterwards whether each was
// freed.
std::vector<HGLOBAL> Given;
HGLOBAL WINAPI RecordingAllocation(UINT flags, SIZE_T bytes)
{
    // Calls is raised first, so calls count from 1 and a FailingCall of 0 matches none of them.
    // The failed call is not recorded, as there is no block to free.
    if (++Calls == FailingCall)
        return 0;
    HGLOBAL block = GlobalAlloc(flags, bytes);
    Given.push_back(block);
    return block;
}

TEST_F(ExpressWizard, EveryFailureEndsAsACancel)
{
    // `stepsShown` tells how far the wizard gets. Both answer blocks are allocated before step 1,
    // so a failure there shows no dialog at all; a missing template or list ends the run when its
    // step is due, for example after {1, 2} for step 3.
    struct Case {
        const char* what;
        int failingAllocation;  // 0: none
        int step;               // 1 to 4: that step's template or list is missing
        int missingList;
        std::vector<int> stepsShown;
    } cases[] = {
        {"the capability answers cannot be allocated", 1, 0, 0, {}},
        {"the accomplishment answers cannot be allocated", 2, 0, 0, {}},
        {"Express1 is missing", 0, 1, 0, {}},
        {"carcap is missing", 0, 2, 1, {1}},
        {"Express2 is missing", 0, 2, 0, {1}},
        {"caracc is missing", 0, 3, 1, {1, 2}},
        {"Express3 is missing", 0, 3, 0, {1, 2}},
        {"Express4 is missing", 0, 4, 0, {1, 2, 3}},
    };
    // One document serves all the cases, so anything a failed run left in it would also show up in
    // the cases after it.
    ResumeDocument* doc = RunWizard({[](HWND d) { PostClick(d, IDC_DLG_CANCEL); }});
    ASSERT_TRUE(doc);
    doc->modified = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpressStep saved[4];
        // ExpressSteps is a global table that the other tests use as well. It is saved whole, and
        // one entry is then changed to a name that does not exist.
        memcpy(saved, ExpressSteps, sizeof saved);
        if (c.step && c.missingList)
            ExpressSteps[c.step - 1].questions = "nosuchlist";
        else if (c.step)
            ExpressSteps[c.step - 1].templateName = "NoSuchTemplate";
        // The counter and the list are reset before the allocator is installed, so that each case
        // counts its own calls from 1.
        FailingCall = c.failingAllocation;
        Calls = 0;
        Given.clear();
        g_AllocateBlock = RecordingAllocation;
        Seen seen;
        i16 finished;
        {
            // Handlers for all four steps are supplied although the run breaks off earlier; `seen`
            // shows how many were used. "Chef" and "cook" are typed so that there is something a
            // failed run could wrongly write.
            DialogScript script({Step(&seen, C, [](HWND d) { SetDlgItemTextA(d, IDC_EXPRESS_TARGET, "Chef"); }),
                                 Step(&seen, C, [](HWND d) {
                                     SetDlgItemTextA(d, IDC_EXPRESS_CAPABILITY_ANSWER, "cook");
                                 }),
                                 Step(&seen, C), Step(&seen, C)});
            finished = RunResumeExpress(doc);
        }
        // The allocator and the table are put back before the checks, so a failed expectation
        // cannot leave them changed.
        g_AllocateBlock = GlobalAlloc;
        memcpy(ExpressSteps, saved, sizeof saved);
        EXPECT_EQ(c.stepsShown, seen.steps);
        EXPECT_EQ(0, finished);
        EXPECT_EQ(5, ExpressState);
        EXPECT_EQ(0, SectionDialogOpen);
        EXPECT_FALSE(ExpressAnswers.block[0]);
        EXPECT_FALSE(ExpressAnswers.block[1]);
        for (HGLOBAL block : Given)
            EXPECT_EQ(0u, GlobalSize(block)) << "a block was left allocated";
        EXPECT_EQ((std::vector<int>{SECTION_NAME, SECTION_JOB_TARGET}), SlotOrder(doc));
        // Even where step 1 was completed with "Chef", the section stays empty: answers reach the
        // resume only when the wizard finishes.
        EXPECT_EQ((std::vector<std::string>{""}), TextsOf(doc, SECTION_JOB_TARGET));
        EXPECT_EQ(0, doc->modified);
    }
}

// Each template as the steps show it: caption, heading, buttons and their
// ids, the default button, and answer edits that leave Enter to the dialog.
TEST_F(ExpressWizard, TheFourTemplates)
{
    // An `id` of -1 means the control is looked up by its text alone and its class is not
    // compared. An empty `text` means that the text is not compared, as for edits and lists.
    struct Control {
        int id;
        const char* cls;
        std::string text;
    };
    const std::string instruction =
        "To go to the next question, press Enter.  Review your answers, and when you are done, click Continue.";
    // These three buttons belong to every step; inspect appends them to each step's own list.
    const std::vector<Control> buttons3 = {{C, "Button", " C&ontinue"},
                                           {X, "Button", "&Cancel"},
                                           {IDC_DLG_EXPERT, "Button", "E&xpert"}};
    struct Expected {
        std::vector<Control> controls;
        int defaultId;
        int answerId;  // the multi-line answer, 0 for none
        int instructionShown;
    } expected[4] = {
        {{{IDC_EXPRESS_TARGET, "Edit", ""},
          {IDC_SEC_LIST, "Button", "&List"},
          {-1, "Static", "Your specific job target for this resume is:"}},
         C, 0, 0},
        {{{IDC_EXPRESS_CAPABILITY_LIST, "ListBox", ""},
          {IDC_EXPRESS_CAPABILITY_ANSWER, "Edit", ""},
          {IDC_EXPRESS_NEXT_ANSWER, "Button", " I can..."},
          {P, "Button", " &Previous"}},
         IDC_EXPRESS_NEXT_ANSWER, IDC_EXPRESS_CAPABILITY_ANSWER, 1},
        {{{IDC_EXPRESS_ACCOMPLISHMENT_LIST, "ListBox", ""},
          {IDC_EXPRESS_ACCOMPLISHMENT_ANSWER, "Edit", ""},
          {IDC_EXPRESS_NEXT_ANSWER, "Button", " I have..."},
          {P, "Button", " &Previous"}},
         IDC_EXPRESS_NEXT_ANSWER, IDC_EXPRESS_ACCOMPLISHMENT_ANSWER, 1},
        {{{P, "Button", " &Previous"}}, C, 0, 0},
    };
    std::vector<std::string> problems;
    // Problems are collected as texts that name the step, and the test compares the whole list
    // with an empty one at the end.
    auto inspect = [&](HWND d) {
        int step = StepOf(d);
        if (step < 1) {
            problems.push_back("a dialog without a step heading");
            return;
        }
        std::string at = "step " + std::to_string(step) + ": ";
        if (WindowText(d) != "Zodevi Dudovuz")
            problems.push_back(at + "caption " + WindowText(d));
        const Expected& e = expected[step - 1];
        std::vector<Control> controls = e.controls;
        controls.insert(controls.end(), buttons3.begin(), buttons3.end());
        for (const Control& want : controls) {
            if (want.id < 0) {
                int found = 0;
                // Looks through all children for the text, because a static control with id -1
                // cannot be told from its like by GetDlgItem.
                for (HWND w = GetWindow(d, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
                    found |= ControlText(w) == want.text;
                if (!found)
                    problems.push_back(at + "no text \"" + want.text + "\"");
                continue;
            }
            HWND control = GetDlgItem(d, want.id);
            char cls[32] = "";
            GetClassNameA(control, cls, sizeof cls);
            // Window class names are compared without regard to case, as Windows itself treats
            // them.
            if (!control || _stricmp(cls, want.cls) != 0 || (want.text.size() && ControlText(control) != want.text))
                problems.push_back(at + "control " + std::to_string(want.id) + " is " + cls + " \"" +
                                   ControlText(control) + "\"");
        }
        // DM_GETDEFID answers with DC_HASDEFID in the high word and the default button's id in the
        // low word. On steps 2 and 3 the default must be the next-answer button, which is what
        // makes Enter walk through the questions.
        LRESULT def = SendMessageA(d, DM_GETDEFID, 0, 0);
        if (HIWORD(def) != DC_HASDEFID || LOWORD(def) != e.defaultId)
            problems.push_back(at + "default button " + std::to_string(LOWORD(def)));
        if (e.answerId) {
            // In a multi-line edit ES_WANTRETURN would turn Enter into a line break; without it
            // the dialog manager sends Enter to the default button.
            LONG style = GetWindowLongA(GetDlgItem(d, e.answerId), GWL_STYLE);
            if (!(style & ES_MULTILINE) || (style & ES_WANTRETURN))
                problems.push_back(at + "the answer should be several lines without ES_WANTRETURN");
        }
        int instructionFound = 0;
        for (HWND w = GetWindow(d, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            instructionFound |= ControlText(w) == instruction;
        // Checked both ways: the instruction must appear on steps 2 and 3 and must be absent from
        // steps 1 and 4.
        if (instructionFound != e.instructionShown)
            problems.push_back(at + "the instruction " + (instructionFound ? "shown" : "missing"));
    };
    Seen seen;
    RunWizard({Step(&seen, C, inspect), Step(&seen, C, inspect), Step(&seen, C, inspect),
               Step(&seen, X, inspect)});
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), seen.steps);
    EXPECT_EQ(std::vector<std::string>{}, problems);
}

// The question lists as the steps list them.
TEST_F(ExpressWizard, QuestionListsInOrder)
{
    std::vector<std::vector<std::string>> lists;
    // Makes a handler action for one list. `listId` is copied because the parameter is gone when
    // the handler runs, while `lists` stays a reference to the test's vector.
    auto read = [&lists](int listId) {
        return [&lists, listId](HWND d) {
            std::vector<std::string> items;
            int n = (int)SendDlgItemMessageA(d, listId, LB_GETCOUNT, 0, 0);
            for (int i = 0; i < n; i++) {
                // LB_GETTEXT is given no buffer size, so each question has to fit into 256 bytes
                // with its terminating zero.
                char item[256] = "";
                SendDlgItemMessageA(d, listId, LB_GETTEXT, i, (LPARAM)item);
                items.push_back(item);
            }
            lists.push_back(items);
        };
    };
    Seen seen;
    RunWizard({Step(&seen, C), Step(&seen, C, read(IDC_EXPRESS_CAPABILITY_LIST)),
               Step(&seen, X, read(IDC_EXPRESS_ACCOMPLISHMENT_LIST))});
    // Stops the test before lists[0] and lists[1] are used if a step was not reached.
    ASSERT_EQ(2u, lists.size());
    EXPECT_EQ(10u, lists[0].size());
    EXPECT_EQ(12u, lists[1].size());
    EXPECT_EQ("What is something you can do to create a positive result?", lists[0].front());
    EXPECT_EQ("What could you do to make a difference?", lists[0].back());
    EXPECT_EQ("What have you accomplished related to this job target?", lists[1].front());
    EXPECT_EQ("What was your most difficult job-related accomplishment?", lists[1].back());
}

// Uses plain TEST without the fixture, as it needs no frame window or document, only the built
// program on disk. The path is relative to the test folder, so the program must have been built
// first.
TEST(ExpressWizardProgram, StepProceduresStandInTheExportTable)
{
    std::string exe = TestFolder() + "\\..\\dist\\Cvkit32.exe";
    // With this flag the program is mapped without loading its imports or running its start-up
    // code, which is enough to read the export table.
    HMODULE program = LoadLibraryExA(exe.c_str(), NULL, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_TRUE(program) << exe;
    // GetProcAddress matches the exact, case-sensitive name, so a decorated C++ name in the export
    // table would fail here.
    for (const char* name : {"ExpressJobTargetDialogProc", "ExpressCapabilitiesDialogProc",
                             "ExpressAccomplishmentsDialogProc", "ExpressFinishDialogProc"})
        EXPECT_TRUE(GetProcAddress(program, name)) << name;
    FreeLibrary(program);
}

}  // namespace
