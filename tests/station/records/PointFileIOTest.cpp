// Working point files on disk: statistics, the checked read, the safe write
// and the two upgrades of older layouts.
#include "records/PointFileIO.h"
#include "records/RecordBlocks.h"
#include "support/BoardFixture.h"

#include "tests/support/NativeFile.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::BoardFolder;
using BoardFixture::HostileFile;
using BoardFixture::HostilePointFiles;
using BoardFixture::NewBoardFolder;
using BoardFixture::OldPointFileBytes;
using BoardFixture::PatchInt32;
using BoardFixture::POINT_DATA;
using BoardFixture::POINT_FILE_HEADER;
using BoardFixture::PointFile1999Bytes;
using BoardFixture::PointFileBytes;
using BoardFixture::PointFileHeaderFor;
using BoardFixture::WriteNativeFile;
using BoardRecords::PointFileVersion;
using BoardRecords::PointSideBoth;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;
using PointFiles::UpgradeStatus;

// Reads a record at any byte offset, aligned or not. Past the end it records a failure and returns
// a default record, so the checks that follow still run on defined values.
template <typename T>
T RecordAt(const std::string& bytes, std::size_t offset) {
    T record;
    if (offset + sizeof record <= bytes.size()) std::memcpy(&record, bytes.data() + offset, sizeof record);
    else ADD_FAILURE() << "record at " << offset << " beyond " << bytes.size();
    return record;
}

// Directory iteration has no fixed order, so the names are sorted before they are compared.
// Folders are listed too, which the failed replace test relies on.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Index 0 is the top side and index 1 the bottom. The two pairs differ because UpdateDataHeader
// and UpdateChnbRange treat an empty side and side 2 differently.
struct StatsCase {
    const char* what;
    std::vector<POINT_DATA> points;
    std::int32_t dataLow[2], dataHigh[2];   // after UpdateDataHeader
    std::int32_t rangeLow[2], rangeHigh[2]; // after UpdateChnbRange
};

// Negative channels count as no channel, so -4 does not become the bottom's lowest. For a side
// without channels UpdateDataHeader borrows the bottom's range for the top, while UpdateChnbRange
// leaves 65535 and -1. With no channels on either side the first gives 65535 and -2. The 65535 is
// only a mark for an empty side, not a ceiling: a lone channel 70000 is both lowest and highest.
TEST(PointFileStatistics, ChannelRangesPerSideAndTheirFallbacks) {
    const std::vector<StatsCase> cases = {
        {"both sides",
         {ApsPoint({.x = 5, .y = 6, .chnb = 7, .side = PointSideTop}), ApsPoint({.chnb = 3, .side = PointSideTop}),
          ApsPoint({.chnb = 12, .side = PointSideBottom}), ApsPoint({.chnb = -4, .side = PointSideBottom})},
         {3, 12}, {7, 12}, {3, 12}, {7, 12}},
        {"bottom only: the top borrows it",
         {ApsPoint({.chnb = 20, .side = PointSideBottom}), ApsPoint({.chnb = 9, .side = PointSideBottom})},
         {9, 9}, {20, 20}, {65535, 9}, {-1, 20}},
        {"side 2 counts as top for the data header and for neither side alone",
         {ApsPoint({.chnb = 40, .side = PointSideBoth}), ApsPoint({.chnb = 2, .side = PointSideBottom})},
         {40, 2}, {40, 2}, {65535, 2}, {-1, 2}},
        {"channels above 65535 are the lowest of their side",
         {ApsPoint({.chnb = 70000, .side = PointSideTop}), ApsPoint({.chnb = 80000, .side = PointSideBottom}),
          ApsPoint({.chnb = 90000, .side = PointSideBottom})},
         {70000, 80000}, {70000, 90000}, {70000, 80000}, {70000, 90000}},
        {"no channels", {ApsPoint({.chnb = -1}), ApsPoint({.chnb = -1, .side = PointSideBottom})},
         {65535, 65535}, {-2, -2}, {65535, 65535}, {-1, -1}},
        {"no records", {}, {65535, 65535}, {-2, -2}, {65535, 65535}, {-1, -1}},
    };
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.what);
        POINT_FILE_HEADER h;
        h.MinX = 999;   // stale values are replaced
        const int n = static_cast<int>(c.points.size());
        // With no points both functions get a null array and a count of 0, and must not read
        // through it.
        PointFiles::UpdateDataHeader(h, n, c.points.empty() ? nullptr : c.points.data());
        EXPECT_EQ(h.Count, n);
        EXPECT_EQ(h.LowestChnb[0], c.dataLow[0]);
        EXPECT_EQ(h.LowestChnb[1], c.dataLow[1]);
        EXPECT_EQ(h.HighestChnb[0], c.dataHigh[0]);
        EXPECT_EQ(h.HighestChnb[1], c.dataHigh[1]);
        // This runs on the header the first call just filled, so every range it leaves has to be
        // written again. In the bottom only case the top goes from 9 and 20 back to 65535 and -1.
        PointFiles::UpdateChnbRange(h, n, c.points.empty() ? nullptr : c.points.data());
        EXPECT_EQ(h.LowestChnb[0], c.rangeLow[0]);
        EXPECT_EQ(h.LowestChnb[1], c.rangeLow[1]);
        EXPECT_EQ(h.HighestChnb[0], c.rangeHigh[0]);
        EXPECT_EQ(h.HighestChnb[1], c.rangeHigh[1]);
        // Without records the extents fall to 0 and do not keep the 999 set above.
        if (c.points.empty()) {
            EXPECT_EQ(h.MinX, 0);
            EXPECT_EQ(h.MaxY, 0);
        }
    }
}

