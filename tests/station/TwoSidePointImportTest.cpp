// The two-side board point files read back: the import of a pair into a
// working point file, the copy with its second coordinate pair rescaled, the
// Dos Aps Data Convert command of the main window, and the Input and Load
// Internal Parts Data commands that reach the import. The files are made by
// a small writer of the station's own layout.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/NavigationFixture.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/PointRecord.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "station/output/TwoSidePointFile.h"
#include "station/shell/Form1.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;
namespace fs = std::filesystem;

constexpr char kOldFile[] = "the old working file";
constexpr char kTotalZero[] = "Error... <<Total=0>>";
constexpr std::uint16_t kDate = 19860, kTime = 1000;   // a gap of 39 bytes
// The gap that kDate and kTime lead to, written as a number for tests that find their way into the
// bytes themselves. It must change together with those two codes.
constexpr std::size_t kGap = 39;

// ---------------------------------------------------------------------------
// The test writer

struct FixturePoint {
    // The defaults let a test name just the fields it is about. The two half sizes differ, so an
    // import that swapped them would be noticed.
    std::int16_t chnb = 0;
    std::int16_t net = 0;
    std::int16_t fixtureX = 0;
    std::int16_t fixtureY = 0;
    std::int16_t halfWidth = 5;
    std::int16_t halfHeight = 6;
    float x = 100;
    float y = 200;
};

// A whole file in parts. Bytes lays them out as header, gap, records and trailer; the length of
// the gap is not stored but follows from the date and time codes.
struct FixtureFile {
    std::vector<FixturePoint> points;
    std::uint16_t date = kDate;
    std::uint16_t time = kTime;
    std::int32_t blockCount = 0;
    std::int32_t blockWord = 0;
    const char* model = TwoSidePointFile::ModelText;
    // A value other than zero shows whether a reader really skips the gap and whether a copy
    // really clears it.
    char gapByte = '\0';
    std::size_t trailer = TwoSidePointFile::TrailerSize;
};

// The import pair is one more than the first pair, so a mix-up of the two shows: x 1.5 gives
// ImportX 2.5, and y -2.25 gives ImportY -1.25.
TwoSidePointFile::Record RecordOf(const FixturePoint& p) {
    TwoSidePointFile::Record r;
    r.Chnb = p.chnb;
    r.Net = p.net;
    r.ImportX = p.x + 1;
    r.ImportY = p.y + 1;
    r.FixtureX = p.fixtureX;
    r.FixtureY = p.fixtureY;
    r.Shape = 1;
    r.X = p.x;
    r.Y = p.y;
    r.HalfSize = p.halfWidth;
    r.HalfSizeAgain = p.halfHeight;
    return r;
}

std::string HeaderBytes(const FixtureFile& f) {
    TwoSidePointFile::Header h{};
    // The length is capped at the field's size, so a long model text cannot run into the codes
    // behind it. A shorter one is followed by the zeros of the initialised header.
    std::memcpy(h.Model, f.model, std::min(std::strlen(f.model), sizeof h.Model));
    h.DateCode = f.date;
    h.TimeCode = f.time;
    h.BlockCount = f.blockCount;
    h.BlockWord = f.blockWord;
    return std::string(reinterpret_cast<const char*>(&h), sizeof h);
}

std::string Bytes(const FixtureFile& f) {
    std::string bytes = HeaderBytes(f);
    // The offset is negative for some dates. Without the lower bound of 0 it would turn into a
    // huge unsigned length; with it, such a file simply has no gap.
    bytes.append(static_cast<std::size_t>(std::max(0, ApsHeaderDataOffset(f.date, f.time))), f.gapByte);
    for (const FixturePoint& p : f.points) {
        const TwoSidePointFile::Record r = RecordOf(p);
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    // The trailer comes after the last record and must not be read as another point.
    bytes.append(f.trailer, '\0');
    return bytes;
}

// The next message box: this row, a line feed and the path, captioned
// "Error Message" with the error icon.
void ExpectErrorBox(int row, const AnsiString& path) {
    // The text is put together when the box is queued, and the handler compares it with the real
    // call once the command shows its box.
    Script::expectMessageBox(IDOK, [text = MessageText(row) + "\n" + path](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, text);
        EXPECT_EQ(call.caption, MessageText(10));
        EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
    });
}

