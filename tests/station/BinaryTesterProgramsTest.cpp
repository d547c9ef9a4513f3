// The MANIA and CircuitLine writers: their files byte for byte against the
// bytes worked out by hand, the CircuitLine head item by item and its date,
// the net and side flags, the reference record of MANIA, the refusal of a
// point that does not fit beside the flags, and the name cut of the head.
#include "messages/MessageTables.h"
#include "station/output/BinaryTesterFiles.h"
#include "station/output/UniversalWriters.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/FixedZone.h"
#include "tests/station/support/TesterFixture.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using TesterFixture::ExpectedHexFile;
using TesterFixture::JapaneseName;
using TesterFixture::kUp;
using TesterFixture::Points;
using TesterFixture::RunWriter;
using TesterFixture::ShortName;
using TesterFixture::TesterFileExists;
using TesterFixture::TesterPoint;
using TesterFixture::WrittenFile;
using UniversalTest::CircuitLineFileName;
using UniversalTest::CircuitLineHeaderSize;
using UniversalTest::Failed;
using UniversalTest::OutOfTesterRange;
using UniversalTest::WriteCircuitLineHeader;
using UniversalTest::WriterResult;
using UniversalTest::Written;
using BoardRecords::POINT_DATA;

// Where the first of the head's three names lies: V13 at 87, its tag and
// length, then four date words.
constexpr std::size_t kNameAt = 87 + 6 + 8;
// The eight bytes that close the records of a CircuitLine file. The expected rows below leave them
// out, and the comparison appends them.
constexpr char kEndRecord[] = "00 C0 00 00 00 00 00 00";

// Bytes as hex pairs between blanks, as the expected files write them.
std::string Hex(const std::string& bytes) {
    // The loop variable is unsigned because a signed char such as 0x83 would be widened to a
    // negative int and print as FFFFFF83. Four chars hold two digits, the blank and the
    // terminator.
    std::string text;
    for (const unsigned char b : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X ", b);
        text += pair;
    }
    // Drops the blank after the last pair. The check matters for empty input, where pop_back on an
    // empty string is undefined; the result is then an empty text.
    if (!text.empty()) text.pop_back();
    return text;
}

// The tester fixture with its negative positions moved into range: the
// positions that the range rows below are about.
std::vector<POINT_DATA> InRangePoints() {
    std::vector<POINT_DATA> points = Points();
    // The points are changed by index, so these two checks report a reordered fixture before the
    // wrong points are silently patched. Both values are exact in binary, which makes comparing
    // floats with == sound here.
    EXPECT_EQ(points[1].X, -50.0f) << "the fixture moved";
    EXPECT_EQ(points[3].FixtureX, -0.5f) << "the fixture moved";
    points[1].X = 0.0f;
    points[3].X = 0.1f;
    points[3].FixtureX = 0.5f;
    return points;
}

// Cuts the fixed-size head off, so that a comparison covers the records and the end record alone.
// A file shorter than the head makes substr throw, which fails the test.
std::string CircuitLineRecords(const AnsiString& name) {
    return WrittenFile(name, CircuitLineFileName).substr(CircuitLineHeaderSize);
}

