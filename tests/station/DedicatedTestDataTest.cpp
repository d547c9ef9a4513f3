// The own, TAIYO, SINK, UTRON ".URN", MASON and TTI writers on lists set
// into a board window: every file byte for byte against the files worked
// out by hand in tests/station/output/expected/.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "station/output/DedicatedProgram.h"
#include "station/output/DedicatedWriters.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/DedicatedListFixture.h"
#include "tests/station/support/TesterFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace BoardFixture;
using BoardRecords::TEST_POINT_DATA;
namespace fs = std::filesystem;

using Writer = void (*)(TForm2*, int);

// The index counts from zero, so 0 stands for the entry that the cases call "Format 1".
constexpr int kFirstFormat = 0;
constexpr int kSecondFormat = 1;

// Position and side default to zero, which suits the cases where just channel and net decide the
// output.
TEST_POINT_DATA Record(std::int32_t chnb, std::int32_t net, float x = 0, float y = 0, std::int32_t side = 0) {
    return ListRecord(chnb, net, x, y, side);
}

// Three test point records in list order: channels 1 and 3 of net 5, then
// channel 2 of net 9, so that net 5's channels are not next to each other.
const std::vector<TEST_POINT_DATA>& ThreeRecords() {
    // The list is built once and shared by reference, so callers copy it when they put it into a
    // case.
    static const std::vector<TEST_POINT_DATA> records = {Record(1, 5), Record(3, 5), Record(2, 9)};
    return records;
}

class DedicatedTestDataTest : public DedicatedListTest {
protected:
    // Runs the writer on the records into the file; the bytes written.
    std::string Run(Writer writer, const AnsiString& file, const std::vector<TEST_POINT_DATA>& records,
                    int formatIndex = kFirstFormat) {
        // The writers take their file name and format from the window and not as arguments, so
        // both must be set before the call. SetList puts the records into the window and returns
        // the count that the writer needs.
        window->TestOutputFile = file;
        window->FormatIndex = formatIndex;
        writer(window, SetList(records));
        // A writer that changed the name in the window would make the next output go astray, so it
        // is checked before the file is read back.
        EXPECT_EQ(window->TestOutputFile, file) << "the writer names the file it was given";
        return Written(file);
    }
};

// The file name is a borrowed pointer, so any string behind it must outlive the list of cases.
struct TextCase {
    const char* what;
    const char* file;   // in C:\OUT
    std::vector<TEST_POINT_DATA> records;
    int formatIndex;
    const char* expected;
};

