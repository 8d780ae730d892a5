// Format > Fonts through its real dialog: the face and size lists, each
// choice in the header and in the layout's fonts at once, Revert and Cancel;
// and the size rules of raster faces, fed with made-up metrics.
#include "format_fixture.h"
#include "screen_metrics.h"
#include <algorithm>
#include <iostream>

namespace {

// The sizes expected of a face whose first reported font is not raster. Lists are compared whole,
// so the order counts too, and the leading "6" is the size an entry falls to when none of the ten
// is near it.
const std::vector<std::string> TenSizes = {"6", "8", "10", "12", "14", "16", "18", "20", "24", "28"};

// Each test hands Run a handler that works the open dialog and finally posts a click that closes
// it. Inside the handler, Entry shows what the dialog has written to the header and LaidOutFont
// what the page then drew with, so a choice can be checked before OK or Cancel.
class FontsDialog : public FormatFixture {
protected:
    // Copy of the header's font entries that Run takes just before the dialog opens. It is
    // replaced on every Run, so it always describes the latest opening.
    FontEntry opening[FONT_ELEMENTS];

    void SetUp() override
    {
        FormatFixture::SetUp();
        // Expected pixel heights and RasterMetrics have 96 written into them. A fatal failure in
        // SetUp keeps the test body from running, so another resolution gives this one message
        // instead of many wrong heights.
        ASSERT_EQ(96, g_ScreenLogPixelsY) << "the tests expect a 96 dpi screen";
    }
    // Format > Fonts with `handler` answering the dialog.
    void Run(std::function<void(HWND)> handler)
    {
        // The copy has to come before the menu command, because the dialog writes its choices
        // straight into these entries.
        CopyBlock(opening, doc->header->fonts, sizeof opening);
        DialogScript script({handler});
        // The handler has run and the dialog has closed by the time this returns, so handlers may
        // capture the test's locals by reference.
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_FONTS, 0);
        ASSERT_EQ(1, script.Shown());
        EXPECT_EQ("Fonts", script.captions[0]);
    }
    FontEntry* Entry(i16 element) { return &doc->header->fonts[element]; }
    // The font the page last drew an element's text in.
    static LOGFONTA LaidOutFont(i16 element) { return Drawn().font[element]; }
    static void ChooseFace(HWND dialog, const char* face) { ChooseItemText(dialog, IDC_FONT_FACE, face); }
    static void ChooseSize(HWND dialog, const char* size) { ChooseItemText(dialog, IDC_FONT_SIZE, size); }
};

TEST_F(FontsDialog, FacesAreSortedOnceEachWithTheEntrysFaceSelected)
{
    Run([&](HWND dialog) {
        std::vector<std::string> faces = ListItems(dialog, IDC_FONT_FACE);
        // A strict comparison of neighbours proves both the order and the absence of repeats. It
        // ignores case, so two names differing only in case would fail as well.
        for (size_t i = 1; i < faces.size(); i++)
            EXPECT_LT(lstrcmpiA(faces[i - 1].c_str(), faces[i].c_str()), 0)
                << '"' << faces[i - 1] << "\" and \"" << faces[i] << '"';
        for (const char* face : {"Times New Roman", "Arial", "Courier New"})
            EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
        EXPECT_EQ("Times New Roman", SelectedItem(dialog, IDC_FONT_FACE));
        EXPECT_EQ("Name", SelectedItem(dialog, IDC_FONT_ELEMENT));
        EXPECT_EQ((std::vector<std::string>{"Name", "Section Headings", "Body Text", "Employer Names", "Job Titles",
                                            "School Names", "Degrees"}),
                  ListItems(dialog, IDC_FONT_ELEMENT));
        EXPECT_EQ(GetDlgItem(dialog, IDC_FONT_FACE), GetFocus());
        EXPECT_EQ("12", SelectedItem(dialog, IDC_FONT_SIZE));
        EXPECT_EQ(1, Checked(dialog, IDC_FONT_BOLD));
        EXPECT_EQ(0, Checked(dialog, IDC_FONT_UNDERLINE));
        EXPECT_EQ(0, Checked(dialog, IDC_FONT_ITALIC));
        PostClick(dialog, IDC_DLG_CANCEL);
    });
}