TEST(BinaryTesterPrograms, EveryFileMatchesTheBytesWorkedOutByHandUnderEachName) {
    const CodePageScope japanese(932);
    // The hand-worked head holds "P1"; テスト基板 in code page 932 fills ten
    // bytes of the same field.
    const std::string japaneseField("\x83\x65\x83\x58\x83\x67\x8A\xEE\x94\xC2\0\0\0\0\0\0", 16);
    // MANIA names its two files after the board, so the Japanese round also covers a double-byte
    // file name. CircuitLine writes one fixed file name, and there the board name shows up only
    // inside the head.
    for (const AnsiString& name : {ShortName(), JapaneseName()}) {
        ASSERT_EQ(RunWriter(WriteManiaProgram, name, InRangePoints()).code, Written) << name.c_str();
        EXPECT_EQ(Hex(WrittenFile(name, name + ".SMT")), Hex(ExpectedHexFile("P1.SMT"))) << name.c_str();
        EXPECT_EQ(Hex(WrittenFile(name, name + ".BIN")), Hex(ExpectedHexFile("P1.BIN"))) << name.c_str();

        ASSERT_EQ(RunWriter(WriteCircuitLineProgram, name, InRangePoints()).code, Written) << name.c_str();
        std::string expected = ExpectedHexFile("TEST.HEX");
        // Sixteen bytes replace sixteen, so every later offset in the expected file stays where it
        // was. The field is the ten name bytes and six zeros.
        if (name != ShortName()) expected.replace(kNameAt, japaneseField.size(), japaneseField);
        EXPECT_EQ(Hex(WrittenFile(name, CircuitLineFileName)), Hex(expected)) << name.c_str();
    }
}

