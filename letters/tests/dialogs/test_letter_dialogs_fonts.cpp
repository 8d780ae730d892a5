// chooseFONTS through its real dialog: the faces and sizes of the screen,
// each choice in the letter's header and laid out at once, Revert and
// Cancel putting both fonts back; and the sizes of raster faces, fed with
// made-up metrics.
#include "letter_dialog_fixture.h"
#include <algorithm>

namespace {

const std::vector<std::string> SevenSizes = {"6", "8", "10", "12", "14", "18", "24"};

class LetterFontsDialog : public LetterDialogFixture {
protected:
    // The header's fonts as they stood before the dialog opened. Choices go into the header at
    // once, so the test of Revert and Cancel needs this copy to compare with.
    FontEntry opening[LETTER_FONTS];

    // Format > Fonts at `element` with `act` working the dialog before `ending`.
    void Run(std::function<void(HWND)> act, int ending = IDC_DLG_CANCEL, i16 element = 1)
    {
        CopyBlock(opening, doc->header->fonts, sizeof opening);
        // Queued before the call below, which returns only after the dialog has closed; `act` runs
        // in between, then `ending` is pressed.
        AnswerDialogs({Answer(ending, act)});
        RunLetterFontsDialog(doc, element);
        ASSERT_EQ(1u, g_DialogDriver.seen.size());
        EXPECT_EQ("Fonts", g_DialogDriver.seen[0].caption);
        EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner);
    }
    // Counts from 0, like the items of the element list, while Run's `element` counts from 1: Run
    // with 2 opens on Entry(1), the body text.
    FontEntry* Entry(int element) { return &doc->header->fonts[element]; }
    static void ChooseFace(HWND dialog, const char* face) { ChooseItemText(dialog, IDC_FONT_FACE, face); }
    static void ChooseSize(HWND dialog, const char* size) { ChooseItemText(dialog, IDC_FONT_SIZE, size); }
};

TEST_F(LetterFontsDialog, OpensOnTheEntryWithTheFacesSortedOnceEach)
{
    // Makes the first entry differ from the second, so a checked Bold box proves that the dialog
    // opened on the right one.
    Entry(0)->bold = 1;
    Run([&](HWND dialog) {
        std::vector<std::string> faces = ListItems(dialog, IDC_FONT_FACE);
        // Each face must sort strictly before the next, ignoring case, so the loop checks the
        // order and the absence of repeats together.
        for (size_t i = 1; i < faces.size(); i++)
            EXPECT_LT(lstrcmpiA(faces[i - 1].c_str(), faces[i].c_str()), 0)
                << '"' << faces[i - 1] << "\" and \"" << faces[i] << '"';
        for (const char* face : {"Arial", "Times New Roman", "Courier New"})
            EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
        EXPECT_EQ((std::vector<std::string>{"Your Name", "Body Text"}), ListItems(dialog, IDC_FONT_ELEMENT));
        EXPECT_EQ("Your Name", SelectedItem(dialog, IDC_FONT_ELEMENT));
        EXPECT_EQ("Arial", SelectedItem(dialog, IDC_FONT_FACE));
        EXPECT_EQ(SevenSizes, ListItems(dialog, IDC_FONT_SIZE));
        EXPECT_EQ("10", SelectedItem(dialog, IDC_FONT_SIZE));
        EXPECT_EQ(GetDlgItem(dialog, IDC_FONT_FACE), GetFocus());
        EXPECT_EQ(1, Checked(dialog, IDC_FONT_BOLD));
        EXPECT_EQ(0, Checked(dialog, IDC_FONT_UNDERLINE));
        EXPECT_EQ(0, Checked(dialog, IDC_FONT_ITALIC));
        EXPECT_EQ(TRUETYPE_FONTTYPE, Entry(0)->fontType) << "the type the enumeration reported";
    });
    EXPECT_EQ(0, doc->modified) << "Cancel";
}