TEST_F(FontsDialog, ATrueTypeFaceOffersTheTenSizesAndSetsTheTrueTypeType)
{
    Run([&](HWND dialog) {
        EXPECT_EQ(TRUETYPE_FONTTYPE, Entry(FONT_NAME)->fontType) << "set on opening from the enumeration";
        Drawing page = DrawnBy([&] { ChooseFace(dialog, "Arial"); });
        EXPECT_STREQ("Arial", Entry(FONT_NAME)->faceName);
        EXPECT_EQ(TRUETYPE_FONTTYPE, Entry(FONT_NAME)->fontType);
        EXPECT_EQ(TenSizes, ListItems(dialog, IDC_FONT_SIZE));
        EXPECT_GT(page.Count(), 0);
        EXPECT_STREQ("Arial", LaidOutFont(FONT_NAME).lfFaceName) << "the next layout draws in the new face";

        page = DrawnBy([&] { ChooseSize(dialog, "14"); });
        EXPECT_EQ(14, Entry(FONT_NAME)->pointSize);
        // Integer arithmetic cuts toward zero: -14 * 96 = -1344, and -1344 / 72 gives -18. A
        // negative lfHeight asks for a character height, without the internal leading.
        EXPECT_EQ(-14 * 96 / 72, LaidOutFont(FONT_NAME).lfHeight);
        EXPECT_GT(page.Count(), 0);

        struct Style {
            int box;
            unsigned char FontEntry::*flag;
        } styles[] = {{IDC_FONT_BOLD, &FontEntry::bold},
                      {IDC_FONT_UNDERLINE, &FontEntry::underline},
                      {IDC_FONT_ITALIC, &FontEntry::italic}};
        for (const Style& s : styles) {
            // The flag is read before the click because each click toggles it. The comparison with
            // !before also requires the stored flag to be exactly 0 or 1, not just nonzero.
            unsigned char before = Entry(FONT_NAME)->*s.flag;
            page = DrawnBy([&] { Click(dialog, s.box); });
            EXPECT_EQ(!before, Entry(FONT_NAME)->*s.flag) << s.box;
            EXPECT_GT(page.Count(), 0) << s.box;
        }
        LOGFONTA font = LaidOutFont(FONT_NAME);
        // The Name entry opens bold and neither underlined nor italic, so one click on each box
        // leaves normal weight with the other two styles on.
        EXPECT_EQ(FW_NORMAL, font.lfWeight);
        EXPECT_EQ(1, font.lfUnderline);
        EXPECT_EQ(1, font.lfItalic);
        PostClick(dialog, IDC_DLG_OK);
    });
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(5, g_HelpContextId);
}

// The distance is tried outward from the entry's size, the larger size first at each step. For 7
// both 6 and 8 are one point away and 8 wins; for 2 the closest is 6, four points off, so nothing
// is selected.
TEST_F(FontsDialog, AnEntrysSizeOrTheNearestWithinThreePointsIsSelected)
{
    struct Case {
        i16 element, size;
        const char* selected;  // "" for none
        i16 sizeAfter;
    } cases[] = {
        {FONT_NAME, 12, "12", 12},
        {FONT_SECTION_HEADINGS, 11, "12", 11},  // +1 before -1; the entry keeps its size
        {FONT_BODY_TEXT, 7, "8", 7},
        {FONT_EMPLOYER_NAMES, 9, "10", 9},
        {FONT_JOB_TITLES, 31, "28", 31},        // -3
        {FONT_SCHOOL_NAMES, 40, "", 6},         // none near: the face's first size
        {FONT_DEGREES, 2, "", 6},
    };
    // The sizes go in before the dialog opens, so that each switch of element below meets its size
    // for the first time.
    for (const Case& c : cases)
        Entry(c.element)->pointSize = c.size;
    Run([&](HWND dialog) {
        for (const Case& c : cases) {
            Drawing page = DrawnBy([&] { ChooseItem(dialog, IDC_FONT_ELEMENT, c.element); });
            EXPECT_EQ(c.selected, SelectedItem(dialog, IDC_FONT_SIZE)) << c.size;
            // Selecting a near size does not write it back: 11 stays 11 while the list shows 12.
            // Only when nothing is near does the entry itself change, and even then no layout
            // follows.
            EXPECT_EQ(c.sizeAfter, Entry(c.element)->pointSize) << c.size;
            EXPECT_EQ(0, page.Count()) << "switching element lays nothing out";
        }
        // Picking a size gives it to the entry.
        ChooseItem(dialog, IDC_FONT_ELEMENT, FONT_SECTION_HEADINGS);
        // "12" is already selected here as the nearest to 11, so the entry can only become 12
        // through the choice being notified, not through a change of selection.
        ChooseSize(dialog, "12");
        EXPECT_EQ(12, Entry(FONT_SECTION_HEADINGS)->pointSize);
        PostClick(dialog, IDC_DLG_OK);
    });
}

