// Layer image files on disk: the header checked against the file and the
// buffer written back through a temporary file.
#include "records/LayerFileIO.h"
#include "support/BoardFixture.h"

#include "platform/system/files/TextFiles.h"
#include "tests/support/NativeFile.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using BoardFixture::BoardFolder;
using BoardFixture::Flash;
using BoardFixture::HostileFile;
using BoardFixture::HostileLayerFiles;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Layer;
using BoardFixture::LayerFileBytes;
using BoardFixture::LayerHeaderFor;
using BoardFixture::Line;
using BoardFixture::NewBoardFolder;
using BoardFixture::WriteNativeFile;
using BoardRecords::ImageFlagResisted;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeRectangle;
namespace fs = std::filesystem;

// Copies the header out with memcpy because a string's bytes carry no alignment promise for a
// record. Too few bytes record a failure and return a default header, so the calling test runs on;
// an ASSERT cannot be used in a function that returns a value.
LAYER_HEAD_DATA HeaderOf(const std::string& bytes) {
    LAYER_HEAD_DATA h;
    EXPECT_GE(bytes.size(), sizeof h);
    if (bytes.size() >= sizeof h) std::memcpy(&h, bytes.data(), sizeof h);
    return h;
}

// The shared layer mixes the kinds on purpose: flash, line, flash, so the counts 2 and 1 must come
// from the records and not from their order. With 40-byte records after a 64-byte header its file
// is 64 + 3 * 40 = 184 bytes long.
Layer TopLayer() {
    return {"TOP", LayerTypeSignalTop, {
        Flash({.x = 100, .y = 200, .halfX = 30, .net = 4}),
        Line({.from = {100, 200}, .to = {700, -50}, .halfWidth = 6, .net = 4}),
        Flash({.x = 700, .y = -50, .halfX = 20, .shape = ShapeRectangle, .net = 9}),
    }};
}

TEST(LayerFileHeader, FitsItsFileOnlyWhenCountsAndOffsetsLieWithin) {
    const std::string good = LayerFileBytes(TopLayer());
    EXPECT_TRUE(LayerFiles::HeaderFitsFile(HeaderOf(good), static_cast<std::int64_t>(good.size())));
    for (const HostileFile& file : HostileLayerFiles(TopLayer())) {
        SCOPED_TRACE(file.what);
        // HeaderOf would record a failure of its own for so short a file, and there is no full
        // header to judge.
        if (file.bytes.size() < sizeof(LAYER_HEAD_DATA)) continue;   // ReadHeader refuses it
        EXPECT_FALSE(LayerFiles::HeaderFitsFile(HeaderOf(file.bytes), static_cast<std::int64_t>(file.bytes.size())));
    }
    LAYER_HEAD_DATA overflow = HeaderOf(good);
    // The two counts are summed in 64 bits: INT32_MAX twice gives 4294967294, which a 32-bit sum
    // could not hold. A wrapped sum would turn negative and could slip under a size check.
    overflow.FlashCount = overflow.LineCount = INT32_MAX;
    EXPECT_EQ(LayerFiles::RecordCount(overflow), 2LL * INT32_MAX);
}

TEST(LayerFileHeader, ReadHeaderNeedsAllSixtyFourBytes) {
    const BoardFolder folder = NewBoardFolder("HEAD");
    // 63 bytes is one short of a header, the closest length that must be refused.
    WriteNativeFile(folder.native + "/QRNW.QZL", LayerFileBytes(TopLayer()).substr(0, 63));
    Platform::File file;
    ASSERT_TRUE(file.Open(folder.windows + "\\QRNW.QZL", Platform::File::Access::Read));
    LAYER_HEAD_DATA h;
    // A marker value: if it is still there after the failed read, no partial header reached the
    // caller.
    h.LayerType = 77;
    EXPECT_FALSE(LayerFiles::ReadHeader(file, h));
    EXPECT_EQ(h.LayerType, 77);
}

