// Helpers the tests and the test tools share: a whole file read as bytes, a
// window's text, the first byte where two texts differ, and the busy blocks
// of the process heap.
#pragma once
#include <windows.h>
#include <stdio.h>
#include <string>

// The bytes of the file at `path`; empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path)
{
    std::string bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    char block[65536];
    size_t got;
    while ((got = fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, got);
    fclose(file);
    return bytes;
}

inline std::string WindowText(HWND window)
{
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The first byte at which `a` and `b` differ; npos where they are the same.
inline size_t FirstDifference(const std::string& a, const std::string& b)
{
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        at++;
    return at == a.size() && at == b.size() ? std::string::npos : at;
}

// Busy blocks of the process heap (where the global memory blocks live),
// or -1 when the heap cannot be walked.
inline long BusyHeapBlocks()
{
    HANDLE heap = GetProcessHeap();
    if (!HeapLock(heap))
        return -1;
    PROCESS_HEAP_ENTRY entry;
    entry.lpData = NULL;
    long busy = 0;
    bool walked = false;
    while (HeapWalk(heap, &entry)) {
        walked = true;
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            busy++;
    }
    HeapUnlock(heap);
    return walked ? busy : -1;
}