TEST(PointFileStatistics, ExtentsOverDrawingPositionsOfEveryRecordDeletedIncluded) {
    std::vector<POINT_DATA> points = {ApsPoint({.x = 10, .y = -5}), ApsPoint({.x = -30, .y = 40}),
                                      ApsPoint({.x = 70, .y = 2})};
    // The deleted point holds the largest x, so MaxX is 70 only if deleted points are measured;
    // without it the value would be 10.
    points[2].State = PointStateDeleted;
    points[1].ImportX = -5000;   // the imported pair does not count
    POINT_FILE_HEADER h;
    PointFiles::UpdateDataHeader(h, 3, points.data());
    EXPECT_EQ(h.MinX, -30);
    EXPECT_EQ(h.MaxX, 70);
    EXPECT_EQ(h.MinY, -5);
    EXPECT_EQ(h.MaxY, 40);
    EXPECT_EQ(h.Count, 3);
}

// Three live points with channels 0 to 2, the middle one on the bottom side. That one also carries
// values in its two block fields, so byte comparisons notice when the end of a record is lost.
std::vector<POINT_DATA> ThreePoints() {
    std::vector<POINT_DATA> points = {
        ApsPoint({.x = 1, .y = 2, .chnb = 0, .net = 5, .name = "TP1"}),
        ApsPoint({.x = 3, .y = 4, .chnb = 1, .net = 6, .side = PointSideBottom}),
        ApsPoint({.x = 5, .y = 6, .chnb = 2, .net = 7}),
    };
    points[1].BlockNumber = 3;
    points[1].BlockWord = -77;
    return points;
}

TEST(PointFileRead, LoadsHeaderAndRecordsAsStored) {
    const BoardFolder folder = NewBoardFolder("READ");
    POINT_FILE_HEADER stored = PointFileHeaderFor(ThreePoints());
    stored.BlockCount = 2;
    stored.BlockWord = 0x12345678;
    std::strcpy(stored.Description1, "kept");
    // The file is stored as ApsW.QRN and opened below as APSW.QRN, so the read also depends on
    // names matching whatever their case.
    WriteNativeFile(folder.native + "/ApsW.QRN", PointFileBytes(stored, ThreePoints()));

    POINT_FILE_HEADER header;
    POINT_DATA* records = nullptr;
    int count = -1;
    ASSERT_EQ(PointFiles::ReadPointFile(folder.windows + "\\APSW.QRN", header, records, count),
              PointFiles::ReadStatus::Loaded);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::memcmp(&header, &stored, sizeof header), 0);
    const auto expected = ThreePoints();
    EXPECT_EQ(std::memcmp(records, expected.data(), 3 * sizeof(POINT_DATA)), 0);
    // The caller owns the block a successful read hands back and must release it with
    // FreeRecordBlock.
    FreeRecordBlock(records);
}