class TwoSideImport : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("TWOSIDE", Board{});
        WriteNativeFile(folder.native + "/ApsW.QRN", kOldFile);
    }
    AnsiString In(const std::string& name) const { return folder.windows + "\\" + name.c_str(); }
    std::string Native(const std::string& name) const { return folder.native + "/" + name; }
    // Writes through the native path and returns the Windows path of the same file, which is the
    // form the window's methods are given.
    AnsiString Write(const std::string& name, const std::string& bytes) const {
        WriteNativeFile(Native(name), bytes);
        return In(name);
    }
    std::string ApsFile() const { return ReadNative(Native("ApsW.QRN")); }
};

// ---------------------------------------------------------------------------
// The import

// What one imported point is checked for.
struct Imported {
    // Wider than the 16-bit field in the file, because a stored -1 is expected back as 65535.
    std::int32_t chnb;
    std::int16_t side;
    // These defaults repeat those of FixturePoint, so a case spells out half sizes just where the
    // import changes them.
    std::int16_t halfWidth = 5;
    std::int16_t halfHeight = 6;
};

struct ImportCase {
    const char* what;
    // There are three states: no value passes an empty name, kMissing passes a name without a file
    // behind it, and any other text is written as the file's bytes.
    std::optional<std::string> first;   // bytes of the first file; nothing: an empty name
    std::optional<std::string> second;
    int modelFlag = 0;
    // The order counts, as the boxes are queued in it: a complaint about the first file comes
    // before one about the second.
    std::vector<std::pair<int, int>> boxes;   // message row, file (0 first, 1 second)
    std::vector<Imported> points;
};

// A mark for ImportCase that is compared as text and never written to disk.
const char kMissing[] = "<no such file>";

