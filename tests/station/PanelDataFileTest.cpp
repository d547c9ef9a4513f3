// The panel data file "Panel_Data.ini": the lines its writer puts down byte
// for byte, what its reader takes from lines of every kind, and the two read
// back into each other.
#include "station/import/PanelDataFile.h"

#include "support/BoardFixture.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace BoardFixture;

// Checks the panel data file from both sides, with every test working in a board folder of its
// own. Writer tests send a box and a panel list through WritePanelDataFile and compare the
// resulting bytes, so line ends and blanks count too. Reader tests put raw bytes in the folder and
// look at the optional MIN and MAX and the panel list that come back. A round trip joins the two,
// and a last test checks how the file's path is put together.
class PanelDataFile : public ::testing::Test {
protected:
    void SetUp() override { folder = NewBoardFolder("PANELS"); }
    std::string FileBytes() const { return ReadNative(std::filesystem::path(folder.native) / kPanelDataFileName); }
    void WriteFile(const std::string& bytes) const { WriteNativeFile(folder.native + "/" + kPanelDataFileName, bytes); }
    PanelDataLines Read() const { return ReadPanelDataFile(folder.windows); }

    // Holds two spellings of one folder: the tests open the file through native, while the code
    // under test is handed windows.
    BoardFolder folder;
};

// The file of a list of panels, written as the importer writes it.
bool WritePanelDataFile(const AnsiString& boardFolder, const PanelBox& box, const std::vector<PanelEntry>& panels,
                        std::string* error = nullptr) {
    // Add gives no result that is looked at here; success or failure is known only from Commit,
    // and error is left untouched when that succeeds.
    PanelDataWriter out(boardFolder, box);
    for (const PanelEntry& panel : panels) out.Add(panel);
    if (out.Commit()) return true;
    if (error) *error = out.Error();
    return false;
}

void ExpectPanels(const std::vector<PanelEntry>& read, const std::vector<PanelEntry>& expected) {
    // A size mismatch ends this helper, so the loop cannot index past the shorter list; the
    // calling test itself goes on.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].number, expected[i].number) << i;
        EXPECT_EQ(read[i].x, expected[i].x) << i;
        EXPECT_EQ(read[i].y, expected[i].y) << i;
        EXPECT_EQ(read[i].orientation, expected[i].orientation) << i;
    }
}

TEST_F(PanelDataFile, TheWriterPutsDownTheBoxTheFirstPanelAndOneLinePerPanel) {
    const PanelBox box{{-12.5f, 3}, {393.7f, 1200}};
    // The list starts at panel 2 because the writer puts down panel 1 by itself, as the fixed line
    // "1:0,0;O".
    const std::vector<PanelEntry> panels = {{2, 1200, 0, "O"}, {3, 393.7f, -50.25f, "DX"}, {4, 0.1f, 2, ""}};
    std::string error;
    ASSERT_TRUE(WritePanelDataFile(folder.windows, box, panels, &error)) << error;
    // Single-precision values with up to 15 significant digits; whole
    // numbers without a point; the blank after "; " on MIN and MAX.
    EXPECT_EQ(FileBytes(),
              "MIN:-12.5,3; \r\n"
              "MAX:393.700012207031,1200; \r\n"
              "1:0,0;O\r\n"
              "2:1200,0;O\r\n"
              "3:393.700012207031,-50.25;DX\r\n"
              "4:0.100000001490116,2;\r\n");
}

TEST_F(PanelDataFile, AnImportWithoutPointsWritesTheThreeFixedLines) {
    // In this box MIN lies above MAX, 64000 against -32000, so no point can be inside it.
    ASSERT_TRUE(WritePanelDataFile(folder.windows, kNoPointsPanelBox, {}));
    EXPECT_EQ(FileBytes(), "MIN:64000,64000; \r\nMAX:-32000,-32000; \r\n1:0,0;O\r\n");
}

TEST_F(PanelDataFile, ASecondWriteLeavesNothingOfTheFirst) {
    std::vector<PanelEntry> many;
    // The first file holds 39 listed panels and the second only one, so any bytes left from the
    // longer file would show up in the comparison.
    for (int n = 2; n <= 40; ++n) many.push_back({n, n * 1000.0f, -n * 500.0f, "DXY"});
    ASSERT_TRUE(WritePanelDataFile(folder.windows, {{0, 0}, {1000, 500}}, many));
    ASSERT_TRUE(WritePanelDataFile(folder.windows, {{1, 2}, {3, 4}}, {{2, 5, 6, "X"}}));
    EXPECT_EQ(FileBytes(), "MIN:1,2; \r\nMAX:3,4; \r\n1:0,0;O\r\n2:5,6;X\r\n");
}

