// The workbook-to-text conversion with stand-in "soffice" scripts put first
// on the search path: the argument vector it gets, its output read back, and
// each way it can fail, the private folder gone every time.
#include "platform/system/SpreadsheetText.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using Platform::SheetTextFailure;

namespace {

// PATH holds only the test's own program folder while the object lives.
class StandInPath {
public:
    StandInPath() : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        fs::create_directories(Folder());
        ::setenv("PATH", Folder().c_str(), 1);
    }
    ~StandInPath() { ::setenv("PATH", old_.c_str(), 1); }
    StandInPath(const StandInPath&) = delete;
    StandInPath& operator=(const StandInPath&) = delete;

    static std::string Folder() { return Platform::Testing::TestFolder() + "/bin"; }

    // A "soffice" that runs the shell script body.
    void Program(const std::string& body) const {
        const fs::path program = fs::path(Folder()) / "soffice";
        std::ofstream(program) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(program, fs::perms::owner_all);
    }

private:
    std::string old_;
};

std::string Workbook(const char* name) {
    const fs::path path = fs::path(Platform::Testing::TestFolder()) / name;
    std::ofstream(path) << "workbook";
    return path.string();
}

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
    StandInPath path;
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
    StandInPath path;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInPath path;
        if (c.script) path.Program(c.script);
        if (std::string(c.name) == "not executable")
            fs::permissions(fs::path(StandInPath::Folder()) / "soffice", fs::perms::owner_read | fs::perms::owner_write);
        const Platform::SheetText sheet = Platform::ReadFirstSheetAsText(Workbook("book.xls"));
        EXPECT_EQ(sheet.failure, c.failure);
        EXPECT_NE(sheet.detail.find(c.detail), std::string::npos) << sheet.detail;
        EXPECT_TRUE(sheet.text.empty());
        EXPECT_EQ(FoldersLeft(), 0);
    }
}

TEST(SpreadsheetText, ARunPastTheTimeLimitIsEndedWithWhatItStarted) {
    StandInPath path;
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