TEST_F(FontsDialog, SwitchingElementShowsItsEntryWithoutLayingOut)
{
    FontEntry* degrees = Entry(FONT_DEGREES);
    CopyText(degrees->faceName, "Courier New", sizeof degrees->faceName);
    degrees->pointSize = 14;
    degrees->bold = degrees->underline = degrees->italic = 1;
    Run([&](HWND dialog) {
        Drawing page = DrawnBy([&] { ChooseItem(dialog, IDC_FONT_ELEMENT, FONT_DEGREES); });
        EXPECT_EQ(0, page.Count());
        EXPECT_EQ("Courier New", SelectedItem(dialog, IDC_FONT_FACE));
        EXPECT_EQ("14", SelectedItem(dialog, IDC_FONT_SIZE));
        EXPECT_EQ(1, Checked(dialog, IDC_FONT_BOLD));
        EXPECT_EQ(1, Checked(dialog, IDC_FONT_UNDERLINE));
        EXPECT_EQ(1, Checked(dialog, IDC_FONT_ITALIC));
        EXPECT_EQ("Degrees", SelectedItem(dialog, IDC_FONT_ELEMENT));
        // Going back proves that the controls are refilled from the entry each time and do not
        // keep what Degrees left in them.
        page = DrawnBy([&] { ChooseItem(dialog, IDC_FONT_ELEMENT, FONT_NAME); });
        EXPECT_EQ(0, page.Count());
        EXPECT_EQ("Times New Roman", SelectedItem(dialog, IDC_FONT_FACE));
        EXPECT_EQ(0, Checked(dialog, IDC_FONT_ITALIC));
        PostClick(dialog, IDC_DLG_CANCEL);
    });
}

// Body Text to Arial 14 bold, then `ending`: Revert and Cancel both put
// every entry back and the page shows Times New Roman 10 again.
TEST_F(FontsDialog, RevertAndCancelRestoreAllSevenEntries)
{
    // IDC_DLG_CANCEL is the dialog's own button, while IDCANCEL is the command Windows sends for
    // the Escape key. Both must restore the entries.
    for (int ending : {IDC_DLG_REVERT, IDC_DLG_CANCEL, IDCANCEL}) {
        Run([&](HWND dialog) {
            ChooseItem(dialog, IDC_FONT_ELEMENT, FONT_BODY_TEXT);
            ChooseFace(dialog, "Arial");
            ChooseSize(dialog, "14");
            // A click toggles the box, so clicking one that is already checked would take bold
            // away.
            if (!Checked(dialog, IDC_FONT_BOLD))
                Click(dialog, IDC_FONT_BOLD);
            EXPECT_STREQ("Arial", LaidOutFont(FONT_BODY_TEXT).lfFaceName);
            EXPECT_EQ(FW_BOLD, LaidOutFont(FONT_BODY_TEXT).lfWeight);
            ChooseItem(dialog, IDC_FONT_ELEMENT, FONT_DEGREES);
            ChooseFace(dialog, "Courier New");
            Click(dialog, IDC_FONT_ITALIC);
            // Clears the record of what was drawn, so that the count checked after the dialog
            // closes comes from the ending alone and not from the choices above.
            Drawn() = Drawing();
            if (ending == IDC_DLG_REVERT) {
                // Revert leaves the dialog open on the same element and refreshes its controls.
                // The OK that follows then keeps the restored entries.
                Click(dialog, IDC_DLG_REVERT);
                EXPECT_TRUE(IsWindow(dialog));
                EXPECT_EQ("Degrees", SelectedItem(dialog, IDC_FONT_ELEMENT));
                EXPECT_EQ("Times New Roman", SelectedItem(dialog, IDC_FONT_FACE));
                EXPECT_EQ("10", SelectedItem(dialog, IDC_FONT_SIZE));
                EXPECT_EQ(0, Checked(dialog, IDC_FONT_ITALIC));
                PostClick(dialog, IDC_DLG_OK);
            } else {
                PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(ending, BN_CLICKED), 0);
            }
        });
        EXPECT_GT(Drawn().Count(), 0) << ending;
        for (int e = 0; e < FONT_ELEMENTS; e++) {
            FontEntry expected = opening[e];
            // Revert looks the face of the element shown up again.
            if (e == FONT_DEGREES && ending == IDC_DLG_REVERT)
                expected.fontType = TRUETYPE_FONTTYPE;
            // Compares whole entries byte by byte, including what follows the end of a face name,
            // so restoring only the visible text of a name would not be enough.
            EXPECT_EQ(0, memcmp(&expected, Entry((i16)e), sizeof expected)) << "entry " << e << " after " << ending;
        }
        LOGFONTA body = LaidOutFont(FONT_BODY_TEXT);
        EXPECT_STREQ("Times New Roman", body.lfFaceName) << ending;
        // -10 * 96 / 72 is -960 / 72, cut to -13.
        EXPECT_EQ(-10 * 96 / 72, body.lfHeight) << ending;
        EXPECT_EQ(FW_NORMAL, body.lfWeight) << ending;
        doc->modified = 0;
    }
}

