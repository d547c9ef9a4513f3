// The importers of files close to the station's own data, and the load that
// follows an import and moves far-off points onto the board.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "tests/support/NativeFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

// The header an importer writes: count, channel bounds and version, all else zero.
void ExpectImportHeader(const POINT_FILE_HEADER& h, int count) {
    // The channel bounds follow from the count alone, not from the channels in the records: four
    // map points on channels 12, 13, 14 and 7 still give {0, 0} to {0, 3}.
    const POINT_FILE_HEADER expected = PointFileHeader(
        {.lowestChnb = {0, 0}, .highestChnb = {0, count - 1}, .count = count, .version = PointFileVersion});
    // The comparison covers the whole header, so a stray byte left in a text or reserved field
    // fails it too. The message shows just the two fields most useful for finding out why.
    EXPECT_EQ(std::memcmp(&h, &expected, sizeof h), 0) << "count " << h.Count << ", version " << h.Version;
}

// Builds one full point line of a report, with each value left-justified behind its letter prefix.
// The layer is given as printed, counting from 1, while the records hold it as a side counting
// from 0.
std::string QznLine(unsigned chnb, float ux, float uy, float x, float y, unsigned net, int layer, int shape,
                    const char* kind) {
    // At the padded widths a line takes 71 characters with its newline, so 128 leaves room for
    // wider values; snprintf would cut a longer line rather than overrun the buffer.
    char line[128];
    std::snprintf(line, sizeof line, "T%-5u  UX%-5.1f  UY%-5.1f  X%-7.1f  Y%-7.1f  N%-5u  L%-3d P%-5d %-4s\n", chnb, ux,
                  uy, x, y, net, layer, shape, kind);
    return line;
}

// Each test starts with a working file of known text already in place. A successful import has to
// replace it, and a failed one has to leave it byte for byte, which OutputBytes() lets the test
// check.
class WorkingFileImporters : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("IMPORT", Board{});
        // Written after OpenWindow because the file lies in the board folder that belongs to the
        // opened board.
        WriteNativeFile(folder.native + "/ApsW.QRN", kOldFile);
    }
    // In() gives the path as the program takes it, with a backslash, and Native() gives the same
    // file for the test's own reads and writes. The two must name the same file or the test checks
    // something the importer did not touch.
    AnsiString In(const char* name) const { return folder.windows + "\\" + name; }
    std::string Native(const char* name) const { return folder.native + "/" + name; }
    AnsiString Output() const { return In("ApsW.QRN"); }
    std::string OutputBytes() const { return ReadNative(Native("ApsW.QRN")); }

    // The text is no point file, so it cannot be confused with the result of an import.
    static constexpr char kOldFile[] = "the old working file";
};

// The input has an extension the station does not use, a filled description and bytes after the
// last record. Equal output shows that the importer copies the file and does not rebuild it from
// the parsed points.
TEST_F(WorkingFileImporters, OwnFormatIsCopiedByteForByteWhateverItsName) {
    POINT_FILE_HEADER header = PointFileHeaderFor({ApsPoint({.x = 5, .y = 6, .chnb = 3})});
    std::strcpy(header.Description1, "kept as it stands");
    const std::string bytes = PointFileBytes(header, {ApsPoint({.x = 5, .y = 6, .chnb = 3})}) + "trailing bytes";
    WriteNativeFile(Native("saved.xyz"), bytes);
    EXPECT_TRUE(window->ImportOwnApsFile(In("saved.xyz"), Output()));
    EXPECT_EQ(OutputBytes(), bytes);
}

