// The fixture writes files whose headers agree with their records, read back
// raw as any loader would.
#include "support/BoardFixture.h"

#include "platform/system/files/Paths.h"
#include "tests/support/NativeFile.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardFolder;
using BoardFixture::Flash;
using BoardFixture::HostileFile;
using BoardFixture::HostileLayerNames;
using BoardFixture::HostilePointFiles;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Line;
using BoardFixture::NewBoardFolder;
using BoardFixture::OldPointFileBytes;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::POINT_FILE_HEADER;
using BoardFixture::PointFile1999Bytes;
using BoardFixture::PointFileBytes;
using BoardFixture::PointFileHeaderFor;
using BoardFixture::Polygon;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::LayerTypeEdge;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::NoHighestChnb;
using BoardRecords::NoLowestChnb;
using BoardRecords::OLD_POINT_DATA;
using BoardRecords::OLD_POINT_FILE_HEADER;
using BoardRecords::POINT_DATA_1999;
using BoardRecords::PointFileVersion1999Year;
using BoardRecords::PointSideBoth;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;

// Copies the record out with memcpy, because an offset inside a string need not be aligned for T.
// The range check is an EXPECT, since a fatal ASSERT cannot be used in a function that returns a
// value, and the copy is skipped when the record would reach past the end.
template <typename T>
T RecordAt(const std::string& bytes, std::size_t offset) {
    T record;
    EXPECT_LE(offset + sizeof record, bytes.size());
    if (offset + sizeof record <= bytes.size()) std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

// The shared sample board. Its negative coordinates, a channel of -1 and a point on both sides are
// there for the extents and channel ranges checked below.
Board SmallBoard() {
    Board board;
    board.layers.push_back({"TOP", LayerTypeSignalTop, {
        Flash({.x = 100, .y = 200, .halfX = 30, .net = 4}),
        Line({.from = {100, 200}, .to = {700, -50}, .halfWidth = 6, .net = 4}),
        Flash({.x = 700, .y = -50, .halfX = 20, .halfY = 25, .shape = ShapeRectangle, .net = 9}),
    }});
    // A closed triangle: the writer repeats the first vertex and adds a start and an end marker,
    // so three vertices become six records.
    Layer bottom{"BOTTOM", LayerTypeSignalBottom, Polygon({.vertices = {{0, 0}, {300, 0}, {300, 150}}, .net = 1})};
    board.layers.push_back(bottom);
    board.aps = std::vector<POINT_DATA>{
        ApsPoint({.x = 100, .y = 200, .chnb = 7, .net = 4, .side = PointSideTop}),
        ApsPoint({.x = 700, .y = -50, .chnb = 3, .net = 9, .side = PointSideTop}),
        ApsPoint({.x = -20, .y = 900, .chnb = 12, .net = 1, .side = PointSideBottom}),
        ApsPoint({.x = 50, .y = 50, .chnb = -1, .net = 1, .side = PointSideBottom}),
        ApsPoint({.x = 60, .y = 60, .chnb = 99, .net = 1, .side = PointSideBoth}),
    };
    board.parts = std::vector<POINT_DATA>{
        PartPin({.part = "R1", .pin = "1", .x = 100, .y = 200, .net = 4, .contents = "10K 0805"}),
    };
    return board;
}

TEST(BoardFixture, PointFileHeaderCarriesCountExtentsChannelRangesAndVersion) {
    const BoardFolder folder = NewBoardFolder("FIXT");
    const Board board = SmallBoard();
    // WriteBoard has no using declaration above; it is found through the namespace of its Board
    // argument.
    WriteBoard(folder.native, board);

    const std::string aps = ReadNative(folder.native + "/ApsW.QRN");
    // A header of 352 bytes and five records of 152 make 1112. Fatal, as the reads below depend on
    // it.
    ASSERT_EQ(aps.size(), 352u + 5 * 152);
    const auto h = RecordAt<POINT_FILE_HEADER>(aps, 0);
    EXPECT_EQ(h.Count, 5);
    EXPECT_EQ(h.Version, 20040506);
    EXPECT_EQ(h.DataOffset, 352);
    EXPECT_FLOAT_EQ(h.MinX, -20);
    EXPECT_FLOAT_EQ(h.MaxX, 700);
    EXPECT_FLOAT_EQ(h.MinY, -50);
    EXPECT_FLOAT_EQ(h.MaxY, 900);
    // Per side, only channels >= 0 of exactly that side; side 2 counts in neither.
    EXPECT_EQ(h.LowestChnb[0], 3);
    EXPECT_EQ(h.HighestChnb[0], 7);
    EXPECT_EQ(h.LowestChnb[1], 12);
    EXPECT_EQ(h.HighestChnb[1], 12);

    // Records follow the header without gaps and in the order of the board, so the third starts at
    // 352 + 2 * 152 = 656.
    const auto third = RecordAt<POINT_DATA>(aps, 352 + 2 * 152);
    EXPECT_EQ(third.Chnb, 12);
    EXPECT_EQ(third.Side, PointSideBottom);
    EXPECT_FLOAT_EQ(third.ImportX, -20);

    const std::string parts = ReadNative(folder.native + "/PartsW.QRN");
    ASSERT_EQ(parts.size(), 352u + 152);
    const auto pin = RecordAt<POINT_DATA>(parts, 352);
    // Part and pin are stored as one text, joined by a point.
    EXPECT_STREQ(pin.PartsId, "R1.1");
    EXPECT_STREQ(pin.Contents, "10K 0805");
    const auto ph = RecordAt<POINT_FILE_HEADER>(parts, 0);
    // The pin has no channel, so both ends of the range keep the markers for "none" instead of 0,
    // which would be a valid channel.
    EXPECT_EQ(ph.LowestChnb[0], NoLowestChnb);
    EXPECT_EQ(ph.HighestChnb[0], NoHighestChnb);
    // The board has no parts-frame points, and a set that is absent gets no file at all.
    EXPECT_FALSE(std::filesystem::exists(folder.native + "/PartsFrameW.QRN"));
}

// Without points the extents are plain zeros, not the start values of a minimum search, and the
// file is the bare header.
TEST(BoardFixture, EmptyPointSetHasZeroExtentsAndNoChannels) {
    const POINT_FILE_HEADER h = PointFileHeaderFor({});
    EXPECT_EQ(h.Count, 0);
    EXPECT_EQ(h.MinX, 0);
    EXPECT_EQ(h.MaxY, 0);
    EXPECT_EQ(h.LowestChnb[1], NoLowestChnb);
    EXPECT_EQ(h.HighestChnb[1], NoHighestChnb);
    EXPECT_EQ(PointFileBytes({}).size(), 352u);
}

TEST(BoardFixture, LayerFileHeaderCountsFlashesAndLinesAndWidensTheBox) {
    const BoardFolder folder = NewBoardFolder("FIXT");
    WriteBoard(folder.native, SmallBoard());

    const std::string top = ReadNative(folder.native + "/TOP/QRNW.QZL");
    ASSERT_EQ(top.size(), 64u + 3 * 40);
    const auto h = RecordAt<LAYER_HEAD_DATA>(top, 0);
    EXPECT_EQ(h.FlashCount, 2);
    EXPECT_EQ(h.LineCount, 1);
    EXPECT_EQ(h.FirstOffset, 64);
    EXPECT_EQ(h.EndOffset, static_cast<std::int32_t>(top.size()));
    // The box is that of the record positions widened by 100 on every side, whatever the widths: X
    // runs from 100 to 700 and becomes 0 to 800, Y runs from -50 to 200 and becomes -150 to 300.
    EXPECT_FLOAT_EQ(h.MinX, 0);
    EXPECT_FLOAT_EQ(h.MinY, -150);
    EXPECT_FLOAT_EQ(h.MaxX, 800);
    EXPECT_FLOAT_EQ(h.MaxY, 300);
    EXPECT_EQ(h.MaxNet, 9);
    EXPECT_EQ(h.Version, 19990202);
    EXPECT_EQ(h.Polarity, 1);
    EXPECT_EQ(h.LayerType, LayerTypeSignalTop);
    // Flashes and lines stay in the order they were given and are not grouped by kind, so the line
    // is the second record, at 104. SizeX holds its half width.
    const auto line = RecordAt<IMAGE_OBJ_DATA>(top, 64 + 40);
    EXPECT_EQ(line.Kind, ImageKindLine);
    EXPECT_EQ(line.SizeX, 6);
    EXPECT_FLOAT_EQ(line.X2, 700);

    // start, three vertices, the first again, end: the end marker is a flash.
    const std::string bottom = ReadNative(folder.native + "/BOTTOM/QRNW.QZL");
    const auto b = RecordAt<LAYER_HEAD_DATA>(bottom, 0);
    EXPECT_EQ(b.FlashCount + b.LineCount, 6);
    EXPECT_EQ(b.FlashCount, 1);
    EXPECT_EQ(bottom.size(), 64u + 6 * 40);
    EXPECT_EQ(RecordAt<IMAGE_OBJ_DATA>(bottom, 64).Kind, ImageKindPolygonStart);
    EXPECT_EQ(RecordAt<IMAGE_OBJ_DATA>(bottom, 64 + 5 * 40).Kind, ImageKindPolygonEnd);

    // One name per line in the order of the board's layers, with Windows line ends and one after
    // the last name too.
    EXPECT_EQ(ReadNative(folder.native + "/LayerName.QRN"), "TOP\r\nBOTTOM\r\n");
}

// With no record there is nothing to widen: the box stays zero and does not become -100 to 100.
// EndOffset equals the header size.
TEST(BoardFixture, EmptyLayerHasBareHeaderWithZeroBox) {
    const std::string bytes = LayerFileBytes(Layer{"EMPTY", LayerTypeEdge, {}});
    ASSERT_EQ(bytes.size(), 64u);
    const auto h = RecordAt<LAYER_HEAD_DATA>(bytes, 0);
    EXPECT_EQ(h.FlashCount + h.LineCount, 0);
    EXPECT_EQ(h.EndOffset, 64);
    EXPECT_EQ(h.MinX, 0);
    EXPECT_EQ(h.MaxY, 0);
}

TEST(BoardFixture, BoardFolderIsReachedThroughItsWindowsPath) {
    const BoardFolder folder = NewBoardFolder("Board7");
    WriteBoard(folder.native, SmallBoard());
    EXPECT_EQ(Platform::NativePath(folder.windows + "\\TOP\\QRNW.QZL"), folder.native + "/TOP/QRNW.QZL");
    // The request is all upper case, while the result has the spelling "ApsW.QRN". That can only
    // come from the folder on disk, so the board has to be written first.
    EXPECT_EQ(Platform::NativePath(AnsiString("C:\\BOARD7\\APSW.QRN")), folder.native + "/ApsW.QRN");
}

TEST(BoardFixture, OlderLayoutsKeepTheLeadingFieldsAndCutTheTexts) {
    // The first point overfills the older fields on purpose: a part name and contents that are too
    // long, and a net above 65535.
    const std::vector<POINT_DATA> points = {
        PartPin({.part = "CONNECTOR_LONG_NAME", .pin = "12", .x = 1234.5f, .y = -20, .net = 70000,
                 .side = PointSideBottom, .padHalfWidth = 15, .shape = ShapeRectangle,
                 .contents = "A VALUE LONGER THAN TWENTY-THREE", .chnb = 5}),
        ApsPoint({.x = 10, .y = 20, .chnb = 3, .net = 4, .side = PointSideTop}),
    };

    const std::string v1999 = PointFile1999Bytes(points);
    ASSERT_EQ(v1999.size(), 352u + 2 * 88);
    // The version is a date written as a number, so dividing by 10000 leaves the year.
    EXPECT_EQ(RecordAt<POINT_FILE_HEADER>(v1999, 0).Version / 10000, PointFileVersion1999Year);
    EXPECT_EQ(RecordAt<POINT_FILE_HEADER>(v1999, 0).Count, 2);
    const auto first = RecordAt<POINT_DATA_1999>(v1999, 352);
    // The first 48 bytes are the same in both layouts, so they can be compared as raw memory. The
    // two texts behind them, 16 and 24 bytes, make up the 88.
    EXPECT_EQ(std::memcmp(&first, &points[0], 48), 0);
    // Fifteen characters and the terminator fill the field. The pin number, which comes last in
    // the text, is lost in the cut.
    EXPECT_STREQ(first.PartsId, "CONNECTOR_LONG_");
    EXPECT_STREQ(first.Contents, "A VALUE LONGER THAN TWE");

    const std::string old = OldPointFileBytes(points);
    ASSERT_EQ(old.size(), 180u + 2 * 64);
    const auto h = RecordAt<OLD_POINT_FILE_HEADER>(old, 0);
    EXPECT_EQ(h.Count, 2);
    EXPECT_EQ(h.SideCountTop, 1);
    EXPECT_EQ(h.SideCountBottom, 1);
    EXPECT_FLOAT_EQ(h.MaxX, 1234.5f);
    const auto pin = RecordAt<OLD_POINT_DATA>(old, 180);
    EXPECT_FLOAT_EQ(pin.X, 1234.5f);
    EXPECT_FLOAT_EQ(pin.PadHalfWidth, 15);
    // The net is limited to the largest 16-bit value. Cutting off the high bits would give 4464,
    // which looks like a real net.
    EXPECT_EQ(pin.Net, 65535);
    // The old layout has its own shape numbers: the rectangle becomes 0, and the second point,
    // which names no shape here, becomes 1.
    EXPECT_EQ(pin.Shape, 0);
    // Compared as ten raw bytes, to see that the last one is a terminator after nine characters.
    EXPECT_EQ(std::string(pin.PartsId, 10), std::string("CONNECTOR", 9) + '\0');
    EXPECT_EQ(RecordAt<OLD_POINT_DATA>(old, 180 + 64).Shape, 1);
}

// What a careful loader checks: the header is whole, the count is not
// negative and the records it announces lie inside the file.
bool PointFileHeaderFits(const std::string& bytes) {
    if (bytes.size() < sizeof(POINT_FILE_HEADER)) return false;
    const auto h = RecordAt<POINT_FILE_HEADER>(bytes, 0);
    // The product is formed in 64 bits, since a large 32-bit count times 152 would overflow and
    // could seem to fit. Bytes after the last record are allowed.
    return h.Count >= 0 && 352 + 152 * static_cast<std::int64_t>(h.Count) <= static_cast<std::int64_t>(bytes.size());
}

bool LayerFileHeaderFits(const std::string& bytes) {
    if (bytes.size() < sizeof(LAYER_HEAD_DATA)) return false;
    const auto h = RecordAt<LAYER_HEAD_DATA>(bytes, 0);
    const std::int64_t size = static_cast<std::int64_t>(bytes.size());
    // Widened before the addition, because the sum of two large 32-bit counts can overflow.
    const std::int64_t records = static_cast<std::int64_t>(h.FlashCount) + h.LineCount;
    // Each count is tested by itself: 4 and -1 would add up to a believable 3. Unlike the file
    // size, EndOffset must match exactly, so three records demand 64 + 120 = 184.
    return h.FlashCount >= 0 && h.LineCount >= 0 && 64 + 40 * records <= size && h.FirstOffset == 64 &&
           h.EndOffset == 64 + 40 * records;
}

TEST(BoardFixture, HostileFilesEachBreakTheHeaderChecks) {
    const Board board = SmallBoard();
    // The sound files have to pass first; otherwise checks that refuse everything would satisfy
    // the loops below.
    ASSERT_TRUE(PointFileHeaderFits(PointFileBytes(*board.aps)));
    ASSERT_TRUE(LayerFileHeaderFits(LayerFileBytes(board.layers[0])));
    for (const HostileFile& f : HostilePointFiles(*board.aps)) EXPECT_FALSE(PointFileHeaderFits(f.bytes)) << f.what;
    for (const HostileFile& f : HostileLayerFiles(board.layers[0]))
        EXPECT_FALSE(LayerFileHeaderFits(f.bytes)) << f.what;
}

TEST(BoardFixture, HostileLayerNamesAreNoPlainComponents) {
    // Each name is to be refused as a single folder name, because a layer's name becomes a folder
    // below the board's. "TOP" afterwards shows that ordinary names still pass.
    for (const std::string& name : HostileLayerNames())
        EXPECT_FALSE(Platform::IsPlainComponent(AnsiString(name))) << name;
    EXPECT_TRUE(Platform::IsPlainComponent(AnsiString("TOP")));
}

}  // namespace