TEST_F(FontsDialog, AFaceTheScreenLacksKeepsItsEntryThroughFocusNotifications)
{
    FontEntry* degrees = Entry(FONT_DEGREES);
    CopyText(degrees->faceName, "Nowhere Grotesque", sizeof degrees->faceName);
    degrees->pointSize = 11;
    // Zero differs from TRUETYPE_FONTTYPE, so a type carried over from the Name face would show up
    // in the check below.
    degrees->fontType = 0;
    Run([&](HWND dialog) {
        // The Name face is TrueType; the face after it reports no font.
        ChooseItem(dialog, IDC_FONT_ELEMENT, FONT_DEGREES);
        // An enumeration that reports no font leaves no sizes to offer. There is then no first
        // size to fall back on either, which is why the entry keeps its 11 points.
        EXPECT_EQ(0, SendDlgItemMessageA(dialog, IDC_FONT_SIZE, LB_GETCOUNT, 0, 0));
        EXPECT_EQ("", SelectedItem(dialog, IDC_FONT_FACE));
        EXPECT_EQ(0, degrees->fontType) << "the entry keeps its own type";
        EXPECT_EQ(11, degrees->pointSize);
        // With nothing selected, LB_GETCURSEL answers LB_ERR. None of these notifications may be
        // taken as a choice, or the entry would lose its face or size.
        for (int list : {IDC_FONT_FACE, IDC_FONT_SIZE})
            for (int code : {LBN_SETFOCUS, LBN_KILLFOCUS, LBN_SELCHANGE}) {
                // Sent in the form a list box uses itself: its id in the low word, the code in the
                // high word and its window handle in lParam.
                Drawing page = DrawnBy(
                    [&] { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, code), (LPARAM)GetDlgItem(dialog, list)); });
                EXPECT_EQ(0, page.Count()) << list << " " << code;
            }
        EXPECT_STREQ("Nowhere Grotesque", degrees->faceName);
        EXPECT_EQ(11, degrees->pointSize);
        // Tabbing through the lists while nothing is selected.
        SetFocus(GetDlgItem(dialog, IDC_FONT_SIZE));
        SetFocus(GetDlgItem(dialog, IDC_FONT_FACE));
        SetFocus(GetDlgItem(dialog, IDC_FONT_ELEMENT));
        EXPECT_STREQ("Nowhere Grotesque", degrees->faceName);
        EXPECT_EQ(11, degrees->pointSize);
        PostClick(dialog, IDC_DLG_OK);
    });
}

// ---- raster sizes, from made-up metrics ----