TEST_F(WorkingFileImporters, OwnFormatOfAnotherVersionWithoutRecordsOrUnreadableKeepsTheOldFile) {
    // This one buffer serves two cases: whole but of another version, and cut down to its first
    // 200 bytes.
    std::string wrong = PointFileBytes({ApsPoint({.x = 5, .y = 6})});
    PatchInt32(wrong, offsetof(POINT_FILE_HEADER, Version), 19990603);
    WriteNativeFile(Native("wrong.qrn"), wrong);
    WriteNativeFile(Native("short.qrn"), wrong.substr(0, 200));
    std::string cut = PointFileBytes({ApsPoint({.x = 5, .y = 6})});
    // The header now claims two records while one follows, so a check of the header alone would
    // accept the file. It must be refused before the old working file is replaced.
    PatchInt32(cut, offsetof(POINT_FILE_HEADER, Count), 2);
    WriteNativeFile(Native("cut.qrn"), cut);
    // The row picks the message text: 11 for a file that opens but has unusable content, 9 for one
    // that cannot be opened. Row 10 is the caption in both cases.
    const struct {
        const char* file;
        int row;
    } cases[] = {{"wrong.qrn", 11}, {"short.qrn", 11}, {"cut.qrn", 11}, {"missing.qrn", 9}};
    for (const auto& c : cases) {
        // The box must be announced before the call that raises it. The two line breaks and the
        // two trailing spaces belong to the expected text; the report importer words its box for
        // an unopened file without them.
        ExpectBox(MessageText(c.row) + "\n\n" + In(c.file) + "  ", MessageText(10));
        EXPECT_FALSE(window->ImportOwnApsFile(In(c.file), Output())) << c.file;
        EXPECT_EQ(OutputBytes(), kOldFile) << c.file;
    }
    // A well-formed file with zero records is a case of its own: the version is right, so the box
    // reports the total instead of row 11.
    WriteNativeFile(Native("none.qrn"), PointFileBytes({}));
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_FALSE(window->ImportOwnApsFile(In("none.qrn"), Output()));
    EXPECT_EQ(OutputBytes(), kOldFile);
}

TEST_F(WorkingFileImporters, QznPointLinesGiveRecordsWithCarriedValues) {
    // The third and fourth point lines leave fields out, and a field left out keeps its value from
    // the line before. The title lines give no record, and neither does the T9 line after the end
    // line, hence four records and not five.
    const std::string report = "QZN Report - BBT\n"
                               "Board DEMO   Total 4\n" +
                               QznLine(1, 100, 200, 1000, 2000, 5, 1, 2, "SIG") +
                               QznLine(2, 110, 210, 1100.5f, -2100, 7, 2, 3, "PWR") +
                               "T3       X1200.0  Y2200.0\n"
                               "T4       UX9.5\n"
                               "End of report\n" + QznLine(9, 0, 0, 0, 0, 9, 1, 1, "SIG");
    WriteNativeFile(Native("board.qzn"), report);
    ASSERT_TRUE(window->ImportQznReport(In("board.qzn"), Output()));
    const PointFile file = ParsePointFile(OutputBytes());
    ExpectImportHeader(file.header, 4);
    ASSERT_EQ(file.points.size(), 4u);

    struct Expected {
        int chnb, net;
        float x, y, ux, uy;
        int side, shape;
    };
    // T3 brings only a position, so net 7, fixture position (110, 210), side and shape come from
    // T2. T4 brings only UX, so it repeats the position of T3 and changes 110 to 9.5. Layers L1
    // and L2 become sides 0 and 1.
    const Expected expected[] = {
        {1, 5, 1000, 2000, 100, 200, 0, 2},
        {2, 7, 1100.5f, -2100, 110, 210, 1, 3},   // "PWR" leaves the shape of its "P" token
        {3, 7, 1200, 2200, 110, 210, 1, 3},
        {4, 7, 1200, 2200, 9.5f, 210, 1, 3},
    };
    for (int i = 0; i < 4; ++i) {
        const POINT_DATA& p = file.points[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Chnb, e.chnb);
        EXPECT_EQ(p.Net, e.net);
        EXPECT_FLOAT_EQ(p.X, e.x);
        // The position is stored twice, as the current one and as the imported one, and both must
        // agree straight after an import.
        EXPECT_FLOAT_EQ(p.ImportX, e.x);
        EXPECT_FLOAT_EQ(p.Y, e.y);
        EXPECT_FLOAT_EQ(p.ImportY, e.y);
        EXPECT_FLOAT_EQ(p.FixtureX, e.ux);
        EXPECT_FLOAT_EQ(p.FixtureY, e.uy);
        EXPECT_EQ(p.Side, e.side);
        EXPECT_EQ(p.Shape, e.shape);
        // The report gives no pad size, so the importer fills in a half width and half height of
        // 10. The fields checked below have no source in the report either and must be zero.
        EXPECT_EQ(p.PadHalfWidth, 10);
        EXPECT_EQ(p.PadHalfHeight, 10);
        EXPECT_EQ(p.Rotation, 0);
        EXPECT_EQ(p.State, 0);
        EXPECT_EQ(p.Grid, 0);
        EXPECT_EQ(p.PartsId[0], 0);
        EXPECT_EQ(p.BlockNumber, 0);
    }
}