// An item is a three-letter tag with a zero byte, a big-endian 16-bit length and the value, so it
// takes six bytes more than its value. V00 with two bytes fills 0 to 7 and V01 starts at 8; V59 at
// 420 ends at 428, where the closing "###" and its zero byte begin.
TEST(BinaryTesterPrograms, CircuitLineHeadHoldsEveryItemAtItsOffsetAndTheLocalDate) {
    struct Item {
        std::size_t offset;
        const char* tag;
        const char* value;
    };
    const Item items[] = {
        {0, "V00", "00 00"},
        {8, "V01", "01"},
        {15, "V02", "00"},
        {22, "V04", "00"},
        {29, "V05", "01"},
        {36, "V06", "01"},
        {43, "V07", "00 0A"},
        {51, "V08", "01"},
        {58, "V10", "01"},
        {65, "V12", "32 37 42 30 32 39 00 00 00 00 00 00 00 00 00 00"},
        {87, "V13",
         "00 03 00 05 00 03 00 7E "
         "4E 41 4D 45 00 00 00 00 00 00 00 00 00 00 00 00 "
         "41 54 54 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "58 58 58 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {149, "V14", "00 01 38 00"},
        {159, "V15", "00 00 00 01"},
        {169, "V16", "00 00 00 01"},
        {179, "V17", "00 00 00 0A"},
        {189, "V18", "00 00 00 50"},
        {199, "V19", "00 00 00 0B"},
        {209, "V20", "00 00 00 13"},
        {219, "V21", "00 00 05 50"},
        {229, "V22", "00 00 08 0A"},
        {239, "V23", "00 00 0C D4"},
        {249, "V24", "00"},
        {256, "V25", "00 00 03 16"},
        {266, "V26", "01 48"},
        {274, "V38", "00"},
        {281, "V39", "01"},
        {288, "V41", "00 32"},
        {296, "V42", "00 32"},
        {304, "V43", "00 01"},
        {312, "V44", "00 00 01 94"},
        {322, "V45", "00"},
        {329, "V46", "00"},
        {336, "V47", "00"},
        {343, "V48", "01"},
        {350, "V49", "01"},
        {357, "V50", "00"},
        {364, "V51", "00"},
        {371, "V52", "00"},
        {378, "V53", "00"},
        {385, "V54", "00"},
        {392, "V55", "00"},
        {399, "V56", "00"},
        {406, "V57", "07"},
        {413, "V58", "02"},
        {420, "V59", "00 07"},
    };
    std::string head;
    {
        // Noon of 5 March 2026, the same date in UTC and locally.
        const FixedZone zone("UTC0");
        // The zone must be in force during this call, because the head stores the local date. The
        // text is declared outside the block so that it outlives the zone.
        WriteCircuitLineHeader(head, "NAME", "ATT", "XXX", 1772712000);
    }
    // Fatal on purpose: the substr calls below rely on a head of full length.
    ASSERT_EQ(head.size(), CircuitLineHeaderSize);
    for (const Item& item : items) {
        // Each byte is two digits and a blank except for the last, which has no blank. "00 00" has
        // 5 characters, and (5 + 1) / 3 gives 2 bytes.
        const std::size_t length = (std::string(item.value).size() + 1) / 3;
        // The first six bytes are the tag with its zero byte and the length, high byte first. The
        // braces build a string of exactly these two chars; parentheses would read them as a count
        // and a fill character.
        EXPECT_EQ(Hex(head.substr(item.offset, 6)), Hex(std::string(item.tag, 3) + '\0') + " " +
                                                        Hex(std::string{static_cast<char>(length >> 8),
                                                                        static_cast<char>(length & 0xFF)}))
            << item.tag;
        EXPECT_EQ(Hex(head.substr(item.offset + 6, length)), item.value) << item.tag;
    }
    // One item spelled out in full, so that the layout is also checked without the arithmetic of
    // the loop: tag "V21", length 4, value 0x550.
    EXPECT_EQ(Hex(head.substr(219, 10)), "56 32 31 00 00 04 00 00 05 50");
    EXPECT_EQ(head.substr(428), std::string("###\0", 4));

    // The date words are those of the local date.
    struct Dated {
        const char* what;
        const char* zone;
        std::time_t made;
        const char* words;
    };
    // After a first word of 3 come the day, the month and the year less 1900. December 1999 makes
    // the order plain: 0x1F is 31, 0x0C is 12 and 0x63 is 99. In March the first word and the
    // month are both 3, so that row could not tell them apart.
    const Dated dates[] = {
        {"5 March 2026 in Tokyo, still the 4th in UTC", "JST-9", 1772638200, "00 03 00 05 00 03 00 7E"},
        {"31 December 1999 in New York, already 2000 in UTC", "EST5", 946686600, "00 03 00 1F 00 0C 00 63"},
    };
    for (const Dated& d : dates) {
        // In a POSIX zone text the sign counts westward: "JST-9" lies nine hours ahead of UTC and
        // "EST5" five behind. Both times are half past midnight on one side of the date line
        // between local time and UTC, so a date taken from UTC would be wrong in either row.
        const FixedZone zone(d.zone);
        std::string dated;
        WriteCircuitLineHeader(dated, "NAME", "ATT", "XXX", d.made);
        EXPECT_EQ(Hex(dated.substr(87 + 6, 8)), d.words) << d.what;
    }
}

// A record has eight bytes: two flag bytes, then X, Y and a last word, all big-endian. The record
// that opens a net starts with 50 80, or 50 81 on the top side, and ends with 0; a bottom record
// that continues its net starts with 64 00 and ends with 1.
TEST(BinaryTesterPrograms, CircuitLineFlagsOpenEachNetOnceWithTheSingleNetsFirst) {
    struct Case {
        const char* what;
        std::vector<POINT_DATA> points;
        std::string records;
    };
    // In the third row nets 6 and 8 have one record each and come first, then both records of net
    // 5. In the net 0 row the single record of net 0 leads, yet carries the continuing flags,
    // because the remembered net starts out as 0. In the last row 70000 would be 4464 if cut to 16
    // bits.
    const Case cases[] = {
        {"a net of three bottom records",
         {TesterPoint({.net = 5, .gridX = 1, .gridY = 1}), TesterPoint({.net = 5, .gridX = 2, .gridY = 2}),
          TesterPoint({.net = 5, .gridX = 3, .gridY = 3})},
         "50 80 00 01 00 01 00 00 64 00 00 02 00 02 00 01 64 00 00 03 00 03 00 01"},
        {"a single top record", {TesterPoint({.side = kUp, .net = 4, .gridX = 7, .gridY = 8})},
         "50 81 00 07 00 08 00 00"},
        {"single nets ahead of every other net, in file order",
         {TesterPoint({.net = 5, .gridX = 1, .gridY = 1}), TesterPoint({.net = 6, .gridX = 3, .gridY = 3}),
          TesterPoint({.net = 5, .gridX = 2, .gridY = 2}),
          TesterPoint({.side = kUp, .net = 8, .gridX = 4, .gridY = 4})},
         "50 80 00 03 00 03 00 00 50 81 00 04 00 04 00 00 50 80 00 01 00 01 00 00 64 00 00 02 00 02 00 01"},
        {"a first record of net 0 continues the remembered net 0",
         {TesterPoint({.net = 2, .gridX = 1, .gridY = 1}), TesterPoint({.net = 2, .gridX = 2, .gridY = 2}),
          TesterPoint({.net = 0, .gridX = 5, .gridY = 6})},
         "64 00 00 05 00 06 00 01 50 80 00 01 00 01 00 00 64 00 00 02 00 02 00 01"},
        {"nets beyond 16 bits and negative nets open once",
         {TesterPoint({.net = 70000, .gridX = 1, .gridY = 1}), TesterPoint({.net = 70000, .gridX = 2, .gridY = 2}),
          TesterPoint({.net = -3, .gridX = 3, .gridY = 3}), TesterPoint({.net = -3, .gridX = 4, .gridY = 4})},
         "50 80 00 01 00 01 00 00 64 00 00 02 00 02 00 01 50 80 00 03 00 03 00 00 64 00 00 04 00 04 00 01"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(RunWriter(WriteCircuitLineProgram, "P1", c.points).code, Written) << c.what;
        EXPECT_EQ(Hex(CircuitLineRecords("P1")), c.records + " " + kEndRecord) << c.what;
    }
}

// Words are little-endian here. Bit 15 of X marks the first record of a net and bit 15 of Y marks
// side 2; the lower 15 bits are the position divided by 1.5625 and truncated. Grid 100 and 50 give
// 64 and 32, hence 40 80 20 00. The .BIN file uses the grid positions, the .SMT file the board
// positions moved by the reference record.
TEST(BinaryTesterPrograms, ManiaFlagsNetsAndSidesFromTheLowestLeftRecord) {
    struct Case {
        const char* what;
        std::vector<POINT_DATA> points;
        const char* smt;
        const char* bin;
    };
    // Each file ends with the words 5 and 0x7FFF.
    const Case cases[] = {
        {"the first entry of a net, side 1", {TesterPoint({.x = 30, .y = 40, .gridX = 100, .gridY = 50})},
         "40 80 20 00 05 00 FF 7F", "40 80 20 00 05 00 FF 7F"},
        {"side 2 sets bit 15 of the Y words",
         {TesterPoint({.side = kUp, .x = 30, .y = 40, .gridX = 100, .gridY = 50})}, "40 80 20 80 05 00 FF 7F",
         "40 80 20 80 05 00 FF 7F"},
        {"record 0 lowest-left: the positions move by its grid position less its board position",
         {TesterPoint({.x = 10, .y = 20, .gridX = 1, .gridY = 1}),
          TesterPoint({.x = 60, .y = 70, .gridX = 5, .gridY = 5})},
         "00 80 00 00 20 00 20 00 05 00 FF 7F", "00 80 00 00 03 00 03 00 05 00 FF 7F"},
        {"a later record lower and further left takes over",
         {TesterPoint({.x = 60, .y = 70, .gridX = 5, .gridY = 5}),
          TesterPoint({.x = 10, .y = 20, .gridX = 1, .gridY = 1})},
         "20 80 20 00 00 00 00 00 05 00 FF 7F", "03 80 03 00 00 00 00 00 05 00 FF 7F"},
        // Had either later record taken over, record 0's X' would be below 0
        // and the board refused.
        {"a record lower in one direction only does not take over",
         {TesterPoint({.x = 10, .y = 10, .gridX = 2, .gridY = 2}),
          TesterPoint({.x = 20, .y = 20, .gridX = 2, .gridY = 1}),
          TesterPoint({.x = 30, .y = 30, .gridX = 1, .gridY = 3})},
         "01 80 01 00 07 00 07 00 0E 00 0E 00 05 00 FF 7F", "01 80 01 00 01 00 00 00 00 00 01 00 05 00 FF 7F"},
        {"12.9 / 1.5625 is 8.256, truncated to 8", {TesterPoint({.gridX = 12.9f, .gridY = 12.9f})},
         "08 80 08 00 05 00 FF 7F", "08 80 08 00 05 00 FF 7F"},
        {"each net opens once, the nets in the order of their first records",
         {TesterPoint({.net = 4, .gridX = 1, .gridY = 1}), TesterPoint({.net = 2, .gridX = 2, .gridY = 2}),
          TesterPoint({.net = 4, .gridX = 3, .gridY = 3}), TesterPoint({.net = 2, .gridX = 4, .gridY = 4})},
         "00 80 00 00 00 00 00 00 00 80 00 00 00 00 00 00 05 00 FF 7F",
         "00 80 00 00 01 00 01 00 01 80 01 00 02 00 02 00 05 00 FF 7F"},
    };
    // With record 0 as reference in the third row, the move is 1 - 10 = -9 in X, so board X 60
    // becomes 51 and 51 / 1.5625 truncates to 32, the 20 00 of the .SMT file. Its grid X of 5
    // gives 3 in the .BIN file. In the last row all records of net 4 come before those of net 2:
    // grid 1 and 3 give 0 and 1, then 2 and 4 give 1 and 2.
    for (const Case& c : cases) {
        ASSERT_EQ(RunWriter(WriteManiaProgram, "P1", c.points).code, Written) << c.what;
        EXPECT_EQ(Hex(WrittenFile("P1", "P1.SMT")), c.smt) << c.what;
        EXPECT_EQ(Hex(WrittenFile("P1", "P1.BIN")), c.bin) << c.what;
    }
}

// The writer shows no box: the refusal goes back to the command, whose box
// names the point.
TEST(BinaryTesterPrograms, APointThatDoesNotFitBesideTheFlagsRefusesTheBoard) {
    BindMessageTables();  // the box's caption is a message row
    // The caption is compared in English below, so the current table has to be the English one
    // before the box is shown.
    CurMessageTable = MessageTableEng;
    // One bottom point at board position 0, so that MANIA's moved position
    // is its grid position; `word` is the X word of the grid file when the
    // point passes, `refused` the value the box names when it does not.
    struct Case {
        const char* what;
        UniversalWriter writer;
        float gridX;
        const char* word;
        int refused;
    };
    // Zero can stand for "passes" because a value of 0 always fits and is never the one refused.
    constexpr int kPasses = 0;
    // MANIA keeps 15 bits for a position, as bit 15 is a flag, so 32767 is its largest quotient
    // and reads FF FF once the flag is set. CircuitLine has its flags in bytes of their own and
    // can use all 16 bits. Truncation comes before the range check, so -0.5 becomes 0 and passes
    // in both. The factor 1.5625 is exact in a float, so the limits are hit exactly.
    const Case cases[] = {
        {"MANIA: quotient 32767", WriteManiaProgram, 32767 * 1.5625f, "FF FF", kPasses},
        {"MANIA: -0.5 / 1.5625 truncates to 0", WriteManiaProgram, -0.5f, "00 80", kPasses},
        {"MANIA: quotient 32768", WriteManiaProgram, 32768 * 1.5625f, nullptr, 32768},
        {"MANIA: quotient -1", WriteManiaProgram, -1.5625f, nullptr, -1},
        {"CircuitLine: 65535", WriteCircuitLineProgram, 65535.0f, "FF FF", kPasses},
        {"CircuitLine: -0.5 truncates to 0", WriteCircuitLineProgram, -0.5f, "00 00", kPasses},
        {"CircuitLine: 65536", WriteCircuitLineProgram, 65536.0f, nullptr, 65536},
        {"CircuitLine: a negative grid X", WriteCircuitLineProgram, -1.0f, nullptr, -1},
    };
    // This board fits both formats. Its channel is 8 and that of the tested point 9, so a notice
    // left from the first run could not be taken for the one expected.
    const std::vector<POINT_DATA> fitting = {TesterPoint({.net = 1, .chnb = 8, .gridX = 2, .gridY = 2})};
    for (const Case& c : cases) {
        const bool mania = c.writer == WriteManiaProgram;
        const std::vector<POINT_DATA> points = {TesterPoint({.net = 1, .chnb = 9, .gridX = c.gridX, .gridY = 2})};
        if (c.refused == kPasses) {
            ASSERT_EQ(RunWriter(c.writer, "P1", points).code, Written) << c.what;
            // In MANIA's grid file the X word is the first of the record; in a CircuitLine record
            // it follows the two flag bytes.
            const std::string x =
                mania ? WrittenFile("P1", "P1.BIN").substr(0, 2) : CircuitLineRecords("P1").substr(2, 2);
            EXPECT_EQ(Hex(x), c.word) << c.what;
            continue;
        }
        // An earlier program of the same name must not outlive the refusal.
        ASSERT_EQ(RunWriter(c.writer, "P1", fitting).code, Written) << c.what;
        // The same board name is used again, so the files just written lie exactly where the
        // refused run would have put its own. Both MANIA files have to be gone, not only the one
        // being written when the point failed.
        const WriterResult refused = RunWriter(c.writer, "P1", points);
        EXPECT_EQ(refused.code, Failed) << c.what;
        for (const char* file : mania ? std::vector<const char*>{"P1.SMT", "P1.BIN"} : std::vector{"TEST.HEX"})
            EXPECT_FALSE(TesterFileExists("P1", file)) << c.what << ": " << file;
        // Fatal, because front() on an empty vector is undefined. The same holds for the pointer
        // below, which is null when the notice is of another kind.
        ASSERT_EQ(refused.notices.size(), 1u) << c.what;
        const auto* fault = std::get_if<OutOfTesterRange>(&refused.notices.front());
        ASSERT_NE(fault, nullptr) << c.what;
        EXPECT_EQ(std::make_pair(fault->channel, fault->value), std::make_pair(9, c.refused)) << c.what;
        // The expected box and its answer are registered before the notices are shown. The writer
        // has only returned the notice, so the text is made from channel and value at this point.
        Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, "Point out of tester range: channel 9, value " + std::to_string(c.refused)) << c.what;
            EXPECT_EQ(box.caption, "Error Message") << c.what;
        });
        ShowTesterNotices(nullptr, refused.notices);
    }
}