// Calls the enumeration callback directly with made-up faces and a list box of its own as
// `lParam`. A type with none of the raster, device and TrueType bits means a vector font. Five
// calls leave three items: the vector face is skipped and the second Raster Face is already there,
// though its type bits differ.
TEST_F(LetterFontsDialog, TheFaceListSkipsVectorFontsAndRepeats)
{
    struct Case {
        const char* face;
        DWORD type;
        bool listed;
    } cases[] = {
        {"Raster Face", RASTER_FONTTYPE, true},
        {"Device Face", DEVICE_FONTTYPE, true},
        {"TrueType Face", TRUETYPE_FONTTYPE, true},
        {"Vector Face", 0, false},
        {"Raster Face", RASTER_FONTTYPE | DEVICE_FONTTYPE, true},
    };
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | LBS_SORT, 0, 0, 10, 10, g_FrameWindow, NULL,
                                g_Instance, NULL);
    for (const Case& c : cases) {
        LOGFONTA font = {};
        CopyText(font.lfFaceName, c.face, sizeof font.lfFaceName);
        TEXTMETRICA metrics = {};
        EXPECT_EQ(1, LetterFontFaceProc(&font, &metrics, c.type, (LPARAM)list)) << "the enumeration goes on";
        int found = (int)SendMessageA(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)c.face);
        EXPECT_EQ(c.listed, found != LB_ERR) << c.face;
    }
    EXPECT_EQ(3, SendMessageA(list, LB_GETCOUNT, 0, 0));
    DestroyWindow(list);
}

// Works one dialog through both elements. LaysOut clears the page count first, so a true result
// belongs to that one choice; switching the element only changes what the controls show.
TEST_F(LetterFontsDialog, EachChoiceGoesIntoTheHeaderAndIsLaidOut)
{
    Run(
        [&](HWND dialog) {
            EXPECT_TRUE(LaysOut([&] { ChooseFace(dialog, "Times New Roman"); }));
            EXPECT_STREQ("Times New Roman", Entry(0)->faceName);
            EXPECT_EQ(SevenSizes, ListItems(dialog, IDC_FONT_SIZE));
            EXPECT_TRUE(LaysOut([&] { ChooseSize(dialog, "18"); }));
            EXPECT_EQ(18, Entry(0)->pointSize);
            struct Style {
                int box;
                unsigned char FontEntry::*flag;
            } styles[] = {{IDC_FONT_BOLD, &FontEntry::bold},
                          {IDC_FONT_UNDERLINE, &FontEntry::underline},
                          {IDC_FONT_ITALIC, &FontEntry::italic}};
            for (const Style& s : styles) {
                EXPECT_TRUE(LaysOut([&] { Click(dialog, s.box); })) << s.box;
                EXPECT_EQ(1, Entry(0)->*s.flag) << s.box;
            }
            // Switching element shows its entry and lays nothing out.
            EXPECT_FALSE(LaysOut([&] { ChooseItem(dialog, IDC_FONT_ELEMENT, 1); }));
            EXPECT_EQ("Arial", SelectedItem(dialog, IDC_FONT_FACE));
            EXPECT_EQ("10", SelectedItem(dialog, IDC_FONT_SIZE));
            EXPECT_EQ(0, Checked(dialog, IDC_FONT_BOLD));
            EXPECT_TRUE(LaysOut([&] { Click(dialog, IDC_FONT_ITALIC); }));
            EXPECT_EQ(1, Entry(1)->italic);
            EXPECT_EQ(0, Entry(1)->bold);
            EXPECT_FALSE(LaysOut([&] { ChooseItem(dialog, IDC_FONT_ELEMENT, 0); }));
            EXPECT_EQ("Times New Roman", SelectedItem(dialog, IDC_FONT_FACE));
            EXPECT_EQ("18", SelectedItem(dialog, IDC_FONT_SIZE));
            EXPECT_EQ(1, Checked(dialog, IDC_FONT_UNDERLINE));
        },
        IDC_DLG_OK);
    EXPECT_STREQ("Times New Roman", Entry(0)->faceName);
    EXPECT_EQ(18, Entry(0)->pointSize);
    EXPECT_EQ(1, Entry(1)->italic);
    EXPECT_EQ(1, doc->modified);
}

