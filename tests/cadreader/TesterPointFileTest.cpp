// The bytes of the tester point file "QRNPARTS.QZF", field by field.
#include "cadreader/work/TesterPointFile.h"
#include "tests/cadreader/QzfBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using CadReaderTest::QzfField;
using CadReaderTest::QzfFloats;
namespace QzfHeaderAt = CadReaderTest::QzfHeaderAt;
using CadReaderTest::QzfRecord;
namespace QzfRecordAt = CadReaderTest::QzfRecordAt;
using CadReaderTest::kQzfHeaderSize;
using QzRdCad::TesterPointFileBytes;
using QzRdCad::TesterPointRow;

namespace {

using Header = QzRdCad::TesterPointHeader;
using Record = QzRdCad::TesterPointRecord;
// The label's and the file name's text without their NULs.
constexpr std::size_t kLabelText = sizeof QzRdCad::TesterPointLabel - 1;
constexpr std::size_t kFileNameText = sizeof QzRdCad::TesterPointFileName - 1;

// Every byte of the range is 0, but those of the listed fields (offsets
// from the range's start).
void ExpectZeroBesides(const std::string& bytes, std::size_t from, std::size_t to,
                       std::initializer_list<std::pair<std::size_t, std::size_t>> fields) {
    // The range runs up to `to` but does not include it. The offsets in the list count from
    // `from`, while a failure names the byte from the start of the file.
    for (std::size_t at = from; at < to; ++at) {
        bool inField = false;
        for (const auto& [offset, width] : fields) inField |= at - from >= offset && at - from < offset + width;
        if (!inField) {
            EXPECT_EQ(bytes[at], '\0') << "byte " << at;
        }
    }
}

TEST(TesterPointFile, AnEmptyGridGivesTheBareHeader) {
    const std::string bytes = TesterPointFileBytes({});
    ASSERT_EQ(bytes.size(), kQzfHeaderSize);
    // The lengths are given explicitly so that the closing NULs are compared too: 8 characters and
    // 2 NULs for the label, 12 and 1 for the file name.
    EXPECT_EQ(bytes.substr(QzfHeaderAt::Label, sizeof Header::Label), std::string("QZF720WB\0\0", 10));
    EXPECT_EQ(bytes.substr(QzfHeaderAt::FileName, sizeof Header::FileName), std::string("QRNPARTS.QZF\0", 13));
    // With no rows the extents keep their starting values, which are the wrong way round on
    // purpose: the least lies at 64000 and the greatest at -64000, so the first row replaces both.
    EXPECT_EQ(QzfFloats(bytes, QzfHeaderAt::Extents, 4), (std::vector<float>{64000, 64000, -64000, -64000}));
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::RecordCount), 0);
    EXPECT_EQ(QzfFloats(bytes, QzfHeaderAt::Scale, 2), (std::vector<float>{1.0f, 1.0f}));
    // The count is the highest net plus one, which is why a file without rows still has one net.
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::NetCount), 1);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::HighestNet), 0);
    // The box is the extents moved out by 200 on each side, even while they are reversed: 64000 -
    // 200 = 63800 and -64000 + 200 = -63800.
    EXPECT_EQ(QzfFloats(bytes, QzfHeaderAt::Box, 4), (std::vector<float>{63800, 63800, -63800, -63800}));
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::TestPointCount), 0);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::Version), 20000529);
    // RecordCount, HighestNet and TestPointCount are left out of the list because they are 0 here
    // as well.
    ExpectZeroBesides(bytes, 0, bytes.size(),
                      {{QzfHeaderAt::Label, kLabelText},
                       {QzfHeaderAt::FileName, kFileNameText},
                       {QzfHeaderAt::Extents, 4 * sizeof(float)},
                       {QzfHeaderAt::Scale, 2 * sizeof(float)},
                       {QzfHeaderAt::NetCount, sizeof Header::NetCount},
                       {QzfHeaderAt::Box, 4 * sizeof(float)},
                       {QzfHeaderAt::Version, sizeof Header::Version}});
}

