// The ZUKEN reader through the import driver: the hand-made pin list and
// part file of fixtures/ in either order and with either line end, the
// same pins in millimetres, against the lines written by hand beside them;
// then small files for the pin line split, the pin kinds, the units, the
// part-file lookup and the files of the pair.
#include "cadreader/entry/CallState.h"
#include "cadreader/import/CadImport.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "tests/cadreader/ReaderConversion.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using CadReaderTest::CrLfText;
using CadReaderTest::FieldOf;
using CadReaderTest::ReadFixture;
using CadReaderTest::ReadRecordLines;
using CadReaderTest::ReaderRun;
using CadReaderTest::RecordFields;
using CadReaderTest::RunImport;
using CadReaderTest::WithCrLf;
using CadReaderTest::WriteImportFile;
using CadReaderTest::kImportOutput;

namespace {

// The reader prints this line with or without a part file. It is missing when an input or the
// output cannot be opened, so the tests also use it to tell a started conversion from a refused
// one.
constexpr char kZukenImporting[] = "ZUKEN  file importing...\n";
// This serves both as the number of records written and as the last number of the progress count,
// so each pin line counted in the fixture must also give a record.
constexpr int kFixturePins = 13;

// The default name ends in .TKY and that of the part file in .PRT. Tests that pass the pair in
// both orders need the two names to stay distinct in this way.
std::string PinsPath(const std::string& bytes, const char* name = "PINS.TKY") {
    return WriteImportFile(name, bytes).str();
}
std::string PartsPath(const std::string& bytes, const char* name = "PARTS.PRT") {
    return WriteImportFile(name, bytes).str();
}

// The pin list alone, or with a part file.
ReaderRun ConvertZuken(const std::vector<std::string>& pins, const std::vector<std::string>& parts = {}) {
    // The pin list goes first here. An empty list of part lines means that no part file is passed
    // at all, not that an empty one is.
    std::vector<std::string> entries{"ZUKEN", PinsPath(CrLfText(pins))};
    if (!parts.empty()) entries.push_back(PartsPath(CrLfText(parts)));
    return RunImport(entries);
}

// "X Y layer name contents shape" of every record.
std::vector<std::string> Pins(const ReaderRun& run) {
    // Field 4, the net, is left out of the text, so a wrong net does not show in tests that
    // compare only these strings.
    std::vector<std::string> pins;
    for (const RecordFields& r : run.records)
        pins.push_back(r.at(0) + " " + r.at(1) + " " + r.at(5) + " " + r.at(6) + " " + r.at(7) + " " + r.at(8));
    return pins;
}

// The progress line and the count of pin lines read with a part file, its
// line ended.
std::string ConsoleWithCount(int pinLines) {
    // Each count starts with a carriage return, so a terminal shows one changing line, but the
    // captured text keeps every step. For two pin lines the text is the importing line, "\r
    // Reading     1  ", "\r Reading     2  " and one line feed.
    std::string console = kZukenImporting;
    for (int line = 1; line <= pinLines; ++line) console += fmt::format("\r Reading {:5d}  ", line);
    if (pinLines > 0) console += "\n";
    return console;
}

// The import keeps its state in QzRdCad, for example ImportRecordCount, so each test starts from a
// reset. The reset runs once per test; the loops below make none of their own between imports.
class ZukenReader : public ::testing::Test {
protected:
    void SetUp() override { QzRdCad::ResetCallState(); }
};

TEST_F(ZukenReader, TheFixturePairGivesTheLinesWrittenBesideItInEitherOrderAndUnit) {
    const std::string expected = WithCrLf(ReadFixture("zuken.expected"));
    const std::string parts = ReadFixture("zuken.prt");
    // If the fixture already had CR LF ends, the LF half of the loop would no longer test LF. Only
    // the part file is checked here, not the pin lists.
    ASSERT_EQ(parts.find('\r'), std::string::npos) << "the fixtures are kept with LF line ends";
    for (const char* pinList : {"zuken.tky", "zuken-mm.tky"}) {
        const std::string pins = ReadFixture(pinList);
        for (const bool crLf : {false, true}) {
            // Both files are written once for each line end and then read in both orders. With two
            // pin lists this makes eight runs against a single expected text.
            const std::string pinPath = PinsPath(crLf ? WithCrLf(pins) : pins);
            const std::string partPath = PartsPath(crLf ? WithCrLf(parts) : parts);
            for (const bool partFileFirst : {false, true}) {
                SCOPED_TRACE(std::string(pinList) + (crLf ? " CR LF" : " LF") +
                             (partFileFirst ? ", part file first" : ", pin list first"));
                const ReaderRun run = partFileFirst ? RunImport({"ZUKEN", partPath, pinPath})
                                                    : RunImport({"ZUKEN", pinPath, partPath});
                EXPECT_EQ(run.result, 1);
                EXPECT_EQ(run.text, expected);
                // The count must be the same in both orders. A reader that took the files by
                // position would count the lines of the part file when that one comes first.
                EXPECT_EQ(run.console, ConsoleWithCount(kFixturePins));
                EXPECT_EQ(QzRdCad::ImportRecordCount, kFixturePins);
            }
        }
    }
}

TEST_F(ZukenReader, WithoutAPartFileEveryPinIsOnTheTopWithoutContents) {
    const ReaderRun run = RunImport({"ZUKEN", PinsPath(ReadFixture("zuken.tky"))});
    ASSERT_EQ(run.result, 1);
    // This has to stop the test on a wrong count, because the loop below would pass without
    // checking anything if there were no records.
    ASSERT_EQ(run.records.size(), static_cast<std::size_t>(kFixturePins));
    for (const RecordFields& r : run.records) {
        EXPECT_EQ(r.at(5), "0") << r.at(6);
        EXPECT_EQ(r.at(7), "====") << r.at(6);
        EXPECT_EQ(r.at(4), "1") << "every pin on the one net";
    }
    EXPECT_EQ(run.console, kZukenImporting) << "no count without a part file";
}

TEST_F(ZukenReader, APinLineNeedsFourTokensEachEndedByABlankWithinItsLimit) {
    // These lengths lie on both sides of the limits: a reference of 39 characters is read and one
    // of 40 skips the line, and a pin of 19 is read and one of 20 skips it, as does a Y of 20. The
    // name written is cut separately, to 18 characters: "U1-" and 15 of the 19 nines.
    const std::string ref39(39, 'A'), ref40(40, 'A'), pin19(19, '9'), pin20(20, '9');
    // The line end does not end a token: "U1 1 2540 5080" is skipped, but the same line with a
    // blank after it is a pin with an empty kind. Tabs are passed over before the first token but
    // do not split later ones. "U1\t1 2540 5080 0" therefore has the reference "U1\t1", the pin
    // 2540 and the X 5080, and its 0 has no blank after it, so the line is skipped.
    const struct {
        std::string line;
        const char* expected;   // "X Y layer name contents shape", or "" when skipped
    } cases[] = {
        {"U1 1 2540 5080 0", "100.0 200.0 0 U1-1 ==== 2"},
        {"  \t u1  a1   2540    5080   1", "100.0 200.0 0 U1-A1 ==== 0"},
        {"U1 1 2540 5080", ""},
        {"U1 1 2540 5080 ", "100.0 200.0 0 U1-1 ==== 2"},
        {"U1 1 2540", ""},
        {"U1\t1 2540 5080 0", ""},
        {"U1 1\t2540 5080 0", ""},
        {"ABC", ""},
        {ref39 + " 1 0 0 0", "0.0 0.0 0 AAAAAAAAAAAAAAAAAA ==== 2"},
        {ref40 + " 1 0 0 0", ""},
        {"U1 " + pin19 + " 0 0 0", "0.0 0.0 0 U1-999999999999999 ==== 2"},
        {"U1 " + pin20 + " 0 0 0", ""},
        {"U1 1 0 " + pin20 + " 0", ""},
        {"CONNECTOR_J12 105 -2540 0 0", "-100.0 0.0 0 CONNECTOR_J12-105 ==== 2"},
        {"J1 1 X Y 0", "0.0 0.0 0 J1-1 ==== 2"},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertZuken({c.line});
        ASSERT_EQ(run.result, 1) << c.line;
        // A skipped line is not an error: the import still returns 1 and writes no record. A
        // coordinate that is no number does not skip the line either; it is written as 0.0.
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(Pins(run), expected) << '"' << c.line << '"';
    }
}

TEST_F(ZukenReader, OnlyTheKindOneIsASurfacePin) {
    // The kind counts by its value, not its text: "01" and "1 SMD" are both one, while "10" is
    // not. An empty kind or a letter gives the same shape as 0.
    const struct {
        const char* kind;
        const char* shape;
    } cases[] = {{"1", "0"}, {"0", "2"}, {"2", "2"}, {"", "2"}, {"1 SMD", "0"}, {"01", "0"}, {"10", "2"}, {"A", "2"}};
    for (const auto& c : cases) {
        // The blank at the end of the fixed part ends the Y token, so the line is still a pin when
        // the kind is empty.
        const ReaderRun run = ConvertZuken({std::string("U1 1 2540 2540 ") + c.kind});
        ASSERT_EQ(run.records.size(), 1u) << c.kind;
        EXPECT_EQ(run.records[0].at(8), c.shape) << '"' << c.kind << '"';
    }
}

TEST_F(ZukenReader, UnitLinesChangeTheUnitOfTheLinesAfterThem) {
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> x;
    } cases[] = {
        {{"U1 1 2540 0 0"}, {"100.0"}},
        {{"UNIT INCH", "U1 1 1.5 0 0"}, {"1500.0"}},
        {{"unit mm", "U1 1 2.54 0 0"}, {"100.0"}},
        {{"UNIT MILIMETER", "U1 1 2.54 0 0"}, {"100.0"}},
        {{"UNIT MIL", "U1 1 2540 0 0"}, {"2540.0"}},
        {{"UNIT UM", "U1 1 2540 0 0"}, {"2540.0"}},
        {{"U1 1 2540 0 0", "UNIT MM", "U1 2 2.54 0 0"}, {"100.0", "100.0"}},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertZuken(c.lines);
        EXPECT_EQ(FieldOf(run.records, 0), c.x) << ::testing::PrintToString(c.lines);
    }
}