TEST(PointFileRead, CountZeroLoadsAnEmptySet) {
    const BoardFolder folder = NewBoardFolder("EMPTY");
    WriteNativeFile(folder.native + "/ApsW.QRN", PointFileBytes({}));
    POINT_FILE_HEADER header;
    POINT_DATA* records = nullptr;
    int count = -1;
    // An empty file is a success and not an error: the count goes from -1 to 0 and no block is
    // allocated, so there is nothing to free.
    EXPECT_EQ(PointFiles::ReadPointFile(folder.windows + "\\ApsW.QRN", header, records, count),
              PointFiles::ReadStatus::Loaded);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(records, nullptr);
}

// Header, records and count are set once and passed to every refused read. The checks inside the
// loop therefore also catch a change made by the missing file or by the wrong version before it.
TEST(PointFileRead, RefusesOtherVersionsMissingFilesAndHostileHeadersWithoutReading) {
    const BoardFolder folder = NewBoardFolder("HOSTILE");
    const AnsiString path = folder.windows + "\\ApsW.QRN";
    POINT_FILE_HEADER header;
    std::strcpy(header.Description1, "untouched");
    POINT_DATA* records = nullptr;
    int count = 42;
    EXPECT_EQ(PointFiles::ReadPointFile(path, header, records, count), PointFiles::ReadStatus::NotOpened);

    std::string other = PointFileBytes(ThreePoints());
    // Only the version differs in an otherwise well-formed file, so this status cannot come from
    // the size or the count.
    PatchInt32(other, offsetof(POINT_FILE_HEADER, Version), 20040507);
    WriteNativeFile(folder.native + "/ApsW.QRN", other);
    EXPECT_EQ(PointFiles::ReadPointFile(path, header, records, count), PointFiles::ReadStatus::WrongVersion);

    for (const HostileFile& file : HostilePointFiles(ThreePoints())) {
        SCOPED_TRACE(file.what);
        WriteNativeFile(folder.native + "/ApsW.QRN", file.bytes);
        // These files get past the version check and fail on their contents, which is reported
        // apart from a wrong version.
        EXPECT_EQ(PointFiles::ReadPointFile(path, header, records, count), PointFiles::ReadStatus::ReadError);
        EXPECT_EQ(records, nullptr);
        EXPECT_EQ(count, 42);
        EXPECT_STREQ(header.Description1, "untouched");
        EXPECT_EQ(ReadNative(folder.native + "/ApsW.QRN"), file.bytes);   // nothing written
    }
}