// Checks the fonts really used for drawing. The fixture puts RecordPutText in front of the
// screen's text output, where it notes the font selected at each call; clearing the lines before
// an action makes FindDrawn see just what that action drew.
TEST_F(LetterFontsDialog, ThePageDrawsEachChoiceAtOnceAndCancelPutsItBack)
{
    Run([&](HWND dialog) {
        auto drawnBy = [&](const std::function<void()>& action) {
            DrawnLines().clear();
            action();
        };
        drawnBy([&] { ChooseFace(dialog, "Times New Roman"); });
        ASSERT_TRUE(FindDrawn("Maren Ellory"));
        ASSERT_TRUE(FindDrawn("Body paragraph."));
        EXPECT_STREQ("Times New Roman", FindDrawn("Maren Ellory")->font.lfFaceName);
        EXPECT_STREQ("Arial", FindDrawn("Body paragraph.")->font.lfFaceName);
        // labs because lfHeight is negative when it gives the character height rather than the
        // cell height. This is the height at 10 points; 24 points is 2.4 times that, so asking for
        // more than twice leaves room for rounding.
        LONG tenPoints = labs(FindDrawn("Maren Ellory")->font.lfHeight);
        drawnBy([&] { ChooseSize(dialog, "24"); });
        ASSERT_TRUE(FindDrawn("Maren Ellory"));
        EXPECT_GT(labs(FindDrawn("Maren Ellory")->font.lfHeight), 2 * tenPoints);
        drawnBy([&] { Click(dialog, IDC_FONT_BOLD); });
        ASSERT_TRUE(FindDrawn("Maren Ellory"));
        EXPECT_EQ(FW_BOLD, FindDrawn("Maren Ellory")->font.lfWeight);
        ChooseItem(dialog, IDC_FONT_ELEMENT, 1);
        drawnBy([&] { Click(dialog, IDC_FONT_ITALIC); });
        ASSERT_TRUE(FindDrawn("Body paragraph."));
        EXPECT_EQ(1, FindDrawn("Body paragraph.")->font.lfItalic);
        EXPECT_STREQ("Times New Roman", FindDrawn("Maren Ellory")->font.lfFaceName);
        // Empties the record before Cancel is pressed, so the lines found after Run come from the
        // layout that Cancel makes.
        DrawnLines().clear();
    });
    ASSERT_TRUE(FindDrawn("Maren Ellory")) << "Cancel lays the page out again";
    EXPECT_STREQ("Arial", FindDrawn("Maren Ellory")->font.lfFaceName);
    EXPECT_NE(FW_BOLD, FindDrawn("Maren Ellory")->font.lfWeight);
    EXPECT_EQ(0, FindDrawn("Body paragraph.")->font.lfItalic);
}

TEST_F(LetterFontsDialog, AStoredSizeSelectsItselfOrTheNearestWithinThreePoints)
{
    // With the sizes 6, 8, 10, 12, 14, 18 and 24 a tie goes to the larger one: 11 selects 12, 16
    // selects 18 and 21 selects 24. At 27 the size 24 is three away and still taken; at 28 it is
    // four away, so the entry falls to 6.
    struct Case {
        i16 size;
        const char* selected;
        i16 sizeAfter;
    } cases[] = {
        {10, "10", 10}, {9, "10", 9},   {7, "8", 7}, {16, "18", 16}, {11, "12", 11},
        {21, "24", 21}, {27, "24", 27}, {3, "6", 3},
        // None near: the entry takes the face's first size, which the face
        // list's focus notification then finds listed.
        {28, "6", 6},   {2, "6", 6},
    };
    for (const Case& c : cases) {
        Entry(1)->pointSize = c.size;
        std::string selected = "?";
        // Ended with OK because Cancel would put the entry back and hide whether its size was
        // changed.
        Run([&](HWND dialog) { selected = SelectedItem(dialog, IDC_FONT_SIZE); }, IDC_DLG_OK, 2);
        EXPECT_EQ(c.selected, selected) << c.size;
        EXPECT_EQ(c.sizeAfter, Entry(1)->pointSize) << c.size << ": the entry keeps its size until one is picked";
        EXPECT_EQ(10, Entry(0)->pointSize);
    }
}