TEST_F(ZukenReader, ThePartLineIsTheFirstWhereTheReferenceFirstOccursAsAWordAfterTheFirst) {
    // DIP or SMD_C anywhere in the line puts the pin on layer 0, even beside SMD_S; only SMD_S
    // without them gives layer 1. The contents are the second word after the reference and need a
    // blank behind them. A line that matches but has no such word still ends the search and still
    // sets the layer, as "1 ====" shows.
    const struct {
        const char* name;
        std::vector<std::string> parts;
        const char* expected;   // "layer contents" of the pin of R1
    } cases[] = {
        {"DIP", {"1 R1 DIP DIP8 X"}, "0 DIP8"},
        {"SMD_C", {"1 R1 SMD_C R0805 X"}, "0 R0805"},
        {"SMD_S", {"1 R1 SMD_S R0805 X"}, "1 R0805"},
        {"DIP before SMD_S", {"1 R1 SMD_S DIP_ADAPTER X"}, "0 DIP_ADAPTER"},
        {"no kind word", {"1 R1 THT R0805 X"}, "0 R0805"},
        {"lower case", {"1 r1 smd_s r0805 x"}, "1 R0805"},
        {"after a tab", {"1\tR1 SMD_S R0805 X"}, "1 R0805"},
        {"the first word is not looked at", {"R1 SMD_S R0805 X"}, "0 ===="},
        {"a tab after it is no word end", {"1 R1\tSMD_S R0805 X"}, "0 ===="},
        {"inside R10 first: the line is missed",
         {"2 R10 SMD_S R0603 NEAR R1 X", "3 R1 SMD_C R0805 X"}, "0 R0805"},
        {"inside R10 only", {"2 R10 SMD_S R0603 X"}, "0 ===="},
        {"the first line wins", {"1 R1 SMD_S FIRST X", "2 R1 SMD_C SECOND X"}, "1 FIRST"},
        {"one word after it", {"1 R1 SMD_S"}, "1 ===="},
        {"the type is the last word", {"1 R1 SMD_S R0805"}, "1 ===="},
        {"the type followed by a blank", {"1 R1 SMD_S R0805 "}, "1 R0805"},
        {"blanks between", {"1 R1   SMD_S    R0805   X"}, "1 R0805"},
        {"the type cut to 31",
         {"1 R1 SMD_S ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 X"}, "1 ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
        {"not in the file", {"1 R2 SMD_S R0805 X"}, "0 ===="},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertZuken({"R1 1 0 0 0"}, c.parts);
        ASSERT_EQ(run.records.size(), 1u) << c.name;
        EXPECT_EQ(run.records[0].at(5) + " " + run.records[0].at(7), c.expected) << c.name;
    }
}

// The part line as the format's own reader finds it: every line read in
// turn until the reference first occurs in it as a whole word after the
// first; "layer contents" of its pins.
std::string LinearLookup(const std::vector<std::string>& partLines, const std::string& reference) {
    // The line is copied because the line end is added to it.
    for (std::string line : partLines) {
        // With the line end in place, a reference at the end of the line is followed by a carriage
        // return instead of a blank and does not match.
        line += "\r\n";
        // Only the first occurrence is tried. In "2 R10 SMD_S R0603 NEAR R1 X" the search for R1
        // stops inside R10, where a 0 follows, so the whole line is passed over although R1 stands
        // in it later.
        const std::size_t at = line.find(reference);
        if (at == std::string::npos || at == 0 || (line[at - 1] != ' ' && line[at - 1] != '\t') ||
            line[at + reference.size()] != ' ')
            continue;
        const bool bottom = line.find("DIP") == std::string::npos && line.find("SMD_C") == std::string::npos &&
                            line.find("SMD_S") != std::string::npos;
        std::string_view rest(line);
        rest.remove_prefix(at + reference.size());
        std::string type;
        // The min keeps remove_prefix within the view when find_first_not_of finds nothing and
        // returns npos; removing more than the size is undefined.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        // The word after the reference is stepped over and the next one is the type. For "1 R1
        // SMD_S R0805 X" the rest is " SMD_S R0805 X", then "R0805 X", and the type is R0805.
        // Without the X and its blank no end is found, and the type stays empty.
        if (const std::size_t blank = rest.find(' '); blank != std::string_view::npos) {
            rest.remove_prefix(blank);
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
            if (const std::size_t end = rest.find(' '); end != std::string_view::npos)
                type = std::string(rest.substr(0, std::min<std::size_t>(end, 31)));
        }
        // Words end at blanks only: a tab stays in the type, and is written "_".
        std::replace(type.begin(), type.end(), '\t', '_');
        return std::string(bottom ? "1 " : "0 ") + (type.empty() ? "====" : type);
    }
    return "0 ====";
}

TEST_F(ZukenReader, TheIndexedLookupFindsTheLineOfTheLinearSearch) {
    // Words that hold one another, kinds and gaps, drawn at random.
    const char* const words[] = {"R1", "R10", "R11", "1R1", "R1X", "XR1", "SMD_S", "SMD_C", "DIP", "T1", "T2"};
    // The single blank is listed twice, so it is drawn for half of the gaps, and the double blank
    // and the tab for a quarter each.
    const char* const gaps[] = {" ", " ", "  ", "\t"};
    // References with a tab in them too, and each named by two pins.
    const std::vector<std::string> references = {"R1",     "R10",    "R11",     "1R1", "T1",
                                                 "XR1",    "R1\tR10", "XR1\tT1", "R1",  "R1\tR10"};
    // The fixed seed repeats the same draws on every run, so a failing round can be run again.
    std::mt19937 random(73);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> partLines;
        for (int line = 0; line < 30; ++line) {
            std::string text = words[random() % std::size(words)];
            // The count is drawn once, in the loop's start, and gives one to six words after the
            // first.
            for (int word = 0, count = 1 + static_cast<int>(random() % 6); word < count; ++word)
                text += std::string(gaps[random() % std::size(gaps)]) + words[random() % std::size(words)];
            // About a third of the lines end in a blank, which lets their last word count as a
            // type.
            if (random() % 3 == 0) text += ' ';
            partLines.push_back(text);
        }
        std::vector<std::string> pins;
        for (const std::string& reference : references) pins.push_back(reference + " 1 0 0 0");
        const ReaderRun run = ConvertZuken(pins, partLines);
        // Records are matched to references by position below, so every pin line must have given
        // one record, in order.
        ASSERT_EQ(run.records.size(), references.size());
        for (std::size_t i = 0; i < references.size(); ++i)
            EXPECT_EQ(run.records[i].at(5) + " " + run.records[i].at(7), LinearLookup(partLines, references[i]))
                << references[i] << " in round " << round << ":\n" << ::testing::PrintToString(partLines);
    }
}