// The field has 16 bytes and the last one stays zero, which leaves 15 for the name. The cut counts
// bytes in code page 932, where one character may take two.
TEST(BinaryTesterPrograms, CircuitLineHeadKeepsFifteenBytesOfTheNameWithoutSplittingACharacter) {
    const CodePageScope japanese(932);
    struct Case {
        const char* what;
        AnsiString name;
        std::string field;
    };
    // Fourteen letters and a double-byte character would need bytes 15 and 16, so the field ends
    // after the 14 letters instead of keeping a lone lead byte. With 13 letters the pair fills
    // bytes 14 and 15 and stays, and only the Z is dropped. The explicit length of 16 keeps the
    // zeros that a plain literal would lose.
    const Case cases[] = {
        {"twenty characters", "ABCDEFGHIJKLMNOPQRST", std::string("ABCDEFGHIJKLMNO\0", 16)},
        {"a double-byte character from the 15th byte on is left out whole", "ABCDEFGHIJKLMN\x83\x65",
         std::string("ABCDEFGHIJKLMN\0\0", 16)},
        {"a double-byte character that ends at the 15th byte stays", "ABCDEFGHIJKLM\x83\x65Z",
         std::string("ABCDEFGHIJKLM\x83\x65\0", 16)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(RunWriter(WriteCircuitLineProgram, c.name).code, Written) << c.what;
        // The whole field is compared, padding included, so stray bytes after a shortened name
        // would show.
        EXPECT_EQ(Hex(WrittenFile(c.name, CircuitLineFileName).substr(kNameAt, 16)), Hex(c.field)) << c.what;
    }
}

}  // namespace
