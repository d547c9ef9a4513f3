// Reading a CAD export or the parts point file into the work grid, and
// saving the grid into the parts point file, through RdCad with the file
// dialog and the window driven by the script.
#include "cadreader/entry/CallState.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "records/BoardRecords.h"
#include "tests/cadreader/CadReaderTestSupport.h"
#include "tests/cadreader/IpcFixture.h"
#include "tests/cadreader/WorkGridFill.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using CadReaderTest::FillWorkGrid;
using CadReaderTest::IpcFile;
using CadReaderTest::IpcLine;
using CadReaderTest::MakeBoard;
using CadReaderTest::PinRow;
using CadReaderTest::WriteImportFile;
using CadReaderTest::kFabmasterFilter;
using CadReaderTest::kIpcFilter;
using CadReaderTest::kPartsFilter;
using CadReaderTest::kPcadFilter;
using CadReaderTest::kStationMode;
using CadReaderTest::kZukenFilter;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

namespace {

// Keeps "$TmpDat$.tmp" and "$TmpEdt$.tmp" after the window closes.
constexpr char kDebugMode[] = "English_Debug";

// The corners stand in the order RdCad takes them, maximum before minimum, so {4800, 3300, 0, 0}
// is a board from the origin to (4800, 3300) with its centre at (2400, 1650).
struct Extents {
    float maxX = 0, maxY = 0, minX = 0, minY = 0;
};

std::string Native(const AnsiString& path) { return Platform::NativePath(path); }

// Builds the expected file as the raw memory of the header followed by the records in order. The
// comparison is byte for byte, so a member a test leaves alone must match the file through its
// default value, and so must the tail of a name field behind its NUL.
std::string PointFileBytes(const POINT_FILE_HEADER& header, const std::vector<POINT_DATA>& records) {
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const POINT_DATA& p : records) bytes.append(reinterpret_cast<const char*>(&p), sizeof p);
    return bytes;
}

// The pieces keep their line end, so a comparison also proves the CR LF. A last piece without an
// LF is kept as it is, and a closing LF adds no empty line: "a\r\nb" gives "a\r\n" and "b", and an
// empty text gives nothing.
std::vector<std::string> LinesWithEnds(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Queues the answer to a message box that is still to come, so it must run before the click that
// raises the box. Text and caption are captured by value because the check runs after this
// function has returned.
void ExpectBox(int answer, const AnsiString& text, const AnsiString& caption) {
    Script::expectMessageBox(answer, [text, caption](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, caption);
    });
}

// Two pins of an IPC-D-356 file in 0.0001 inch: a through-hole pin on the
// top and a surface pin on the bottom; their box is X 1000..3000, Y 500..2000.
std::string TwoPinIpc() {
    return IpcFile({"C  two pins", IpcLine({.kind = "317", .net = "GND", .reference = "R1-1", .access = "01",
                                            .x = "+010000", .y = "+020000", .sizeX = "0600", .sizeY = "0200"}),
                    IpcLine({.kind = "327", .net = "VCC", .reference = "U1-2", .access = "02", .x = "+030000",
                             .y = "+005000", .sizeX = "0100", .sizeY = "0100"}),
                    "999"});
}

// SetUp gives the window a fixed screen of 1024 by 768 and a parts file from MakeBoard. Call and
// CallWithGrid queue the answers first and then enter RdCad, so a test's script runs inside that
// call.
struct ReadAndSave : ::testing::Test {
    AnsiString parts;

    void SetUp() override {
        Screen->SetSizeForTests(1024, 768);
        parts = MakeBoard();
    }
    void TearDown() override { Screen->SetSizeForTests(0, 0); }

    // RdCad with the start dialog choosing the file under the filter index
    // and the window left to the script.
    // Boxes and dialogs that come while the choice is taken are expected by
    // whileChoosing; the script expects those it causes itself.
    int Call(const AnsiString& file, int filterIndex, std::function<void(TfrmWork&)> script,
             const char* mode = kStationMode, Extents board = {}, std::function<void()> whileChoosing = {}) {
        // The expectations are queued in the order RdCad meets them: the start dialog, whatever
        // whileChoosing adds, then the window. They must stand before the RdCad call, which
        // returns once the window is done.
        Script::expectDialog<TOpenDialog>(
            Script::kOpenDialog,
            [file, filterIndex](TOpenDialog& d) {
                d.FileName = file;
                d.FilterIndex = filterIndex;
                return true;
            },
            "OpenFile1");
        if (whileChoosing) whileChoosing();
        Script::expectModal("frmWork", [script](TForm& form) { script(static_cast<TfrmWork&>(form)); });
        return RdCad(parts.c_str(), board.maxX, board.maxY, board.minX, board.minY, mode);
    }