TEST_F(ZukenReader, ThePairIsTakenInEitherOrderWhateverTheCaseOfItsNames) {
    const std::string pins = PinsPath(CrLfText({"U1 1 2540 0 0"}), "pins.tky");
    const std::string parts = PartsPath(CrLfText({"1 U1 SMD_S SO8 X"}), "parts.prt");
    for (const auto& entries : {std::vector<std::string>{"ZUKEN", pins, parts},
                                std::vector<std::string>{"zuken", parts, pins}}) {
        const ReaderRun run = RunImport(entries);
        EXPECT_EQ(Pins(run), std::vector<std::string>{"100.0 0.0 1 U1-1 SO8 2"}) << entries[1];
    }
}

TEST_F(ZukenReader, AnEmptySecondEntryLeavesThePinListAlone) {
    const std::string pins = PinsPath(CrLfText({"U1 1 2540 0 0"}));
    // This array is built by hand to pass an empty second file name: an unused first entry, the
    // format, the two files and the output.
    const char* arguments[] = {"", "ZUKEN", pins.c_str(), "", kImportOutput};
    // An output left by an earlier test must go first, or its records could be read as those of
    // this run.
    if (FileExists(kImportOutput)) DeleteFile(kImportOutput);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(QzRdCad::RunCadImport(5, arguments), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), kZukenImporting);
    const std::vector<RecordFields> records = ReadRecordLines(kImportOutput);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at(6), "U1-1");
    EXPECT_EQ(records[0].at(7), "====");
}

