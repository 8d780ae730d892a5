// The Zodevi Dudovuz wizard: a job target, then answers that complete
// "I can..." and "I have...", written into the new resume when the person
// finishes. Each step is a modal dialog; ExpressState says which one is up.
#include "express_wizard.h"
#include "app_state.h"
#include "edit_buffer.h"
#include "glossary.h"
#include "page_view.h"
#include "resume_document.h"
#include "section_list.h"
#include "resource_ids.h"

ExpressAnswerStore ExpressAnswers;

ExpressStep ExpressSteps[4] = {
    {"Express1", ExpressJobTargetDialogProc, 0},
    {"Express2", ExpressCapabilitiesDialogProc, "carcap"},
    {"Express3", ExpressAccomplishmentsDialogProc, "caracc"},
    {"Express4", ExpressFinishDialogProc, 0},
};

enum { STATE_CANCELLED = 5, STATE_FINISHED = 6 };

// Sets the state a button leads to and closes the step.
static void EndStep(HWND dialog, i16 state)
{
    ExpressState = state;
    EndDialog(dialog, 1);
}

static void ShowExpert(DWORD context)
{
    ShowHelpTopic(g_FrameWindow, g_ExpertFilePath, context);
}

// A glossary owned by a step idles here: the frame's F1 handling sees it.
static void ForwardIdle(WPARAM wParam, LPARAM lParam)
{
    if (g_FrameWindow)
        SendMessageA(g_FrameWindow, WM_ENTERIDLE, wParam, lParam);
}

// ---- step 1: the job target ----

INT_PTR CALLBACK ExpressJobTargetDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextA(dialog, IDC_EXPRESS_TARGET, ExpressAnswers.jobTarget);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_EXPRESS_CONTINUE:
            GetDlgItemTextA(dialog, IDC_EXPRESS_TARGET, ExpressAnswers.jobTarget, EXPRESS_TARGET_SIZE);
            EndStep(dialog, 2);
            return TRUE;
        case IDC_DLG_CANCEL:
        case IDCANCEL:
            EndStep(dialog, STATE_CANCELLED);
            return TRUE;
        case IDC_SEC_LIST:
            ShowJobTitleGlossary();
            if (GlossaryUsed)
                SendDlgItemMessageA(dialog, IDC_EXPRESS_TARGET, WM_PASTE, 0, 0);
            return TRUE;
        case IDC_DLG_EXPERT:
            ShowExpert(50);
            return TRUE;
        }
        break;
    case WM_ENTERIDLE:
        ForwardIdle(wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// ---- steps 2 and 3: a list of questions and one answer per question ----

struct QuestionStep {
    int kind;  // EXPRESS_CAPABILITIES or EXPRESS_ACCOMPLISHMENTS
    int listId, answerId;
    i16 nextState, previousState;
    DWORD expertContext;
};

static const QuestionStep CapabilityStep = {EXPRESS_CAPABILITIES, IDC_EXPRESS_CAPABILITY_LIST,
                                            IDC_EXPRESS_CAPABILITY_ANSWER, 3, 1, 51};
static const QuestionStep AccomplishmentStep = {EXPRESS_ACCOMPLISHMENTS, IDC_EXPRESS_ACCOMPLISHMENT_LIST,
                                                IDC_EXPRESS_ACCOMPLISHMENT_ANSWER, 4, 2, 52};

// Questions in the list of the step on screen. The answer one past the last
// question is the person's own, so at most 19 questions count.
static i16 QuestionCount;

static char* AnswerAt(const QuestionStep& step, int position)
{
    return ExpressAnswers.answers[step.kind] + position * EXPRESS_ANSWER_SIZE;
}

static i16& Position(const QuestionStep& step)
{
    return ExpressAnswers.position[step.kind];
}

static void SaveAnswer(HWND dialog, const QuestionStep& step)
{
    GetDlgItemTextA(dialog, step.answerId, AnswerAt(step, Position(step)), EXPRESS_ANSWER_SIZE);
}

// The answer at the position in the edit, its question selected in the list
// (none past the last question).
static void ShowAnswer(HWND dialog, const QuestionStep& step)
{
    i16 position = Position(step);
    SetDlgItemTextA(dialog, step.answerId, AnswerAt(step, position));
    SendDlgItemMessageA(dialog, step.listId, LB_SETCURSEL, position < QuestionCount ? position : -1, 0);
}

static void InitQuestionStep(HWND dialog, const QuestionStep& step, const GlossaryText* questions)
{
    int items = FillGlossaryList(GetDlgItem(dialog, step.listId), questions->text, questions->length);
    QuestionCount = (i16)(items < EXPRESS_ANSWER_SLOTS - 1 ? items : EXPRESS_ANSWER_SLOTS - 1);
    if (Position(step) > QuestionCount)
        Position(step) = QuestionCount;
    ShowAnswer(dialog, step);
    SetFocus(GetDlgItem(dialog, step.answerId));
}

static void OnQuestionChosen(HWND dialog, const QuestionStep& step)
{
    LRESULT chosen = SendDlgItemMessageA(dialog, step.listId, LB_GETCURSEL, 0, 0);
    if (chosen == LB_ERR || chosen >= QuestionCount)
        return;
    SaveAnswer(dialog, step);
    Position(step) = (i16)chosen;
    ShowAnswer(dialog, step);
}

// " I can..." and " I have...", also Enter in the answer: on to the next
// question, or to the free answer after the last.
static void OnNextAnswer(HWND dialog, const QuestionStep& step)
{
    SaveAnswer(dialog, step);
    if (Position(step) < QuestionCount)
        Position(step)++;
    ShowAnswer(dialog, step);
    SendMessageA(dialog, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dialog, step.answerId), TRUE);
}

