// The Zodevi Dudovuz wizard: four modal steps whose answers become the job
// target, the capabilities and the accomplishments of a new targeted resume.
// RunResumeExpress (resume_document.h) runs it; ExpressState (page_view.h)
// holds the step.
#pragma once
#include "resume_records.h"

#define EXPRESS_ANSWER_SLOTS 20
#define EXPRESS_ANSWER_SIZE 1000   // an answer keeps at most 999 characters
#define EXPRESS_TARGET_SIZE 100    // the job target keeps at most 99
#define EXPRESS_ANSWERS_WRITTEN 15 // answers of each kind that become sections

enum { EXPRESS_CAPABILITIES = 0, EXPRESS_ACCOMPLISHMENTS = 1 };

// The working store of one run; the blocks live from the run's start to its end.
struct ExpressAnswerStore {
    char jobTarget[EXPRESS_TARGET_SIZE];
    HGLOBAL block[2];  // capabilities, accomplishments: 20 answers of 1000 characters each
    char* answers[2];
    i16 position[2];   // the question shown in step 2 and in step 3, from 0
};
extern ExpressAnswerStore ExpressAnswers;

// One step: its template, its procedure and its question list (0 for none).
// A step whose list or dialog cannot be had ends the run as a cancel.
struct ExpressStep {
    const char* templateName;
    DLGPROC procedure;
    const char* questions;
};
extern ExpressStep ExpressSteps[4];

EXPORTED_PROC INT_PTR CALLBACK ExpressJobTargetDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK ExpressCapabilitiesDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                                             LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK ExpressAccomplishmentsDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                                                LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK ExpressFinishDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
