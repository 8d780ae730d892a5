// The clipboard as other programs see it: this program's text and private
// block, another Wine program, and X programs through xclip.
#pragma once
#include "frame_fixture.h"
#include "clipboard_helpers.h"
#include <stdio.h>

inline std::string ClipboardText() { return ClipboardTextOf(); }

inline void PutOnClipboard(const char* text, const std::string* sections = 0)
{
    FillClipboard(g_FrameWindow, text, g_ClipboardFormat, sections);
}

inline std::string PrivateBlock() { return ClipboardBlockOf(g_ClipboardFormat); }

// A file under the Unix /tmp of this test process, by its Unix and its Wine name.
inline std::string TmpFile(const char* name, int wine)
{
    char path[128];
    snprintf(path, sizeof path, wine ? "Z:\\tmp\\brivant-%lu-%s" : "/tmp/brivant-%lu-%s",
             GetCurrentProcessId(), name);
    return path;
}

// Runs a shell command line; Wine gives no handle to wait on for a Unix
// program, so the command leaves a note when it is done.
inline void Shell(const std::string& command)
{
    std::string done = TmpFile("done", 1);
    DeleteFileA(done.c_str());
    std::string line = "/bin/sh -c \"" + command + "; touch " + TmpFile("done", 0) + "\"";
    STARTUPINFOA si = {sizeof si};
    PROCESS_INFORMATION pi;
    ASSERT_TRUE(CreateProcessA("/bin/sh", &line[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) << line;
    int waited = 0;
    while (GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES && waited < 10000) {
        Sleep(50);
        waited += 50;
    }
    EXPECT_LT(waited, 10000) << line;
    DeleteFileA(done.c_str());
}

// What an X program pastes: the output of xclip, polled while the clipboard
// manager catches up.
inline std::string XClipboardText(const std::string& expected)
{
    std::string out, file = TmpFile("xclip", 1);
    for (int attempt = 0; attempt < 20 && out != expected; attempt++) {
        DeleteFileA(file.c_str());
        Shell("timeout 5 xclip -o -selection clipboard > " + TmpFile("xclip", 0) + " 2>/dev/null");
        out.clear();
        FILE* f = fopen(file.c_str(), "rb");
        if (f) {
            char buffer[512];
            size_t n = fread(buffer, 1, sizeof buffer, f);
            out.assign(buffer, n);
            fclose(f);
        }
        if (out != expected)
            Sleep(250);
    }
    DeleteFileA(file.c_str());
    return out;
}

// What an X program reads from the clipboard as `target`, polled until it
// has at least `size` bytes.
inline std::string XClipboardBytes(const std::string& target, size_t size)
{
    std::string out, file = TmpFile("xbytes", 1);
    for (int attempt = 0; attempt < 20 && out.size() < size; attempt++) {
        DeleteFileA(file.c_str());
        Shell("timeout 5 xclip -o -selection clipboard -t " + target + " > " + TmpFile("xbytes", 0) +
              " 2>/dev/null");
        out.clear();
        FILE* f = fopen(file.c_str(), "rb");
        if (f) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
                out.append(buffer, n);
            fclose(f);
        }
        if (out.size() < size)
            Sleep(250);
    }
    DeleteFileA(file.c_str());
    return out;
}