TEST(PointFileWrite, LeavesOutDeletedPointsAndKeepsTheHeaderAsHeld) {
    const BoardFolder folder = NewBoardFolder("WRITE");
    WriteNativeFile(folder.native + "/ApsW.QRN", "old contents");
    std::vector<POINT_DATA> points = ThreePoints();
    points[0].State = PointStateDeleted;
    // The header is built for the array of 3 with its deleted point. The write has to work out the
    // stored count of 2 itself.
    POINT_FILE_HEADER header = PointFileHeaderFor(points);
    header.BlockCount = 9;
    header.BlockWord = -3;
    header.Reserved[171] = 0xAB;
    // A zero offset in memory must not reach the disk; the file gets 352, where its records really
    // start.
    header.DataOffset = 0;

    ASSERT_TRUE(PointFiles::WritePointFile(folder.windows + "\\APSW.QRN", header, 3, points.data()));
    EXPECT_EQ(header.Count, 3);   // memory keeps the array's count
    EXPECT_EQ(FolderNames(folder.native), std::vector<std::string>{"ApsW.QRN"});   // no temporary left, name kept

    const std::string bytes = ReadNative(folder.native + "/ApsW.QRN");
    ASSERT_EQ(bytes.size(), 352u + 2 * 152);
    const auto written = RecordAt<POINT_FILE_HEADER>(bytes, 0);
    EXPECT_EQ(written.Count, 2);
    EXPECT_EQ(written.DataOffset, 352);
    EXPECT_EQ(written.BlockCount, 9);
    EXPECT_EQ(written.BlockWord, -3);
    EXPECT_EQ(written.Reserved[171], 0xAB);
    // With points[0] left out, the first stored record is points[1], the one with values in its
    // block fields.
    EXPECT_EQ(std::memcmp(bytes.data() + 352, &points[1], 152), 0);   // +144/+148 as stored
    EXPECT_EQ(std::memcmp(bytes.data() + 352 + 152, &points[2], 152), 0);
}

TEST(PointFileWrite, AFailedReplaceLeavesWhatWasThere) {
    const BoardFolder folder = NewBoardFolder("FAIL");
    // A folder in the file's place cannot be replaced by a file.
    fs::create_directories(folder.native + "/ApsW.QRN/keep");
    std::vector<POINT_DATA> points = ThreePoints();
    POINT_FILE_HEADER header = PointFileHeaderFor(points);
    std::string error;
    EXPECT_FALSE(PointFiles::WritePointFile(folder.windows + "\\ApsW.QRN", header, 3, points.data(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folder.native + "/ApsW.QRN/keep"));
    // The temporary file has to be removed on the failing path as well, leaving only the folder
    // that was in the way.
    EXPECT_EQ(FolderNames(folder.native), std::vector<std::string>{"ApsW.QRN"});
    EXPECT_EQ(header.Count, 3);
}

TEST(PointFileUpgrade, The1999LayoutIsRewrittenWithWiderTextsAndTheRestKept) {
    const BoardFolder folder = NewBoardFolder("UP1999");
    std::vector<POINT_DATA> points = ThreePoints();
    // These texts are longer than the old fields, so the cut happens when the 1999 file is built.
    // The upgrade can keep just what is stored there: 15 of the 19 characters here and 23 of the
    // 28 in Contents.
    std::strcpy(points[0].PartsId, "ABCDEFGHIJKLMNOPQRS");   // cut to 15 by the old layout
    std::strcpy(points[2].Contents, "0123456789012345678901234567");
    points[2].Rotation = 45;
    points[2].State = 3;
    points[1].BlockNumber = points[1].BlockWord = 0;   // the old layout has no such bytes
    const std::string old = PointFile1999Bytes(points);
    WriteNativeFile(folder.native + "/ApsW.QRN", old);

    EXPECT_EQ(PointFiles::UpgradePointFile(folder.windows + "\\APSW.QRN"), UpgradeStatus::Upgraded);
    const std::string bytes = ReadNative(folder.native + "/ApsW.QRN");
    ASSERT_EQ(bytes.size(), 352u + 3 * 152);
    auto header = RecordAt<POINT_FILE_HEADER>(bytes, 0);
    auto oldHeader = RecordAt<POINT_FILE_HEADER>(old, 0);
    EXPECT_EQ(header.Version, PointFileVersion);
    // The version is the one field the upgrade may change in the header. Setting it in the old
    // copy lets a single memcmp cover all the rest.
    oldHeader.Version = PointFileVersion;
    EXPECT_EQ(std::memcmp(&header, &oldHeader, sizeof header), 0);   // nothing else changes
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto p = RecordAt<POINT_DATA>(bytes, 352 + 152 * i);
        // The first 48 bytes lie before the texts and are the same in both layouts, so they must
        // be carried over unchanged.
        EXPECT_EQ(std::memcmp(&p, &points[i], 48), 0);
    }
    EXPECT_STREQ(RecordAt<POINT_DATA>(bytes, 352).PartsId, "ABCDEFGHIJKLMNO");
    // 304 is two records of 152 bytes, which leads to the third point.
    EXPECT_STREQ(RecordAt<POINT_DATA>(bytes, 352 + 304).Contents, "01234567890123456789012");
    EXPECT_EQ(FolderNames(folder.native), std::vector<std::string>{"ApsW.QRN"});

    // A current file and a file of another version are left alone.
    EXPECT_EQ(PointFiles::UpgradePointFile(folder.windows + "\\APSW.QRN"), UpgradeStatus::NotNeeded);
    EXPECT_EQ(ReadNative(folder.native + "/ApsW.QRN"), bytes);
    // The records do have the 1999 layout, but the version decides first. An unknown one means no
    // upgrade is tried, and not that one is refused.
    const std::string other = PointFile1999Bytes(points, 20000101);
    WriteNativeFile(folder.native + "/ApsW.QRN", other);
    EXPECT_EQ(PointFiles::UpgradePointFile(folder.windows + "\\APSW.QRN"), UpgradeStatus::NotNeeded);
    EXPECT_EQ(ReadNative(folder.native + "/ApsW.QRN"), other);
    // A missing file gives the same answer as a current one, so this status does not prove that a
    // file is there.
    EXPECT_EQ(PointFiles::UpgradePointFile(folder.windows + "\\MISSING.QRN"), UpgradeStatus::NotNeeded);
}

