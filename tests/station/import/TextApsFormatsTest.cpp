// Other testers' point files read into the intermediate point text: the
// hand-made files under import/ give their ".expected" lines byte for byte,
// and the tables below hold the rules each format's reading keeps.
#include "station/import/TextApsFormats.h"
#include "station/import/TextApsScan.h"
#include "tests/station/support/ImportFixtures.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using TextAps::kFirstSide;
using TextAps::kSecondSide;
using TextAps::LineSink;
using TextAps::Scanner;
using TextAps::UdlDialect;
using TextAps::WholeInteger;

using StationTest::ImportFixture;
std::string HexFixture(const std::string& name) { return BytesOfHexText(ImportFixture(name + ".hex")); }

// A ZUO file's lines added to `text`, as the reader reads the file.
bool AddZuoLines(const std::string& file, int side, bool& tr2000, std::string& text) {
    Scanner in(file);
    LineSink lines;
    const bool known = AppendZuoPoints(in, side, tr2000, lines);
    text += lines.Text();
    return known;
}

// Two ZUO files read in turn, the second on side 1, as the reader reads them.
struct ZuoRun {
    std::string text;
    bool firstKnown = false;
    bool secondKnown = false;
};
ZuoRun ReadZuoPair(const std::string& first, const std::string& second) {
    ZuoRun run;
    bool tr2000 = false;
    run.firstKnown = AddZuoLines(first, kFirstSide, tr2000, run.text);
    run.secondKnown = AddZuoLines(second, kSecondSide, tr2000, run.text);
    return run;
}

std::string ZuoText(const std::string& file, bool* known = nullptr) {
    std::string text;
    bool tr2000 = false;
    const bool ok = AddZuoLines(file, kFirstSide, tr2000, text);
    if (known) *known = ok;
    return text;
}

std::string RefText(const std::string& file) {
    Scanner in(file);
    LineSink lines;
    AppendRefPoints(in, lines);
    return lines.Text();
}

std::string UdlText(const std::string& file, UdlDialect dialect) {
    Scanner in(file);
    LineSink lines;
    AppendUdlPoints(in, dialect, lines);
    return lines.Text();
}

TEST(TextApsFormats, AtgZuoFilesOfBothVariantsGiveTheirSidesLines) {
    const ZuoRun run = ReadZuoPair(ImportFixture("TOP.ZUO"), ImportFixture("BOT.ZUO"));
    EXPECT_TRUE(run.firstKnown);
    EXPECT_TRUE(run.secondKnown);
    EXPECT_EQ(run.text, ImportFixture("TOP-BOT.ZUO.expected"));
    bool known = false;
    EXPECT_EQ(ZuoText(ImportFixture("PETKOO.ZUO"), &known), ImportFixture("PETKOO.ZUO.expected"));
    EXPECT_TRUE(known);
}

TEST(TextApsFormats, AtgZuoHundredthsOfAMillimetreBecomeTruncatedMils) {
    EXPECT_EQ(ZuoText("TR2000\nzeile\n1 2 254 2540 3\n"), "100 1000 1 2 3 0 2 0 10 10\n");
    // 393.7008 and -393.7008 go toward zero.
    EXPECT_EQ(ZuoText("TR2000\nzeile\n0 1 1000 -1000 0\n"), "393 -393 0 1 0 0 2 0 10 10\n");
    // 190025 x 0.3937008 is 74812.996, whose nearest single-precision
    // number is 74813: the product is rounded to single precision first.
    EXPECT_EQ(ZuoText("TR2000\nzeile\n0 1 190025 -190025 0\n"), "74813 -74813 0 1 0 0 2 0 10 10\n");
}