TEST_F(DedicatedTestDataTest, OwnDataListEachNetOnItsLinesUnderTheBoardName) {
    // The code page must be in force before the name is built and while the writer runs, so the
    // scope object stands first and lasts for the whole test.
    const CodePageScope japanese(932);
    // Kept in a named string because the cases hold just its c_str pointer, which would dangle if
    // it came from a temporary.
    const std::string japaneseFile = TesterFixture::JapaneseName().str() + ".DAT";
    // Several cases share an expected file. "ABC" and "ABC.DAT" must give the same bytes, which
    // shows that only the part before the dot enters the text.
    const std::vector<TextCase> cases = {
        {"Format 1", "ABC.DAT", ThreeRecords(), kFirstFormat, "OWN-ABC.DAT"},
        {"Format 2 counts each net", "ABC.DAT", ThreeRecords(), kSecondFormat, "OWN-ABC-FORMAT2.DAT"},
        {"a name without a dot is the board name whole", "ABC", ThreeRecords(), kFirstFormat, "OWN-ABC.DAT"},
        {"12 channels: the twelfth on the next line", "NET12.DAT", OneNetList(1, 12), kFirstFormat, "OWN-NET12.DAT"},
        {"a name of 20 characters", "ABCDEFGHIJKLMNOPQRST.DAT", ThreeRecords(), kFirstFormat,
         "OWN-LONGNAME.DAT"},
        {"a name in code page 932, padded by bytes", japaneseFile.c_str(), ThreeRecords(), kFirstFormat,
         "OWN-JAPANESE.DAT"},
        {"a channel of five digits", "WIDE.DAT", {Record(7, 1), Record(12345, 1)}, kFirstFormat, "OWN-WIDE.DAT"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AnsiString file = AnsiString("C:\\OUT\\") + c.file;
        EXPECT_EQ(Run(WriteOwnTestData, file, c.records, c.formatIndex), TesterFixture::ExpectedFile(c.expected));
    }
}

TEST_F(DedicatedTestDataTest, TaiyoListsTheChannelsOfEachNetOnOneLine) {
    // Both formats point to the same expected file, so the writer must ignore the index. An empty
    // list must still produce a file, not skip the write.
    const std::vector<TextCase> cases = {
        {"three records", "T.TXT", ThreeRecords(), kFirstFormat, "TAIYO.TXT"},
        {"\"Format 2\" changes nothing", "T.TXT", ThreeRecords(), kSecondFormat, "TAIYO.TXT"},
        {"an empty list", "T.TXT", {}, kFirstFormat, "TAIYO-EMPTY.TXT"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(WriteTaiyoData, AnsiString("C:\\OUT\\") + c.file, c.records, c.formatIndex),
                  TesterFixture::ExpectedFile(c.expected));
    }
}

TEST_F(DedicatedTestDataTest, MasonWritesItsParametersThenEachNetAfterAStar) {
    const CodePageScope japanese(932);
    const std::string japaneseFile = TesterFixture::JapaneseName().str() + ".mxa";
    // The case with 12 channels fills one line with eleven and puts the last on the next. The
    // output path is part of the text, so a name in code page 932 must come through byte for byte.
    const std::vector<TextCase> cases = {
        {"three records", "ABC.mxa", ThreeRecords(), kFirstFormat, "MASON-ABC.mxa"},
        {"12 channels: the twelfth on the next line", "NET12.mxa", OneNetList(1, 12), kFirstFormat, "MASON-NET12.mxa"},
        {"the path in code page 932", japaneseFile.c_str(), ThreeRecords(), kFirstFormat, "MASON-JAPANESE.mxa"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(WriteMasonMxa, AnsiString("C:\\OUT\\") + c.file, c.records, c.formatIndex),
                  TesterFixture::ExpectedFile(c.expected));
    }
}

TEST_F(DedicatedTestDataTest, TtiWritesOnePointALineRoundedAsPrintfRounds) {
    // Halves go to the even neighbour, so 2.5 becomes 2, while 56.6 becomes 57 and -12.6 becomes
    // -13. A small negative value keeps its sign: -0.4 is written as -0.
    const std::vector<TextCase> cases = {
        {"bottom and top points, -0.4 as -0 and 2.5 as 2",
         "P.TTU",
         {Record(7, 3, 123.4f, 56.6f, 0), Record(8, 4, -12.6f, 2.5f, 1), Record(9, 5, -0.4f, 0.4f, 0)},
         kFirstFormat,
         "TTI-POINTS.TTU"},
        {"an empty list", "P.TTU", {}, kFirstFormat, "TTI-EMPTY.TTU"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(WriteTtiTtu, AnsiString("C:\\OUT\\") + c.file, c.records, c.formatIndex),
                  TesterFixture::ExpectedFile(c.expected));
    }
}

TEST_F(DedicatedTestDataTest, TtiWritesTheGeneratorsFillersAtTheOriginWithNetsOfTheirOwn) {
    // The count is not const because SortAndFillChannels updates it. The list holds channels 4 and
    // 1 out of order; sorting and filling the gap at 2 and 3 makes 4 records.
    int count = SetList({Record(4, 5, 30, 40, 1), Record(1, 5, 10, 20, 0)});
    ASSERT_TRUE(SortAndFillChannels(window, count));
    ASSERT_EQ(count, 4);
    // The writer is called directly, since Run would set the list anew and lose the filler points.
    window->TestOutputFile = "C:\\OUT\\F.TTU";
    WriteTtiTtu(window, count);
    EXPECT_EQ(Written("C:\\OUT\\F.TTU"), TesterFixture::ExpectedFile("TTI-FILLED.TTU"));
}

struct BinaryCase {
    const char* what;
    std::vector<TEST_POINT_DATA> records;
    // The position in this list is the channel number for SINK, so entry 0 belongs to channel 0.
    std::vector<int> pinCodes;
    int pinCodeIndex;
    const char* expected;   // a ".hex" file of the expected folder
};

TEST_F(DedicatedTestDataTest, SinkWritesPinCodesWithTheNetBitBetweenItsHeaderAndZeroWords) {
    // Channel 2 maps to 0x4102. Dropping bit 14, which is 0x4000, leaves 0x0102 before any net bit
    // is added. Channel 40 lies beyond the four entries and must give 0 instead of reading past
    // the end.
    const std::vector<BinaryCase> cases = {
        {"three points, bit 14 dropped", {Record(1, 4), Record(2, 4), Record(3, 6)},
         {0, 0x0101, 0x4102, 0x0103}, 2, "SINK-3.RDT"},
        {"a channel past the map has code 0", {Record(1, 4), Record(40, 4)}, {0, 0x0101, 0x0102, 0x0103}, 0,
         "SINK-PAST.RDT"},
    };
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetPinCodes(c.pinCodes);
        window->PinCodeIndex = c.pinCodeIndex;
        EXPECT_EQ(Run(WriteSinkRdt, "C:\\OUT\\S.RDT", c.records), TesterFixture::ExpectedHexFile(c.expected));
    }
}