// Both entries changed, then Revert or Cancel: both are put back, also the
// element not shown.
TEST_F(LetterFontsDialog, RevertAndCancelRestoreBothFonts)
{
    // Underline starts on for the second entry, so the click below turns it off and the restore
    // has to turn it on again.
    Entry(1)->underline = 1;
    for (int ending : {IDC_DLG_REVERT, IDC_DLG_CANCEL, IDCANCEL}) {
        bool revert = ending == IDC_DLG_REVERT;
        bool laidOut = false;
        Run([&](HWND dialog) {
            ChooseFace(dialog, "Courier New");
            ChooseSize(dialog, "24");
            Click(dialog, IDC_FONT_BOLD);
            ChooseItem(dialog, IDC_FONT_ELEMENT, 1);
            ChooseFace(dialog, "Times New Roman");
            Click(dialog, IDC_FONT_UNDERLINE);
            ChooseSize(dialog, "6");
            // Cleared after the last choice, so a count found later comes from Revert or from
            // closing with Cancel. Revert's is read inside the dialog, before OK is pressed;
            // Cancel's can be read only after Run.
            doc->header->pageCount = 0;
            if (revert) {
                Click(dialog, IDC_DLG_REVERT);
                laidOut = doc->header->pageCount != 0;
                EXPECT_TRUE(IsWindow(dialog)) << "Revert keeps the dialog";
                EXPECT_EQ("Body Text", SelectedItem(dialog, IDC_FONT_ELEMENT));
                EXPECT_EQ("Arial", SelectedItem(dialog, IDC_FONT_FACE));
                EXPECT_EQ("10", SelectedItem(dialog, IDC_FONT_SIZE));
                EXPECT_EQ(1, Checked(dialog, IDC_FONT_UNDERLINE));
                EXPECT_EQ(0, Checked(dialog, IDC_FONT_BOLD));
            }
        }, revert ? IDC_DLG_OK : ending);
        if (!revert)
            laidOut = doc->header->pageCount != 0;
        EXPECT_TRUE(laidOut) << ending;
        FontEntry expected[LETTER_FONTS];
        CopyBlock(expected, opening, sizeof expected);
        if (revert)  // the element shown has its face looked up again
            expected[1].fontType = TRUETYPE_FONTTYPE;
        for (int e = 0; e < LETTER_FONTS; e++)
            EXPECT_EQ(0, memcmp(&expected[e], Entry(e), sizeof(FontEntry))) << "entry " << e << " after " << ending;
        // Revert is ended with OK, which marks the letter modified even though its fonts are back
        // at the old values.
        EXPECT_EQ(revert ? 1 : 0, doc->modified) << ending;
        doc->modified = 0;
        // Puts the type back to 0, so the next round again tells a restored type from one the
        // dialog looked up.
        for (FontEntry& font : doc->header->fonts)
            font.fontType = 0;
    }
}