TEST_F(WorkingFileImporters, QznLinesWithoutNetsGiveNetZero) {
    // No earlier line has a net to carry over, so the value starts at 0. The lines end in CR LF,
    // and the second ends right after its layer: "L2" followed by the CR must still read as layer
    // 2, which is side 1.
    WriteNativeFile(Native("nonet.qzn"), "T1      X10.0    Y20.0    L1   P2\r\nT2      X30.0    Y40.0    L2\r\n");
    ASSERT_TRUE(window->ImportQznReport(In("nonet.qzn"), Output()));
    const PointFile file = ParsePointFile(OutputBytes());
    ASSERT_EQ(file.points.size(), 2u);
    EXPECT_EQ(file.points[0].Net, 0);
    EXPECT_EQ(file.points[1].Net, 0);
    EXPECT_EQ(file.points[1].Side, 1);
}

TEST_F(WorkingFileImporters, QznWithoutPointsOrUnreadableKeepsTheOldFile) {
    WriteNativeFile(Native("empty.qzn"), "QZN Report - BBT\nno test points\n");
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_FALSE(window->ImportQznReport(In("empty.qzn"), Output()));
    EXPECT_EQ(OutputBytes(), kOldFile);

    // The path follows a single line break here and has no trailing spaces, unlike in the box of
    // the own-format importer.
    ExpectBox(MessageText(9) + "\n" + In("missing.qzn"), MessageText(10));
    EXPECT_FALSE(window->ImportQznReport(In("missing.qzn"), Output()));
    EXPECT_EQ(OutputBytes(), kOldFile);
}

TEST_F(WorkingFileImporters, MapPairGivesChannelsInMilsOnBothSides) {
    // Spaces and tabs both separate the columns. The line after END must give no record, so the
    // first file yields three points and channel 15 does not appear.
    WriteNativeFile(Native("top.map"), "12 1.5 2.5\n13\t-2.0\t3.0\n14 10 20\nEND\n15 9 9\n");
    WriteNativeFile(Native("bot.map"), "7 0.5 0.25\r\n");
    ASSERT_TRUE(window->ImportNxyMap(In("top.map"), In("bot.map"), Output()));
    const PointFile file = ParsePointFile(OutputBytes());
    ExpectImportHeader(file.header, 4);
    ASSERT_EQ(file.points.size(), 4u);
    // Coordinates come in millimetres and are stored in mils, so 1.5 becomes 1.5 / 0.0254 =
    // 59.055. Records keep file order, first file then second, and are not sorted: channel 7 comes
    // last. The file a point comes from decides its side, 0 or 1.
    const struct {
        int chnb;
        float x, y;
        int side;
    } expected[] = {{12, 59.055117f, 98.425195f, 0}, {13, -78.740156f, 118.110234f, 0},
                    {14, 393.70078f, 787.40156f, 0}, {7, 19.685039f, 9.8425195f, 1}};
    for (int i = 0; i < 4; ++i) {
        const POINT_DATA& p = file.points[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Chnb, expected[i].chnb);
        // The tolerance absorbs float rounding in the conversion. The import copy below is
        // compared exactly, because it must be the same converted value and not a second
        // calculation.
        EXPECT_NEAR(p.X, expected[i].x, 1e-3);
        EXPECT_NEAR(p.Y, expected[i].y, 1e-3);
        EXPECT_EQ(p.ImportX, p.X);
        EXPECT_EQ(p.ImportY, p.Y);
        EXPECT_EQ(p.Side, expected[i].side);
        EXPECT_EQ(p.Shape, ShapeRound);
        EXPECT_EQ(p.PadHalfWidth, 10);
        EXPECT_EQ(p.Net, 0);
        EXPECT_EQ(p.FixtureX, 0);
    }
}

