// The board window's conversion of the intermediate point text.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "tests/support/NativeFile.h"

#include <filesystem>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;
namespace fs = std::filesystem;

using BoardPointText = BoardWindowTest;

TEST_F(BoardPointText, WritesAWorkingFileThatTheLoadTakes) {
    OpenWindow("TEXT", Board{});
    // The sixth field is 0 for R1 and 1 for R2. R2 reads back with both Side and Chnb equal to 1,
    // and R1 gives the top side its lowest channel of 0. The third line stops after the part name,
    // so it yields no record.
    WriteNativeFile(folder.native + "/pins.txt",
                    "  100.0   200.0     0.0     0.0     4     0               R1               10K  1\n"
                    "  150.0   200.0     0.0     0.0     5     1               R2               22K  1\n"
                    "  150.0   200.0     0.0     0.0     5     1               R3\n");   // incomplete: left out
    // The result is 1 for success, not a count: two points are written.
    EXPECT_EQ(window->ConvertTextToWorkingFile(folder.windows + "\\pins.txt", folder.windows + "\\PartsW.QRN",
                                               PointSets::Parts),
              1);
    const PointFile written = ParsePointFile(ReadNative(folder.native + "/PartsW.QRN"));
    ASSERT_EQ(written.points.size(), 2u);
    const POINT_FILE_HEADER& h = written.header;
    EXPECT_EQ(h.Version, PointFileVersion);
    EXPECT_EQ(h.Count, 2);
    EXPECT_EQ(h.LowestChnb[0], 0);
    EXPECT_EQ(h.HighestChnb[1], 1);

    // Loading the file through the window shows that the conversion's output passes the same
    // version and size checks as any working file, without a box.
    EXPECT_EQ(window->LoadPartsData(), 2);
    EXPECT_STREQ(window->PartsPoints[1].PartsId, "R2");
    EXPECT_EQ(window->PartsPoints[1].Chnb, 1);
    EXPECT_EQ(window->PartsPoints[1].Side, 1);
}

TEST_F(BoardPointText, NoPointKeepsTheOldFileSaysSoAndMarksTheSetChanged) {
    OpenWindow("TEXT0", Board{});
    WriteNativeFile(folder.native + "/aps.txt", "garbage\n");
    // The three bytes are no valid point file. They only serve to show that the output is left
    // untouched when there is nothing to put in it.
    WriteNativeFile(folder.native + "/ApsW.QRN", "old");
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_EQ(
        window->ConvertTextToWorkingFile(folder.windows + "\\aps.txt", folder.windows + "\\ApsW.QRN", PointSets::Aps),
        0);
    // The flag goes up even though no file was written, and only for the set named in the call.
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_FALSE(window->PartsChanged);
    EXPECT_EQ(ReadNative(folder.native + "/ApsW.QRN"), "old");
}

TEST_F(BoardPointText, FilesThatCannotBeOpenedAreNamed) {
    OpenWindow("TEXTERR", Board{});
    const AnsiString missing = folder.windows + "\\missing.txt";
    // The path appears exactly as it was passed, unlike the failed save's box, which shows it in
    // capitals.
    ExpectBox(MessageText(9) + "\n" + missing, MessageText(10));
    EXPECT_EQ(window->ConvertTextToWorkingFile(missing, folder.windows + "\\ApsW.QRN", PointSets::Aps), 0);

    // The input now exists, so the failure can only come from the output, whose folder is missing.
    WriteNativeFile(folder.native + "/aps.txt", "1 2 3 4 5 0 2 0 10 10\n");
    const AnsiString output = folder.windows + "\\NOFOLDER\\ApsW.QRN";
    ExpectBox(MessageText(9) + "\n" + output, MessageText(10));
    EXPECT_EQ(window->ConvertTextToWorkingFile(folder.windows + "\\aps.txt", output, PointSets::Aps), 0);
    // This covers both calls: the first was given this very path as its output, and the second
    // must not fall back to the board folder.
    EXPECT_FALSE(fs::exists(folder.native + "/ApsW.QRN"));
}

}  // namespace