TEST_F(TwoSideImport, PairsAsTheFilesHoldThem) {
    const FixtureFile top{{{.chnb = 1}, {.chnb = 2}}};
    const FixtureFile bottom{{{.chnb = 3}}};
    std::string partial = Bytes(FixtureFile{{{.chnb = 7}, {.chnb = 8}}, kDate, kTime, 0, 0, "QZL760-A", 0, 0});
    // The trailer length was set to 0, so these bytes follow the second record directly. They are
    // one short of a third record, which must therefore not be counted.
    partial.append(TwoSidePointFile::RecordSize - 1, '\x55');
    std::string shortGap = HeaderBytes(top);
    // 38 of the 39 gap bytes: the place where the records should start lies beyond the end of the
    // file, and the file is refused with message 11.
    shortGap.append(kGap - 1, '\0');
    // A file that stops right after its header is accepted as a side without points and brings no
    // box, unlike the one that stops inside its gap.
    const std::string headerOnly = HeaderBytes(top);
    FixtureFile noCodes = top;
    // With both codes 0 the gap has no length, so the first record follows the header at once.
    noCodes.date = noCodes.time = 0;
    FixtureFile wrongModel = bottom;
    wrongModel.model = "QZL750-A";
    FixtureFile earlyDate = bottom;
    earlyDate.date = 19600;   // a negative gap
    earlyDate.time = 0;

    // A refused, missing or unnamed side drops out by itself and the other side's points are still
    // imported. Points of the first file get side 0 and those of the second side 1. Model flag 1
    // replaces the half sizes 5 and 6 by 20 and 20.
    const ImportCase cases[] = {
        {"a wrong second header", Bytes(top), Bytes(wrongModel), 0, {{11, 1}}, {{1, 0}, {2, 0}}},
        {"both sides in order", Bytes(top), Bytes(bottom), 0, {}, {{1, 0}, {2, 0}, {3, 1}}},
        {"channel -1 read unsigned", Bytes(FixtureFile{{{.chnb = -1}}}), std::nullopt, 0, {}, {{65535, 0}}},
        {"model flag 1", Bytes(top), Bytes(bottom), 1, {}, {{1, 0, 20, 20}, {2, 0, 20, 20}, {3, 1, 20, 20}}},
        {"codes 0: records right after the header", Bytes(noCodes), std::nullopt, 0, {}, {{1, 0}, {2, 0}}},
        {"a gap past the end", shortGap, Bytes(bottom), 0, {{11, 0}}, {{3, 1}}},
        {"a negative gap", Bytes(top), Bytes(earlyDate), 0, {{11, 1}}, {{1, 0}, {2, 0}}},
        {"a partial last record", partial, std::nullopt, 0, {}, {{7, 0}, {8, 0}}},
        {"an empty first name", std::nullopt, Bytes(bottom), 0, {}, {{3, 1}}},
        {"a first file that is not there", kMissing, Bytes(bottom), 0, {{9, 0}}, {{3, 1}}},
        {"a side written without points", headerOnly, Bytes(bottom), 0, {}, {{3, 1}}},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        AnsiString names[2];
        const std::optional<std::string>* files[] = {&c.first, &c.second};
        for (int i = 0; i < 2; ++i) {
            const std::string name = i == 0 ? "CASE.BOT" : "CASE.TOP";
            // The names are reused from case to case. A file left by the case before would
            // otherwise be found where this case wants none.
            fs::remove(Native(name));
            // The name stays empty, which is how the import is told that this side was not chosen.
            if (!*files[i]) continue;
            names[i] = **files[i] == kMissing ? In(name) : Write(name, **files[i]);
        }
        for (const auto& [row, file] : c.boxes) ExpectErrorBox(row, names[file]);
        // The result is true in every case, even after an error box, because at least one point
        // was read.
        ASSERT_TRUE(window->ImportBoardPointFiles(names[0], names[1], In("ApsW.QRN"), c.modelFlag, PointSets::Aps));
        const PointFile written = ParsePointFile(ApsFile());
        EXPECT_EQ(written.header.Count, static_cast<std::int32_t>(c.points.size()));
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(written.points.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(written.points[i].Chnb, c.points[i].chnb) << i;
            EXPECT_EQ(written.points[i].Side, c.points[i].side) << i;
            EXPECT_EQ(written.points[i].PadHalfWidth, c.points[i].halfWidth) << i;
            EXPECT_EQ(written.points[i].PadHalfHeight, c.points[i].halfHeight) << i;
        }
        // Settles the boxes within this case, so a box that was never shown is reported under its
        // name and cannot be taken up by the next case.
        Script::verifyAndReset();
    }
}

TEST_F(TwoSideImport, EveryFieldOfARecordAndTheHeader) {
    FixtureFile first{{{.chnb = 12, .net = -2, .fixtureX = -300, .fixtureY = 400, .x = 1.5f, .y = -2.25f}}};
    first.blockCount = 3;
    first.blockWord = 4;
    // With these bytes in the gap, a reader that started too early would fill the record with
    // values other than zero.
    first.gapByte = '\x7F';
    std::string firstBytes = Bytes(first);
    // The grid word: -2 below a high half that the import leaves out.
    const std::size_t record = TwoSidePointFile::HeaderSize + kGap;
    const std::int32_t grid = 0x1234FFFE;
    // The record sits at an arbitrary byte position within the string, so the word is copied in as
    // bytes and not written through a pointer to a record.
    std::memcpy(firstBytes.data() + record + offsetof(TwoSidePointFile::Record, Grid), &grid, sizeof grid);
    FixtureFile second{{{.chnb = 13}}};
    // These differ from the 3 and 4 of the first file, so the header check at the end can tell
    // which file's values were kept.
    second.blockCount = 5;
    second.blockWord = -6;

    ASSERT_TRUE(window->ImportBoardPointFiles(Write("A.BNS", firstBytes), Write("A.TNS", Bytes(second)),
                                              In("ApsW.QRN"), 0, PointSets::Aps));
    const PointFile written = ParsePointFile(ApsFile());
    ASSERT_EQ(written.points.size(), 2u);

    // Every other byte, the block number and word among them, is zero.
    const POINT_DATA expected =
        PointRecord({.x = 1.5f, .y = -2.25f, .imported = XY{2.5f, -1.25f}, .fixture = XY{-300, 400}, .chnb = 12,
                     .net = 65534, .padHalfWidth = 5, .padHalfHeight = 6, .shape = 1, .grid = -2});
    // The whole record is compared as bytes, so fields that are not named above count too. Net is
    // -2 in the file and is read unsigned: 65536 - 2 = 65534.
    EXPECT_EQ(std::memcmp(&written.points[0], &expected, sizeof expected), 0);
    EXPECT_EQ(written.points[0].BlockNumber, 0);
    EXPECT_EQ(written.points[0].BlockWord, 0);
    EXPECT_EQ(written.points[1].Side, 1);

    // The block count and word of the last header read.
    const POINT_FILE_HEADER header =
        PointFileHeader({.count = 2, .version = PointFileVersion, .blockCount = 5, .blockWord = -6});
    // The block values are 5 and -6 from the second file; they replace the first file's and are
    // not added to them. The count, 2, covers both files.
    EXPECT_EQ(std::memcmp(&written.header, &header, sizeof header), 0);
}