TEST_F(PanelDataFile, AFolderThatCannotTakeTheFileIsAFailure) {
    std::string error;
    // The writer does not create a missing board folder: it fails, gives an error text and leaves
    // the disk as it was.
    EXPECT_FALSE(WritePanelDataFile(folder.windows + "\\NOT-THERE", {}, {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.native) / "NOT-THERE"));
}

TEST_F(PanelDataFile, TheReaderReadsBackWhatTheWriterWrote) {
    const PanelBox box{{-12.5f, 3}, {393.7f, 1200}};
    const std::vector<PanelEntry> panels = {
        {2, 1200, 0, "O"}, {3, 393.7f, -50.25f, "DX"}, {4, 0.1f, 2, ""}, {5, -1e-3f, 7e6f, "YO"}};
    ASSERT_TRUE(WritePanelDataFile(folder.windows, box, panels));
    const PanelDataLines read = Read();
    ASSERT_TRUE(read.min && read.max);
    // Exact comparison is right here: nine significant digits already bring a single-precision
    // value back unchanged, and the file carries up to 15.
    EXPECT_EQ(read.min->x, box.min.x);
    EXPECT_EQ(read.min->y, box.min.y);
    EXPECT_EQ(read.max->x, box.max.x);
    EXPECT_EQ(read.max->y, box.max.y);
    // The reader treats the writer's fixed first line like any other panel, so panel 1 leads the
    // expected list.
    std::vector<PanelEntry> expected = {{1, 0, 0, "O"}};
    expected.insert(expected.end(), panels.begin(), panels.end());
    ExpectPanels(read.panels, expected);
}

TEST_F(PanelDataFile, KeysOfDigitsOfAnyLengthArePanelsAndOtherLinesArePassedOver) {
    // Blanks around a key or around the letters are dropped, but one inside is kept: "D X" stays
    // whole, while the key "8 9" is not a number. A bare line feed ends a line as well as CR LF
    // does, and the last line needs no end at all. MAX may come before MIN.
    WriteFile(
        "[Panels]\n"
        " MAX :1000,500;   \r\n"
        "12:1,2;O\r\n"
        "95:3,4; D X \r\n"
        "950:5,6;\n"
        "007:7,8\r\n"              // no ";": no letters
        "A1:9,9;O\r\n"             // neither MIN, MAX nor digits
        "MINX:9,9;\r\n"
        "-3:9,9;O\r\n"
        "8 9:9,9;O\r\n"
        "6:abc,1;O\r\n"            // X is no number
        "6:1,1e99;O\r\n"           // beyond single precision
        "99999999999:9,9;O\r\n"    // beyond any panel number a query can name
        "no colon here\r\n"
        "\r\n"
        "40:1,2;" + std::string(100, 'X') + "\r\n"
        "MIN:0,0; ");
    const PanelDataLines read = Read();
    ASSERT_TRUE(read.min && read.max);
    EXPECT_EQ(read.min->x, 0);
    EXPECT_EQ(read.max->x, 1000);
    EXPECT_EQ(read.max->y, 500);
    // Panels come back in file order, not sorted by number; "007" reads as 7, and the 100 letters
    // of panel 40 are cut to the longest orientation allowed.
    ExpectPanels(read.panels, {{12, 1, 2, "O"},
                               {95, 3, 4, "D X"},
                               {950, 5, 6, ""},
                               {7, 7, 8, ""},
                               {40, 1, 2, AnsiString(std::string(kMostPanelOrientationCharacters, 'X'))}});
}

TEST_F(PanelDataFile, AMissingFileOrBoxReadsAsNoLines) {
    PanelDataLines read = Read();
    EXPECT_FALSE(read.min);
    EXPECT_FALSE(read.max);
    EXPECT_TRUE(read.panels.empty());

    // The reader adds nothing of its own: without a "1:" line there is no panel 1, and panels are
    // still read when the box is missing.
    WriteFile("2:1200,0;O\r\n");
    read = Read();
    EXPECT_FALSE(read.min);
    EXPECT_FALSE(read.max);
    ExpectPanels(read.panels, {{2, 1200, 0, "O"}});
}

// A folder given with a trailing backslash must not lead to a doubled one.
TEST(PanelDataFilePath, TheNameFollowsTheFolderWithOneBackslash) {
    EXPECT_EQ(PanelDataFilePath("C:\\QRN\\B1"), "C:\\QRN\\B1\\Panel_Data.ini");
    EXPECT_EQ(PanelDataFilePath("C:\\QRN\\B1\\"), "C:\\QRN\\B1\\Panel_Data.ini");
}

}  // namespace