TEST(TextApsFormats, AtgZuoDataEndWhereTheGrammarEnds) {
    const struct {
        std::string file;
        const char* text;
        bool known;
    } cases[] = {
        // No marker at all: told, and nothing is left to read.
        {"ATG TEST DATA\n1 2 254 2540 7\n", "", false},
        // Other column words: told, and the data go on after the four words.
        {"Petkoo Boardkoo\nx y z y\n1 2 254 254 3\n", "100 100 1 2 3 0 2 0 10 10\n", false},
        {"Petkoo Boardkoo\nx y\n", "", false},
        // A word that is no integer ends the data, as does a cut-off record.
        {"Petkoo Boardkoo\nx y x y\n1 2 254 254 3\n4 5 6.5 7 8\n9 9 9 9 9\n", "100 100 1 2 3 0 2 0 10 10\n", true},
        {"Petkoo Boardkoo\nx y x y\n1 2 254 254 3\n4 5 abc 7 8\n", "100 100 1 2 3 0 2 0 10 10\n", true},
        {"Petkoo Boardkoo\nx y x y\n1 2 254 254 3\n4 5 6\n", "100 100 1 2 3 0 2 0 10 10\n", true},
        {"Petkoo Boardkoo\nx y x y\n1 2 254 254 99999999999\n", "", true},
        // A zero record ends the data even with a net; a fifth number alone does not.
        {"Petkoo Boardkoo\nx y x y\n0 0 0 0 5\n1 2 254 254 3\n", "", true},
        {"Petkoo Boardkoo\nx y x y\n0 0 0 254 5\n", "0 100 0 0 5 0 2 0 10 10\n", true},
        // TR2000 data begin after the last heading line in a row.
        {"TR2000\nhead\nzeile\nzeile\n1 2 254 254 3\n", "100 100 1 2 3 0 2 0 10 10\n", true},
        {"TR2000\nzeile\n1 2 254 254 3\nzeile\n", "100 100 1 2 3 0 2 0 10 10\n", true},
        {"TR2000 without its heading\n1 2 254 254 3\n", "", true},
        // A long line is taken whole: its marker is found wherever it stands.
        {std::string(300, '-') + " TR2000\nzeile\n+1 2 254 254 -3\n", "100 100 1 2 -3 0 2 0 10 10\n", true},
    };
    for (const auto& c : cases) {
        bool known = !c.known;
        EXPECT_EQ(ZuoText(c.file, &known), c.text) << c.file;
        EXPECT_EQ(known, c.known) << c.file;
    }
}

TEST(TextApsFormats, AtgZuoVariantOfTheFirstFileBindsTheSecond) {
    const std::string tr2000 = "TR2000\nzeile\n1 2 254 254 3\n";
    const std::string petkoo = "Petkoo Boardkoo\nx y x y\n4 5 508 508 6\n";
    // After a TR2000 file a Petkoo file gives no points and no complaint.
    ZuoRun run = ReadZuoPair(tr2000, petkoo);
    EXPECT_EQ(run.text, "100 100 1 2 3 0 2 0 10 10\n");
    EXPECT_TRUE(run.secondKnown);
    // The other way round each file is read as what it is.
    run = ReadZuoPair(petkoo, tr2000);
    EXPECT_EQ(run.text, "200 200 4 5 6 0 2 0 10 10\n100 100 1 2 3 1 2 0 10 10\n");
    // A file told to be of neither variant still leaves the other its points.
    run = ReadZuoPair("no marker\n", petkoo);
    EXPECT_FALSE(run.firstKnown);
    EXPECT_EQ(run.text, "200 200 4 5 6 1 2 0 10 10\n");
}

TEST(TextApsFormats, AtgRefPairsGiveNumberedLines) {
    EXPECT_EQ(RefText(ImportFixture("BOARD.REF")), ImportFixture("BOARD.REF.expected"));
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"@12B34 1000_2000", "393 787 12 34 1 0 2 0 10 10\n"},
        // No "@" word: all is header.
        {"12B34 1000_2000\n", ""},
        // One-character words never start a pair; "@" alone is one.
        {"@ 1 @1T2 254_254", "100 100 1 2 1 1 2 0 10 10\n"},
        // A short second word drops the pair; the next word starts a new one.
        {"@1B2 q 3T4 254_0 5T6", "100 0 3 4 1 1 2 0 10 10\n"},
        // Numbers that are none read 0; the letter and underscore split the words.
        {"@AB 254_ @B7 _254 @xTy z_w", "100 0 0 0 1 0 2 0 10 10\n0 100 0 7 2 0 2 0 10 10\n0 0 0 0 3 1 2 0 10 10\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(RefText(c.file), c.text) << c.file;
}

