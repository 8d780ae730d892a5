// Resumes exported through the two libraries as the program links them: a
// page window to measure on, documents made without the program's dialogs,
// and the bytes of the files written.
#pragma once
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include "../../resume/engine/bench/layout_sample.h"
#include "../../resume/engine/tests/engine_fixture.h"
#include "export_entry.h"

// Builds resumes in a document slot, sends them through either library's entry point and hands the
// bytes of the written file back to the test. The suite shares one page window and one exports
// folder, while SetUp makes a fresh sample document for each test and TearDown releases it. A test
// adds sections to Doc and then calls Exported, which passes the target name to the library in the
// document's own path field.
inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces what the file held. The stream is a temporary, so it is closed and its bytes are
// flushed before the function returns.
inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A folder of that name counts as there too.
inline int FileThere(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The folder of the test executable.
inline std::string ExeFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, sizeof path);
    *strrchr(path, '\\') = 0;
    return path;
}

// Sections of the test resumes.
inline void Name(ResumeDocument* doc, const char* name, const char* street, const char* city, const char* phone1,
          const char* phone2)
{
    i16 s = AddTextSection(doc, SECTION_NAME, name);
    SET_FIELD(doc->section[s]->field1, street);
    SET_FIELD(doc->section[s]->field3, city);
    SET_FIELD(doc->section[s]->field5, phone1);
    SET_FIELD(doc->section[s]->field7, phone2);
}

inline void PlainName(ResumeDocument* doc)
{
    Name(doc, "Ann Lee", "12 Elm Road", "Fairhaven, OR 97403", "555-0142", "");
}

// Returns the new section's slot, so that a test can go on changing the record.
inline i16 Work(ResumeDocument* doc, const char* title, const char* employer, const char* city, const char* from,
         const char* to, const char* text)
{
    i16 s = AddTextSection(doc, SECTION_WORK_HISTORY, text);
    SET_FIELD(doc->section[s]->field1, title);
    SET_FIELD(doc->section[s]->field2, employer);
    SET_FIELD(doc->section[s]->field3, city);
    SET_FIELD(doc->section[s]->field4, from);
    SET_FIELD(doc->section[s]->field5, to);
    return s;
}

inline void School(ResumeDocument* doc)
{
    i16 s = AddTextSection(doc, SECTION_EDUCATION, "Thesis on load forecasting.");
    SET_FIELD(doc->section[s]->field1, "Oregon State College");
    SET_FIELD(doc->section[s]->field2, "Corvallis, OR");
    SET_FIELD(doc->section[s]->field3, "B.S.");
    SET_FIELD(doc->section[s]->field4, "Physics");
    SET_FIELD(doc->section[s]->field5, "1984");
    SET_FIELD(doc->section[s]->field6, "1988");
}

enum ExportKind { EXPORT_RTF = 1, EXPORT_TEXT = 2 };

inline int Export(ResumeDocument* doc, ExportKind kind, const std::string& path)
{
    CopyText(doc->path, path.c_str(), sizeof doc->path);
    return kind == EXPORT_RTF ? BRIVANTEXPORT1(doc) : BRIVANTEXPORT2(doc);
}

class ExportTest : public ::testing::Test {
protected:
    static inline HWND View = 0;
    static inline std::string Folder;
    ResumeDocument* Doc = ResumeDocumentAt(4);

    static void SetUpTestSuite()
    {
        InitScreenMetrics();
        EnsureTestFrame();
        View = CreateSamplePageWindow(700, 600);
        Folder = ExeFolder() + "\\exports";
        CreateDirectoryA(Folder.c_str(), NULL);
    }
    static void TearDownTestSuite()
    {
        DestroySamplePageWindow(View);
        View = 0;
    }
    void SetUp() override { ASSERT_TRUE(MakeSampleDocument(Doc, View)); }
    void TearDown() override { Release(); }
    // A view made by MakeNew is destroyed while the document is still filled. The suite's own View
    // is left alone, because later tests measure on it.
    void Release()
    {
        if (Doc->view && Doc->view != View)
            SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)Doc->view, 0);
        FreeSampleDocument(Doc);
        memset(Doc, 0, sizeof *Doc);
    }

    // A new resume of `type` as File > New makes it, in a view of its own.
    void MakeNew(i16 type)
    {
        // SetUp has already filled the slot, so the sample goes first.
        Release();
        NextUntitledName(Doc->path);
        CopyText(Doc->title, Doc->path, sizeof Doc->title);
        ASSERT_TRUE(NewResumeDocument(type, Doc));
    }

    std::string Path(const std::string& name) { return Folder + "\\" + name; }

    // Exports the document to exports\<name> and returns the file's bytes.
    std::string Exported(ExportKind kind, const std::string& name)
    {
        std::string path = Path(name);
        // Without this, a failed export could pass by returning the bytes of an earlier run.
        DeleteFileA(path.c_str());
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(1, Export(Doc, kind, path));
        // The library's forceExtension works on the slot's path, so the file is read under the
        // name left there.
        return FileBytes(Doc->path);
    }
};