// A face the screen lacks: the list has nothing to select and the sizes are
// those of the last face listed; a notification of the face list or of an
// empty size list changes nothing.
TEST_F(LetterFontsDialog, WithNothingSelectedTheListsChangeNothing)
{
    CopyText(Entry(0)->faceName, "Nowhere Grotesque", sizeof Entry(0)->faceName);
    Entry(0)->pointSize = 11;
    Run([&](HWND dialog) {
        EXPECT_EQ("", SelectedItem(dialog, IDC_FONT_FACE));
        std::vector<std::string> faces = ListItems(dialog, IDC_FONT_FACE);
        ASSERT_FALSE(faces.empty());
        std::vector<std::string> lastFaceSizes;
        {
            // The sizes of the last face, seen through the face list.
            ChooseItem(dialog, IDC_FONT_ELEMENT, 1);
            // Chosen for the second entry, so the sizes of the last face can be read without
            // giving the first entry a face that exists.
            ChooseFace(dialog, faces.back().c_str());
            lastFaceSizes = ListItems(dialog, IDC_FONT_SIZE);
            ChooseItem(dialog, IDC_FONT_ELEMENT, 0);
        }
        EXPECT_EQ(lastFaceSizes, ListItems(dialog, IDC_FONT_SIZE));
        for (int code : {LBN_SETFOCUS, LBN_KILLFOCUS, LBN_SELCHANGE, LBN_DBLCLK}) {
            SendDlgItemMessageA(dialog, IDC_FONT_FACE, LB_SETCURSEL, (WPARAM)-1, 0);
            EXPECT_FALSE(LaysOut([&] { Notify(dialog, IDC_FONT_FACE, code); })) << code;
            EXPECT_STREQ("Nowhere Grotesque", Entry(0)->faceName) << code;
        }
        // An empty size list.
        memset(&g_LetterFontSizes, 0, sizeof g_LetterFontSizes);
        // Read here, not taken as 11: the sizes of the last face may have moved the entry to
        // another size when the dialog opened.
        i16 size = Entry(0)->pointSize;
        OfferLetterFontSizes(Entry(0));
        EXPECT_EQ(0, SendDlgItemMessageA(dialog, IDC_FONT_SIZE, LB_GETCOUNT, 0, 0));
        EXPECT_EQ(size, Entry(0)->pointSize) << "a face that offers no size leaves the entry's";
        for (int code : {LBN_SETFOCUS, LBN_KILLFOCUS, LBN_SELCHANGE}) {
            EXPECT_FALSE(LaysOut([&] { Notify(dialog, IDC_FONT_SIZE, code); })) << code;
            EXPECT_EQ(size, Entry(0)->pointSize) << code;
        }
        // Tabbing through the lists.
        SetFocus(GetDlgItem(dialog, IDC_FONT_SIZE));
        SetFocus(GetDlgItem(dialog, IDC_FONT_ELEMENT));
        EXPECT_STREQ("Nowhere Grotesque", Entry(0)->faceName);
    });
}

// ---- raster sizes, from made-up metrics ----

// A font whose height, descent and internal leading come to `size`.
TEXTMETRICA SizedMetrics(int size, int descent = 0, int leading = 0)
{
    TEXTMETRICA metrics = {};
    // Solves size = height + descent - leading for the height. Size 10 with descent 2 and leading
    // 1 gives height 9, and 9 + 2 - 1 is 10 again.
    metrics.tmHeight = size - descent + leading;
    metrics.tmDescent = descent;
    metrics.tmInternalLeading = leading;
    return metrics;
}

