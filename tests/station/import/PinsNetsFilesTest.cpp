// The Fabmaster NETS.ASC and PINS.ASC as Load Parts Frame reads them.
#include "records/FieldCopy.h"
#include "station/import/PinsNetsFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;
using PinsNets::Lines;
using PinsNets::NetsRead;
using PinsNets::NetTable;

TEST(PinsNetsFiles, LinesAreReadInPiecesOfAtMost249Characters) {
    const std::string long249(249, 'a');
    const std::string long300(300, 'b');
    // Both kinds of line end appear, and the last line has none. The 300 characters split into 249
    // and 51; the piece of 51 has room for its line end, so no empty line follows it.
    const std::string text = "one\r\ntwo\n" + long249 + "\n" + long300 + "\nlast";
    // The pieces are string_views and own no characters, so the text is held in a named variable
    // for as long as they are used.
    const std::vector<std::string_view> lines = Lines(text);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "two");
    EXPECT_EQ(lines[2], long249) << "its line end does not fit: it follows as an empty line";
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], std::string(249, 'b'));
    EXPECT_EQ(lines[5], std::string(51, 'b'));
    EXPECT_EQ(lines[6], "last");
}

TEST(PinsNetsFiles, TheNetTableTakesHashLinesOfTwelveCharactersOrMore) {
    NetTable table;
    // The number follows the hash and the name starts at the twelfth character. Of the seven hash
    // lines, "#5" and "#40" end before that and give no entry. GND is listed twice, under 12 and
    // 8, to show which one a lookup finds.
    const std::string text = std::string("NETS\r\n#12        GND\r\n#7         VCC   REMARK\r\n#5\r\n#40\n") +
                             "#3         " + std::string(40, 'N') + "\r\n#9         A\x80Z\r\n#8         GND\r\n";
    // The checks below index the entries, so a failed read or a wrong count ends the test.
    ASSERT_EQ(ReadNetTable(text, table), NetsRead::Read);
    ASSERT_EQ(table.Nets.size(), 5u);
    EXPECT_EQ(table.Nets[0].Number, 12);
    EXPECT_EQ(table.Nets[0].Name, "GND");
    EXPECT_EQ(table.Nets[1].Name, "VCC") << "cut at the blank";
    EXPECT_EQ(table.Nets[2].Name, std::string(31, 'N')) << "cut at 31 characters";
    EXPECT_EQ(table.Nets[3].Name, "A") << "cut at a byte of 128 or more";
    EXPECT_EQ(table.Smallest, 3);
    EXPECT_EQ(table.NumberOf("GND"), 12) << "the first entry of the name";
    EXPECT_EQ(table.NumberOf("VCC"), 7);
    EXPECT_EQ(table.NumberOf(std::string(40, 'N')), 3) << "a long name is looked up as the table holds it";
    // The smallest listed number is 3, so an unknown name gives 3 - 1 = 2.
    EXPECT_EQ(table.NumberOf("gnd"), 2) << "names are compared exactly; an unknown net lies below every other";
}

TEST(PinsNetsFiles, ATableWithoutHashLinesOrEntriesIsTold) {
    NetTable table;
    EXPECT_EQ(ReadNetTable("NET LIST\n1 GND\n", table), NetsRead::NoNetLines);
    // These lines do start with a hash but are shorter than twelve characters, which is a
    // different answer from having no hash line at all.
    EXPECT_EQ(ReadNetTable("#1 GND\n#2\n", table), NetsRead::NoEntries);
    EXPECT_EQ(ReadNetTable("", table), NetsRead::NoNetLines);
}

NetTable Nets(const std::string& text) {
    NetTable table;
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_EQ(ReadNetTable(text, table), NetsRead::Read);
    return table;
}

