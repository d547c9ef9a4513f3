// Other testers' point files through the Input command: each of the input
// dialog's entries 3 to 9 reads its hand-made files into the intermediate
// point text, which becomes the board's "ApsW.QRN" and is then deleted; a
// reader that fails keeps the board's file and tells the user why.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LeftFiles.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "station/import/ApsReaders.h"
#include "tests/station/support/ImportFixtures.h"
#include "tests/support/NativeFile.h"

#include <cstdio>
#include <sstream>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

using StationTest::ImportFixture;

// The fields of the point text's lines that reach a record.
struct TextPoint {
    // The first pair ends up in both the record's X, Y and its import X; the second pair becomes
    // FixtureX and FixtureY.
    float x, y, x2, y2;
    int net, side;
};
// Reads an expected point text, ten numbers to a line, and checks the constant columns on the way.
// These are EXPECT checks, so a malformed line is reported and still adds a point, which keeps the
// later indexes in step with the lines.
std::vector<TextPoint> TextPoints(const std::string& text) {
    std::vector<TextPoint> points;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        TextPoint p{};
        int shape = 0, rotation = 0, halfWidth = 0, halfHeight = 0;
        EXPECT_EQ(std::sscanf(line.c_str(), "%f %f %f %f %d %d %d %d %d %d", &p.x, &p.y, &p.x2, &p.y2, &p.net, &p.side,
                              &shape, &rotation, &halfWidth, &halfHeight),
                  10)
            << line;
        EXPECT_EQ(shape, 2);
        EXPECT_EQ(rotation, 0);
        EXPECT_EQ(halfWidth, 10);
        EXPECT_EQ(halfHeight, 10);
        points.push_back(p);
    }
    return points;
}

// What is left of the point texts in the user's temporary folder.
bool PointTextLeft() { return StationTest::FilesLeftInTestFolder("wqzqrnx-points-") > 0; }

// Each test starts with an open board window and a marker text in place of the working file, so a
// test can tell a replaced "ApsW.QRN" from one that was kept.
class TextApsImport : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("TEXTAPS", Board{});
        WriteNativeFile(folder.native + "/ApsW.QRN", kOldFile);
    }
    // The fixture (decoded when it is a hex listing) as a file of the board folder.
    AnsiString Put(const std::string& fixture, const std::string& name) const {
        // The ending of the fixture's name decides, not that of the board file: "BOARD.RI.hex" is
        // decoded and stored as "BOARD.$RI".
        const bool hex = fixture.ends_with(".hex");
        WriteNativeFile(folder.native + "/" + name,
                        hex ? BytesOfHexText(ImportFixture(fixture)) : ImportFixture(fixture));
        return In(name);
    }
    // This builds a path without touching the disk, so the tests also use it to name files that do
    // not exist.
    AnsiString In(const std::string& name) const { return folder.windows + "\\" + name.c_str(); }
    std::string ApsFile() const { return ReadNative(folder.native + "/ApsW.QRN"); }
    // The next input dialog is answered with these files and filter index.
    static void Choose(std::vector<AnsiString> files, int filterIndex) {
        // The handler runs when the command opens the dialog, after Choose has returned, so it
        // captures the files and the index by value.
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [=](TOpenDialog& d) {
            for (const AnsiString& f : files) d.Files->Add(f);
            d.FilterIndex = filterIndex;
            return true;
        });
    }
    // The loaded points are the expected text's lines in their order.
    void ExpectLoaded(const std::string& expectedText, const std::string& label) {
        const std::vector<TextPoint> expected = TextPoints(expectedText);
        // A wrong count ends the helper here, before the loop could index ApsPoints beyond the
        // loaded points.
        ASSERT_EQ(window->ApsCount, static_cast<int>(expected.size())) << label;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const POINT_DATA& p = window->ApsPoints[i];
            const TextPoint& e = expected[i];
            // Channel numbers are given out from 0 in line order, across both files when two were
            // chosen.
            EXPECT_EQ(p.Chnb, static_cast<int>(i)) << label << " " << i;
            EXPECT_EQ(p.Net, e.net) << label << " " << i;
            EXPECT_EQ(p.Side, e.side) << label << " " << i;
            // Exact comparison is meant: the expected number was itself read from the text into a
            // float, so the import must arrive at the same float.
            EXPECT_EQ(p.X, e.x) << label << " " << i;
            EXPECT_EQ(p.Y, e.y) << label << " " << i;
            EXPECT_EQ(p.ImportX, e.x) << label << " " << i;
            EXPECT_EQ(p.FixtureX, e.x2) << label << " " << i;
            EXPECT_EQ(p.FixtureY, e.y2) << label << " " << i;
            // The shape column of the text is 2, as TextPoints checks, and must arrive as
            // ShapeRound.
            EXPECT_EQ(p.Shape, ShapeRound) << label << " " << i;
            EXPECT_EQ(p.PadHalfWidth, 10) << label << " " << i;
            EXPECT_EQ(p.PadHalfHeight, 10) << label << " " << i;
        }
    }

    static constexpr char kOldFile[] = "the old working file";
};