TEST_F(TwoSideImport, NoPointKeepsTheOldFileAndMarksTheDataTheOutputHolds) {
    // A complete header, gap and trailer with no record between them: the file is in order, so the
    // empty total is the only complaint.
    const AnsiString empty = Write("EMPTY.BOT", Bytes(FixtureFile{}));
    for (const PointSets which : {PointSets::Aps, PointSets::Parts}) {
        SCOPED_TRACE(PointSetCode(which));
        // Both flags are cleared before each round, so one that is set afterwards was set by this
        // import.
        window->SetDataChanged(false, PointSets::Aps);
        window->SetDataChanged(false, PointSets::Parts);
        Script::expectMessageBox(IDOK, kTotalZero);
        EXPECT_FALSE(window->ImportBoardPointFiles(empty, "", In("ApsW.QRN"), 0, which));
        EXPECT_EQ(ApsFile(), kOldFile);
        // The flag is raised although the import returns false, and only for the set that was
        // asked for; the other one stays clear.
        EXPECT_EQ(window->ApsChanged, which == PointSets::Aps);
        EXPECT_EQ(window->PartsChanged, which == PointSets::Parts);
    }
    // Nothing chosen at all reads as no point.
    Script::expectMessageBox(IDOK, kTotalZero);
    // With both names empty no file is complained about, and just the box with the empty total
    // appears.
    EXPECT_FALSE(window->ImportBoardPointFiles("", "", In("ApsW.QRN"), 1, PointSets::Aps));
    EXPECT_EQ(ApsFile(), kOldFile);
}

TEST_F(TwoSideImport, AnOutputThatCannotBeWrittenIsTold) {
    const AnsiString top = Write("A.TOP", Bytes(FixtureFile{{{.chnb = 1}}}));
    // Without its folder the output cannot even be begun: nothing is read.
    ExpectErrorBox(9, In("NOFOLDER\\OUT.QRN"));
    EXPECT_FALSE(window->ImportBoardPointFiles(top, In("NONE.BOT"), In("NOFOLDER\\OUT.QRN"), 0, PointSets::Aps));
    // Checks the first half by itself before boxes for the second half are queued.
    Script::verifyAndReset();
    // A folder in its place is found when the file is put there.
    fs::create_directories(Native("OUT.QRN/KEEP"));
    // Here the inputs are read first: the missing second file is told, then the output that cannot
    // be put in place.
    ExpectErrorBox(9, In("NONE.BOT"));
    ExpectErrorBox(9, In("OUT.QRN"));
    EXPECT_FALSE(window->ImportBoardPointFiles(top, In("NONE.BOT"), In("OUT.QRN"), 0, PointSets::Aps));
    // The folder still has its content, so the failed import did not clear the way for its own
    // file.
    EXPECT_TRUE(fs::is_directory(Native("OUT.QRN/KEEP")));
    EXPECT_FALSE(fs::exists(Native("NOFOLDER")));
}