// Feeds the size callback by hand and then has the open dialog offer what was collected. The
// callback adds to g_LetterFontSizes, so the table has to be cleared before each face; otherwise
// sizes of the one before would count as kept.
TEST_F(LetterFontsDialog, RasterAndDeviceFacesOfferTheirOwnSizes)
{
    // In the repeat case 10 and 11 share the half 5, 12 and 13 the half 6, so 10, 12 and 9 are
    // kept and listed in order; entry size 11 then selects 12. In {30, 14} with entry size 20
    // nothing lies within three: the entry takes 30, the first collected, but sizes above 23 are
    // not listed and so nothing is selected.
    struct Case {
        const char* what;
        std::vector<int> reported;  // sizes of the fonts, in the order reported
        i16 entrySize;
        std::vector<std::string> listed;
        const char* selected;
        i16 sizeAfter;
    } cases[] = {
        {"three sizes", {8, 10, 12}, 10, {"8", "10", "12"}, "10", 10},
        {"out of order", {12, 8, 10}, 9, {"8", "10", "12"}, "10", 9},
        {"a size with the half of one kept is a repeat", {10, 11, 12, 13, 9, 12}, 11, {"9", "10", "12"}, "12", 11},
        {"23 listed, larger ones not", {30, 23, 24}, 23, {"23"}, "23", 23},
        {"only 12 for 9: +3", {12}, 9, {"12"}, "12", 9},
        {"none near: the first collected, even unlisted", {30, 14}, 20, {"14"}, "", 30},
        {"+2 before -2", {8, 12}, 10, {"8", "12"}, "12", 10},
        {"-3", {6}, 9, {"6"}, "6", 9},
    };
    Run([&](HWND dialog) {
        FontEntry* entry = Entry(0);
        for (const Case& c : cases)
            for (DWORD type : {(DWORD)RASTER_FONTTYPE, (DWORD)DEVICE_FONTTYPE}) {
                memset(&g_LetterFontSizes, 0, sizeof g_LetterFontSizes);
                for (int size : c.reported) {
                    // Descent and leading vary with the size, so a wrong sign or a left-out metric
                    // would show in the listed sizes.
                    TEXTMETRICA metrics = SizedMetrics(size, size % 4, size % 3);
                    EXPECT_EQ(1, LetterFontSizeProc(NULL, &metrics, type, 0)) << c.what << ": the enumeration goes on";
                }
                entry->pointSize = c.entrySize;
                OfferLetterFontSizes(entry);
                EXPECT_EQ(c.listed, ListItems(dialog, IDC_FONT_SIZE)) << c.what << ", type " << type;
                EXPECT_EQ(c.selected, SelectedItem(dialog, IDC_FONT_SIZE)) << c.what << ", type " << type;
                EXPECT_EQ(c.sizeAfter, entry->pointSize) << c.what << ", type " << type;
            }

        // Each metric counts by its low 16 bits.
        memset(&g_LetterFontSizes, 0, sizeof g_LetterFontSizes);
        TEXTMETRICA wide = SizedMetrics(12);
        // 12 + 65536 is 65548; its low 16 bits are 12 again.
        wide.tmHeight += 0x10000;
        LetterFontSizeProc(NULL, &wide, RASTER_FONTTYPE, 0);
        entry->pointSize = 12;
        OfferLetterFontSizes(entry);
        EXPECT_EQ(std::vector<std::string>{"12"}, ListItems(dialog, IDC_FONT_SIZE));

        // More distinct sizes than the table holds: the first ones are kept.
        memset(&g_LetterFontSizes, 0, sizeof g_LetterFontSizes);
        // Reports 30 even sizes from 60 down, no two with the same half. The table fills at 20, so
        // of the kept sizes only 22 and 20 are within the listed range; 18 and less come too late.
        for (int size = 60; size >= 2; size -= 2) {
            TEXTMETRICA metrics = SizedMetrics(size);
            LetterFontSizeProc(NULL, &metrics, RASTER_FONTTYPE, 0);
        }
        EXPECT_EQ(FONT_SIZE_SLOTS, g_LetterFontSizes.count);
        entry->pointSize = 20;
        OfferLetterFontSizes(entry);
        EXPECT_EQ((std::vector<std::string>{"20", "22"}), ListItems(dialog, IDC_FONT_SIZE));

        // A vector font ends the enumeration and offers nothing.
        memset(&g_LetterFontSizes, 0, sizeof g_LetterFontSizes);
        TEXTMETRICA metrics = SizedMetrics(12);
        EXPECT_EQ(0, LetterFontSizeProc(NULL, &metrics, 0, 0));
        entry->pointSize = 13;
        OfferLetterFontSizes(entry);
        EXPECT_EQ(0, SendDlgItemMessageA(dialog, IDC_FONT_SIZE, LB_GETCOUNT, 0, 0));
        EXPECT_EQ(13, entry->pointSize);

        // A TrueType font ends it at once with the seven sizes.
        memset(&g_LetterFontSizes, 0, sizeof g_LetterFontSizes);
        EXPECT_EQ(0, LetterFontSizeProc(NULL, &metrics, TRUETYPE_FONTTYPE, 0));
        // 40 is more than three above 24, so the entry takes the first size, 6.
        entry->pointSize = 40;
        OfferLetterFontSizes(entry);
        EXPECT_EQ(SevenSizes, ListItems(dialog, IDC_FONT_SIZE));
        EXPECT_EQ(6, entry->pointSize);
    });
}