TEST(TesterPointFile, ARecordHoldsItsRowAndTheHeaderItsCounts) {
    TesterPointRow r1;
    r1.name = "R1";
    r1.x = 100;
    r1.y = 200;
    r1.length = 10;
    r1.width = 5;
    r1.net = 3;
    r1.layer = 1;
    r1.shape = 2;
    r1.testPoint = true;
    const std::string bytes = TesterPointFileBytes({r1});
    ASSERT_EQ(bytes.size(), QzfRecord(1));
    const std::size_t at = QzfRecord(0);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, at + QzfRecordAt::Net), 3);
    EXPECT_EQ(QzfField<std::int16_t>(bytes, at + QzfRecordAt::Shape), 2);
    EXPECT_EQ(QzfField<std::int16_t>(bytes, at + QzfRecordAt::Kind), 1);
    // The row's layer 1 is stored as 2, one more than given.
    EXPECT_EQ(QzfField<std::int16_t>(bytes, at + QzfRecordAt::Layer), 2);
    EXPECT_EQ(QzfField<std::uint32_t>(bytes, at + QzfRecordAt::Colour), 0x0000FFFFu);
    // The centre is followed by 100 - 10, 200 + 5, 100 + 10 and 200 - 5, that is, length goes
    // along x and width along y, each in full to both sides.
    EXPECT_EQ(QzfFloats(bytes, at + QzfRecordAt::Position, 6), (std::vector<float>{100, 200, 90, 205, 110, 195}));
    EXPECT_EQ(QzfField<std::uint8_t>(bytes, at + QzfRecordAt::TestPoint), 1);
    EXPECT_EQ(QzfField<std::uint8_t>(bytes, at + QzfRecordAt::NotVia), 1);
    // Net, Shape, Kind, Layer; the colour and the six positions; the two marks.
    ExpectZeroBesides(bytes, at, bytes.size(),
                      {{QzfRecordAt::Net, offsetof(Record, Unused10)},
                       {QzfRecordAt::Colour, offsetof(Record, Unused40) - QzfRecordAt::Colour},
                       {QzfRecordAt::TestPoint, sizeof Record::TestPoint + sizeof Record::NotVia}});

    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::RecordCount), 1);
    // A single row with net 3 gives a count of 4, since the numbers from 0 to 3 are all counted.
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::NetCount), 4);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::HighestNet), 3);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::TestPointCount), 1);
    // One row makes least and greatest the same, and its length and width play no part.
    EXPECT_EQ(QzfFloats(bytes, QzfHeaderAt::Extents, 4), (std::vector<float>{100, 200, 100, 200}));
    // Again 200 to each side: 100 - 200 = -100, 200 - 200 = 0, 100 + 200 = 300 and 200 + 200 =
    // 400.
    EXPECT_EQ(QzfFloats(bytes, QzfHeaderAt::Box, 4), (std::vector<float>{-100, 0, 300, 400}));
}

// The mark alone decides the kind, 1 with it and 2 without. "VIA" anywhere in the name clears the
// not-via byte, marked or not, but it changes the colour only of a marked row.
TEST(TesterPointFile, KindColourAndViaByteFollowTheMarkAndTheName) {
    const struct {
        const char* name;
        bool testPoint;
        std::int16_t kind;
        std::uint32_t colour;
        std::uint8_t mark, notVia;
    } cases[] = {
        {"TP7", true, 1, 0x0000FFFF, 1, 1},
        {"VIA12", true, 1, 0x00FFFF00, 1, 0},
        {"TPVIA", true, 1, 0x00FFFF00, 1, 0},
        {"via3", true, 1, 0x0000FFFF, 1, 1},   // the exact upper case only
        {"VIA12", false, 2, 0x00C0C0C0, 0, 0},
        {"U1-5", false, 2, 0x00C0C0C0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TesterPointRow row;
        row.name = c.name;
        row.testPoint = c.testPoint;
        // The record is made directly here, without a file around it, so the fields can be read by
        // name instead of by offset.
        const QzRdCad::TesterPointRecord record = QzRdCad::MakeTesterPointRecord(row);
        EXPECT_EQ(record.Kind, c.kind);
        EXPECT_EQ(record.Colour, c.colour);
        EXPECT_EQ(record.TestPoint, c.mark);
        EXPECT_EQ(record.NotVia, c.notVia);
    }
}

// The search for the highest net starts at 0, so -4 cannot pull it down and the count stays 1.
TEST(TesterPointFile, NetsAtOrBelowZeroLeaveTheHighestNetAtZero) {
    TesterPointRow a, b;
    a.net = -4;
    b.net = 0;
    const std::string bytes = TesterPointFileBytes({a, b});
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::HighestNet), 0);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::NetCount), 1);
    TesterPointRow top;
    // One more than the greatest 32-bit value would overflow, so the count stops at that value.
    top.net = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(QzfField<std::int32_t>(TesterPointFileBytes({top}), QzfHeaderAt::NetCount), std::numeric_limits<std::int32_t>::max())
        << "the count never wraps";
}

}  // namespace