TEST_F(WorkingFileImporters, MapImportThatFailsKeepsTheOldFile) {
    // The first map is good in both cases, so the failure comes from the second one, after a
    // usable file was named. Points of the first must not reach the output on their own.
    WriteNativeFile(Native("top.map"), "12 1.5 2.5\n");
    WriteNativeFile(Native("empty.map"), "");
    // One file chosen: the second, whose name is empty, cannot be opened.
    ExpectBox(MessageText(9) + "\n", MessageText(10));
    EXPECT_FALSE(window->ImportNxyMap(In("top.map"), "", Output()));
    EXPECT_EQ(OutputBytes(), kOldFile);
    // An empty file ends the import without a word.
    EXPECT_FALSE(window->ImportNxyMap(In("top.map"), In("empty.map"), Output()));
    EXPECT_EQ(OutputBytes(), kOldFile);
}

// The load after an import, on a board whose two layers make the box
// (0, 0)-(2000, 1000), centred at (1000, 500).
class LoadAfterImport : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("LOADED", Board{});
        // Neither layer spans the whole box: the left and bottom edges come from layer 0, the
        // right and top edges from layer 1. A load that looked at one layer would find another
        // centre.
        SetBox(0, 0, 0, 1500, 800);
        SetBox(1, 500, 200, 2000, 1000);
        // The board was opened with no layers, so the count is set by hand to make the load take
        // the two table entries into account.
        window->LayerCount = 2;
    }
    void SetBox(int layer, float minX, float minY, float maxX, float maxY) {
        window->LayerTable[layer].MinX = minX;
        window->LayerTable[layer].MinY = minY;
        window->LayerTable[layer].MaxX = maxX;
        window->LayerTable[layer].MaxY = maxY;
    }
    // Two points whose box is centred `off` mils right of the board's centre.
    void WritePoints(const char* name, float off) {
        // The points lie 100 mils either side of (1000 + off, 500). Their centre agrees with the
        // board's in Y, so the X distance alone decides whether they move.
        WriteNativeFile(folder.native + "/" + name,
                        PointFileBytes({ApsPoint({.x = 900 + off, .y = 400}), ApsPoint({.x = 1100 + off, .y = 600})}));
    }
};

TEST_F(LoadAfterImport, PartsAreMovedFromAThousandMilsOffNotBefore) {
    // The limit is inclusive and works in both directions: 999 stays, while 1000 and -1000 move.
    // At 1000 the points start at 1900 and 2100 with their centre at 2000, so a shift of -1000
    // brings the first to 900.
    for (const float off : {999.0f, 1000.0f, -1000.0f}) {
        SCOPED_TRACE(off);
        WritePoints("PartsW.QRN", off);
        window->LoadWorkingData(PointSets::Parts);
        ASSERT_EQ(window->PartsCount, 2);
        const bool moved = off != 999.0f;
        EXPECT_FLOAT_EQ(window->PartsPoints[0].X, moved ? 900 : 900 + off);
        EXPECT_FLOAT_EQ(window->PartsPoints[0].ImportX, moved ? 900 : 900 + off);
        EXPECT_FLOAT_EQ(window->PartsPoints[1].Y, 600);
        // Moved parts are just marked as changed and not yet saved, unlike APS points, which are
        // written back at once.
        EXPECT_EQ(window->PartsChanged, moved);
        EXPECT_TRUE(Form1->ShowPartData1->Checked);
    }
}

TEST_F(LoadAfterImport, ApsIsMovedAndSavedOnlyWithShiftApsCode) {
    // The form has to exist before its check box can be set.
    Application->CreateForm(ParaForm);
    // The offset of 2000 is well past the limit in both rounds, so the check box makes the
    // difference. The file is written anew each time, because the round with the shift overwrites
    // it.
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        ParaForm->ShiftApsCodeCkBox->Checked = shift;
        WritePoints("ApsW.QRN", 2000);
        window->LoadWorkingData(PointSets::Aps);
        ASSERT_EQ(window->ApsCount, 2);
        EXPECT_FLOAT_EQ(window->ApsPoints[0].X, shift ? 900 : 2900);
        EXPECT_FALSE(window->ApsChanged) << "saved when moved";
        // Reading the file back shows that the move reached the disk, which is why the changed
        // flag is clear. Without the shift the file must still hold 2900.
        const PointFile saved = ParsePointFile(ReadNative(folder.native + "/ApsW.QRN"));
        ASSERT_EQ(saved.points.size(), 2u);
        EXPECT_FLOAT_EQ(saved.points[0].X, shift ? 900 : 2900);
        EXPECT_TRUE(Form1->ShowAPSData1->Checked);
    }
}