TEST_F(DedicatedTestDataTest, SinkFillsTheDataToWholeBlocksOf64WordsWithAtLeast65ZeroWords) {
    constexpr std::size_t kHeaderBytes = 64;
    struct Case {
        int points;
        std::size_t zeroWords;
    };
    // The total is the smallest multiple of 64 that holds the points and 65 zero words. For 63
    // points, 63 + 65 is exactly 128. For 64 points, 129 rounds up to 192, which leaves 128 zero
    // words.
    for (const Case c : {Case{1, 127}, Case{63, 65}, Case{64, 128}, Case{65, 127}, Case{128, 128}}) {
        SCOPED_TRACE(c.points);
        // Every point its own net with code 0x0101, so no word is zero.
        std::vector<TEST_POINT_DATA> records;
        for (int i = 0; i < c.points; ++i) records.push_back(Record(1, i));
        SetPinCodes({0, 0x0101});
        const std::string bytes = Run(WriteSinkRdt, "C:\\OUT\\S.RDT", records);
        const std::size_t dataWords = static_cast<std::size_t>(c.points) + c.zeroWords;
        // The size is asserted first because the substr calls below would throw on a file that is
        // too short.
        ASSERT_EQ(bytes.size(), kHeaderBytes + 2 * dataWords);
        EXPECT_EQ(dataWords % 64, 0u);
        // Bytes 8 and 9 hold the count with the low byte first, so 128 points give 0x80 and 0x00.
        EXPECT_EQ(bytes.substr(8, 2), std::string({static_cast<char>(c.points & 0xFF), static_cast<char>(c.points >> 8)}))
            << "the header counts the points";
        EXPECT_EQ(bytes.substr(kHeaderBytes + 2 * static_cast<std::size_t>(c.points)), std::string(2 * c.zeroWords, '\0'));
        // The last word before the zeros must be a pin code, which fixes the border between data
        // and filling exactly.
        EXPECT_EQ(bytes.substr(kHeaderBytes + 2 * static_cast<std::size_t>(c.points) - 2, 2), std::string("\x01\x01"));
    }
}

TEST_F(DedicatedTestDataTest, UtronWritesPinCodesWithASeparatorBetweenNetsAndTwoEndWords) {
    const std::vector<int> codes = {0x1100, 0x1101, 0x1102, 0x1103};
    // Without a channel 0, channel n takes entry n - 1: channel 4 gets 0x1103, and channel 9 would
    // need entry 8, which is past the end, so it gets 0. One channel 0 in the list shifts the rule
    // to entry n for all of them.
    const std::vector<BinaryCase> cases = {
        {"channels 1 to 3 take entries 0 to 2", {Record(1, 1), Record(2, 1), Record(3, 1)}, codes, 0,
         "UTRON-123.URN"},
        {"a channel 0 makes each channel take its own entry", {Record(0, 1), Record(1, 1), Record(2, 2)}, codes, 0,
         "UTRON-ZERO.URN"},
        {"a channel past the map has code 0", {Record(4, 1), Record(9, 1)}, codes, 0, "UTRON-PAST.URN"},
    };
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetPinCodes(c.pinCodes);
        EXPECT_EQ(Run(WriteUtronUrn, "C:\\OUT\\U.URN", c.records), TesterFixture::ExpectedHexFile(c.expected));
    }
}

TEST_F(DedicatedTestDataTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    struct WriterCase {
        const char* name;
        Writer writer;
    };
    // The READ writer takes the format as a third argument, so a lambda without captures adapts it
    // to the common function pointer type.
    const WriterCase writers[] = {
        {"own", WriteOwnTestData}, {"TAIYO", WriteTaiyoData}, {"SINK", WriteSinkRdt},
        {"UTRON", WriteUtronUrn},  {"MASON", WriteMasonMxa},  {"TTI", WriteTtiTtu},
        {"PANTECH", WritePantechAsc},
        {"READ", [](TForm2* board, int count) { WriteReadNet(board, count, kFirstFormat); }},
    };
    // All three channels have a code, so the writers that use the map have data to write and can
    // fail only at the file.
    SetPinCodes({0, 0x0101, 0x0102, 0x0103});
    for (const WriterCase& w : writers) {
        SCOPED_TRACE(w.name);
        // A missing folder, and a folder where the file should be (the
        // superuser passes a read-only folder, so neither depends on rights).
        for (const AnsiString& file : {AnsiString("C:\\OUT\\MISSING\\X.DAT"), AnsiString("C:\\OUT\\TAKEN")}) {
            // The folder is made in each pass before the writer runs. If it exists already, the
            // call does nothing.
            fs::create_directories(Native("C:\\OUT\\TAKEN"));
            Script::expectMessageBox(IDOK, [file](const Script::MessageBoxCall& call) {
                EXPECT_EQ(call.text, AnsiString("File Open Error.\n") + file);
                EXPECT_EQ(call.caption, "Error Message");
                EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
            });
            window->TestOutputFile = file;
            w.writer(window, SetList(ThreeRecords()));
            // A writer must not create the missing folder on its own to make the write succeed.
            EXPECT_FALSE(fs::exists(Native("C:\\OUT\\MISSING")));
            EXPECT_TRUE(fs::is_directory(Native("C:\\OUT\\TAKEN")));
            EXPECT_TRUE(fs::is_empty(Native("C:\\OUT\\TAKEN")));
            // The TAKEN folder is the one entry allowed in C:\OUT. A temporary file left after the
            // failed replacement would raise the count to 2.
            EXPECT_EQ(std::distance(fs::directory_iterator(Native("C:\\OUT")), fs::directory_iterator()), 1)
                << "no temporary file is left beside it";
        }
    }
}

}  // namespace