// A raster font of `points` at 96 dpi: the pixel height whose points, in
// the enumeration's integer arithmetic, come to `points`.
TEXTMETRICA RasterMetrics(int points, int leading = 0)
{
    TEXTMETRICA metrics = {};
    // Rounds the height up, because the way back cuts off. For 10 points, (960 + 71) / 72 gives 14
    // pixels, and 14 * 72 / 96 gives 10 again; a height cut to 13 would come back as 9. The
    // leading is added here and reported separately, so subtracting it restores the same height.
    metrics.tmHeight = (points * 96 + 71) / 72 + leading;
    metrics.tmInternalLeading = leading;
    return metrics;
}

TEST_F(FontsDialog, RasterFacesOfferTheirOwnSizes)
{
    struct Case {
        const char* what;
        std::vector<int> reported;  // points of the fonts, in the order reported
        i16 entrySize;
        std::vector<std::string> listed;
        const char* selected;
        i16 sizeAfter;
    } cases[] = {
        {"three sizes", {8, 10, 12}, 10, {"8", "10", "12"}, "10", 10},
        {"out of order, repeated, 36", {12, 8, 10, 8, 36, 12}, 9, {"8", "10", "12"}, "10", 9},
        {"27 kept, 28 and more dropped", {30, 27, 28}, 27, {"27"}, "27", 27},
        {"only 12 for 9: +3", {12}, 9, {"12"}, "12", 9},
        {"only 13 for 9: none near", {13}, 9, {"13"}, "", 13},
        {"none near: the first reported, even unlisted", {36, 12}, 20, {"12"}, "", 36},
        {"+1 before -1", {9, 11}, 10, {"9", "11"}, "11", 10},
        {"+2 before -2", {8, 12}, 10, {"8", "12"}, "12", 10},
        {"-3", {7}, 10, {"7"}, "7", 10},
    };
    ResumeHeader* h = doc->header;
    Run([&](HWND dialog) {
        for (const Case& c : cases) {
            // The callback adds to g_FontSizes, so without clearing it the sizes of the opening
            // face or of the previous case would stay in the list.
            memset(&g_FontSizes, 0, sizeof g_FontSizes);
            for (int points : c.reported) {
                // The leading varies with the size to show that it is subtracted. For 10 points it
                // is 1, making the height 15; counted in, that would come out as 11 points.
                TEXTMETRICA metrics = RasterMetrics(points, points % 3);
                EXPECT_EQ(1, FONTSIZEPROC(NULL, &metrics, RASTER_FONTTYPE, 0)) << "a raster face goes on";
            }
            h->fonts[FONT_NAME].pointSize = c.entrySize;
            // Called directly in place of choosing a face. It fills the lists of the open dialog
            // from g_FontSizes, so it has to run inside the handler.
            OfferFontSizes(&h->fonts[FONT_NAME]);
            EXPECT_EQ(c.listed, ListItems(dialog, IDC_FONT_SIZE)) << c.what;
            EXPECT_EQ(c.selected, SelectedItem(dialog, IDC_FONT_SIZE)) << c.what;
            EXPECT_EQ(c.sizeAfter, h->fonts[FONT_NAME].pointSize) << c.what;
            EXPECT_EQ(RASTER_FONTTYPE, (int)g_FontSizes.fontType) << c.what;
        }

        // More than 21 fonts: the first 21 distinct sizes are kept, repeats
        // taking no room.
        memset(&g_FontSizes, 0, sizeof g_FontSizes);
        // Ninety reports in all. The first round fills the slots with 1 to 21 and finds no room
        // for 22 to 30; the later rounds bring nothing new. The added device flag must not stop
        // the font from counting as raster.
        for (int round = 0; round < 3; round++)
            for (int points = 1; points <= 30; points++) {
                TEXTMETRICA metrics = RasterMetrics(points);
                FONTSIZEPROC(NULL, &metrics, RASTER_FONTTYPE | DEVICE_FONTTYPE, 0);
            }
        EXPECT_EQ(FONT_SIZE_SLOTS, g_FontSizes.count);
        // Matches the last size kept, so its selection shows that the final slot is used as well.
        h->fonts[FONT_NAME].pointSize = 21;
        OfferFontSizes(&h->fonts[FONT_NAME]);
        std::vector<std::string> first21;
        for (int points = 1; points <= 21; points++)
            first21.push_back(std::to_string(points));
        EXPECT_EQ(first21, ListItems(dialog, IDC_FONT_SIZE));
        EXPECT_EQ("21", SelectedItem(dialog, IDC_FONT_SIZE));

        // A scalable font stops the enumeration at once.
        memset(&g_FontSizes, 0, sizeof g_FontSizes);
        TEXTMETRICA metrics = RasterMetrics(12);
        // Returning 0 is how an enumeration callback ends the enumeration. The 12 points reported
        // here play no part, since a scalable face offers the fixed list.
        EXPECT_EQ(0, FONTSIZEPROC(NULL, &metrics, TRUETYPE_FONTTYPE, 0));
        h->fonts[FONT_NAME].pointSize = 40;
        OfferFontSizes(&h->fonts[FONT_NAME]);
        EXPECT_EQ(TenSizes, ListItems(dialog, IDC_FONT_SIZE));
        EXPECT_EQ(6, h->fonts[FONT_NAME].pointSize);
        PostClick(dialog, IDC_DLG_CANCEL);
    });
}

