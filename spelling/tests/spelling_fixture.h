// Test helpers: folders of their own, whole files, and small dictionaries in
// the formats of SPELL.dic, spell.tab and ram.dic.
#pragma once
#include "spelling.h"
#include "test_support.h"
#include <string>
#include <vector>

std::string MakeTestFolder(const char* tag);
void RemoveTestFolder(const std::string& folder);
void WriteWholeFile(const std::string& path, const std::string& bytes);
int FileExistsAt(const std::string& path);
int CountFilesIn(const std::string& folder);

// SPELL.dic and its index from words placed in the part the engine searches
// for each (in the order given), and ram.dic from the common words.
void WriteFixtureDictionary(const std::string& folder, const std::vector<std::string>& words,
                            const std::vector<std::string>& commonWords);
void WriteIndexFile(const std::string& folder, const std::vector<i32>& offsets);

// Closes the engine and points it at the files of `folder` ("" for testbin's).
void UseDictionaryFolder(const std::string& folder);
