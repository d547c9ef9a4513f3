// The TECNOST writers on user disks made by hand: the counter word, the
// model text, the directory scan, the board, converter and directory files
// byte for byte against the bytes worked out by hand, and every failure,
// which leaves the directory as it was.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "station/output/TecnostAddresses.h"
#include "station/output/TecnostProgram.h"
#include "station/output/TecnostUserDisk.h"
#include "station/output/UniversalWriters.h"
#include "tests/platform/CodePageScope.h"
#include "support/BoardFixture.h"
#include "tests/station/support/TesterFixture.h"
#include "tests/support/NativeFile.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using TesterFixture::ExpectedHexFile;
using TesterFixture::Points;
using TesterFixture::RecordFileOf;
using TesterFixture::RunWriter;
using TesterFixture::SaveFolder;
using TesterFixture::TesterPoint;
using UniversalTest::DecodeTecnostBoardCount;
using UniversalTest::EncodeTecnostBoardCount;
using UniversalTest::Failed;
using UniversalTest::RecordFile;
using UniversalTest::TecnostAdaptor32;
using UniversalTest::TecnostAdaptor6464;
using UniversalTest::TecnostUserDisk;
using UniversalTest::TecnostWarning;
using UniversalTest::TesterFile;
using UniversalTest::TesterFiles;
using UniversalTest::TesterNotice;
using UniversalTest::WriterResult;
using UniversalTest::Written;
namespace fs = std::filesystem;

// Builds the directory file of a user disk byte by byte, lets the scan or a whole writer work on
// it, and compares the results with bytes and offsets known beforehand. A HandDisk describes the
// disk, Directory turns it into bytes and PutDirectory stores them as UDIR. The scan yields the
// board's number and entry offset, from which the builder makes the board file, a converter file
// for one adaptor, and the changed directory. The folder on disk outlasts a single run, so tests
// that go through several disks clear it with FreshOutFolder before the next one.
constexpr char kDisk[] = "C:\\OUT\\WPV68US\\";
constexpr char k32000[] = "TECNOST WPV-680 32000";
constexpr char kDouble[] = "TECNOST WPV-680 DOUBLE";
constexpr char k6800[] = "TECNOST WPV-6800";
constexpr char k6800Sc[] = "TECNOST WPV-6800SC";

std::string Native(const char* file) { return Platform::NativePath(AnsiString(kDisk) + file); }