// Only a file whose size is the 1999 layout's for its count is rewritten.
TEST(PointFileUpgrade, AFileThatOnlyClaimsThe1999LayoutIsNeverRewritten) {
    const BoardFolder folder = NewBoardFolder("CLAIM");
    const std::vector<POINT_DATA> points = ThreePoints();
    // Three current records take 352 + 3 * 152 = 808 bytes, more than three of the shorter 1999
    // records would. Reading them with the old record size would scramble the points, and the size
    // gives the mismatch away.
    std::string damaged = PointFileBytes(points);
    PatchInt32(damaged, offsetof(POINT_FILE_HEADER, Version), 19990506);
    std::string cut = PointFile1999Bytes(points);
    cut.resize(cut.size() - 40);
    std::string longer = PointFile1999Bytes(points) + std::string(88, 'x');
    std::string negative = PointFile1999Bytes(points);
    // A count below zero fits no file size, so it has to be refused before it is used to work out
    // a length.
    PatchInt32(negative, offsetof(POINT_FILE_HEADER, Count), -1);
    // The entries in plain braces take their type from the one that names std::pair, so at least
    // one entry has to keep the name.
    for (const auto& [what, bytes] : {std::pair{"current records under a damaged version", damaged},
                                      {"a 1999 file cut short", cut},
                                      {"a 1999 file with bytes after its records", longer},
                                      {"a negative count", negative}}) {
        SCOPED_TRACE(what);
        WriteNativeFile(folder.native + "/ApsW.QRN", bytes);
        EXPECT_EQ(PointFiles::UpgradePointFile(folder.windows + "\\APSW.QRN"), UpgradeStatus::Refused);
        EXPECT_EQ(ReadNative(folder.native + "/ApsW.QRN"), bytes);
        EXPECT_EQ(FolderNames(folder.native), std::vector<std::string>{"ApsW.QRN"});
    }
}

