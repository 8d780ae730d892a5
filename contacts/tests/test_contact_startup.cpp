// The contact program's help files: the program folder's, or those of the
// first CD-ROM whose brvideo folder holds the probe file cda.hlp.
#include "contact_fixture.h"

namespace {

// Run by cd_help_scan.sh, which gives the prefix's CD-ROM drive R: the probe
// file for the duration (Q: holds only the resume program's).
TEST(ContactCdHelpScanLive, TheProbeFileChoosesTheDrive)
{
    if (!getenv("BRIVANT_CD_TEST"))
        GTEST_SKIP() << "needs the CD-ROM drives of cd_help_scan.sh";
    g_Instance = GetModuleHandleA(NULL);
    BuildHelpFileSet("hg", 0);
    CdHelpScan("cda", "chg", "dhg", 0);
    EXPECT_EQ(g_CdDriveNumber, 'R' - 64);
    EXPECT_STREQ(g_ExpertFilePath, "R:\\brvideo\\chg.hlp");
    EXPECT_STREQ(g_HelpFilePath, "R:\\brvideo\\dhg.hlp");
    EXPECT_STREQ(g_CdHelpFolder, "R:\\brvideo");

    // Windows 95 names: cda95.hlp is on no drive; the program folder's stay.
    BuildHelpFileSet("hg", 1);
    CdHelpScan("cda", "chg", "dhg", 1);
    EXPECT_EQ(g_CdDriveNumber, 0);
    EXPECT_NE(std::string(g_HelpFilePath).find("\\hhg95.hlp"), std::string::npos);
    EXPECT_NE(std::string(g_ExpertFilePath).find("\\ehg95.hlp"), std::string::npos);
}

}  // namespace
