// The workbook-to-text conversion with stand-in "soffice" scripts put first
// on the search path: the argument vector it gets, its output read back, and
// each way it can fail, the private folder gone every time.
#include "platform/system/SpreadsheetText.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/NativeFile.h"
#include "tests/support/SofficeStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using Platform::SheetTextFailure;

namespace {

std::string Workbook(const char* name, const std::string& bytes = "workbook") {
    const fs::path path = fs::path(Platform::Testing::TestFolder()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

const std::string kCompoundFileStart("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const std::string kZipStart("PK\x03\x04\x14\x00", 6);

// The conversion's private folders left in the temporary folder.
int FoldersLeft() {
    int left = 0;
    for (const auto& entry : fs::directory_iterator(Platform::Testing::TestFolder()))
        if (entry.path().filename().string().rfind("wq-sheet-", 0) == 0) ++left;
    return left;
}

// Writes its arguments, one a line, beside the workbook, and a sheet into
// the folder after --outdir under a name of its own.
std::string ConvertingScript() {
    return "printf '%s\\n' \"$@\" > '" + Platform::Testing::TestFolder() + "/args.txt'\n" +
           R"(while [ "$1" != "--outdir" ]; do shift; done
printf 'R1\tl\316\251\n' > "$2/book-Sheet1.csv")";
}

}  // namespace

TEST(SpreadsheetText, ConvertsInAPrivateProfileWithEachPathOneArgument) {
    SofficeStandIn path;
    path.Program(ConvertingScript());
    const std::string workbook = Workbook("my book.XLS");

    const Platform::SheetText sheet = Platform::ReadFirstSheetAsText(workbook);

    EXPECT_EQ(sheet.failure, SheetTextFailure::None) << sheet.detail;
    EXPECT_EQ(sheet.text, "R1\tl\xce\xa9\n");
    const std::string args = ReadNative(fs::path(Platform::Testing::TestFolder()) / "args.txt");
    const std::string folder = Platform::Testing::TestFolder();
    EXPECT_NE(args.find("--headless\n--norestore\n"), std::string::npos) << args;
    EXPECT_NE(args.find("-env:UserInstallation=file://" + folder + "/wq-sheet-"), std::string::npos) << args;
    EXPECT_NE(args.find("--infilter=MS Excel 97\n"), std::string::npos) << args;
    EXPECT_NE(args.find("--convert-to\ncsv:Text - txt - csv (StarCalc):9,34,76,1,"), std::string::npos) << args;
    EXPECT_TRUE(args.ends_with("\n" + workbook + "\n")) << args;
    EXPECT_EQ(FoldersLeft(), 0);
}

TEST(SpreadsheetText, OnlyABinaryWorkbookNameForcesTheWorkbookFilter) {
    SofficeStandIn path;
    path.Program(ConvertingScript());
    ASSERT_EQ(Platform::ReadFirstSheetAsText(Workbook("book.ods")).failure, SheetTextFailure::None);
    const std::string args = ReadNative(fs::path(Platform::Testing::TestFolder()) / "args.txt");
    EXPECT_EQ(args.find("--infilter"), std::string::npos) << args;
}

TEST(SpreadsheetText, EachFailureIsToldAndLeavesNoFolder) {
    struct Case {
        const char* name;
        const char* script;   // null: no program on the path
        SheetTextFailure failure;
        const char* detail;
    };
    const Case cases[] = {
        {"missing", nullptr, SheetTextFailure::ProgramMissing, "install the package libreoffice-calc-nogui"},
        {"no output", "exit 0", SheetTextFailure::NoOutput, "could not read it as a workbook"},
        {"failed", "exit 3", SheetTextFailure::ProgramFailed, "ended with status 3"},
        {"not executable", "", SheetTextFailure::ProgramFailed, "cannot be started"},
        // No sheet: what the program said, or that it said nothing.
        {"not a workbook",
         "echo 'Warning: failed to launch javaldx' >&2\necho 'Error: source file could not be loaded' >&2",
         SheetTextFailure::NoOutput,
         "could not read it as a workbook (it said: Error: source file could not be loaded)."},
        // Handed to another instance: nothing written, nothing said.
        {"only the job named", "echo 'convert /b/book.xls using filter : Text'\necho 'Warning: no java' >&2",
         SheetTextFailure::NoOutput, "handed the job to another LibreOffice"},
        {"written elsewhere", "echo 'Writing sheet Sheet1 -> /elsewhere/book-Sheet1.csv'", SheetTextFailure::NoOutput,
         "(it said: Writing sheet Sheet1 -> /elsewhere/book-Sheet1.csv)"},
        {"failed, saying why", "echo 'Error: bad profile' >&2\nexit 5", SheetTextFailure::ProgramFailed,
         "ended with status 5 (it said: Error: bad profile)."},
        {"text that is no ASCII", "printf 'Error: \\316\\251 lost\\n' >&2", SheetTextFailure::NoOutput,
         "(it said: Error:  lost)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SofficeStandIn path;
        if (c.script) path.Program(c.script);
        if (std::string(c.name) == "not executable")
            fs::permissions(fs::path(SofficeStandIn::Folder()) / "soffice", fs::perms::owner_read | fs::perms::owner_write);
        const Platform::SheetText sheet = Platform::ReadFirstSheetAsText(Workbook("book.xls"));
        EXPECT_EQ(sheet.failure, c.failure);
        EXPECT_NE(sheet.detail.find(c.detail), std::string::npos) << sheet.detail;
        EXPECT_TRUE(sheet.text.empty());
        EXPECT_EQ(FoldersLeft(), 0);
    }
}

TEST(SpreadsheetText, ARunPastTheTimeLimitIsEndedWithWhatItStarted) {
    SofficeStandIn path;
    // The program's own child must go too: it is of the program's group.
    path.Program("/bin/sleep 30 & echo $! > \"" + Platform::Testing::TestFolder() + "/child.pid\"\nwait");
    const auto started = std::chrono::steady_clock::now();

    const Platform::SheetText sheet = Platform::ReadFirstSheetAsText(Workbook("book.xls"), std::chrono::milliseconds(1500));

    EXPECT_EQ(sheet.failure, SheetTextFailure::TimedOut);
    EXPECT_NE(sheet.detail.find("was ended"), std::string::npos) << sheet.detail;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(FoldersLeft(), 0);
    const int child = std::stoi(ReadNative(fs::path(Platform::Testing::TestFolder()) / "child.pid"));
    // Killed; a zombie waiting for its reaper has no command line left. The
    // kill is sent, not waited for, so the child may take a moment to go.
    const fs::path cmdline = "/proc/" + std::to_string(child) + "/cmdline";
    std::string state;
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);;) {
        state = fs::exists(cmdline) ? ReadNative(cmdline) : std::string();
        if (state.find("sleep") == std::string::npos || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(state.find("sleep"), std::string::npos) << state;
}

TEST(SpreadsheetText, TheWorkbookFilterFollowsTheContentBeforeTheName) {
    const struct {
        const char* name;
        std::string bytes;
        bool forced;
    } cases[] = {
        {"book.xls", "workbook", true},           // no signature: the name decides
        {"book.xls", kZipStart, false},           // an ".xlsx" under an old name
        {"book.ods", kCompoundFileStart, true},   // a binary workbook under a new name
        {"BOOK.XLSX", kCompoundFileStart, true},
        {"book.xlsx", kZipStart, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (" " + std::to_string(c.bytes.size())));
        SofficeStandIn path;
        path.Program(ConvertingScript());
        ASSERT_EQ(Platform::ReadFirstSheetAsText(Workbook(c.name, c.bytes)).failure, SheetTextFailure::None);
        const std::string args = ReadNative(fs::path(Platform::Testing::TestFolder()) / "args.txt");
        EXPECT_EQ(args.find("--infilter=MS Excel 97\n") != std::string::npos, c.forced) << args;
    }
}

TEST(SpreadsheetText, ASheetTooLargeToHoldIsRefusedWhole) {
    SofficeStandIn path;
    path.Program(R"(while [ "$1" != "--outdir" ]; do shift; done
/usr/bin/truncate -s 65M "$2/book-Sheet1.csv")");
    const Platform::SheetText sheet = Platform::ReadFirstSheetAsText(Workbook("book.xls"));
    EXPECT_EQ(sheet.failure, SheetTextFailure::TooLarge);
    EXPECT_NE(sheet.detail.find("larger than 64 MB"), std::string::npos) << sheet.detail;
    EXPECT_TRUE(sheet.text.empty());
    EXPECT_EQ(FoldersLeft(), 0);
}

// A profile another program holds (or left locked) would make the program
// hand the job over or refuse it; each run starts one that does not exist yet.
TEST(SpreadsheetText, EachRunStartsAProfileNoOtherRunHolds) {
    SofficeStandIn path;
    const std::string log = Platform::Testing::TestFolder() + "/profiles.txt";
    path.Program(R"(for a; do
  case "$a" in -env:UserInstallation=file://*) p="${a#-env:UserInstallation=file://}";; esac
done
if [ -e "$p" ]; then state=held; else state=fresh; fi
echo "$state $p" >> ')" + log + R"('
while [ "$1" != "--outdir" ]; do shift; done
printf 'R1	1K
' > "$2/book-Sheet1.csv")");
    const std::string workbook = Workbook("book.xls");
    ASSERT_EQ(Platform::ReadFirstSheetAsText(workbook).failure, SheetTextFailure::None);
    ASSERT_EQ(Platform::ReadFirstSheetAsText(workbook).failure, SheetTextFailure::None);
    std::istringstream lines(ReadNative(log));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_TRUE(first.starts_with("fresh /")) << first;
    EXPECT_TRUE(second.starts_with("fresh /")) << second;
    EXPECT_NE(first, second);
}