// ---------------------------------------------------------------------------
// The copy with its second pair rescaled

TEST_F(TwoSideImport, TheCopyScalesTheSecondPairAndZeroesTheGap) {
    // The second pair is multiplied by ten: 3000 and -3000 become 30000 and -30000, still within
    // 16 bits, and 7 and 0 become 70 and 0.
    FixtureFile source{{{.chnb = 1, .fixtureX = 3000, .fixtureY = -3000}, {.chnb = 2, .fixtureX = 7, .fixtureY = 0}}};
    source.gapByte = '\x5A';
    source.blockCount = 9;
    const std::string bytes = Bytes(source);
    ASSERT_TRUE(window->RescaleBoardPointFile(Write("A.BOT", bytes), In("A_M.BOT")));
    const std::string copy = ReadNative(Native("A_M.BOT"));

    // The header is taken over byte for byte, including the block count of 9.
    std::string expected = bytes.substr(0, TwoSidePointFile::HeaderSize);
    expected.append(kGap, '\0');
    // Only the records of this file are used below, so its block count and gap byte do not have to
    // match the source.
    FixtureFile scaled{{{.chnb = 1, .fixtureX = 30000, .fixtureY = -30000}, {.chnb = 2, .fixtureX = 70}}};
    const std::string scaledBytes = Bytes(scaled);
    // The records without the trailing bytes, which are no record.
    expected += scaledBytes.substr(TwoSidePointFile::HeaderSize + kGap, 2 * TwoSidePointFile::RecordSize);
    EXPECT_EQ(copy, expected);
}