static INT_PTR QuestionStepMessage(const QuestionStep& step, HWND dialog, UINT message, WPARAM wParam,
                                   LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitQuestionStep(dialog, step, (const GlossaryText*)lParam);
        return FALSE;  // the answer has the focus
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (id == step.listId) {
            if (HIWORD(wParam) == LBN_SELCHANGE)
                OnQuestionChosen(dialog, step);
            return TRUE;
        }
        switch (id) {
        case IDC_EXPRESS_NEXT_ANSWER:
            OnNextAnswer(dialog, step);
            return TRUE;
        case IDC_EXPRESS_CONTINUE:
            SaveAnswer(dialog, step);
            EndStep(dialog, step.nextState);
            return TRUE;
        case IDC_SEC_PREVIOUS:
            SaveAnswer(dialog, step);
            EndStep(dialog, step.previousState);
            return TRUE;
        case IDC_DLG_CANCEL:
        case IDCANCEL:
            EndStep(dialog, STATE_CANCELLED);
            return TRUE;
        case IDC_DLG_EXPERT:
            ShowExpert(step.expertContext);
            return TRUE;
        }
        break;
    }
    case WM_ENTERIDLE:
        ForwardIdle(wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK ExpressCapabilitiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return QuestionStepMessage(CapabilityStep, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK ExpressAccomplishmentsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return QuestionStepMessage(AccomplishmentStep, dialog, message, wParam, lParam);
}

// ---- step 4: the end ----

INT_PTR CALLBACK ExpressFinishDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_EXPRESS_CONTINUE: EndStep(dialog, STATE_FINISHED); return TRUE;
        case IDC_SEC_PREVIOUS: EndStep(dialog, 3); return TRUE;
        case IDC_DLG_CANCEL:
        case IDCANCEL: EndStep(dialog, STATE_CANCELLED); return TRUE;
        case IDC_DLG_EXPERT: ShowExpert(53); return TRUE;
        }
        break;
    case WM_ENTERIDLE:
        ForwardIdle(wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// ---- the run ----

static void FreeAnswerBlocks()
{
    for (int k = 0; k < 2; k++) {
        if (ExpressAnswers.block[k]) {
            GlobalUnlock(ExpressAnswers.block[k]);
            GlobalFree(ExpressAnswers.block[k]);
        }
        ExpressAnswers.block[k] = 0;
        ExpressAnswers.answers[k] = 0;
    }
}

static int AllocateAnswerBlocks()
{
    for (int k = 0; k < 2; k++) {
        HGLOBAL block = g_AllocateBlock(GMEM_MOVEABLE | GMEM_ZEROINIT, EXPRESS_ANSWER_SLOTS * EXPRESS_ANSWER_SIZE);
        char* answers = block ? (char*)GlobalLock(block) : 0;
        if (!answers) {
            if (block)
                GlobalFree(block);
            return 0;
        }
        ExpressAnswers.block[k] = block;
        ExpressAnswers.answers[k] = answers;
    }
    return 1;
}

// Runs the dialog of the current step; 0 when its list or its dialog cannot
// be had, or it ended other than through one of its buttons.
static int RunExpressStep(const ExpressStep& step)
{
    GlossaryText questions = {0, 0};
    if (step.questions && !LoadGlossaryText(g_Instance, step.questions, &questions))
        return 0;
    return DialogBoxParamA(g_Instance, step.templateName, GetActiveWindow(), step.procedure,
                           (LPARAM)&questions) == 1;
}

static int HasFreeSlot(ResumeDocument* doc)
{
    for (int s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == SECTION_FREE)
            return 1;
    return 0;
}

// Each answer that is not empty becomes a section of its own, in answer order.
static void AddAnswerSections(ResumeDocument* doc, int kind, i16 type)
{
    for (int a = 0; a < EXPRESS_ANSWERS_WRITTEN; a++) {
        const char* answer = ExpressAnswers.answers[kind] + a * EXPRESS_ANSWER_SIZE;
        if (!answer[0])
            continue;
        if (!HasFreeSlot(doc))
            return;
        ResumeSection* section = doc->section[AddSection(type, 1, 1, doc)];
        CopyText(section->text, answer, sizeof section->text);
    }
}

static void WriteAnswers(ResumeDocument* doc)
{
    doc->modified = 1;
    doc->needsSpellCheck = 1;
    if (ExpressAnswers.jobTarget[0]) {
        for (int s = 0; s < SECTION_SLOTS; s++) {
            ResumeSection* section = doc->section[s];
            if (section->type == SECTION_JOB_TARGET) {
                CopyText(section->text, ExpressAnswers.jobTarget, sizeof section->text);
                break;
            }
        }
    }
    AddAnswerSections(doc, EXPRESS_CAPABILITIES, SECTION_CAPABILITIES);
    AddAnswerSections(doc, EXPRESS_ACCOMPLISHMENTS, SECTION_ACCOMPLISHMENTS);
}

// Runs the wizard for a new resume; 1 when the person finished it and the
// answers are in the document, 0 for a cancel. Without the program's
// resources (the edit buffer every section edit needs) it is a cancel at once.
i16 RunResumeExpress(ResumeDocument* doc)
{
    ExpressAnswers.position[EXPRESS_CAPABILITIES] = 0;
    ExpressAnswers.position[EXPRESS_ACCOMPLISHMENTS] = 0;
    ExpressAnswers.jobTarget[0] = 0;
    if (!EditBuffer() || !doc || !doc->header) {
        ExpressState = STATE_CANCELLED;
        return 0;
    }
    ExpressState = 1;
    SectionDialogOpen = 1;
    if (!AllocateAnswerBlocks())
        ExpressState = STATE_CANCELLED;
    while (ExpressState != STATE_CANCELLED && ExpressState != STATE_FINISHED) {
        if (ExpressState < 1 || ExpressState > 4 || !RunExpressStep(ExpressSteps[ExpressState - 1]))
            ExpressState = STATE_CANCELLED;
    }
    if (ExpressState == STATE_FINISHED)
        WriteAnswers(doc);
    FreeAnswerBlocks();
    SectionDialogOpen = 0;
    return ExpressState == STATE_FINISHED;
}
