/*
 * Builds the files and folders that the spelling tests run on and clears them away again. The
 * dictionary writer groups words into parts by their first two letters, joins the parts into
 * SPELL.dic and stores where each begins in spell.tab, so the two files must be written together.
 * The common words go scrambled into ram.dic. A test writes its files first, then names the folder
 * through UseDictionaryFolder, and opens the engine after that.
 */
#include "spelling_fixture.h"
#include <stdio.h>

std::string MakeTestFolder(const char* tag)
{
    // The process number keeps test programs running side by side apart, the counter the folders
    // within one run.
    static int counter;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    char name[MAX_PATH + 64];
    snprintf(name, sizeof name, "%sspell-%s-%lu-%d", temp, tag,
             (unsigned long)GetCurrentProcessId(), ++counter);
    CreateDirectoryA(name, 0);
    return name;
}

void RemoveTestFolder(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // Skips "." and ".." but real subfolders as well, so a test must remove its own or the
            // folder stays.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                continue;
            std::string path = folder + "\\" + found.cFileName;
            // DeleteFileA refuses read-only files, so the attribute is cleared first.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        // Closed before RemoveDirectoryA, as an open search keeps the folder in use.
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    // Binary mode, or each LF would be written as CR LF and the byte counts would be off.
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

int FileExistsAt(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

int CountFilesIn(const std::string& folder)
{
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            count++;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

static int EntryOf(const std::string& word)
{
    // The word must start with a small letter. "can't" goes to 2 * 26 + 0 = 52 and "b" alone to
    // 26, since a missing second letter counts as 'a'.
    int first = word[0] - 'a';
    if (first == 25)
        return kSpellZEntry;
    char second = word.size() > 1 ? word[1] : 0;
    return first * 26 + (second >= 'a' && second <= 'z' ? second - 'a' : 0);
}

void WriteIndexFile(const std::string& folder, const std::vector<i32>& offsets)
{
    WriteWholeFile(folder + "\\spell.tab",
                   std::string((const char*)offsets.data(), offsets.size() * sizeof(i32)));
}

void WriteFixtureDictionary(const std::string& folder, const std::vector<std::string>& words,
                            const std::vector<std::string>& commonWords)
{
    std::vector<std::string> parts(kSpellIndexEntries);
    // Words keep the order given within their part; nothing is sorted.
    for (const std::string& word : words)
        parts[EntryOf(word)] += word + "\r";
    std::string dictionary;
    std::vector<i32> offsets;
    for (const std::string& part : parts) {
        offsets.push_back((i32)dictionary.size());
        dictionary += part;
    }
    WriteWholeFile(folder + "\\SPELL.dic", dictionary);
    WriteIndexFile(folder, offsets);

    std::string common;
    for (const std::string& word : commonWords)
        common += word + "\r\n";
    // Padded before scrambling, so the reader gets NULs back after the last word.
    common.resize(kCommonWordsRead, '\0');
    for (char& c : common)
        c = (char)(c ^ kCommonWordsScramble);
    WriteWholeFile(folder + "\\ram.dic", common);
}

void UseDictionaryFolder(const std::string& folder)
{
    // Closing comes first so that the next open reads from the new folder.
    CloseSpelling();
    CopyText(g_SpellDataFolder, folder.c_str(), sizeof g_SpellDataFolder);
}