    // The window with the parts point file loaded (none of its records) and
    // then the grid filled with these rows.
    int CallWithGrid(const std::vector<PinRow>& rows, std::function<void(TfrmWork&)> script,
                     const char* mode = kDebugMode) {
        // Capturing by reference holds here because Call returns only after the window's script
        // has run. The debug mode used by default lets a test read the temporary text after the
        // window has closed.
        return Call(parts, kPartsFilter, [&](TfrmWork& work) {
            FillWorkGrid(work, rows);
            script(work);
        }, mode);
    }
};

std::vector<AnsiString> Row(TfrmWork& work, int row) {
    std::vector<AnsiString> cells;
    for (int col = 0; col < work.StrGrid->ColCount; ++col) cells.push_back(work.StrGrid->Cells[col][row]);
    return cells;
}

// Follows one export from the dialog through the convert command, the grid and the save to the
// bytes of the parts file. The cases differ in the board's extents alone, which decide whether the
// saved points are moved onto the board's centre.
TEST_F(ReadAndSave, AConvertedIpcFileFillsTheGridAndSaveWritesThePartsFile) {
    const AnsiString ipc = WriteImportFile("TWO.IPC", TwoPinIpc());
    // Box centre (2000, 1250); each board puts its centre elsewhere.
    const struct {
        const char* name;
        Extents board;
        // The shift expected in the file, board centre minus box centre. An extent of 5200 by 2520
        // has its centre at (2600, 1260), which is (600, 10) from (2000, 1250). A distance of
        // exactly 500 still leaves the points in place, and once one axis is beyond it both axes
        // move.
        float dx, dy;
    } cases[] = {
        {"400 off in both: stays", {4800, 3300, 0, 0}, 0, 0},
        {"500 off in X: stays", {5000, 2500, 0, 0}, 0, 0},
        {"600 off in X and 10 in Y: moves by both", {5200, 2520, 0, 0}, 600, 10},
        {"all zero: centred on the origin", {0, 0, 0, 0}, -2000, -1250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int result = Call(ipc, kIpcFilter, [&](TfrmWork& work) {
            // The export waits for the convert command.
            EXPECT_EQ(work.labExtCap->Caption.get(), "IPC-D-356");
            EXPECT_EQ(work.Caption.get(), "Load Parts data - [ C:\\IMPORT\\ ] - [ TWO.IPC ]");
            EXPECT_EQ(work.StrGrid->RowCount.get(), 1);
            EXPECT_NE(work.RichEdit1->Lines->Text.get().Pos("R1-1"), 0);
            EXPECT_TRUE(work.btnTran->Enabled);
            // The three flags are joined with "or", so a single enabled control fails the check:
            // before the conversion there is nothing to save, sort or match with a parts list.
            EXPECT_FALSE(work.btnSave->Enabled || work.pop1Sort->Enabled || work.btnReadBom->Enabled);
            EXPECT_EQ(work.labUnitCap->Caption.get(), "");

            work.btnTran->Click();
            // The heading takes row 0, so two pins make three rows. A failed assertion leaves just
            // this lambda; the checks behind Call still run.
            ASSERT_EQ(work.StrGrid->RowCount.get(), 3);
            EXPECT_EQ(Row(work, 0), (std::vector<AnsiString>{"Item", "Parts/Pins", "Contents", "Xval", "Yval",
                                                            "Length", "Width", "Net", "Layer", "Shape", "TP(Y/N)"}));
            // Coordinates come in 0.0001 inch and are shown in mils, so +010000 becomes 1000.0.
            // The pad sizes are shown halved: 0600 is 60 mils and reads 30.0, 0200 reads 10.0.
            // Access 01 becomes layer 0.
            EXPECT_EQ(Row(work, 1), (std::vector<AnsiString>{"1", "R1-1", "GND", "1000.0", "2000.0", "30.0", "10.0",
                                                            "1", "0", "2", "0"}));
            // The second net name gets number 2, and access 02 becomes layer 1.
            EXPECT_EQ(Row(work, 2), (std::vector<AnsiString>{"2", "U1-2", "VCC", "3000.0", "500.0", "5.0", "5.0",
                                                            "2", "1", "0", "0"}));
            EXPECT_TRUE(QzRdCad::DataModified);
            EXPECT_FALSE(work.btnTran->Enabled);
            EXPECT_TRUE(work.popR1Tran->Enabled) << "the pane menu converts again";
            EXPECT_TRUE(work.btnSave->Enabled && work.pop1Sort->Enabled && work.pop1SaveExit->Enabled &&
                        work.btnReadBom->Enabled && work.edtTestPoint->Enabled && work.StrGrid->Enabled);
            EXPECT_EQ(work.edtTestPoint->Text.get(), "TP");
            EXPECT_TRUE(work.pop1Modify->Checked && work.mill1->Checked && !work.inch1->Checked);
            EXPECT_EQ(work.labUnitCap->Caption.get(), "mill");
            EXPECT_EQ(work.StatusBar1->Panels[0]->Text.get(), "Unit: mill");
            EXPECT_EQ(Screen->Cursor.get(), crDefault);
            // Both boxes must be queued before the click, in the order they appear: the question
            // first, then the report that follows the answer Yes.
            ExpectBox(IDYES, "Save To QRN (Y/N) ?", "Save Data");
            ExpectBox(IDOK, "Parts Data Load OK", "Load Parts data");
            work.btnSave->Click();
        }, kStationMode, c.board);
        EXPECT_EQ(result, 1);

        // The box in the header moves with the points. For the third case X runs from 1600 to 3600
        // and Y from 510 to 2010.
        POINT_FILE_HEADER header;
        header.MinX = 1000 + c.dx;
        header.MinY = 500 + c.dy;
        header.MaxX = 3000 + c.dx;
        header.MaxY = 2000 + c.dy;
        header.HighestChnb[1] = 1;
        header.Count = 2;
        header.Version = 20040506;
        POINT_DATA r1;
        r1.Net = 1;
        // The imported position is written with the shift already applied, equal to X and Y; it
        // does not keep the export's coordinates.
        r1.ImportX = r1.X = 1000 + c.dx;
        r1.ImportY = r1.Y = 2000 + c.dy;
        // Both records are expected with 10 by 10, although the grid showed 30.0 by 10.0 for this
        // pin and 5.0 by 5.0 for the other.
        r1.PadHalfWidth = r1.PadHalfHeight = 10;
        r1.Shape = 2;
        std::strcpy(r1.PartsId, "R1-1");
        std::strcpy(r1.Contents, "GND");
        POINT_DATA r2;
        r2.Chnb = 1;
        r2.Net = 2;
        r2.ImportX = r2.X = 3000 + c.dx;
        r2.ImportY = r2.Y = 500 + c.dy;
        r2.PadHalfWidth = r2.PadHalfHeight = 10;
        r2.Side = 1;
        std::strcpy(r2.PartsId, "U1-2");
        std::strcpy(r2.Contents, "VCC");
        EXPECT_EQ(ReadNative(Native(parts)), PointFileBytes(header, {r1, r2}));
        // The station mode leaves neither temporary file behind, unlike the debug mode that the
        // grid tests run in.
        EXPECT_FALSE(FileExists(QzRdCad::TmpDatPath()) || FileExists(QzRdCad::TmpEdtPath()));
    }
}

// A CAD export of thousands of lines shows whole in the pane, a line longer
// than a pane shows cut to its start (Data Trans reads the file itself);
// Mark String marks every occurrence red and larger, Find goes from one to
// the next.
TEST_F(ReadAndSave, ALargeExportShowsInThePaneWhereItsStringsAreMarkedAndFound) {
    constexpr int kRecords = 3000;
    // The comment line is 503 characters longer than the pane's limit: the 500 added here and the
    // three of "C  ".
    std::vector<std::string> lines = {"C  " + std::string(TRichEditStrings::LongestLine + 500, 'c')};
    // Records 0, 3, 6 and so on up to 2997 carry the net GND, which makes 1000 of the 3000. Record
    // i stands in lines[i + 1], behind the comment line.
    for (int i = 0; i < kRecords; ++i)
        lines.push_back(IpcLine({.kind = "317", .net = i % 3 ? "SIG" + std::to_string(i) : "GND",
                                 .reference = "R" + std::to_string(i + 1) + "-1", .access = "01", .x = "+010000",
                                 .y = "+020000", .sizeX = "0600", .sizeY = "0200"}));
    lines.push_back("999");
    const AnsiString ipc = WriteImportFile("BIG.IPC", IpcFile(lines));
    Call(ipc, kIpcFilter, [&](TfrmWork& work) {
        TRichEdit* pane = work.RichEdit1;
        ASSERT_EQ(pane->Lines->Count.get(), static_cast<int>(lines.size()));
        EXPECT_EQ(pane->Lines->Get(0).str(), lines[0].substr(0, TRichEditStrings::LongestLine));
        // An assertion stops at the first line that differs, where an expectation could report
        // thousands.
        for (std::size_t i = 1; i < lines.size(); ++i) ASSERT_EQ(pane->Lines->Get(static_cast<int>(i)).str(), lines[i]);

        // The search text is in small letters while the export holds "GND", so the count of 1000
        // shows that marking ignores case.
        Script::expectInput("gnd");
        ExpectBox(IDOK, "[ gnd ] String Count: 1000", "Mark String");
        work.popR1MkStr->Click();
        // A font height can be negative on this platform, so the absolute value is compared, after
        // scaling by 1.2 and cutting to a whole number.
        const int height = std::abs(static_cast<int>(pane->Font->Height * 1.2));
        const auto runs = Script::screenFontRuns(*pane);
        ASSERT_EQ(runs.size(), lines.size());
        int marked = 0;
        for (std::size_t i = 1; i <= kRecords; ++i) {
            if ((i - 1) % 3 != 0) continue;
            // A marked line falls into three font runs: the text before the hit, the hit itself,
            // and the text after it. The colour 255 is pure red, since red is the lowest byte.
            ASSERT_EQ(runs[i].size(), 3u) << i;
            EXPECT_EQ(runs[i][1], (Script::ScreenFontRun{"GND", 255, height})) << i;
            ++marked;
        }
        EXPECT_EQ(marked, 1000);

        // Find goes on from the hit Mark String left selected.
        const int first = pane->SelStart;
        Script::expectDialog<TFindDialog>(Script::kFindDialog, [](TFindDialog& d) {
            d.FindText = "GND";
            d.Options = TFindOptions{frDown, frMatchCase};
            d.ClickFindNext();
            return true;
        });
        work.popR1Find->Click();
        EXPECT_EQ(pane->SelText.get(), "GND");
        // GND returns every third line, and these lines are equally long with the net in the same
        // column. The distance is therefore three lines, with two characters more per line for CR
        // LF.
        EXPECT_EQ(pane->SelStart.get() - first, 3 * static_cast<int>(lines[1].size() + 2));

        work.btnTran->Click();
        EXPECT_EQ(work.StrGrid->RowCount.get(), kRecords + 1);
        // Converting marked the data as modified, so Exit asks first; answering No closes the
        // window without a save.
        ExpectBox(IDNO, "Data has not save,   Save To QRN (Y/N) ?", "EXIT");
        work.btnExit->Click();
    });
}

// Loads two hand-made records under different header counts and compares both the intermediate
// text and the grid. The number of records shown is the smaller of the header's count and what the
// file really holds, and a negative count shows none.
TEST_F(ReadAndSave, ThePartsPointFileLoadsTheRecordsItHolds) {
    POINT_DATA a;
    a.Net = 7;
    a.ImportX = 100.5f;
    a.ImportY = -20;
    a.X = 999;   // the imported position is shown
    a.PadHalfWidth = 10;
    a.PadHalfHeight = 12;
    a.Shape = 2;
    a.Side = 1;
    std::strcpy(a.PartsId, "C1.1");
    std::strcpy(a.Contents, "100N");
    POINT_DATA b;
    b.Net = 8;
    std::memset(b.PartsId, 'P', sizeof b.PartsId);     // no NUL: the field's 32 bytes
    // Of these 40 letters 32 are expected in the text and in the grid, so Contents is cut to the
    // same length as a full name.
    std::memset(b.Contents, 'C', 40);
    const std::string longName(32, 'P');
    // The columns are X, Y, half width, half height, net, side, name, contents and shape. Names
    // are padded to 16 characters but not cut there, so the 32 letters of the second line push the
    // rest to the right.
    const std::string line1 = "  100.5   -20.0    10.0    12.0     7     1             C1.1             100N  2\r\n";
    const std::string line2 = "    0.0     0.0     0.0     0.0     8     0 " + longName + " " + std::string(32, 'C') +
                              "  0\r\n";
    const struct {
        const char* name;
        // With 5 the loading has to stop at the end of the file after two records; with 1 the
        // second record is left out although its bytes are there.
        int headerCount;
        std::vector<std::string> lines;
    } cases[] = {
        {"as counted", 2, {line1, line2}},
        {"a count beyond the file", 5, {line1, line2}},
        {"fewer counted than held", 1, {line1}},
        {"a negative count", -3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        POINT_FILE_HEADER header;
        header.Count = c.headerCount;
        header.Version = 20040506;
        ASSERT_TRUE(Platform::WriteFileAtomically(parts, PointFileBytes(header, {a, b})));
        EXPECT_EQ(Call(parts, kPartsFilter, [&](TfrmWork& work) {
                      EXPECT_EQ(ReadNative(Native(QzRdCad::TmpDatPath())),
                                c.lines.empty() ? std::string() : c.lines[0] + (c.lines.size() > 1 ? c.lines[1] : ""));
                      ASSERT_EQ(work.StrGrid->RowCount.get(), static_cast<int>(c.lines.size()) + 1);
                      if (!c.lines.empty()) {
                          // The grid puts name and contents in front and the net behind the sizes,
                          // so its order differs from the text line. Xval is 100.5 from ImportX,
                          // not the 999 in X.
                          EXPECT_EQ(Row(work, 1), (std::vector<AnsiString>{"1", "C1.1", "100N", "100.5", "-20.0",
                                                                          "10.0", "12.0", "7", "1", "2", "0"}));
                      }
                      if (c.lines.size() > 1) {
                          EXPECT_EQ(work.StrGrid->Cells[1][2], longName);
                          EXPECT_EQ(work.StrGrid->Cells[2][2], std::string(32, 'C'));
                      }
                      EXPECT_EQ(work.labExtCap->Caption.get(), "QRN Data");
                      EXPECT_EQ(work.Caption.get(), "Load Parts data - [ C:\\BOARD\\ ] - [ PartsW.QRN ]");
                      EXPECT_NE(work.RichEdit1->Lines->Text.get().Pos("Data Load From:"), 0);
                      EXPECT_FALSE(QzRdCad::DataModified);
                      // Loaded points can be saved at once, but there is no export to convert, so
                      // both convert commands stay off.
                      EXPECT_TRUE(work.btnSave->Enabled && !work.btnTran->Enabled && !work.popR1Tran->Enabled);
                      EXPECT_TRUE(work.pop1Modify->Checked && !work.pop1Delete->Checked);
                      EXPECT_EQ(work.labUnitCap->Caption.get(), "mill");
                      // Nothing was modified, so Exit closes without a question and Call gives 0.
                      work.btnExit->Click();
                  }),
                  0);
    }
}

// Fills two rows, changes the unit, the column order and the row order, then saves with the answer
// No, so that the text file is written and can be read while the parts file stays untouched.
TEST_F(ReadAndSave, SaveWritesTheGridInMilsInLoadOrderWithNamesAsOneField) {
    // The unit shown decides the factor; names lose their blanks; the Xval
    // column moved to the end is still X; the sort is undone first.
    const struct {
        const char* unit;
        const char* x;
        // The X field as it must stand in the file, seven wide with one decimal: 0.5 inch times
        // 1000 is 500.0, and 1 mm times 39.37008 is 39.4. Both "mill" and "mil" count as mils.
        const char* written;
    } units[] = {{"mill", "12.34", "   12.3"}, {"inch", "0.5", "  500.0"}, {"mm", "1", "   39.4"}, {"mil", "7", "    7.0"}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        const std::string before = ReadNative(Native(parts));
        // The odd cells test how text is read: the net "3x" counts as 3, empty contents are
        // written as "-", an empty length as 0.0, and " 10K 5% " loses its outer blanks and
        // becomes "10K_5%".
        EXPECT_EQ(CallWithGrid({{.name = "R 12", .contents = "", .x = u.x, .net = "3x", .shape = "0"},
                                {.name = "A1", .contents = " 10K 5% ", .y = "-1.25", .length = "", .layer = "1"}},
                               [&](TfrmWork& work) {
                                   work.labUnitCap->Caption = u.unit;
                                   // Xval moved to the last column, TP(Y/N) in its place.
                                   TStringGrid* grid = work.StrGrid;
                                   // Row 0 is swapped too, so the heading travels with its values;
                                   // after this the heading is what tells where Xval stands.
                                   for (int row = 0; row < grid->RowCount; ++row) {
                                       const AnsiString x = grid->Cells[3][row];
                                       grid->Cells[3][row] = grid->Cells[10][row];
                                       grid->Cells[10][row] = x;
                                   }
                                   // The sort works on the current column, here the names, which
                                   // brings A1 above R 12.
                                   grid->Col = 1;
                                   work.pop1Sort->Click();
                                   ASSERT_EQ(grid->Cells[1][1], "A1") << "sorted by name";
                                   // Set by hand so that Save asks its question; filling the grid
                                   // alone does not count as a modification.
                                   QzRdCad::DataModified = true;
                                   ExpectBox(IDNO, "Save To QRN (Y/N) ?", "Save Data");
                                   work.btnSave->Click();
                               }),
                  0);
        const auto lines = LinesWithEnds(ReadNative(Native(QzRdCad::TmpEdtPath())));
        ASSERT_EQ(lines.size(), 2u);
        // Every length in the row is scaled, the pad sizes as well as the position, while net,
        // layer and shape are not.
        const float factor = std::string(u.unit) == "inch" ? 1000.0f : std::string(u.unit) == "mm" ? 39.37008f : 1.0f;
        char expected[2][128];
        // R 12 is expected first although the sort had put A1 on top: the file keeps the load
        // order. Rounding a tie such as -1.25 to one decimal is left to snprintf and not spelled
        // out as a literal.
        std::snprintf(expected[0], sizeof expected[0], "%s %7.1f %7.1f %7.1f %5d %5d %16s %16s %2d\r\n", u.written,
                      200.0f * factor, 10.0f * factor, 10.0f * factor, 3, 0, "R_12", "-", 0);
        std::snprintf(expected[1], sizeof expected[1], "%7.1f %7.1f %7.1f %7.1f %5d %5d %16s %16s %2d\r\n",
                      100.0f * factor, -1.25f * factor, 0.0f, 10.0f * factor, 1, 1, "A1", "10K_5%", 2);
        EXPECT_EQ(lines[0], expected[0]);
        EXPECT_EQ(lines[1], expected[1]);
        EXPECT_EQ(ReadNative(Native(parts)), before) << "No: nothing converted";
    }
}

// Save on unmodified data still writes the text file, one line for the one row, but skips the
// question and the conversion, so Call gives 0 and the parts file keeps its bytes.
TEST_F(ReadAndSave, UnmodifiedDataIsSavedAsTextWithoutAQuestionAndConvertsNothing) {
    const std::string before = ReadNative(Native(parts));
    EXPECT_EQ(CallWithGrid({{.name = "U1.1"}}, [](TfrmWork& work) {
                  EXPECT_FALSE(QzRdCad::DataModified);
                  work.btnSave->Click();
              }),
              0);
    EXPECT_EQ(LinesWithEnds(ReadNative(Native(QzRdCad::TmpEdtPath()))).size(), 1u);
    EXPECT_EQ(ReadNative(Native(parts)), before);
}

TEST_F(ReadAndSave, CancellingTheQuestionKeepsTheWindow) {
    EXPECT_EQ(CallWithGrid({{.name = "U1.1"}}, [](TfrmWork& work) {
                  QzRdCad::DataModified = true;
                  // Two questions are queued: Save's, which is cancelled, and the one Exit raises
                  // because the data still counts as modified.
                  ExpectBox(IDCANCEL, "Save To QRN (Y/N) ?", "Save Data");
                  ExpectBox(IDNO, "Data has not save,   Save To QRN (Y/N) ?", "EXIT");
                  work.btnSave->Click();
                  // mrNone means that no result was set, which is what keeps a modal window open.
                  // The script then has to leave through Exit itself.
                  EXPECT_EQ(work.ModalResult.get(), mrNone);
                  EXPECT_TRUE(QzRdCad::DataModified);
                  work.btnExit->Click();
              }),
              0);
}

TEST_F(ReadAndSave, AGridWithoutRowsLeavesABareHeaderAndFails) {
    EXPECT_EQ(CallWithGrid({{.name = "U1.1"}, {.name = "U1.2"}}, [](TfrmWork& work) {
                  work.pop1Delete->Click();
                  // The rectangle is left, top, right, bottom: columns 0 to 10 of rows 1 and 2,
                  // which are both data rows and leave the heading out.
                  work.StrGrid->Selection = TGridRect{0, 1, 10, 2};
                  Script::expectMessageBox(IDOK);   // the deletion's question
                  work.pop1DelRow->Click();
                  ASSERT_EQ(work.StrGrid->RowCount.get(), 1);
                  // Three boxes follow the click: the question, the converter's complaint about a
                  // total of zero, and the window's own failure report.
                  ExpectBox(IDYES, "Save To QRN (Y/N) ?", "Save Data");
                  ExpectBox(IDOK, "Error... <<Total=0>>", Application->Title);
                  Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
                      EXPECT_EQ(box.text, "Parts Data Load Failure");
                      EXPECT_EQ(box.icon, MB_ICONERROR);
                  });
                  work.btnSave->Click();
              }),
              -1);
    // Despite the failure the old parts file is replaced by a header with a count of 0 and no
    // records. HighestChnb[1] is then -1, where two records gave 1.
    POINT_FILE_HEADER header;
    header.HighestChnb[1] = -1;
    header.Version = 20040506;
    EXPECT_EQ(ReadNative(Native(parts)), PointFileBytes(header, {}));
}