// What an enumeration of one face reports, gathered independently.
struct FaceReport {
    // Runs parallel to points: index i of both describes the same font, in the order reported.
    std::vector<DWORD> types;
    std::vector<int> points;
};

// Always returns 1 to collect every font of the face, where the dialog's callback stops at a
// scalable one. The caller passes its FaceReport through lParam.
int CALLBACK GatherFace(const LOGFONTA*, const TEXTMETRICA* metrics, DWORD type, LPARAM lParam)
{
    FaceReport* report = (FaceReport*)lParam;
    report->types.push_back(type);
    report->points.push_back((metrics->tmHeight - metrics->tmInternalLeading) * 72 / g_ScreenLogPixelsY);
    return 1;
}

// The sizes a face must offer, from its own report.
std::vector<std::string> SizesFor(const FaceReport& report)
{
    // A face that reports nothing offers nothing, not the ten fixed sizes.
    if (report.types.empty())
        return {};
    // The first font reported decides for the whole face, whatever types follow it.
    if (!(report.types[0] & RASTER_FONTTYPE))
        return TenSizes;
    std::vector<int> kept;
    for (int points : report.points)
        if (std::find(kept.begin(), kept.end(), points) == kept.end() && kept.size() < FONT_SIZE_SLOTS)
            kept.push_back(points);
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> sizes;
    for (int points : kept)
        if (points >= 1 && points <= 27)
            sizes.push_back(std::to_string(points));
    return sizes;
}

TEST_F(FontsDialog, EveryFaceOfTheScreenListsTheSizesItsMetricsGive)
{
    std::vector<std::string> rasterFaces;
    Run([&](HWND dialog) {
        HDC dc = GetDC(g_FrameWindow);
        std::vector<std::string> faces = ListItems(dialog, IDC_FONT_FACE);
        for (size_t i = 0; i < faces.size(); i++) {
            // Each choice rewrites the Name entry, so the entry can be checked against this face
            // at once; the Cancel at the end puts the original back.
            ChooseItem(dialog, IDC_FONT_FACE, (int)i);
            FaceReport report;
            EnumFontFamiliesA(dc, faces[i].c_str(), GatherFace, (LPARAM)&report);
            if (!report.types.empty() && (report.types[0] & RASTER_FONTTYPE))
                rasterFaces.push_back(faces[i]);
            EXPECT_EQ(SizesFor(report), ListItems(dialog, IDC_FONT_SIZE)) << faces[i];
            if (!report.types.empty()) {
                // The type is narrowed to the width of the entry's field before comparing. A face
                // without a report has no first type, hence the condition around it.
                EXPECT_EQ((i16)report.types[0], Entry(FONT_NAME)->fontType) << faces[i];
            }
        }
        ReleaseDC(g_FrameWindow, dc);
        PostClick(dialog, IDC_DLG_CANCEL);
    });
    std::string list;
    for (const std::string& face : rasterFaces)
        list += (list.empty() ? "" : ", ") + face;
    // Puts the raster faces into the test report. With "none", the run has only checked the fixed
    // list and faces without fonts, so the raster rules rest on the made-up metrics above.
    RecordProperty("raster_faces", list.empty() ? "none" : list);
    std::cout << "raster faces on this screen: " << (list.empty() ? "none" : list) << "\n";
}

}  // namespace