// What an enumeration of one face reports, gathered independently.
struct FaceReport {
    // Both vectors run in step: index i in each is the same reported font.
    std::vector<DWORD> types;
    std::vector<int> sizes;
};

int CALLBACK GatherFace(const LOGFONTA*, const TEXTMETRICA* m, DWORD type, LPARAM lParam)
{
    FaceReport* report = (FaceReport*)lParam;
    report->types.push_back(type);
    // Casting to short keeps the low 16 bits of each metric, the rule the raster sizes follow.
    // Returning 1 gathers all fonts of the face; where to stop is left to SizesFor.
    report->sizes.push_back((short)m->tmHeight + (short)m->tmDescent - (short)m->tmInternalLeading);
    return 1;
}

// The sizes a face must offer and the font type it leaves, from its own report.
std::vector<std::string> SizesFor(const FaceReport& report, DWORD* lastType)
{
    std::vector<int> kept;
    for (size_t i = 0; i < report.types.size(); i++) {
        DWORD type = report.types[i];
        *lastType = type;
        // The type is passed out before this test, so the font that ends the scan is the one whose
        // type counts. A TrueType font discards the raster sizes gathered before it; a vector font
        // just stops the scan and keeps them.
        if (type & TRUETYPE_FONTTYPE)
            return SevenSizes;
        if (!(type & (RASTER_FONTTYPE | DEVICE_FONTTYPE)))
            break;
        int size = report.sizes[i];
        bool repeat = false;
        // Integer halves: 10 and 11 both give 5, so the second one reported is dropped.
        for (int k : kept)
            repeat |= k / 2 == size / 2;
        if (!repeat && kept.size() < FONT_SIZE_SLOTS)
            kept.push_back(size);
    }
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> sizes;
    // The range is applied after collecting, so a size of 24 or more is left out of the list but
    // has still used a slot of the table.
    for (int size : kept)
        if (size >= 1 && size <= 23)
            sizes.push_back(std::to_string(size));
    return sizes;
}

TEST_F(LetterFontsDialog, EveryFaceOfTheScreenListsTheSizesItsFontsGive)
{
    Run([&](HWND dialog) {
        HDC dc = GetDC(g_FrameWindow);
        std::vector<std::string> faces = ListItems(dialog, IDC_FONT_FACE);
        for (size_t i = 0; i < faces.size(); i++) {
            EXPECT_TRUE(LaysOut([&] { ChooseItem(dialog, IDC_FONT_FACE, (int)i); })) << faces[i];
            EXPECT_EQ(faces[i], Entry(0)->faceName);
            FaceReport report;
            // The same face is enumerated again with the test's own callback, so the expected
            // sizes come from the installed fonts and not from the program's table; this works
            // with whatever fonts the machine has.
            EnumFontsA(dc, faces[i].c_str(), GatherFace, (LPARAM)&report);
            DWORD lastType = 0;
            EXPECT_EQ(SizesFor(report, &lastType), ListItems(dialog, IDC_FONT_SIZE)) << faces[i];
            if (!report.types.empty()) {
                EXPECT_EQ((i16)lastType, Entry(0)->fontType) << faces[i];
            }
        }
        ReleaseDC(g_FrameWindow, dc);
    });
}

}  // namespace