// The number of records streamed is the smallest of three limits: the two counts added, the whole
// records between the first and end offsets, and what the file holds. An offset range that makes
// no sense or a total below zero gives none.
TEST(LayerFileStream, NeverReadsMoreThanTheHeaderCountsOrPastTheEndOffset) {
    const BoardFolder folder = NewBoardFolder("STREAM");
    const Layer layer = TopLayer();
    struct Case {
        const char* what;
        std::int32_t flashes, lines, first, end;
        std::size_t streamed;
    };
    // The file has 184 bytes throughout and only the header in memory varies. An end offset of 64
    // + 80 leaves room for 80 / 40 = 2 records though 3 are counted; counts of -5 and 1 add up to
    // -4, so nothing is read; 1000 counted records stop at the 3 that exist.
    const Case cases[] = {
        {"as written", 2, 1, 64, 64 + 120, 3},
        {"fewer counted", 1, 0, 64, 64 + 120, 1},
        {"end offset short of the counts", 2, 1, 64, 64 + 80, 2},
        {"first offset inside the header", 2, 1, 0, 64 + 120, 0},
        {"end before first", 2, 1, 104, 64, 0},
        {"negative counts", -5, 1, 64, 64 + 120, 0},
        {"counts past the file", 1000, 0, 64, 64 + 40000, 3},
    };
    WriteNativeFile(folder.native + "/QRNW.QZL", LayerFileBytes(layer));
    Platform::File file;
    ASSERT_TRUE(file.Open(folder.windows + "\\QRNW.QZL", Platform::File::Access::Read));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LAYER_HEAD_DATA h = LayerHeaderFor(layer);
        h.FlashCount = c.flashes;
        h.LineCount = c.lines;
        h.FirstOffset = c.first;
        h.EndOffset = c.end;
        // All cases share one open file, so each stream has to start from its header's first
        // offset and not from where the case before stopped reading.
        auto stream = LayerFiles::RecordStream::OfHeader(file, h);
        std::size_t n = 0;
        // Next returns null at the end. Until then n is both the tally and the index of the record
        // expected at that place.
        for (const IMAGE_OBJ_DATA* r; (r = stream.Next()); ++n) EXPECT_EQ(std::memcmp(r, &layer.records[n], sizeof *r), 0);
        EXPECT_EQ(n, c.streamed);
    }
}