TEST(TextApsFormats, UdlLinesOfLmAndUcam) {
    EXPECT_EQ(UdlText(ImportFixture("BOARD.UDL"), UdlDialect::Lm), ImportFixture("BOARD.UDL.expected"));
    EXPECT_EQ(UdlText(ImportFixture("UCAM.UDL"), UdlDialect::UcamDoubleDensity),
              ImportFixture("UCAM.UDL.double.expected"));
    EXPECT_EQ(UdlText(ImportFixture("UCAM.UDL"), UdlDialect::UcamSingleDensity),
              ImportFixture("UCAM.UDL.single.expected"));
}

TEST(TextApsFormats, UdlFlagsLettersAndFieldCounts) {
    const struct {
        const char* line;
        UdlDialect dialect;
        const char* text;
    } cases[] = {
        // The second pair divided by the density, Y turned for UCAM only.
        {"1 a B 1 0 0 2540 2540 7", UdlDialect::Lm, "0.000000 0.000000 0.100000 0.100000 7 0 2 0 10 10\n"},
        {"1 a B 4097 0 0 2540 2540 7", UdlDialect::UcamSingleDensity,
         "0.000000 0.000000 0.100000 -0.100000 7 0 2 0 10 10\n"},
        {"1 a B 1 0 0 2540 2540 7", UdlDialect::UcamDoubleDensity,
         "0.000000 0.000000 0.200000 -0.200000 7 0 2 0 10 10\n"},
        {"1 a T 8192 2540 2540 2540 2540 7", UdlDialect::UcamDoubleDensity,
         "10.000000 -10.000000 0.000000 0.000000 7 1 2 0 10 10\n"},
        // 4097 is a flag of UCAM only; other flags, letters and first fields are no point.
        {"1 a B 4097 0 0 0 0 7", UdlDialect::Lm, ""},
        {"1 a B 2 0 0 0 0 7", UdlDialect::UcamDoubleDensity, ""},
        {"1 a b 1 0 0 0 0 7", UdlDialect::Lm, ""},
        {"1 a  1 0 0 0 0 7", UdlDialect::Lm, ""},
        {" 1 a B 1 0 0 0 0 7", UdlDialect::Lm, ""},
        {"01 a B 1 0 0 0 0 7", UdlDialect::Lm, ""},
        // Seven fields are too few; eight take net 1, as do blanks after f8.
        {"1 a B 1 0 0 0", UdlDialect::Lm, ""},
        {"1 a Bottom 1 0 0 0 0", UdlDialect::Lm, "0.000000 0.000000 0.000000 0.000000 1 0 2 0 10 10\n"},
        {"1 a T 1 0 0 0 0   ", UdlDialect::Lm, "0.000000 0.000000 0.000000 0.000000 1 1 2 0 10 10\n"},
        // Two blanks give an empty field, which reads 0.
        {"1 a T 1 0 0 0 0  9", UdlDialect::Lm, "0.000000 0.000000 0.000000 0.000000 0 1 2 0 10 10\n"},
        {"1  a T 1 0 0 0 0", UdlDialect::Lm, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UdlText(c.line, c.dialect), c.text) << '"' << c.line << '"';
}

TEST(TextApsFormats, UdlLinesAreTakenWholeWithEitherLineEnd) {
    const std::string longName(400, 'n');
    const std::string line = "1 " + longName + " B 0 2540 -2540 0 0 4";
    const std::string expected = "10.000000 -10.000000 0.000000 0.000000 4 0 2 0 10 10\n";
    EXPECT_EQ(UdlText(line + "\n" + line + "\r\n" + line, UdlDialect::Lm), expected + expected + expected);
}

TEST(TextApsFormats, ManiaRecordsWithoutSecondPositionGiveNoPoint) {
    LineSink text;
    AppendManiaPoints(HexFixture("BOARD.PIN"), text);
    EXPECT_EQ(text.Text(), ImportFixture("BOARD.PIN.expected"));
    LineSink none;
    AppendManiaPoints(std::string(15, '\1'), none);
    EXPECT_EQ(none.Text(), "");
}

TEST(TextApsFormats, CircuitLineRecordsAfterTheLeadingWord) {
    LineSink text;
    AppendCircuitLinePoints(HexFixture("BOARD.RI"), text);
    EXPECT_EQ(text.Text(), ImportFixture("BOARD.RI.expected"));
    // The leading word and less than one whole record.
    for (const std::size_t size : {0, 1, 9}) {
        LineSink none;
        AppendCircuitLinePoints(std::string(size, '\1'), none);
        EXPECT_EQ(none.Text(), "") << size;
    }
}

TEST(TextApsFormats, OlitecFilesNumberTheirPointsOnOverBothSides) {
    const std::string top = HexFixture("TOP.DSP");
    const std::string plain = HexFixture("PLAIN.DSP");
    LineSink text;
    std::int32_t net = 0;
    EXPECT_TRUE(AppendOlitecPoints(top, kFirstSide, net, text));
    EXPECT_TRUE(AppendOlitecPoints(top, kSecondSide, net, text));
    EXPECT_EQ(text.Text(), ImportFixture("TOP-TOP.DSP.expected"));
    EXPECT_EQ(net, 4);

    LineSink second;
    net = 0;
    EXPECT_FALSE(AppendOlitecPoints(plain, kFirstSide, net, second));
    EXPECT_TRUE(AppendOlitecPoints(top, kSecondSide, net, second));
    EXPECT_EQ(second.Text(), ImportFixture("PLAIN-TOP.DSP.expected"));
}

TEST(TextApsFormats, OlitecHeaderWordAndShortFiles) {
    const std::string record = BytesOfHexText("40 E2 01 00  00 00 00 00  0A 00  F6 FF");   // m 123456, x 10, y -10
    const std::string line = "19.292000 -19.305000 123.000000 456.000000 1 0 2 0 10 10\n";
    const struct {
        std::string file;
        bool known;
        const char* text;
    } cases[] = {
        {"ADAPT:" + std::string(48, ' ') + record, true, line.c_str()},
        {"\t\r\n xADAPT:y" + std::string(42, '\0') + record, true, line.c_str()},
        // A header alone, or one with a cut-off record, gives no point.
        {"ADAPT:", true, ""},
        {"ADAPT:" + std::string(48, ' ') + record.substr(0, 11), true, ""},
        // The word is looked at for its first 255 characters only (the
        // records behind such a word are not looked at here).
        {std::string(249, 'w') + "ADAPT:", true, nullptr},
        {std::string(250, 'w') + "ADAPT:", false, ""},
        {"", false, ""},
        {"ADAPT", false, ""},
    };
    for (const auto& c : cases) {
        LineSink text;
        std::int32_t net = 0;
        EXPECT_EQ(AppendOlitecPoints(c.file, kFirstSide, net, text), c.known) << c.file.size();
        if (c.text) {
            EXPECT_EQ(text.Text(), c.text) << c.file.size();
        }
    }
}

TEST(TextApsFormats, WholeIntegersOnly) {
    const struct {
        const char* word;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0}, {"-12", -12}, {"+12", 12}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
        {"+-1", std::nullopt}, {"1.0", std::nullopt}, {"12a", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeInteger(c.word), c.value) << c.word;
}

}  // namespace