TEST(PointFileConversion, OldPointFileBecomesTheWorkingFileWhenItIsMissing) {
    const BoardFolder folder = NewBoardFolder("OLD");
    // One point for each side value: bottom, top and both. The third has the lowest channel, 2, so
    // it would show up in a range it does not belong to.
    std::vector<POINT_DATA> points = {
        ApsPoint({.x = 10.5f, .y = 20, .chnb = 4, .net = 8, .side = PointSideBottom, .padHalfWidth = 12,
                  .padHalfHeight = 7, .shape = ShapeRound, .name = "TP12345678901"}),
        ApsPoint({.x = -3, .y = 4, .chnb = 9, .net = 1, .side = PointSideTop, .shape = ShapeRectangle}),
        ApsPoint({.x = 0, .y = 0, .chnb = 2, .net = 1, .side = PointSideBoth}),
    };
    points[0].FixtureX = 33;
    points[0].FixtureY = -8;
    points[0].Grid = 17;
    WriteNativeFile(folder.native + "/QRNAPS.DAT", OldPointFileBytes(points));
    const AnsiString path = folder.windows + "\\APSW.QRN";
    EXPECT_EQ(PointFiles::ConvertOldPointFile(path, 1), -1);   // parts: no QRNPARTS.REF
    // The second argument picks the old file to look for: 0 takes QRNAPS.DAT and 1 takes
    // QRNPARTS.REF, both from the folder of the path given. A result of 1 means that a working
    // file is there, and -1 that none could be made.
    ASSERT_EQ(PointFiles::ConvertOldPointFile(path, 0), 1);

    const std::string bytes = ReadNative(folder.native + "/APSW.QRN");
    ASSERT_EQ(bytes.size(), 352u + 3 * 152);
    const auto h = RecordAt<POINT_FILE_HEADER>(bytes, 0);
    EXPECT_EQ(h.Version, PointFileVersion);
    EXPECT_EQ(h.DataOffset, 352);
    EXPECT_EQ(h.Count, 3);
    EXPECT_EQ(h.SideCount[0], 1);   // side 2 is counted in neither
    EXPECT_EQ(h.SideCount[1], 1);
    // The side 2 point has channel 2 and would lower this if it counted as top. The conversion
    // leaves it out, as UpdateChnbRange does and UpdateDataHeader does not.
    EXPECT_EQ(h.LowestChnb[0], 9);
    EXPECT_EQ(h.HighestChnb[1], 4);
    const auto p = RecordAt<POINT_DATA>(bytes, 352);
    EXPECT_EQ(p.Chnb, 4);
    EXPECT_EQ(p.Net, 8);
    EXPECT_EQ(p.X, 10.5f);
    // The converted point has the same x in its drawing and its imported position.
    EXPECT_EQ(p.ImportX, 10.5f);
    EXPECT_EQ(p.FixtureX, 33);
    EXPECT_EQ(p.FixtureY, -8);
    EXPECT_EQ(p.Shape, ShapeRound);
    EXPECT_EQ(p.PadHalfWidth, 12);
    EXPECT_EQ(p.PadHalfHeight, 7);
    EXPECT_EQ(p.Side, PointSideBottom);
    EXPECT_EQ(p.Grid, 17);
    EXPECT_STREQ(p.PartsId, "TP1234567");   // as the old field held it
    EXPECT_EQ(RecordAt<POINT_DATA>(bytes, 352 + 152).Shape, ShapeRectangle);

    // An existing working file is never converted again.
    WriteNativeFile(folder.native + "/QRNAPS.DAT", "garbage");
    // The result is 1 again although the old file is now unreadable, because the working file is
    // found first. The bytes compared next show that it was not touched.
    EXPECT_EQ(PointFiles::ConvertOldPointFile(path, 0), 1);
    EXPECT_EQ(ReadNative(folder.native + "/APSW.QRN"), bytes);
}

TEST(PointFileConversion, AnOldFileCutInsideItsHeaderMakesNoWorkingFile) {
    const BoardFolder folder = NewBoardFolder("OLDCUT");
    // 100 bytes end inside the old header, so there is no count or record to go by.
    WriteNativeFile(folder.native + "/QRNPARTS.REF", OldPointFileBytes({}).substr(0, 100));
    EXPECT_EQ(PointFiles::ConvertOldPointFile(folder.windows + "\\PARTSW.QRN", 1), -1);
    // The failed conversion leaves neither an empty PARTSW.QRN nor a temporary file. An empty one
    // would count as an existing working file and block any later conversion.
    EXPECT_EQ(FolderNames(folder.native), std::vector<std::string>{"QRNPARTS.REF"});
}

}  // namespace