TEST_F(TextApsImport, EachEntryLoadsItsFilesPointsWithTheirSides) {
    // Entry 3 takes either a ZUO pair or a single REF. Entries 8 and 9 read the same UCAM file and
    // differ in the expected density: double for 8, single for 9.
    const struct {
        int filterIndex;
        std::vector<std::pair<std::string, std::string>> files;   // fixture, name in the board folder
        std::string expected;
        bool formatBox;
    } cases[] = {
        {3, {{"TOP.ZUO", "TOP.ZUO"}, {"BOT.ZUO", "bot.zuo"}}, "TOP-BOT.ZUO.expected", false},
        {3, {{"BOARD.REF", "BOARD.REF"}}, "BOARD.REF.expected", false},
        {4, {{"BOARD.UDL", "BOARD.UDL"}}, "BOARD.UDL.expected", false},
        {5, {{"BOARD.PIN.hex", "BOARD.PIN"}}, "BOARD.PIN.expected", false},
        {6, {{"BOARD.RI.hex", "BOARD.$RI"}}, "BOARD.RI.expected", false},
        {7, {{"PLAIN.DSP.hex", "PLAIN.DSP"}, {"TOP.DSP.hex", "TOP.DSP"}}, "PLAIN-TOP.DSP.expected", true},
        {8, {{"UCAM.UDL", "UCAM.UDL"}}, "UCAM.UDL.double.expected", false},
        {9, {{"UCAM.UDL", "UCAM.UDL"}}, "UCAM.UDL.single.expected", false},
    };
    for (const auto& c : cases) {
        std::vector<AnsiString> chosen;
        // The files are chosen in the table's order, which decides which is the reader's first and
        // which its second.
        for (const auto& [fixture, name] : c.files) chosen.push_back(Put(fixture, name));
        Choose(chosen, c.filterIndex);
        // PLAIN.DSP brings up a box with message 11 that names the first file, yet the import goes
        // on and loads points.
        if (c.formatBox) ExpectBox(MessageText(11) + "\n" + chosen.front(), MessageText(10));
        window->InputData(PointSets::Aps);
        ExpectLoaded(ImportFixture(c.expected), c.expected);
        EXPECT_NE(ApsFile(), kOldFile) << c.expected;
        EXPECT_FALSE(PointTextLeft()) << c.expected;
        // The marker is put back for the next case. Otherwise the file this case has just written
        // would satisfy the check that the old text is gone, even if the next import wrote
        // nothing.
        WriteNativeFile(folder.native + "/ApsW.QRN", kOldFile);
    }
}

TEST_F(TextApsImport, TheConversionsResultIsTheImportsResult) {
    const AnsiString top = Put("TOP.ZUO", "TOP.ZUO");
    // The result is 1 for a conversion that gave points and 0 for one that did not, as the failure
    // tests below show.
    EXPECT_EQ(window->ImportViaPointText(top, "", In("ApsW.QRN"), 3), 1);
    // TOP.ZUO holds two points, so the working file is exactly one header and two records long.
    EXPECT_EQ(ApsFile().size(), sizeof(POINT_FILE_HEADER) + 2 * sizeof(POINT_DATA));
    EXPECT_FALSE(PointTextLeft());
}

TEST_F(TextApsImport, AFileThatCannotBeReadKeepsTheOldFile) {
    const AnsiString missing = In("MISSING.REF");
    // Entry 3 is tried with a REF, which has a one-file reader. Entry 7 is left to the next test,
    // because a two-file reader goes on after a missing file.
    const struct {
        int filterIndex;
        AnsiString first;
    } cases[] = {{3, missing}, {4, In("MISSING.UDL")}, {5, In("MISSING.PIN")},
                 {6, In("MISSING.$RI")}, {8, In("MISSING.UDL")}, {9, In("MISSING.UDL")}};
    for (const auto& c : cases) {
        // One box is the whole report here: unlike a run that reads its files and finds no point,
        // a missing file of these readers brings no "Total=0" box after it.
        ExpectBox(MessageText(9) + "\n" + c.first, MessageText(10));
        EXPECT_EQ(window->ImportViaPointText(c.first, "", In("ApsW.QRN"), c.filterIndex), 0) << c.filterIndex;
        EXPECT_EQ(ApsFile(), kOldFile) << c.filterIndex;
        EXPECT_FALSE(PointTextLeft()) << c.filterIndex;
    }
}