TEST_F(LoadAfterImport, NothingMovesWithoutALayer) {
    // The table entries keep their bounds from SetUp, so this shows that the count decides whether
    // there is a board to move to. The points stay at 900 + 5000 = 5900.
    window->LayerCount = 0;
    WritePoints("ApsW.QRN", 5000);
    WritePoints("PartsW.QRN", 5000);
    window->LoadWorkingData(PointSets::Aps);
    window->LoadWorkingData(PointSets::Parts);
    ASSERT_EQ(window->ApsCount, 2);
    ASSERT_EQ(window->PartsCount, 2);
    EXPECT_FLOAT_EQ(window->ApsPoints[0].X, 5900);
    EXPECT_FLOAT_EQ(window->PartsPoints[0].X, 5900);
    EXPECT_FALSE(window->ApsChanged);
    EXPECT_FALSE(window->PartsChanged);
}

// Load Internal Parts Data: the parts box's corner against the first layer's.
class LoadInternalParts : public LoadAfterImport {
protected:
    // Call this before the click: it queues the answer to the dialog that the click opens. The
    // lambda captures the file name by value because it runs after Choose() has returned.
    void Choose(const AnsiString& file, int filterIndex) {
        Script::expectDialog<TOpenDialog>(
            Script::kOpenDialog,
            [=, this](TOpenDialog& d) {
                EXPECT_EQ(d.Title, MessageText(494));
                EXPECT_EQ(d.InitialDir, folder.windows);
                EXPECT_EQ(d.Filter,
                          "Parts Data (*.NSP)|*.NSP|APS Data (*.BOT,*.TOP,*.BNS,*.TNS)|*.BOT;*.TOP;*.BNS;*.TNS");
                // Filter indexes count from 1, so 1 stands for the parts entry. Returning true
                // acts as the user's OK.
                d.FileName = file;
                d.FilterIndex = filterIndex;
                return true;
            },
            "OpenDialog2");
    }
};

TEST_F(LoadInternalParts, ACopyIsMovedOntoTheFirstLayerFromAThousandMilsOff) {
    // Corners are compared here, not centres. At 1000 the parts' centre is (1050, 25), just 50
    // mils right of the board's, so the centre rule would leave them. Moved to the corner, their
    // centre is (50, 25), 950 mils away in X and still inside that rule's limit.
    for (const float off : {999.0f, 1000.0f}) {
        SCOPED_TRACE(off);
        // The parts' box starts at (off, 0), the first layer's at (0, 0).
        WriteNativeFile(folder.native + "/copy.nsp",
                        PointFileBytes({PartPin({.part = "R1", .pin = "1", .x = off, .y = 0}),
                                        PartPin({.part = "R1", .pin = "2", .x = off + 100, .y = 50})}));
        Choose(folder.windows + "\\copy.nsp", 1);
        window->LoadInternalPartsClick(nullptr);
        ASSERT_EQ(window->PartsCount, 2);
        const bool moved = off == 1000.0f;
        EXPECT_FLOAT_EQ(window->PartsPoints[0].X, moved ? 0 : off);
        EXPECT_FLOAT_EQ(window->PartsPoints[1].Y, 50);
        EXPECT_EQ(window->PartsChanged, moved);
        // The part name and the pin are joined with a point.
        EXPECT_STREQ(window->PartsPoints[0].PartsId, "R1.1");
    }
}

TEST_F(LoadInternalParts, ACopyOfAnotherVersionKeepsThePartsFile) {
    WritePoints("PartsW.QRN", 0);
    // The earlier parts file is valid, so unchanged bytes show that the refused copy did not
    // replace it. The null pointer at the end shows that no load followed the refusal.
    const std::string before = ReadNative(folder.native + "/PartsW.QRN");
    std::string old = PointFileBytes({ApsPoint({.x = 1, .y = 1})});
    PatchInt32(old, offsetof(POINT_FILE_HEADER, Version), 1);
    WriteNativeFile(folder.native + "/old.nsp", old);
    Choose(folder.windows + "\\old.nsp", 1);
    ExpectBox(MessageText(11) + "\n\n" + folder.windows + "\\old.nsp  ", MessageText(10));
    window->LoadInternalPartsClick(nullptr);
    EXPECT_EQ(ReadNative(folder.native + "/PartsW.QRN"), before);
    EXPECT_EQ(window->PartsPoints, nullptr);
}

}  // namespace
