// The program's side of brd_layout_check.sh: files written for the
// independent reader, and the independent writer's file read back.
#include "contact_fixture.h"
#include <fstream>

namespace {

// Record order of the listing, each with its index in the form's order.
const struct {
    // The names are the words used in the .fields listings, and field is the zero-based index that
    // ContactFieldText takes. The nine indexes cover 0 to 8 once each, so log comes first in the
    // listing although it is index 8.
    const char* name;
    int field;
} ListedFields[] = {{"log", 8},   {"street", 3}, {"cityStateZip", 4}, {"contactName", 1}, {"position", 2},
                    {"company", 0}, {"phone", 5}, {"fax", 6},          {"contactSource", 7}};

// Keeps each field on one line of the listing, whatever line breaks it holds. The backslash is
// doubled as well, so that a typed backslash followed by n can be told from an escaped line feed.
std::string Escaped(const char* text)
{
    std::string out;
    for (const char* c = text; *c; c++)
        out += *c == '\\' ? "\\\\" : *c == '\r' ? "\\r" : *c == '\n' ? "\\n" : std::string(1, *c);
    return out;
}

std::string Unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        // A lone backslash at the very end has nothing to pair with and is kept as it stands.
        // Taking both characters of a pair at once makes two backslashes and an n come out as one
        // backslash and an n, not as a line feed.
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[++i];
            out += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Folder()
{
    // getenv gives null when the variable is unset, which a std::string can't be built from. The
    // empty string then tells both tests to skip.
    const char* folder = getenv("BRIVANT_BRD_FOLDER");
    return folder ? folder : "";
}

void SaveWithListing(ContactDocument* doc, const std::string& name)
{
    std::string path = Folder() + "\\" + name;
    // SaveContactFile takes its target from doc->path, so the path is set before the save.
    CopyText(doc->path, (path + ".brd").c_str(), sizeof doc->path);
    ASSERT_EQ(1, SaveContactFile(doc));
    std::string listing;
    // Records are numbered from 1 in the listing. An empty field still gets its line, so each
    // record adds nine.
    for (int s = 0; s < doc->header->count; s++)
        for (const auto& f : ListedFields)
            listing += std::to_string(s + 1) + " " + f.name + " " +
                       Escaped(ContactFieldText(doc->record[s], f.field)) + "\n";
    WriteWholeFile(path + ".fields", listing);
}

TEST(BrdLayout, ProgramWritesFiles)
{
    if (Folder().empty())
        GTEST_SKIP() << "run by brd_layout_check.sh";
    ContactDocument doc = {};
    CopyText(doc.path, "untitled.brd", sizeof doc.path);
    ASSERT_EQ(1, NewContactFile(&doc, NULL));
    SaveWithListing(&doc, "program-new");

    MakeNumberedDocument(&doc, 3);
    for (int i = 0; i < 3; i++)
        FillContact(doc.record[i], TestContacts[i]);
    SaveWithListing(&doc, "program-three");

    // Records moved about: inserted, duplicated and deleted in the middle,
    // with older text left behind the NUL of shortened fields.
    MakeNumberedDocument(&doc, 6);
    FillContact(doc.record[1], TestContacts[2]);
    // The longer log set by the line above leaves its tail behind this NUL.
    CopyText(doc.record[1]->log, "Short", sizeof doc.record[1]->log);
    // The blank goes in after record 2, giving 1 2 0 3 4 5 6, and the copy fills it. Deleting
    // record 4 then removes the old 3, and deleting record 1 leaves five: 2, its copy, 4, 5 and 6.
    ASSERT_EQ(1, InsertContactRecord(&doc, 2));
    CopyContactToNext(&doc, 2);
    DeleteContactRecord(&doc, 4);
    DeleteContactRecord(&doc, 1);
    SaveWithListing(&doc, "program-edited");
    FreeContactFile(&doc);
}

TEST(BrdLayout, ProgramReadsTheScriptsFile)
{
    if (Folder().empty())
        GTEST_SKIP() << "run by brd_layout_check.sh";
    ContactDocument doc = {};
    CopyText(doc.path, (Folder() + "\\script.brd").c_str(), sizeof doc.path);
    ASSERT_EQ(1, ReadContactFile(&doc, NULL, CONTACT_READ_CHECK_TAG));
    std::ifstream listing(Folder() + "\\script.fields", std::ios::binary);
    std::string line;
    int lines = 0;
    while (std::getline(listing, line)) {
        // Only the first two spaces separate, so the text may hold spaces of its own. A line
        // without a second space, such as "2 fax", stands for an empty field.
        size_t first = line.find(' '), second = line.find(' ', first + 1);
        int record = atoi(line.substr(0, first).c_str());
        std::string name = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        std::string text = second == std::string::npos ? "" : Unescaped(line.substr(second + 1));
        // Checked before record - 1 is used as an index below.
        ASSERT_LE(record, doc.header->count);
        for (const auto& f : ListedFields) {
            if (name == f.name) {
                EXPECT_EQ(text, ContactFieldText(doc.record[record - 1], f.field)) << record << " " << name;
            }
        }
        lines++;
    }
    // A listing that could not be opened gives no lines and fails here; three records need 27.
    EXPECT_EQ(doc.header->count * 9, lines);
    EXPECT_EQ(3, doc.header->count);
    FreeContactFile(&doc);
}

}  // namespace
