// The working point files of the Fabmaster conversion: test points before
// pins, frames never, the APS file without points that carry no channel,
// records rebuilt as the station loads them, and files that cannot be
// written whole.
#include "WriterFixture.h"

#include "records/FieldCopy.h"
#include "records/PointFileIO.h"
#include "records/RecordBlocks.h"
#include "tests/support/FileSizeLimit.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"

namespace {

using ConverterTest::kWriterJob;
using ConverterTest::Native;
using ConverterTest::ReadFile;
using ConverterTest::Touch;
using ConverterTest::WriterFixture;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;


// Gives fields the writer must replace or drop telling values (ImportX -1, FixtureX 77, Rotation
// 45, State 3, Grid 12, BlockNumber 5), so that one copied straight through shows up when a record
// is compared byte for byte. Net and X follow from the channel: 17 gives net 117 and X 178.5.
POINT_DATA Source(std::int16_t shape, std::int32_t chnb, std::int16_t side, const char* name, const char* contents) {
    POINT_DATA p{};
    p.Chnb = chnb;
    p.Net = chnb + 100;
    p.ImportX = -1;
    p.ImportY = -2;
    p.X = 10.5f * static_cast<float>(chnb);
    p.Y = 20.25f;
    p.PadHalfWidth = 6;
    p.PadHalfHeight = 9;
    p.FixtureX = 77;
    p.Shape = shape;
    p.Rotation = 45;
    p.Side = side;
    p.State = 3;
    p.Grid = 12;
    CopyTextField(p.PartsId, std::string_view(name));
    CopyTextField(p.Contents, std::string_view(contents));
    p.BlockNumber = 5;
    return p;
}

// A nail of channel 17 on side 1, pins of channels 3 and 9 on side 0, a pin
// without a channel, and a part frame.
std::vector<POINT_DATA> Example() {
    // The nail stands fourth, so finding it first in a file proves the reordering. The parts file
    // is expected to hold channels 17, 3, -1, 9, with the pins in source order; the APS file also
    // leaves out the -1.
    return {Source(ShapeRound, 3, PointSideTop, "U7.1", "GND"), Source(ShapeRectangle, 0, PointSideTop, "U7", ""),
            Source(ShapeRound, -1, PointSideBottom, "U7.2", ""),
            Source(ShapeRotatedRectangle, 17, PointSideBottom, "", "N5"),
            Source(ShapeRound, 9, PointSideTop, "U7.3", "VCC")};
}

struct PointFile {
    POINT_FILE_HEADER header{};
    std::vector<POINT_DATA> records;
};

// EXPECT is used because ASSERT needs a function returning void. If no block comes back, the
// records stay empty.
PointFile Read(const char* name) {
    PointFile file;
    POINT_DATA* block = nullptr;
    int count = 0;
    EXPECT_EQ(PointFiles::ReadPointFile(AnsiString(kWriterJob) + "\\" + name, file.header, block, count),
              PointFiles::ReadStatus::Loaded);
    // The records are copied out first, since the block is freed on the next line.
    if (block) file.records.assign(block, block + count);
    FreeRecordBlock(block);
    return file;
}

class PointFileWriter : public WriterFixture {
protected:
    // The result is the number of records taken. It is 0 both for a file with a header alone and
    // for a failure, so the failure tests also expect the message box.
    int Write(const std::vector<POINT_DATA>& records, bool aps, const AnsiString& folder = kWriterJob) {
        return form->WritePointFile(static_cast<int>(records.size()), records.data(), aps, folder);
    }
};

TEST_F(PointFileWriter, TheApsFileHoldsTheNailThenThePinsWithChannelsAndTheirRanges) {
    ASSERT_EQ(Write(Example(), true), 3);
    // A header of 352 bytes and three records of 152: 352 + 3 * 152 = 808.
    EXPECT_EQ(fs::file_size(Native(AnsiString(kWriterJob) + "\\ApsW.QRN")), 808u);
    const PointFile aps = Read("ApsW.QRN");
    EXPECT_EQ(aps.header.Count, 3);
    // The ranges are indexed by side. The pin without a channel is on side 1, so a lowest of 17
    // there shows that its -1 was not counted.
    EXPECT_EQ(aps.header.LowestChnb[0], 3);
    EXPECT_EQ(aps.header.HighestChnb[0], 9);
    EXPECT_EQ(aps.header.LowestChnb[1], 17);
    EXPECT_EQ(aps.header.HighestChnb[1], 17);
    EXPECT_EQ(aps.header.DataOffset, 352);
    ASSERT_EQ(aps.records.size(), 3u);
    EXPECT_EQ(aps.records[0].Chnb, 17);
    EXPECT_EQ(aps.records[1].Chnb, 3);
    EXPECT_EQ(aps.records[2].Chnb, 9);
}

TEST_F(PointFileWriter, EveryRecordIsRebuiltAsAPinWithTheSourcePadAsItsSecondPair) {
    ASSERT_EQ(Write(Example(), false), 4);
    const PointFile parts = Read("PartsW.QRN");
    ASSERT_EQ(parts.records.size(), 4u);
    // Starts from all zeros and sets only what the rebuilt nail may carry; the source's rotation,
    // state, grid and block number must therefore come out as zero.
    POINT_DATA nail{};
    nail.Chnb = 17;
    nail.Net = 117;
    // Both coordinate pairs take the source's X and Y, 10.5 * 17 = 178.5 and 20.25; the source's
    // own import place of -1, -2 is lost.
    nail.ImportX = nail.X = 178.5f;
    nail.ImportY = nail.Y = 20.25f;
    nail.PadHalfWidth = nail.PadHalfHeight = 10;
    // The source pad's half sizes, 6 and 9, land in the fixture pair in place of the source's 77
    // and 0.
    nail.FixtureX = 6;
    nail.FixtureY = 9;
    nail.Shape = ShapeRound;
    nail.Side = PointSideBottom;
    // An empty name is written as a dash; the list below shows the same for empty contents, in
    // "U7.2 - -1".
    CopyTextField(nail.PartsId, std::string_view("-"));
    CopyTextField(nail.Contents, std::string_view("N5"));
    // Comparing whole records also catches stray bytes behind the ends of the text fields.
    EXPECT_EQ(std::memcmp(&parts.records[0], &nail, sizeof nail), 0) << "every other byte is zero";
    std::vector<std::string> names;
    for (const POINT_DATA& p : parts.records)
        names.push_back(std::string(FieldText(p.PartsId)) + " " + std::string(FieldText(p.Contents)) + " " +
                        std::to_string(p.Chnb));
    EXPECT_EQ(names, (std::vector<std::string>{"- N5 17", "U7.1 GND 3", "U7.2 - -1", "U7.3 VCC 9"}));
    ASSERT_EQ(Write(Example(), true), 3);
    const PointFile aps = Read("ApsW.QRN");
    // A pin in the APS file gets half sizes of 5, not the source's 6 and 9.
    EXPECT_EQ(aps.records[1].PadHalfWidth, 5);
    EXPECT_EQ(aps.records[1].PadHalfHeight, 5);
}

TEST_F(PointFileWriter, WithNoRecordTakenTheFileHoldsItsHeaderAloneAndTheResultIs0) {
    // Two different rules empty this file: the frame is dropped for its shape although it has
    // channel 1, the round pin for its channel of -1.
    const std::vector<POINT_DATA> frameAndUnnumbered = {Source(ShapeRectangle, 1, PointSideTop, "U1", ""),
                                                        Source(ShapeRound, -1, PointSideTop, "U1.1", "")};
    // The folder ends in a backslash here, and the file must still land under the same path.
    EXPECT_EQ(Write(frameAndUnnumbered, true, AnsiString(kWriterJob) + "\\"), 0);
    EXPECT_EQ(fs::file_size(Native(AnsiString(kWriterJob) + "\\ApsW.QRN")), 352u);
    const PointFile aps = Read("ApsW.QRN");
    EXPECT_EQ(aps.header.Count, 0);
    // With nothing taken, both sides' ranges must read 0, with no starting value of a minimum or
    // maximum search left in them.
    EXPECT_EQ(aps.header.LowestChnb[0], 0);
    EXPECT_EQ(aps.header.HighestChnb[0], 0);
    EXPECT_EQ(aps.header.LowestChnb[1], 0);
    EXPECT_EQ(aps.header.HighestChnb[1], 0);
}

TEST_F(PointFileWriter, AFileThatCannotBeCreatedShowsTheBoxAndGives0) {
    // The folder is never created, so the file cannot be opened in it.
    const AnsiString missing = AnsiString(kWriterJob) + "\\MISSING";
    Script::expectMessageBox(IDOK, [&missing](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Open Error.\n" + missing + "\\PartsW.QRN");
        EXPECT_EQ(box.caption, "Error Message");
    });
    EXPECT_EQ(Write(Example(), false, missing), 0);
}

TEST_F(PointFileWriter, AWriteFailingPartWayShowsTheBoxGives0AndKeepsTheOldFile) {
    Touch(AnsiString(kWriterJob) + "\\PartsW.QRN", "old");
    // A hundred records need 352 + 100 * 152 = 15552 bytes, well over the limit of 4096, so the
    // write starts and then fails.
    std::vector<POINT_DATA> many(100, Source(ShapeRound, 1, PointSideTop, "R1.1", ""));
    Script::expectMessageBox(IDOK, "File Open Error.\n" + std::string(kWriterJob) + "\\PartsW.QRN");
    // Starts at -1 so that the 0 checked below can only come from the writer.
    int result = -1;
    {
        // The limit lives in this inner block alone and is gone before the old file is read back.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        result = Write(many, false);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFile(AnsiString(kWriterJob) + "\\PartsW.QRN"), "old");
}

}  // namespace
