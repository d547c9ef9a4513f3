// The bytes of the tester point file "QRNPARTS.QZF", field by field.
#include "cadreader/work/TesterPointFile.h"
#include "tests/cadreader/QzfBytes.h"

#include <gtest/gtest.h>

#include <limits>

using namespace CadReaderTest;
using QzRdCad::TesterPointFileBytes;
using QzRdCad::TesterPointRow;

namespace {

// Every byte of the range is 0, but those of the listed fields (offsets
// from the range's start).
void ExpectZeroBesides(const std::string& bytes, std::size_t from, std::size_t to,
                       std::initializer_list<std::pair<std::size_t, std::size_t>> fields) {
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
    ASSERT_EQ(bytes.size(), 9440u);
    EXPECT_EQ(bytes.substr(0, 10), std::string("QZF720WB\0\0", 10));
    EXPECT_EQ(bytes.substr(24, 13), std::string("QRNPARTS.QZF\0", 13));
    EXPECT_EQ(QzfFloats(bytes, 48, 4), (std::vector<float>{64000, 64000, -64000, -64000}));
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 72), 0);
    EXPECT_EQ(QzfFloats(bytes, 80, 2), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 8792), 1);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 8796), 0);
    EXPECT_EQ(QzfFloats(bytes, 8808, 4), (std::vector<float>{63800, 63800, -63800, -63800}));
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 9336), 0);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 9340), 20000529);
    ExpectZeroBesides(bytes, 0, bytes.size(),
                      {{0, 8}, {24, 12}, {48, 16}, {80, 8}, {8792, 4}, {8808, 16}, {9340, 4}});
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
    ASSERT_EQ(bytes.size(), 9440u + 64u);
    const std::size_t at = 9440;
    EXPECT_EQ(QzfField<std::int32_t>(bytes, at + 0), 3);
    EXPECT_EQ(QzfField<std::int16_t>(bytes, at + 4), 2);
    EXPECT_EQ(QzfField<std::int16_t>(bytes, at + 6), 1);
    EXPECT_EQ(QzfField<std::int16_t>(bytes, at + 8), 2);
    EXPECT_EQ(QzfField<std::uint32_t>(bytes, at + 12), 0x0000FFFFu);
    EXPECT_EQ(QzfFloats(bytes, at + 16, 6), (std::vector<float>{100, 200, 90, 205, 110, 195}));
    EXPECT_EQ(QzfField<std::uint8_t>(bytes, at + 60), 1);
    EXPECT_EQ(QzfField<std::uint8_t>(bytes, at + 61), 1);
    ExpectZeroBesides(bytes, at, bytes.size(), {{0, 10}, {12, 28}, {60, 2}});

    EXPECT_EQ(QzfField<std::int32_t>(bytes, 72), 1);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 8792), 4);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 8796), 3);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 9336), 1);
    EXPECT_EQ(QzfFloats(bytes, 48, 4), (std::vector<float>{100, 200, 100, 200}));
    EXPECT_EQ(QzfFloats(bytes, 8808, 4), (std::vector<float>{-100, 0, 300, 400}));
}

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
        const QzRdCad::TesterPointRecord record = QzRdCad::MakeTesterPointRecord(row);
        EXPECT_EQ(record.Kind, c.kind);
        EXPECT_EQ(record.Colour, c.colour);
        EXPECT_EQ(record.TestPoint, c.mark);
        EXPECT_EQ(record.NotVia, c.notVia);
    }
}

TEST(TesterPointFile, NetsAtOrBelowZeroLeaveTheHighestNetAtZero) {
    TesterPointRow a, b;
    a.net = -4;
    b.net = 0;
    const std::string bytes = TesterPointFileBytes({a, b});
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 8796), 0);
    EXPECT_EQ(QzfField<std::int32_t>(bytes, 8792), 1);
    TesterPointRow top;
    top.net = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(QzfField<std::int32_t>(TesterPointFileBytes({top}), 8792), std::numeric_limits<std::int32_t>::max())
        << "the count never wraps";
}

}  // namespace
