// A hidden frame with an MDI client for the engine tests and the test tools.
#pragma once
#include "resume_document.h"
#include "page_view.h"
#include "test_mdi_frame.h"

// Registers BRCHILD with the real page view procedure and makes one hidden
// frame with an MDI client, once per process.
inline void EnsureTestFrame()
{
    EnsureTestMdiFrame(MDIWNDPROC);
}