TEST_F(ReadAndSave, AFailedWriteKeepsTheOldPartsFile) {
    const std::string old = ReadNative(Native(parts));
    std::vector<PinRow> rows(4, PinRow{.name = "U1.1"});
    EXPECT_EQ(CallWithGrid(rows, [](TfrmWork& work) {
                  ExpectBox(IDOK, "OutputFile Error", Application->Title);
                  ExpectBox(IDOK, "Parts Data Load Failure", "Load Parts data");
                  // The text (4 lines of 82) fits; the parts file (352 + 4 x 152)
                  // does not, and its writes come back short.
                  FileSizeLimit limit(600);
                  ASSERT_TRUE(limit.Set());
                  QzRdCad::DataModified = true;
                  QzRdCad::SaveFromExit = true;   // as from the Exit question: no question
                  work.btnSave->Click();
              }),
              -1);
    // The write broke off partway, yet the old content must still be there in full, not a
    // shortened new file.
    EXPECT_EQ(ReadNative(Native(parts)), old);
}

// What the convert command reports when it has nothing to show, and the
// second dialog of a ZUKEN pair.
TEST_F(ReadAndSave, ConversionsThatGiveNoPointsLeaveTheGridEmpty) {
    const struct {
        const char* name;
        int filter;
        std::string bytes;
        const char* text;
        const char* caption;
        // Whether the intermediate file exists after the command: a failed conversion leaves none,
        // while one that ran and found no points does.
        bool intermediateLeft;
    } cases[] = {
        {"a FABMASTER file of neither list fails", kFabmasterFilter, "anything", "Transform Failure",
         "Load Parts data", false},
        {"a P-CAD file without instances", kPcadFilter, "{COMPONENT \"X.PCB\"\r\n}\r\n", "Has not Parts data",
         "Open File", true},
        {"an IPC file without test records", kIpcFilter, IpcFile({"C  comment", "P  JOB X", "999"}),
         "Has not Parts data", "Open File", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnsiString file = WriteImportFile("EXPORT.IN", c.bytes);
        EXPECT_EQ(Call(file, c.filter, [&](TfrmWork& work) {
                      // An older intermediate file is planted first. The failing case must remove
                      // it, and in no case may its text turn up as rows in the grid.
                      ASSERT_TRUE(Platform::WriteFileAtomically(QzRdCad::TmpDatPath(), "left from before"));
                      ExpectBox(IDOK, c.text, c.caption);
                      work.btnTran->Click();
                      EXPECT_EQ(FileExists(QzRdCad::TmpDatPath()), c.intermediateLeft);
                      EXPECT_EQ(work.StrGrid->RowCount.get(), 1);
                      EXPECT_TRUE(work.btnTran->Enabled) << "still convertible";
                      EXPECT_FALSE(QzRdCad::DataModified);
                      work.btnExit->Click();
                  }),
                  0);
    }
}

// The folder the window works in cannot take the intermediate file (a folder
// stands where it goes): the box says "Transform Failure" as for any failed
// conversion, and the console names the file that could not be written.
TEST_F(ReadAndSave, AConversionThatCannotWriteItsFileNamesItOnTheConsole) {
    const AnsiString ipc = WriteImportFile("TWO.IPC", TwoPinIpc());
    EXPECT_EQ(Call(ipc, kIpcFilter, [](TfrmWork& work) {
                  const AnsiString intermediate = QzRdCad::TmpDatPath();
                  // The folder KEEP inside makes the one in the way non-empty, so it cannot be
                  // removed as an empty folder to make room for the file.
                  ASSERT_TRUE(ForceDirectories(intermediate + "\\KEEP"));
                  ExpectBox(IDOK, "Transform Failure", "Load Parts data");
                  // The capture encloses just the click, so the text searched below was printed by
                  // this conversion.
                  testing::internal::CaptureStdout();
                  work.btnTran->Click();
                  const std::string console = testing::internal::GetCapturedStdout();
                  EXPECT_NE(console.find("Cannot write " + Native(intermediate)), std::string::npos) << console;
                  EXPECT_EQ(work.StrGrid->RowCount.get(), 1);
                  EXPECT_FALSE(QzRdCad::DataModified);
                  work.btnExit->Click();
              }),
              0);
}

// Checks how the captions and panes follow the second dialog. Folders and names are joined by four
// blanks, but a folder that both files share is shown once, while the file names are both listed
// even when they are equal.
TEST_F(ReadAndSave, AZukenPairTakesItsSecondFileFromASecondDialog) {
    const AnsiString first = WriteImportFile("PINS.TKY", "pin list");
    ASSERT_TRUE(ForceDirectories("C:\\OTHER"));
    ASSERT_TRUE(Platform::WriteFileAtomically("C:\\OTHER\\PARTS.PRT", "part file"));
    const struct {
        const char* name;
        const char* second;   // nullptr: the second dialog cancelled
        const char* path;
        const char* files;
    } cases[] = {
        {"cancelled", nullptr, "C:\\IMPORT\\", "PINS.TKY"},
        {"one folder", "C:\\IMPORT\\PINS.TKY", "C:\\IMPORT\\", "PINS.TKY    PINS.TKY"},
        {"two folders", "C:\\OTHER\\PARTS.PRT", "C:\\IMPORT\\    C:\\OTHER\\", "PINS.TKY    PARTS.PRT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Handed to Call as whileChoosing, which queues it between the start dialog and the
        // window. It refers to the current case, which lives until Call has returned.
        auto secondDialog = [&] {
            Script::expectDialog<TOpenDialog>(
                Script::kOpenDialog,
                [&](TOpenDialog& d) {
                    EXPECT_EQ(d.Title, "Load Parts data (2)");
                    // Returning false is the dialog's Cancel; the window then opens with the first
                    // file alone, and the second pane and its divider stay hidden.
                    if (!c.second) return false;
                    d.FileName = c.second;
                    return true;
                },
                "OpenFile2");
        };
        EXPECT_EQ(Call(first, kZukenFilter, [&](TfrmWork& work) {
                      EXPECT_EQ(work.labPathCap->Caption.get(), c.path);
                      EXPECT_EQ(work.labFileCap->Caption.get(), c.files);
                      EXPECT_EQ(work.StatusBar1->Panels[2]->Text.get(), AnsiString("File: ") + c.files);
                      EXPECT_EQ(work.OpenFile2->FileName.IsEmpty(), !c.second);
                      EXPECT_EQ(work.RichEdit2->Visible.get(), c.second != nullptr);
                      EXPECT_EQ(work.PanelHMove->Visible.get(), c.second != nullptr);
                      // Neither file holds a pin line.
                      ExpectBox(IDOK, "Has not Parts data", "Open File");
                      work.btnTran->Click();
                      work.btnExit->Click();
                  }, kStationMode, {}, secondDialog),
                  0);
    }
}

}  // namespace