TEST(LayerFileWholeRead, TakesEveryWholeRecordAfterTheHeaderWhateverItCounts) {
    const BoardFolder folder = NewBoardFolder("WHOLE");
    const Layer layer = TopLayer();
    const std::string bytes = LayerFileBytes(layer);
    struct Case {
        const char* what;
        std::string file;
        int count;
    };
    // The count comes from the file size alone: (184 - 64) / 40 = 3. With one byte less, 119 / 40
    // leaves 2 whole records although the header still counts 3. A file shorter than its header is
    // a successful read of nothing.
    const Case cases[] = {
        {"as written", bytes, 3},
        {"a record cut short", bytes.substr(0, bytes.size() - 1), 2},
        {"the header only", bytes.substr(0, sizeof(LAYER_HEAD_DATA)), 0},
        {"less than a header", bytes.substr(0, 10), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteNativeFile(folder.native + "/QRNW.QZL", c.file);
        Platform::File file;
        ASSERT_TRUE(file.Open(folder.windows + "\\QRNW.QZL", Platform::File::Access::Read));
        // The owner starts with a block of its own, so the cases with no records show that the old
        // block is dropped and null left in its place.
        OwnedRecordBlock<IMAGE_OBJ_DATA> records(AllocateRecordBlock<IMAGE_OBJ_DATA>(1));
        int count = -1;
        ASSERT_TRUE(LayerFiles::ReadEveryRecord(file, records, count));
        ASSERT_EQ(count, c.count);
        EXPECT_EQ(records == nullptr, c.count == 0);
        if (c.count > 0) {
            EXPECT_EQ(std::memcmp(records.get(), layer.records.data(), sizeof(IMAGE_OBJ_DATA) * c.count), 0);
        }
    }
    // A file that was never opened is the one failure here, and even then the count is set to 0
    // and does not keep its earlier -1.
    Platform::File closed;
    OwnedRecordBlock<IMAGE_OBJ_DATA> records;
    int count = -1;
    EXPECT_FALSE(LayerFiles::ReadEveryRecord(closed, records, count));
    EXPECT_EQ(count, 0);
}

TEST(LayerFileWrite, CountsBoxAndNetOfTheWrittenRecordsShapeZeroLeftOut) {
    const BoardFolder folder = NewBoardFolder("LWRITE");
    WriteNativeFile(folder.native + "/TOP/QRNW.QZL", "old");
    std::vector<IMAGE_OBJ_DATA> records = TopLayer().records;
    // If this deleted flash were counted it would show at once: the box would reach 5100 and the
    // highest net would be 99.
    records.push_back(Flash({.x = 5000, .y = 5000, .shape = ShapeDeleted, .net = 99}));
    // The line moves the box to x -20 and y 900 with its two ends, while its net of -3 must not
    // affect the highest net.
    records.push_back(Line({.from = {-20, 0}, .to = {0, 900}, .net = -3}));
    records[0].Flags = ImageFlagResisted | 0x40;
    records[0].Reserved15 = 0x5A;
    LAYER_HEAD_DATA header;
    header.LayerType = LayerTypeSignalTop;
    header.AuxValue = 15;
    header.Polarity = LayerPolarityNegative;
    header.Reserved[3] = 7;
    header.Converted = 1;

    ASSERT_TRUE(LayerFiles::WriteLayerFile(folder.windows + "\\TOP\\QRNW.QZL", header, records.data(),
                                           static_cast<int>(records.size())));
    const std::string bytes = ReadNative(folder.native + "/TOP/QRNW.QZL");
    ASSERT_EQ(bytes.size(), 64u + 4 * 40);
    const LAYER_HEAD_DATA h = HeaderOf(bytes);
    EXPECT_EQ(std::memcmp(&h, &header, sizeof h), 0);   // what was written is handed back
    EXPECT_EQ(h.FlashCount, 2);
    EXPECT_EQ(h.LineCount, 2);
    EXPECT_EQ(h.FirstOffset, 64);
    EXPECT_EQ(h.EndOffset, 64 + 4 * 40);
    // The box is taken over the coordinates of the written records and widened by 100 on each
    // side. Pad sizes do not add to it: the flash at x 700 with halfX 20 still gives 800.
    EXPECT_EQ(h.MinX, -20 - 100);
    EXPECT_EQ(h.MinY, -50 - 100);
    EXPECT_EQ(h.MaxX, 700 + 100);
    EXPECT_EQ(h.MaxY, 900 + 100);
    EXPECT_EQ(h.MaxNet, 9);
    EXPECT_EQ(h.Version, LayerFileVersion);
    EXPECT_EQ(h.Polarity, LayerPolarityNegative) << "a rewrite keeps the polarity it was given";
    EXPECT_EQ(h.LayerType, LayerTypeSignalTop);
    EXPECT_EQ(h.AuxValue, 15);
    EXPECT_EQ(h.Reserved[3], 7);
    EXPECT_EQ(h.Converted, 1);
    EXPECT_EQ(std::memcmp(bytes.data() + 64, &records[0], 40), 0);   // flag bytes 14 and 15 as stored
    // The fourth record in the file is records[4], because the deleted records[3] is skipped and
    // the rest close up in order.
    EXPECT_EQ(std::memcmp(bytes.data() + 64 + 3 * 40, &records[4], 40), 0);
    // The folder must list the layer file alone, so the temporary file is gone after the replace.
    EXPECT_EQ(std::vector<std::string>{"QRNW.QZL"},
              [&] { std::vector<std::string> v; for (auto& e : fs::directory_iterator(folder.native + "/TOP")) v.push_back(e.path().filename().string()); return v; }());
}

// With no record left to measure, the box comes from the header passed in and still gets the
// margin of 100: 10 becomes -90 and 30 becomes 130. The net stays 6 and not the deleted record's
// 50, but the stale count of 12 is reset.
TEST(LayerFileWrite, NothingToWriteKeepsTheOldBoxWidenedAndItsNet) {
    const BoardFolder folder = NewBoardFolder("LEMPTY");
    std::vector<IMAGE_OBJ_DATA> records = {Flash({.x = 1, .y = 1, .shape = ShapeDeleted, .net = 50})};
    LAYER_HEAD_DATA header;
    header.MinX = 10;
    header.MinY = 20;
    header.MaxX = 30;
    header.MaxY = 40;
    header.MaxNet = 6;
    header.FlashCount = 12;
    ASSERT_TRUE(LayerFiles::WriteLayerFile(folder.windows + "\\QRNW.QZL", header, records.data(), 1));
    const LAYER_HEAD_DATA h = HeaderOf(ReadNative(folder.native + "/QRNW.QZL"));
    EXPECT_EQ(h.FlashCount + h.LineCount, 0);
    EXPECT_EQ(h.EndOffset, 64);
    EXPECT_EQ(h.MinX, -90);
    EXPECT_EQ(h.MinY, -80);
    EXPECT_EQ(h.MaxX, 130);
    EXPECT_EQ(h.MaxY, 140);
    EXPECT_EQ(h.MaxNet, 6);
}

TEST(LayerFileWrite, AFailedReplaceKeepsWhatWasThereAndTheHeader) {
    const BoardFolder folder = NewBoardFolder("LFAIL");
    // A folder with something in it stands where the file should go, which makes the final replace
    // fail.
    fs::create_directories(folder.native + "/QRNW.QZL/x");
    std::vector<IMAGE_OBJ_DATA> records = TopLayer().records;
    LAYER_HEAD_DATA header;
    header.MaxNet = 3;
    std::string error;
    EXPECT_FALSE(LayerFiles::WriteLayerFile(folder.windows + "\\QRNW.QZL", header, records.data(), 3, &error));
    EXPECT_FALSE(error.empty());
    // The records would have raised this to 9. The caller's header takes on the new values only
    // once the file is in place.
    EXPECT_EQ(header.MaxNet, 3);
    EXPECT_TRUE(fs::is_directory(folder.native + "/QRNW.QZL/x"));
}

}  // namespace