TEST(PinsNetsFiles, PinsThenTheirPartsFrame) {
    const NetTable nets = Nets("#12        GND\n#20        VCC\n");
    // The first line stands before any part line and gives no record. In a pin line the second
    // word names the pin, followed by x, y, side and net. With no units line the positions are
    // inches and become mils, so 1.100 reads 1100.
    const std::vector<POINT_DATA> records =
        ReadPinsAndFrames("1 9 0.5 0.5 T GND\nPart U1 (T)\n1 1 1.000 1.000 T GND\n2 2 1.100 1.000 T OTHER\n", nets);
    ASSERT_EQ(records.size(), 3u);
    const POINT_DATA& pin1 = records[0];
    EXPECT_EQ(FieldText(pin1.PartsId), "U1.1");
    EXPECT_EQ(pin1.Chnb, 1);
    EXPECT_EQ(pin1.Net, 12);
    EXPECT_FLOAT_EQ(pin1.X, 1000);
    EXPECT_FLOAT_EQ(pin1.Y, 1000);
    EXPECT_FLOAT_EQ(pin1.ImportX, 1000);
    EXPECT_EQ(pin1.PadHalfWidth, 5);
    EXPECT_EQ(pin1.PadHalfHeight, 5);
    EXPECT_EQ(pin1.Shape, ShapeRound);
    EXPECT_EQ(pin1.Side, PointSideTop);
    EXPECT_EQ(FieldText(records[1].PartsId), "U1.2");
    EXPECT_EQ(records[1].Net, 11) << "an unlisted net: the smallest less 1";
    const POINT_DATA& frame = records[2];
    EXPECT_EQ(FieldText(frame.PartsId), "U1");
    // Channel numbers run on through pins and frames alike: two pins, then the frame as 3.
    EXPECT_EQ(frame.Chnb, 3);
    EXPECT_EQ(frame.Net, -1);
    EXPECT_FLOAT_EQ(frame.X, 1050);
    EXPECT_FLOAT_EQ(frame.Y, 1000);
    // The box reaches 10 beyond the outermost pin centres: (1100 - 1000) / 2 + 10 = 60 across, and
    // 0 + 10 = 10 in height, as both pins share one y.
    EXPECT_EQ(frame.PadHalfWidth, 60);
    EXPECT_EQ(frame.PadHalfHeight, 10);
    EXPECT_EQ(frame.Shape, ShapeRectangle);
    EXPECT_EQ(frame.FixtureX, 0);
    EXPECT_EQ(frame.Rotation, 0);
}

TEST(PinsNetsFiles, UnitsSidesEmptyPartsAndLongNames) {
    const NetTable nets = Nets("#1         GND\n");
    // The units change between parts B and C, so B is read in inches and C in millimetres. The
    // last pin line has no net word and gives no record; otherwise there would be eight.
    const std::string text = "INCH units\nPart A (B)\nPart B (T)\n1 1 1.25 2.5 T GND\nmm UNITS\n"
                             "Part C (B)\n\t1  2 \t 25.4\x01 0 B GND\n"
                             "part D (T)\n1 1 9 9 T GND\n"
                             "Part " + std::string(40, 'L') + " (T)\n1 P" + std::string(40, '9') + " 0 0 T GND\n"
                             "Part E (X)\n1 1 0 0 T\n";
    const std::vector<POINT_DATA> records = ReadPinsAndFrames(text, nets);
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(FieldText(records[0].PartsId), "B.1") << "part A has no pin and no frame";
    EXPECT_FLOAT_EQ(records[0].X, 1250);
    EXPECT_FLOAT_EQ(records[0].Y, 2500);
    EXPECT_EQ(FieldText(records[1].PartsId), "B");
    EXPECT_EQ(records[1].Side, PointSideTop);
    EXPECT_EQ(FieldText(records[2].PartsId), "C.2") << "control characters part words";
    // A millimetre counts as 39.37 mils, so 25.4 gives 999.998 and not a round 1000.
    EXPECT_FLOAT_EQ(records[2].X, static_cast<float>(25.4 * 39.37));
    EXPECT_EQ(records[2].Side, PointSideBottom);
    // "part" is no part line: the pin after it is C's; "(X)" makes none either.
    EXPECT_EQ(FieldText(records[3].PartsId), "C.1");
    EXPECT_FLOAT_EQ(records[3].X, static_cast<float>(9 * 39.37));
    EXPECT_EQ(FieldText(records[4].PartsId), "C");
    // C's last pin is marked T, yet the frame stays on the bottom as the part line says.
    EXPECT_EQ(records[4].Side, PointSideBottom) << "the frame takes its part's side";
    EXPECT_EQ(FieldText(records[5].PartsId), std::string(31, 'L')) << "cut at 31 characters";
    // The frame's name equals its pin's here: the part name alone fills the 31 characters, so the
    // dot and pin name are cut off.
    EXPECT_EQ(FieldText(records[6].PartsId), std::string(31, 'L'));
    EXPECT_EQ(records[6].Shape, ShapeRectangle);
    // Pins and frames alike leave the contents text empty.
    for (const POINT_DATA& r : records) EXPECT_EQ(r.Contents[0], 0);
}

}  // namespace