// Stores the low 16 bits with the low byte first, so 0x8240 becomes 40 82 and -1, cast to
// unsigned, becomes FF FF. The string is not grown: it must already reach past at + 1.
void Put16(std::string& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A user disk's directory laid out by hand: the disk word 0x12345678, the
// model text at 66, the counter block at 256 (0xAA but for its count word at
// 260), 0x5A wherever else the writer has nothing to change, then the
// entries from 576, each with the disk word 0x5678, and, unless the file
// ends after them, an empty entry and 16 bytes 0xC3.
struct HandEntry {
    // A std::string rather than a C string, so that a name may hold NUL bytes of its own, as the
    // case of a name ended by a NUL needs.
    std::string name;  // filled with blanks to 40 bytes
    int number;
    // Goes to the word at 54 of the entry; 0 there ends the scan, even when entries follow.
    int used = 1;
};
struct HandDisk {
    std::string model = k32000;
    std::vector<HandEntry> entries;
    // The encoded counter word, not a plain count: 0x8240 stands for three boards. It is set apart
    // from the entries, so a disk can be full by its counter while listing a single board.
    unsigned counter = 0;
    bool endsAfterEntries = false;
};

// Each replacement is as long as the bytes it covers, so the fixed offsets hold whatever the model
// text, as long as that text stays short of the counter block. Entry i starts at 576 + 64 x i,
// which puts a fourth one at 768.
std::string Directory(const HandDisk& disk) {
    std::string bytes(576, '\x5A');
    bytes.replace(0, 4, "\x78\x56\x34\x12");
    // The added NUL ends the model text; without it the 0x5A filler would run on as part of the
    // line.
    bytes.replace(66, disk.model.size() + 1, disk.model + '\0');
    bytes.replace(256, 64, std::string(64, '\xAA'));
    Put16(bytes, 260, disk.counter);
    for (const HandEntry& e : disk.entries) {
        std::string entry(64, '\0');
        Put16(entry, 0, 0x5678);
        std::string name = e.name;
        // Pads short names with blanks, and would also cut a longer one to 40 bytes, so the entry
        // keeps its 64 bytes.
        name.resize(40, ' ');
        entry.replace(2, 40, name);
        Put16(entry, 54, static_cast<unsigned>(e.used));
        Put16(entry, 62, static_cast<unsigned>(e.number));
        bytes += entry;
    }
    // The empty entry gives the scan its end, and the 0xC3 bytes behind it show whether a writer
    // touches what lies after the place of a new entry.
    if (!disk.endsAfterEntries) bytes += std::string(64, '\0') + std::string(16, '\xC3');
    return bytes;
}

void PutDirectory(const std::string& bytes) { BoardFixture::WriteNativeFile(Native("UDIR"), bytes); }

// The directory with bytes replaced (or added) at offsets.
std::string Changed(std::string bytes, const std::vector<std::pair<std::size_t, std::string>>& changes) {
    // The string grows when a change reaches past its end, which is how a new entry is appended to
    // a directory that stops after its last one. A gap left by growing would be filled with NULs.
    for (const auto& [at, with] : changes) {
        if (bytes.size() < at + with.size()) bytes.resize(at + with.size());
        bytes.replace(at, with.size(), with);
    }
    return bytes;
}

// The board and converter files left on the disk.
std::vector<std::string> ProgramFiles() {
    std::vector<std::string> found;
    // Cases without a user disk folder come here too, and iterating over a missing folder would
    // throw.
    if (!fs::exists(Native(""))) return found;
    for (const auto& entry : fs::directory_iterator(Native("")))
        if (entry.path().filename() != "UDIR") found.push_back(entry.path().filename().string());
    return found;
}

// The permissions come first: a folder left read-only by a case would not let its files be
// removed. The error code keeps a folder that does not exist from raising an exception.
void FreshOutFolder() {
    std::error_code ec;
    fs::permissions(Native(""), fs::perms::owner_all, ec);
    fs::remove_all(Platform::NativePath("C:\\OUT"), ec);
}

TEST(TecnostProgram, TheCounterWordHoldsTheCountsDigitsAfterItsLeadingOne) {
    // The low bits of the high byte hold e, the number of binary digits, and the digits after the
    // leading one fill the low byte from bit 6 down. For 5, binary 101, e is 3 and the digits 01
    // give 0x20, so the word is 0x8320. For 128, e is 8 and the digits are zeros: 0x8800.
    const std::pair<int, unsigned> words[] = {{1, 0x8100}, {3, 0x8240}, {5, 0x8320}, {128, 0x8800}};
    for (const auto& [count, word] : words) {
        EXPECT_EQ(EncodeTecnostBoardCount(count), word) << count;
        EXPECT_EQ(DecodeTecnostBoardCount(word), count) << count;
    }
    for (int count = 1; count <= 128; ++count)
        EXPECT_EQ(DecodeTecnostBoardCount(EncodeTecnostBoardCount(count)), count) << count;
    // e = 0: no board, whatever else the word holds; e beyond 8 counts more than 128.
    for (const unsigned word : {0x0000u, 0x8000u, 0x80FFu, 0x0055u}) EXPECT_EQ(DecodeTecnostBoardCount(word), 0);
    // Here e is 9. The value must come out above 128, so that a check for a full disk also catches
    // counters past the limit.
    EXPECT_GT(DecodeTecnostBoardCount(0x8900), 128);
}

TEST(TecnostProgram, TheModelTextOfOneLineNamesTheAdaptor) {
    struct Case {
        std::string model;
        int adaptor;
    };
    // Letter case does not matter, and texts naming two models fix the precedence: DOUBLE wins
    // over 32000, and 32000 over 6800SC. 6800SC must also win over the 6800 it contains. With 25
    // letters in front, 6800 ends exactly at byte 29 and counts; with 26 its last digit falls
    // outside.
    const Case cases[] = {
        {k32000, 32},
        {"wpv680 double density", 64},
        {k6800Sc, 6464},
        {k6800, 3264},
        {"32000 DOUBLE", 64},
        {"6800SC 32000", 32},
        {std::string(25, 'X') + "6800", 3264},
        // Beyond the 29 bytes of the line, or after its end, no model counts.
        {std::string(26, 'X') + "6800", Failed},
        {"TECNOST\n32000", Failed},
        {"", Failed},
    };
    for (const Case& c : cases) {
        FreshOutFolder();
        PutDirectory(Directory({.model = c.model}));
        TecnostUserDisk disk;
        testing::internal::CaptureStdout();
        EXPECT_EQ(ReadTecnostUserDisk(SaveFolder, "P1", disk), c.adaptor) << c.model;
        // An unknown model is reported on standard output, with no box; a known one prints
        // nothing.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.adaptor == Failed ? "Machine Model UnKnow !!!\n" : "")
            << c.model;
    }
}

TEST(TecnostProgram, TheScanFindsTheBoardOrThePlaceAfterTheEntriesRead) {
    const std::vector<HandEntry> three = {{"A1", 1}, {"P1", 2}, {"C3", 5}};
    struct Case {
        const char* what;
        std::string directory;
        AnsiString board;
        int number;
        std::size_t offset;
        bool newBoard;
    };
    // The offset is that of the entry to write: the board's own, or the first place where the scan
    // stopped. A new number follows the last entry read, not the count of entries: after 1, 2 and
    // 5 comes 6, at 576 + 3 x 64 = 768. Where an entry in the middle ends the scan, C3 behind it
    // goes unseen, so the number is 2 and the offset 640. Cutting at 650 leaves ten bytes of the
    // second entry, too few to be read.
    const Case cases[] = {
        {"no entry", Directory({}), "P1", 1, 576, true},
        {"one entry", Directory({.entries = {{"A1", 1}}}), "P1", 2, 640, true},
        {"the board's own entry", Directory({.entries = three}), "P1", 2, 640, false},
        {"its name in other letter case", Directory({.entries = three}), "p1", 2, 640, false},
        {"a new board after three entries: the last number plus 1", Directory({.entries = three}), "Q9", 6, 768,
         true},
        {"a file that ends right after its last entry", Directory({.entries = three, .endsAfterEntries = true}),
         "Q9", 6, 768, true},
        {"a name ended by a NUL", Directory({.entries = {{"A1", 1}, {std::string("P1\0\0", 4), 2}}}), "P1", 2, 640,
         false},
        {"a name that only starts the entry's", Directory({.entries = three}), "P", 6, 768, true},
        {"a word 0 at 54 ends the scan", Directory({.entries = {{"A1", 1}, {"P1", 2, 0}, {"C3", 5}}}), "P1", 2, 640,
         true},
        {"a number 0 ends the scan", Directory({.entries = {{"A1", 1}, {"P1", 0}, {"C3", 5}}}), "P1", 2, 640, true},
        {"a blank name ends the scan", Directory({.entries = {{"A1", 1}, {" ", 3}, {"P1", 4}}}), "P1", 2, 640, true},
        {"an entry cut by the end of the file ends the scan",
         Directory({.entries = {{"A1", 1}, {"P1", 2}}, .endsAfterEntries = true}).substr(0, 650), "P1", 2, 640,
         true},
    };
    for (const Case& c : cases) {
        FreshOutFolder();
        PutDirectory(c.directory);
        TecnostUserDisk disk;
        // Asserted, because the fields checked below mean something only after a scan that
        // succeeded.
        ASSERT_EQ(ReadTecnostUserDisk(SaveFolder, c.board, disk), 32) << c.what;
        EXPECT_EQ(disk.boardNumber, c.number) << c.what;
        EXPECT_EQ(disk.entryOffset, c.offset) << c.what;
        EXPECT_EQ(disk.newBoard, c.newBoard) << c.what;
        // The word is read low byte first from the bytes 78 56 34 12 at the start of the
        // directory.
        EXPECT_EQ(disk.diskWord, 0x12345678u) << c.what;
        const AnsiString number(c.number);
        EXPECT_EQ(disk.boardPath, AnsiString(kDisk) + "BOARD" + number + ".DAT") << c.what;
        EXPECT_EQ(disk.converterPath, AnsiString(kDisk) + "CNV" + number + ".DAT") << c.what;
        EXPECT_EQ(disk.directoryPath, AnsiString(kDisk) + "UDIR") << c.what;
    }
}

// The tester fixture's board file under another name: only the head's name
// line carries it.
std::string BoardFileUnder(const std::string& expected, const std::string& name) {
    // Offset 1 lies just after the opening quotation mark. The new name replaces as many bytes as
    // it has itself, so it must be as long as the fixture's.
    return Changed(ExpectedHexFile(expected), {{1, name}});
}

// The builder alone: the directory's bytes and the records made in memory,
// the files' bytes as built, no folder.
TEST(TecnostProgram, TheFilesMatchTheBytesWorkedOutByHand) {
    // The expected bytes hold the 64-byte counter block first and the board's entry after it. The
    // cases split them at 64 and lay the parts at 256 and at the entry's offset.
    const std::string newOnEmpty = ExpectedHexFile("TECNOST-UDIR-EMPTY-DISK");
    const std::string newAfterThree = ExpectedHexFile("TECNOST-UDIR-AFTER-THREE");
    const std::vector<HandEntry> three = {{"A1", 1}, {"B2", 2}, {"C3", 5}};
    struct Case {
        const char* what;
        int adaptor;
        HandDisk disk;
        AnsiString board;
        const char* boardFile;
        std::string boardBytes;
        std::string converterBytes;  // CNV<n>.DAT, empty for none
        std::vector<std::pair<std::size_t, std::string>> directoryChanges;
    };
    // The directory changes list all that may differ from the disk before; a byte changed anywhere
    // else fails the comparison. With a name already on the disk, just its entry at 640 changes:
    // the counter stays at 128, and a full disk does not stop a board from being written again.
    const Case cases[] = {
        {"adaptor 32, a new board on an empty disk", TecnostAdaptor32, {}, "P1", "BOARD1.DAT",
         ExpectedHexFile("TECNOST32-BOARD1.DAT"), "",
         {{256, newOnEmpty.substr(0, 64)}, {576, newOnEmpty.substr(64)}}},
        {"adaptor 6464, a new board on an empty disk", TecnostAdaptor6464, {.model = k6800Sc}, "P1", "BOARD1.DAT",
         ExpectedHexFile("TECNOST6464-BOARD1.DAT"), ExpectedHexFile("TECNOST6464-CNV1.DAT"),
         {{256, newOnEmpty.substr(0, 64)}, {576, newOnEmpty.substr(64)}}},
        {"the same name in other letter case on a full disk: its entry and number, the counter block as it was",
         TecnostAdaptor32, {.entries = {{"A1", 1}, {"P1", 2}, {"C3", 5}}, .counter = 0x8800}, "p1", "BOARD2.DAT",
         BoardFileUnder("TECNOST32-BOARD1.DAT", "p1"), "", {{640, ExpectedHexFile("TECNOST-UDIR-REUSED")}}},
        {"a new board after three entries", TecnostAdaptor32, {.entries = three, .counter = 0x8240}, "P1",
         "BOARD6.DAT", ExpectedHexFile("TECNOST32-BOARD1.DAT"), "",
         {{256, newAfterThree.substr(0, 64)}, {768, newAfterThree.substr(64)}}},
        {"a new board on a disk that ends right after its last entry keeps that entry", TecnostAdaptor32,
         {.entries = three, .counter = 0x8240, .endsAfterEntries = true}, "P1", "BOARD6.DAT",
         ExpectedHexFile("TECNOST32-BOARD1.DAT"), "",
         {{256, newAfterThree.substr(0, 64)}, {768, newAfterThree.substr(64)}}},
    };
    for (const Case& c : cases) {
        const std::string before = Directory(c.disk);
        TecnostUserDisk disk;
        // The scan works on the bytes in memory and fills in disk, which TecnostFiles then needs
        // for the number, the entry offset and the old directory contents.
        ASSERT_EQ(ScanTecnostUserDisk(before, SaveFolder, c.board, disk), c.adaptor) << c.what;
        RecordFile file = RecordFileOf(Points());
        const TesterFiles made = TecnostFiles(file, c.board, {.adaptor = c.adaptor}, disk);
        ASSERT_FALSE(made.refused) << c.what;
        EXPECT_TRUE(made.madeWithoutRecords) << c.what;
        EXPECT_EQ(made.folder.value_or(""), "C:\\OUT\\WPV68US") << c.what;
        std::vector<std::string> expected = {c.boardFile};
        // Drops the five letters of BOARD, so BOARD1.DAT gives CNV1.DAT: both files carry the same
        // board number.
        if (!c.converterBytes.empty()) expected.push_back("CNV" + std::string(c.boardFile).substr(5));
        // The directory comes last, so an entry is not stored before the files that it names.
        expected.push_back("UDIR");
        std::vector<std::string> names;
        for (const TesterFile& f : made.files) names.push_back(f.name.str());
        // Stops the case when the list differs, since the lines below pick files by their
        // position.
        ASSERT_EQ(names, expected) << c.what;
        EXPECT_EQ(made.files.front().bytes, c.boardBytes) << c.what;
        if (!c.converterBytes.empty()) EXPECT_EQ(made.files[1].bytes, c.converterBytes) << c.what;
        EXPECT_EQ(made.files.back().bytes, Changed(before, c.directoryChanges)) << c.what;
        for (const TesterFile& f : made.files) EXPECT_TRUE(f.updatedInPlace) << c.what << ": " << f.name.c_str();
    }
}

TEST(TecnostProgram, ABoardWithoutLivePointsGetsItsBoardFileAndEntry) {
    PutDirectory(Directory({}));
    std::vector<POINT_DATA> points = Points();
    // The points stay in the list but are marked deleted, so the writer itself has to leave them
    // out.
    for (POINT_DATA& p : points) p.State = BoardRecords::PointStateDeleted;
    ASSERT_EQ(RunWriter(WriteTecnostWpv680SdProgram, "P1", points).code, Written);
    const std::string board = ReadNative(Native("BOARD1.DAT"));
    // The first 128 bytes do not depend on the points, so they are taken from the normal board
    // file. After them come 32 bytes of words and a table of 352, which brings the file to 512.
    std::string expected = ExpectedHexFile("TECNOST32-BOARD1.DAT").substr(0, 128);
    expected += std::string("\x01\x00\x02\x02", 4) + std::string(28, '\0');  // 1; 514; no points, singles, nets
    Put16(expected, 138, 256);
    std::string table(352, '\0');
    const std::pair<std::size_t, unsigned> words[] = {{0, 1}, {2, 0}, {4, 1}, {6, 1}, {8, 2}, {10, 2}};
    for (const auto& [at, word] : words) Put16(table, at, word);
    // The last word is the net start list: with no nets it holds just its opening 1. That makes
    // 128 + 32 + 352 + 2 = 514 bytes, the same number as the second word after the head.
    EXPECT_EQ(board, expected + table + std::string("\x01\x00", 2));
    EXPECT_EQ(board.size(), 514u);
    // The entry is the same as for a board with points: nothing in it depends on them.
    EXPECT_EQ(ReadNative(Native("UDIR")).substr(576, 64), ExpectedHexFile("TECNOST-UDIR-EMPTY-DISK").substr(64));
}

TEST(TecnostProgram, TheNetStartListCountsEachNetsRecordsAfterTheSingleNets) {
    PutDirectory(Directory({}));
    std::vector<POINT_DATA> points;
    // Pairs of a net and its number of records. Net 6 has one record and so counts as a single;
    // the others come out in the order given here, not by net number.
    const std::pair<std::int32_t, int> nets[] = {{4, 3}, {2, 2}, {9, 4}, {6, 1}};
    for (const auto& [net, records] : nets)
        for (int i = 0; i < records; ++i)
            points.push_back(TesterPoint({.net = net, .gridX = static_cast<float>(i + 1), .gridY = 1}));
    ASSERT_EQ(RunWriter(WriteTecnostWpv680SdProgram, "P1", points).code, Written);
    const std::string board = ReadNative(Native("BOARD1.DAT"));
    // One single address (column 1, row 1: 32008 - 8 - 1 = 31999), then the
    // list 1, 4, 6, 10, then nine addresses.
    ASSERT_EQ(board.size(), 512u + 2 + 8 + 18);
    // 31999 is 0x7CFF, stored as FF 7C. The list starts at 1 and adds each net's records: 1 + 3 =
    // 4 for net 4, + 2 = 6 for net 2, + 4 = 10 for net 9. The last value is thus one past the
    // ninth address.
    EXPECT_EQ(board.substr(512, 10), std::string("\xFF\x7C\x01\x00\x04\x00\x06\x00\x0A\x00", 10));
}

TEST(TecnostProgram, EachWrapperWritesOnlyOnADiskOfItsModel) {
    // Each writer is paired with the model it accepts, and the loops below try it on all four
    // disks. Later lines compare these pointers with k6800Sc by address, so the table must hold
    // the constants themselves, not equal texts.
    const std::pair<UniversalWriter, const char*> writers[] = {
        {WriteTecnostWpv680SdProgram, k32000},
        {WriteTecnostWpv680DdProgram, kDouble},
        {WriteTecnostWpv6800SdProgram, k6800},
        {WriteTecnostWpv6800DdProgram, k6800Sc},
    };
    EXPECT_EQ(UniversalWriterOf(TesterTecnostWpv680Sd), WriteTecnostWpv680SdProgram);
    EXPECT_EQ(UniversalWriterOf(TesterTecnostWpv680Dd), WriteTecnostWpv680DdProgram);
    EXPECT_EQ(UniversalWriterOf(TesterTecnostWpv6800Sd), WriteTecnostWpv6800SdProgram);
    EXPECT_EQ(UniversalWriterOf(TesterTecnostWpv6800Dd), WriteTecnostWpv6800DdProgram);
    for (const auto& [writer, own] : writers) {
        for (const auto& [other, model] : writers) {
            FreshOutFolder();
            PutDirectory(Directory({.model = model}));
            const WriterResult result = RunWriter(writer, "P1");
            EXPECT_EQ(result.code, writer == other ? Written : Failed) << own << " on " << model;
            EXPECT_EQ(result.notices, writer == other ? std::vector<TesterNotice>{}
                                                      : std::vector<TesterNotice>{TecnostWarning::ModelMismatch})
                << own << " on " << model;
            // A mismatch must be found before anything is written, so no board file may appear on
            // a disk of another model.
            EXPECT_EQ(fs::exists(Native("BOARD1.DAT")), writer == other) << own << " on " << model;
            EXPECT_EQ(fs::exists(Native("CNV1.DAT")), writer == other && own == k6800Sc) << own << " on " << model;
            if (writer == other && own == k6800Sc)
                EXPECT_EQ(ReadNative(Native("CNV1.DAT")), ExpectedHexFile("TECNOST6464-CNV1.DAT"));
        }
    }
    // Queued before the call that shows the box. The blanks at both ends are part of the expected
    // text.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, " Adaptor Model Not Matched With User Disk  ");
        EXPECT_EQ(box.caption, "Warning,");
    });
    ShowTecnostWarning(TecnostWarning::ModelMismatch);
}