TEST_F(TwoSideImport, ACopyThatFailsWritesNothing) {
    const AnsiString good = Write("GOOD.BOT", Bytes(FixtureFile{{{.chnb = 1, .fixtureX = 100}}}));
    // 4000 times ten leaves the 16-bit range; so does -3277 times ten.
    const AnsiString wide = Write("WIDE.BOT", Bytes(FixtureFile{{{.chnb = 1}, {.chnb = 2, .fixtureX = 4000}}}));
    // -3277 times ten is -32770, just below the lowest 16-bit value of -32768. In WIDE.BOT the
    // first record would fit and the second, at 40000, does not.
    const AnsiString low = Write("LOW.BOT", Bytes(FixtureFile{{{.chnb = 1, .fixtureY = -3277}}}));
    FixtureFile foreign{{{.chnb = 1}}};
    foreign.model = "QZL700";
    const AnsiString other = Write("OTHER.BOT", Bytes(foreign));
    fs::create_directories(Native("FOLDER.BOT/KEEP"));
    // Row 11 with the source's name stands for content that is refused, row 9 for a file that
    // cannot be opened or made, with the name of that file.
    const struct {
        const char* what;
        AnsiString source;
        AnsiString destination;
        int row;
        AnsiString told;
    } cases[] = {
        {"second X out of range", wide, In("WIDE_M.BOT"), 11, wide},
        {"second Y out of range", low, In("LOW_M.BOT"), 11, low},
        {"a foreign header", other, In("OTHER_M.BOT"), 11, other},
        {"no source", In("NONE.BOT"), In("NONE_M.BOT"), 9, In("NONE.BOT")},
        {"a destination that cannot be made", good, In("FOLDER.BOT"), 9, In("FOLDER.BOT")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectErrorBox(c.row, c.told);
        EXPECT_FALSE(window->RescaleBoardPointFile(c.source, c.destination));
        Script::verifyAndReset();
    }
    // No destination exists, not even for WIDE.BOT, whose first record could have been copied
    // before the second one failed.
    for (const char* name : {"WIDE_M.BOT", "LOW_M.BOT", "OTHER_M.BOT", "NONE_M.BOT"})
        EXPECT_FALSE(fs::exists(Native(name))) << name;
    // The destination was an existing folder with content, and it is left as it was.
    EXPECT_TRUE(fs::is_directory(Native("FOLDER.BOT/KEEP")));
}

// ---------------------------------------------------------------------------
// The Input command and Load Internal Parts Data

TEST_F(TwoSideImport, InputAndLoadInternalPartsReachTheImportWithTheirModelFlagAndOutput) {
    const FixtureFile bottom{{{.chnb = 1, .halfWidth = 7, .halfHeight = 8, .x = 10, .y = 20}}};
    const FixtureFile top{{{.chnb = 2, .halfWidth = 9, .halfHeight = 3, .x = 30, .y = 40}}};
    // The bottom file is listed first, so its point becomes number 0 on side 0 and the top file's
    // point number 1 on side 1.
    const AnsiString names[] = {Write("B.BOT", Bytes(bottom)), Write("B.TOP", Bytes(top))};
    // The same two files are used each time. Filter 1 imports with model flag 1, so the first
    // point's half sizes become 20 and 20; filter 2 keeps the 7 and 8 of the file, for APS and
    // parts data alike.
    const struct {
        int filterIndex;
        bool parts;
        std::int16_t halfWidth, halfHeight;   // of the first point
    } cases[] = {{1, false, 20, 20}, {2, false, 7, 8}, {2, true, 7, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filterIndex << (c.parts ? " parts" : " APS"));
        Script::expectDialog<TOpenDialog>(
            Script::kOpenDialog,
            [&](TOpenDialog& d) {
                for (const AnsiString& name : names) d.Files->Add(name);
                d.FilterIndex = c.filterIndex;
                return true;
            },
            "OpenDialog2");
        if (c.parts) window->LoadInternalPartsClick(nullptr);
        else window->InputData(PointSets::Aps);
        // The command decides which set is filled: the parts command loads the parts points, the
        // Input command the APS points.
        const int count = c.parts ? window->PartsCount : window->ApsCount;
        const POINT_DATA* points = c.parts ? window->PartsPoints : window->ApsPoints;
        ASSERT_EQ(count, 2);
        EXPECT_EQ(points[0].PadHalfWidth, c.halfWidth);
        EXPECT_EQ(points[0].PadHalfHeight, c.halfHeight);
        EXPECT_EQ(points[1].Side, 1);
        // The working file differs as well, "PartsW.QRN" for parts data and "ApsW.QRN" for the APS
        // points.
        const PointFile written = ParsePointFile(ReadNative(Native(c.parts ? "PartsW.QRN" : "ApsW.QRN")));
        EXPECT_EQ(written.header.Count, 2);
    }
}

// ---------------------------------------------------------------------------
// Tools > Dos Aps Data Convert (for Mania)

class DosApsDataConvert : public NavigationTest {
protected:
    // The board window is opened before the source files get a folder of their own. The converted
    // copies go beside the sources, while the working file belongs to the board's folder.
    void SetUp() override {
        NavigationTest::SetUp();
        OpenAtHome();
        ShowActive();
        data = NewBoardFolder("DOSAPS");
    }
    // Takes the description of a file and not its bytes, unlike the helper of the same name in the
    // import tests.
    AnsiString Write(const std::string& name, const FixtureFile& file) const {
        WriteNativeFile(data.native + "/" + name, Bytes(file));
        return data.windows + "\\" + name.c_str();
    }
    bool Exists(const std::string& name) const { return fs::exists(data.native + "/" + name); }
    // The command's own dialog is answered with these files; empty: Cancel.
    void Choose(std::vector<AnsiString> files) {
        // The list is captured by value because the dialog opens later, in Run.
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [files](TOpenDialog& d) {
            EXPECT_EQ(d.Filter, "APS Data (*.BOT/*.TOP)|*.BOT;*.TOP");
            EXPECT_TRUE(d.Options.Contains(ofAllowMultiSelect));
            EXPECT_TRUE(d.Options.Contains(ofFileMustExist));
            for (const AnsiString& f : files) d.Files->Add(f);
            // False answers the dialog as cancelled, so an empty list needs no separate helper.
            return !files.empty();
        });
    }
    void Run() { Form1->DosApsDataConvertforMania1->Click(); }
    std::string ApsFile() const { return ReadNative(folder.native + "/ApsW.QRN"); }

    BoardFolder data;
};