TEST_F(ZukenReader, APartFileChosenAloneIsReadAsThePinListToo) {
    // Its own line names U1 only as its first word: no part line.
    const ReaderRun run = RunImport({"ZUKEN", PartsPath(CrLfText({"U1 1 2540 0 0"}), "ONLY.PRT")});
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(Pins(run), std::vector<std::string>{"100.0 0.0 0 U1-1 ==== 2"});
    // A pin list alone prints no count, so the count here shows that the one file was opened as
    // the part file as well.
    EXPECT_EQ(run.console, ConsoleWithCount(1)) << "the part file is open";
}

TEST_F(ZukenReader, AFileThatCannotBeOpenedFailsTheConversionAndWritesNothing) {
    const std::string pins = PinsPath(CrLfText({"U1 1 2540 0 0"}));
    const std::string parts = PartsPath(CrLfText({"1 U1 DIP DIP8 X"}));
    const std::string missing = "C:\\IMPORT\\MISSING.PRT";
    for (const auto& entries : {std::vector<std::string>{"ZUKEN", "C:\\IMPORT\\MISSING.TKY", parts},
                                std::vector<std::string>{"ZUKEN", pins, missing}}) {
        const ReaderRun run = RunImport(entries);
        EXPECT_EQ(run.result, 0) << entries[1] << " " << entries[2];
        EXPECT_FALSE(run.written);
        // Even the importing line must be absent, so both inputs have to be opened before anything
        // is printed.
        EXPECT_EQ(run.console, "");
    }
    const char output[] = "C:\\NO\\SUCH\\FOLDER\\OUT.TMP";
    // Both inputs exist here, which leaves the output path as the only cause of the failure.
    const char* arguments[] = {"", "ZUKEN", pins.c_str(), parts.c_str(), output};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(QzRdCad::RunCadImport(5, arguments), 0) << "the output cannot be written";
    const std::string console = ::testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 makes this a test of the beginning only. The message
    // must come before any progress text, and what follows the opening bracket is not compared.
    EXPECT_EQ(console.rfind("Cannot write " + Platform::NativePath(output) + " (", 0), 0u) << console;
}

}  // namespace