TEST_F(TextApsImport, TwoFileReadersSkipAFileThatCannotBeRead) {
    // Each missing file is told and passed over; the other still gives its points.
    const AnsiString bottom = Put("BOT.ZUO", "BOT.ZUO");
    Choose({In("TOP.ZUO"), bottom}, 3);
    ExpectBox(MessageText(9) + "\n" + In("TOP.ZUO"), MessageText(10));
    window->InputData(PointSets::Aps);
    ASSERT_EQ(window->ApsCount, 2);
    // The side follows the place in the choice and not the order of successful reads: BOT.ZUO was
    // chosen second, so its points stay on side 1 although nothing came from the first file.
    EXPECT_EQ(window->ApsPoints[0].Side, 1);

    const AnsiString top = Put("TOP.DSP.hex", "TOP.DSP");
    ExpectBox(MessageText(9) + "\n" + In("BOT.DSP"), MessageText(10));
    // The same holds with the second file missing: the box is shown, yet the result is 1 because
    // TOP.DSP gave points.
    EXPECT_EQ(window->ImportViaPointText(top, In("BOT.DSP"), In("ApsW.QRN"), 7), 1);
    EXPECT_FALSE(PointTextLeft());
}

TEST_F(TextApsImport, AFileWithoutPointsKeepsTheOldFile) {
    // Both ZUO files missing, a ZUO of neither variant, a UDL without point lines.
    ExpectBox(MessageText(9) + "\n" + In("A.ZUO"), MessageText(10));
    // Boxes are queued in the order they must appear: the first file, the second file, then the
    // empty total.
    ExpectBox(MessageText(9) + "\n" + In("B.ZUO"), MessageText(10));
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_EQ(window->ImportViaPointText(In("A.ZUO"), In("B.ZUO"), In("ApsW.QRN"), 3), 0);

    const AnsiString noMarker = Put("NOMARK.ZUO", "NOMARK.ZUO");
    // A ZUO whose variant is not recognised gets its own message first, and the empty total still
    // follows.
    Script::expectMessageBox(IDOK, "File Format Error...");
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_EQ(window->ImportViaPointText(noMarker, "", In("ApsW.QRN"), 3), 0);

    WriteNativeFile(folder.native + "/EMPTY.UDL", "UDL\r\n2 A B 1 0 0 0 0 1\r\n");
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_EQ(window->ImportViaPointText(In("EMPTY.UDL"), "", In("ApsW.QRN"), 4), 0);

    // One check after the three failed imports is enough, since a replacement by any of them would
    // have removed the marker text.
    EXPECT_EQ(ApsFile(), kOldFile);
    EXPECT_FALSE(PointTextLeft());
}

TEST_F(TextApsImport, ATextFileThatCannotBeMadeIsTold) {
    // The parent folder does not exist, so the text cannot be created whichever reader is asked.
    const AnsiString text = In("NO-SUCH-FOLDER\\points.txt");
    const AnsiString ref = Put("BOARD.REF", "BOARD.REF");
    const AnsiString zuo = Put("TOP.ZUO", "TOP.ZUO");
    const AnsiString dsp = Put("TOP.DSP.hex", "TOP.DSP");
    ExpectBox(MessageText(9) + "\n" + text, MessageText(10));
    EXPECT_FALSE(ReadAtgRefData(window, ref, text));
    // The two-file readers make the text before they read anything.
    ExpectBox(MessageText(9) + "\n" + text, MessageText(10));
    // The second ZUO is missing too, but just one box is queued. A box for MISSING.ZUO would mean
    // that the reader had gone on to its input.
    EXPECT_FALSE(ReadAtgZuoData(window, zuo, In("MISSING.ZUO"), text));
    ExpectBox(MessageText(9) + "\n" + text, MessageText(10));
    EXPECT_FALSE(ReadOlitecDspData(window, dsp, In("MISSING.DSP"), text));
    // The one-file readers read their file first: only it is told.
    ExpectBox(MessageText(9) + "\n" + In("MISSING.PIN"), MessageText(10));
    EXPECT_FALSE(ReadManiaPinData(window, In("MISSING.PIN"), text));
}

TEST_F(TextApsImport, TheUcamDensityComesFromTheBoardWindow) {
    const AnsiString udl = Put("UCAM.UDL", "UCAM.UDL");
    // The reader is called directly with a text path in the board folder, so its output stays
    // there and can be compared byte for byte.
    const AnsiString text = In("points.txt");
    const struct {
        const char* density;
        const char* expected;
    } cases[] = {{kUdlSingleDensity, "UCAM.UDL.single.expected"},
                 {kUdlDoubleDensity, "UCAM.UDL.double.expected"},
                 {"", "UCAM.UDL.double.expected"}};
    for (const auto& c : cases) {
        // The reader takes the density from the window at the time of the call. An empty text
        // counts as double density.
        window->UdlDensityText = c.density;
        ASSERT_TRUE(ReadUcamUdlData(window, udl, text));
        EXPECT_EQ(ReadNative(folder.native + "/points.txt"), ImportFixture(c.expected)) << c.density;
    }
}

}  // namespace