TEST_F(DosApsDataConvert, ThreeFilesChosenConvertTheFirstTwoAndLoadThem) {
    const AnsiString a = Write("A.BOT", FixtureFile{{{.chnb = 1, .fixtureX = 300, .x = 500, .y = 600}}});
    const AnsiString b = Write("B.TOP", FixtureFile{{{.chnb = 2, .fixtureY = -20, .x = 700, .y = 800}}});
    const AnsiString c = Write("C.BOT", FixtureFile{{{.chnb = 3}}});
    // The third file must be ignored: the command works on a pair, in the order of the choice.
    Choose({a, b, c});
    Form1->DosApsDataConvertforMania1->Visible = true;
    Run();
    // The copy's name gets "_M" before the extension, so the extension still tells the side.
    EXPECT_TRUE(Exists("A_M.BOT"));
    EXPECT_TRUE(Exists("B_M.TOP"));
    EXPECT_FALSE(Exists("C_M.BOT"));
    ASSERT_EQ(window->ApsCount, 2);
    EXPECT_EQ(window->ApsPoints[0].Chnb, 1);
    EXPECT_EQ(window->ApsPoints[0].Side, 0);
    // The file says 300, so 3000 proves that the points were loaded from the converted copy and
    // not from the source.
    EXPECT_FLOAT_EQ(window->ApsPoints[0].FixtureX, 3000);
    // The half width was 5 in the file; 20 shows that the command imports with model flag 1.
    EXPECT_EQ(window->ApsPoints[0].PadHalfWidth, 20);
    EXPECT_EQ(window->ApsPoints[1].Side, 1);
    EXPECT_FLOAT_EQ(window->ApsPoints[1].FixtureY, -200);
    EXPECT_EQ(ParsePointFile(ApsFile()).header.Count, 2);
    EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST_F(DosApsDataConvert, ARefusedCopyLeavesItsSideOutEvenWithAnOldCopyBeside) {
    // 4000 times ten is 40000, beyond the 16-bit limit of 32767, so the copy of this side is
    // refused.
    const AnsiString a = Write("A.BOT", FixtureFile{{{.chnb = 1, .fixtureX = 4000}}});
    const AnsiString b = Write("B.TOP", FixtureFile{{{.chnb = 2}}});
    // The copy of an earlier run.
    Write("A_M.BOT", FixtureFile{{{.chnb = 9}}});
    Choose({a, b});
    ExpectErrorBox(11, a);
    Run();
    // A second point, with channel 9, would mean that the old A_M.BOT had been imported in place
    // of the refused copy.
    ASSERT_EQ(window->ApsCount, 1);
    EXPECT_EQ(window->ApsPoints[0].Chnb, 2);
    // The remaining file keeps its side 1 although the first side is left out.
    EXPECT_EQ(window->ApsPoints[0].Side, 1);
}

TEST_F(DosApsDataConvert, CancelOrNoBoardWindowDoesNothing) {
    WriteNativeFile(folder.native + "/ApsW.QRN", kOldFile);
    const AnsiString a = Write("A.BOT", FixtureFile{{{.chnb = 1}}});
    // The board window is still open in this first run, so the cancelled dialog alone must stop
    // the command.
    Choose({});
    Run();
    delete window;
    // The fixture's pointer is cleared so that it does not refer to the deleted window.
    window = nullptr;
    Application->ProcessMessages();
    // Now a file is chosen, so it is the absent board window that must keep A_M.BOT from being
    // made.
    Choose({a});
    Run();
    EXPECT_FALSE(Exists("A_M.BOT"));
    // The marker is still there after both runs, so neither of them reached the import.
    EXPECT_EQ(ApsFile(), kOldFile);
}

}  // namespace