// The writer shows no box itself: the command shows the warning it returns.
TEST(TecnostProgram, EachFailureGivesItsBoxAndLeavesTheDirectoryAsItWas) {
    struct Case {
        const char* what;
        AnsiString board;
        std::function<void()> prepare;
        const char* text;  // the box; null for none
        const char* output = "";
    };
    // Returns a function that holds its own copy of the disk, because the cases are prepared
    // later, after the folder has been cleared.
    const auto disk = [](HandDisk d) { return [d] { PutDirectory(Directory(d)); }; };
    const char* kReadOpen = " FILE < UDIR > Read Open Error !!";
    const char* kNameRefused = " Board Name Not Allowed On User Disk !!";
    const char* kFull = " User Disk Full !!";
    // The counter block ends at 320, so a directory of 319 bytes is one short. The full-disk cases
    // name a board that is not on the disk, since a known one would need no new place.
    std::vector<Case> cases = {
        {"no user disk folder", "P1", [] { fs::create_directories(Platform::NativePath("C:\\OUT")); }, kReadOpen},
        {"no directory", "P1", [] { fs::create_directories(Native("")); }, kReadOpen},
        {"a directory too short for its counter block", "P1", [] { PutDirectory(Directory({}).substr(0, 319)); },
         kReadOpen},
        {"an unknown model", "P1", disk({.model = "TECNOST WPV-999"}), nullptr, "Machine Model UnKnow !!!\n"},
        {"another model", "P1", disk({.model = k6800Sc}), " Adaptor Model Not Matched With User Disk  "},
        {"a name of 41 bytes", AnsiString(std::string(41, 'N')), disk({}), kNameRefused},
        // Read back, "MY BOARD" would be "MY" and overwrite its board file.
        {"a blank in the name", "MY BOARD",
         [] {
             PutDirectory(Directory({.entries = {{"MY", 1}}}));
             BoardFixture::WriteNativeFile(Native("BOARD1.DAT"), "the board MY");
         },
         kNameRefused},
        // The next number would be 0, which ends the scan, or past the
        // entry's 16 bits, which reads back as -32768: no entry would name
        // the new board's file.
        {"a last entry numbered -1", "P1", disk({.entries = {{"A1", -1}}, .counter = 0x8100}), kReadOpen},
        {"a last entry numbered 32767", "P1", disk({.entries = {{"A1", 32767}}, .counter = 0x8100}), kReadOpen},
        {"a full counter", "P1", disk({.entries = {{"A1", 1}}, .counter = 0x8800}), kFull},
        {"a counter beyond 128", "P1", disk({.entries = {{"A1", 1}}, .counter = 0x8900}), kFull},
        {"a board file that cannot be written", "P1",
         [] {
             PutDirectory(Directory({}));
             // A folder with something in it stands where the board file should go. It cannot be
             // opened as a file, whoever runs the test, so this case needs no permissions.
             fs::create_directories(Native("BOARD1.DAT") + "/busy");
         },
         " FILE Open Error !!"},
        {"an empty name", "", disk({}), nullptr},
    };
    // Read-only files and folders stop everyone but the superuser.
    if (::geteuid() != 0) {
        // Without write permission on the folder no new file can be made in it, so the board file
        // already fails. In the next case the folder stays writable and UDIR alone is locked,
        // which moves the failure to the last step.
        cases.push_back({"a read-only user disk folder", "P1",
                         [] {
                             PutDirectory(Directory({}));
                             ::chmod(Native("").c_str(), 0555);
                         },
                         " FILE Open Error !!"});
        // The new board's file was written first; no entry names it.
        cases.push_back({"a read-only directory", "P1",
                         [] {
                             PutDirectory(Directory({}));
                             ::chmod(Native("UDIR").c_str(), 0444);
                         },
                         " FILE < UDIR > Save Open Error !!"});
    }
    for (const Case& c : cases) {
        // Also lifts the read-only permission that the case before may have left on the folder.
        FreshOutFolder();
        c.prepare();
        const bool hadDirectory = fs::exists(Native("UDIR"));
        const std::string before = hadDirectory ? ReadNative(Native("UDIR")) : "";
        // Taken after the preparation, so files the case itself puts there, such as the board file
        // of MY, belong to the expected state.
        const std::vector<std::string> filesBefore = ProgramFiles();
        testing::internal::CaptureStdout();
        const WriterResult result = RunWriter(WriteTecnostWpv680SdProgram, c.board);
        EXPECT_EQ(result.code, Failed) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output) << c.what;
        EXPECT_EQ(result.notices.size(), c.text ? 1u : 0u) << c.what;
        // Cases without a text must not reach the box check, as its caption test builds a string
        // from the pointer. The references held by the check stay valid, because the notices are
        // shown within the same round of the loop.
        if (c.text)
            Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, c.text) << c.what;
                EXPECT_EQ(box.caption, std::string(c.text).find("Adaptor") != std::string::npos ? "Warning,"
                                                                                                 : "Warning")
                    << c.what;
            });
        ShowTesterNotices(nullptr, result.notices);
        // A failed run may not create a directory where there was none.
        EXPECT_EQ(fs::exists(Native("UDIR")), hadDirectory) << c.what;
        if (hadDirectory) {
            EXPECT_EQ(ReadNative(Native("UDIR")), before) << c.what;
        }
        // No new board or converter file may remain, even when the failure comes only at the
        // directory.
        EXPECT_EQ(ProgramFiles(), filesBefore) << c.what;
    }
    // Leaves no read-only folder behind for the tests that follow.
    FreshOutFolder();
}

