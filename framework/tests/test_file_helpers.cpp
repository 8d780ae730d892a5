// The extension rule of the writers and their dialogs: only the file name's
// own dot counts, and a path that would not fit is left as it was.
#include <gtest/gtest.h>
#include <string>
#include "file_helpers.h"

TEST(ForcePathExtension, ReplacesOrAddsTheFileNamesExtension)
{
    struct { const char* path; const char* forced; } rows[] = {
        {"C:\\userdata\\cv.Unt", "C:\\userdata\\cv.rtf"},
        {"C:\\My.Dir\\cv", "C:\\My.Dir\\cv.rtf"},
        {"CV.TXT", "CV.rtf"},
        {"cv.", "cv.rtf"},
        {"cv.tar.gz", "cv.tar.rtf"},
        {"C:\\docs\\.profile", "C:\\docs\\.profile.rtf"},
        {"docs/old.cv/cv", "docs/old.cv/cv.rtf"},
        {"C:cv.doc", "C:cv.rtf"},
    };
    for (auto& row : rows) {
        char path[512];
        CopyText(path, row.path, sizeof path);
        EXPECT_EQ(1, ForcePathExtension(path, sizeof path, "rtf")) << row.path;
        EXPECT_EQ(std::string(row.forced), std::string(path));
    }
}

TEST(ForcePathExtension, LeavesAPathThatWouldNotFitAsItWas)
{
    char path[16];
    CopyText(path, "C:\\a\\bcdefg.x", sizeof path);  // 13 characters: ".rtf" makes 15
    EXPECT_EQ(1, ForcePathExtension(path, sizeof path, "rtf"));
    EXPECT_EQ(std::string("C:\\a\\bcdefg.rtf"), std::string(path));
    CopyText(path, "C:\\a\\bcdefgh.x", sizeof path);  // 14: 16 would leave no room for the NUL
    EXPECT_EQ(0, ForcePathExtension(path, sizeof path, "rtf"));
    EXPECT_EQ(std::string("C:\\a\\bcdefgh.x"), std::string(path));
    char empty[8] = "";
    EXPECT_EQ(0, ForcePathExtension(empty, sizeof empty, "rtf"));
    EXPECT_EQ(std::string(), std::string(empty));
    // A buffer without its NUL is cut at its last byte first.
    char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(0, ForcePathExtension(full, sizeof full, "rtf"));
    EXPECT_EQ(std::string("abc"), std::string(full));
}