TEST(TecnostProgram, DoubleByteNamesAreComparedWithoutFoldingTrailBytes) {
    // Under code page 932 the byte 0x83 leads a two-byte character, so the byte after it is no
    // letter of its own.
    const CodePageScope japanese(932);
    const std::string katakanaA = "\x83\x41";   // ア
    const std::string katakanaDi = "\x83\x61";  // ヂ: its trail byte is a lower-case "a"

    // Twenty double-byte characters fill the 40 bytes of a name.
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += katakanaA;
    PutDirectory(Directory({}));
    ASSERT_EQ(RunWriter(WriteTecnostWpv680SdProgram, AnsiString(twenty)).code, Written);
    // The name begins 2 bytes into the entry at 576. All 40 bytes are taken, so no blank follows
    // it to mark its end.
    EXPECT_EQ(ReadNative(Native("UDIR")).substr(578, 40), twenty);
    // 40 bytes of name, two quotation marks and the line end make 44.
    EXPECT_EQ(ReadNative(Native("BOARD1.DAT")).substr(0, 44), "\"" + twenty + "\"\r\n");

    FreshOutFolder();
    // Lower-casing or upper-casing single bytes would make 83 61 and 83 41 equal. The second board
    // would then be taken for the first, and its entry and board file would be overwritten.
    PutDirectory(Directory({.entries = {{katakanaA, 1}}, .counter = 0x8100}));
    ASSERT_EQ(RunWriter(WriteTecnostWpv680SdProgram, AnsiString(katakanaDi)).code, Written);
    const std::string directory = ReadNative(Native("UDIR"));
    EXPECT_EQ(directory.substr(578, 2), katakanaA) << "the entry of ア stays";
    EXPECT_EQ(directory.substr(642, 2), katakanaDi) << "ヂ is a new board";
    // The low byte of the number, at 62 in the entry at 640: the new board follows number 1, hence
    // BOARD2.DAT.
    EXPECT_EQ(directory[702], 2);
    EXPECT_TRUE(fs::exists(Native("BOARD2.DAT")));
}

}  // namespace
