// The workbook-to-text conversion with stand-in "soffice" scripts put first
// on the search path: the argument vector it gets, the private copy of the
// workbook under the extension its content fits, zip workbooks refused
// before the program starts, the program's bounds, a sheet cut at its bound
// refused, the program ended with the station, the windows painting while
// it runs, its output read back, the program found on the absolute folders
// of PATH only, and each way it can fail ("not installed" only when no
// program was found), the private folder gone every time, or at the next
// run when the station was killed.
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/folders/HeldTempFolder.h"
#include "platform/system/files/Paths.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "platform/system/process/Process.h"
#include "platform/system/workbook/SpreadsheetText.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/InFolder.h"
#include "tests/support/NativeFile.h"
#include "tests/support/SofficeStandIn.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Platform::SheetTextFailure;

namespace {

std::string Workbook(const char* name, const std::string& bytes = "workbook") {
    const fs::path path = fs::path(Platform::Testing::TestFolder()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string ZipWorkbook(const char* name, const std::vector<TestZipEntry>& entries) {
    const std::string path = (fs::path(Platform::Testing::TestFolder()) / name).string();
    EXPECT_TRUE(WriteTestZip(path, entries));
    return path;
}

const std::string kCompoundFileStart("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const std::vector<TestZipEntry> kXlsxEntries = {{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", "<workbook/>"}};
const std::vector<TestZipEntry> kOdsEntries = {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                               {"content.xml", "<office:document-content/>"}};

// The conversion's private folders left in the temporary folder.
int FoldersLeft() {
    int left = 0;
    for (const auto& entry : fs::directory_iterator(Platform::Testing::TestFolder()))
        if (entry.path().filename().string().rfind("wq-sheet-", 0) == 0) ++left;
    return left;
}

std::string ArgsFile() { return Platform::Testing::TestFolder() + "/args.txt"; }

// Writes its arguments, one a line, beside the workbook, and a sheet into
// the folder after --outdir under a name of its own.
std::string ConvertingScript(const std::string& before = {}) {
    return before + "printf '%s\\n' \"$@\" > '" + ArgsFile() + "'\n" +
           R"(while [ "$1" != "--outdir" ]; do shift; done
printf 'R1\tl\316\251\n' > "$2/book-Sheet1.csv")";
}

std::vector<std::string> Arguments() {
    std::istringstream lines(ReadNative(ArgsFile()));
    std::vector<std::string> args;
    for (std::string line; std::getline(lines, line);) args.push_back(line);
    return args;
}

std::string SheetTextOf(const Platform::SheetText& sheet) {
    return sheet.sheetFile.empty() ? std::string() : ReadNative(sheet.sheetFile);
}

}  // namespace

TEST(SpreadsheetText, ConvertsAPrivateCopyInAPrivateProfileWithEachPathOneArgument) {
    SofficeStandIn path;
    path.Program(ConvertingScript());
    const std::string workbook = Workbook("my book.XLS");
    {
        const Platform::SheetText sheet = Platform::ConvertFirstSheet(workbook);
        EXPECT_EQ(sheet.failure, SheetTextFailure::None) << sheet.detail;
        EXPECT_EQ(SheetTextOf(sheet), "R1\tl\xce\xa9\n");
        const std::string args = ReadNative(ArgsFile());
        const std::string folder = Platform::Testing::TestFolder();
        EXPECT_NE(args.find("--headless\n--norestore\n"), std::string::npos) << args;
        EXPECT_NE(args.find("-env:UserInstallation=file://" + folder + "/wq-sheet-"), std::string::npos) << args;
        EXPECT_NE(args.find("--infilter=MS Excel 97\n"), std::string::npos) << args;
        EXPECT_NE(args.find("--convert-to\ncsv:Text - txt - csv (StarCalc):9,34,76,1,"), std::string::npos) << args;
        // The program reads a copy of the workbook in the private folder.
        const std::string copy = Arguments().back();
        EXPECT_TRUE(copy.starts_with(folder + "/wq-sheet-")) << copy;
        EXPECT_TRUE(copy.ends_with("/book.xls")) << copy;
        EXPECT_EQ(ReadNative(copy), "workbook");
        // The sheet is there while the result lives, and goes with it.
        EXPECT_EQ(FoldersLeft(), 1);
    }
    EXPECT_EQ(FoldersLeft(), 0);
    EXPECT_EQ(ReadNative(workbook), "workbook");
}

// The program tells a workbook by its name's extension: "BOM.TXT" holding a
// zip workbook would not load under its own name.
TEST(SpreadsheetText, TheProgramGetsTheExtensionTheContentFitsAndTheFilterOnlyForBinaryOnes) {
    const struct {
        const char* name;
        std::string bytes;                    // empty: the zip entries
        std::vector<TestZipEntry> entries;
        const char* extension;
        bool forced;
    } cases[] = {
        {"book.xls", "workbook", {}, ".xls", true},   // no signature: the name decides
        {"book.ods", "workbook", {}, ".ods", false},
        {"BOM.TXT", {}, kXlsxEntries, ".xlsx", false},
        {"book.xls", {}, kXlsxEntries, ".xlsx", false},
        {"BOM.TXT", {}, kOdsEntries, ".ods", false},
        {"book.xlsx", {}, kOdsEntries, ".ods", false},
        {"book.ods", kCompoundFileStart, {}, ".xls", true},   // a binary workbook under a new name
        {"BOOK.XLSX", kCompoundFileStart, {}, ".xls", true},
        {"BOM.TXT", kCompoundFileStart, {}, ".xls", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as " + c.extension);
        SofficeStandIn path;
        path.Program(ConvertingScript());
        const std::string workbook = c.bytes.empty() ? ZipWorkbook(c.name, c.entries) : Workbook(c.name, c.bytes);
        const Platform::SheetText sheet = Platform::ConvertFirstSheet(workbook);
        ASSERT_EQ(sheet.failure, SheetTextFailure::None) << sheet.detail;
        const std::vector<std::string> args = Arguments();
        EXPECT_TRUE(args.back().ends_with(std::string("/book") + c.extension)) << args.back();
        EXPECT_EQ(ReadNative(ArgsFile()).find("--infilter=MS Excel 97\n") != std::string::npos, c.forced);
    }
}

TEST(SpreadsheetText, EachFailureIsToldAndLeavesNoFolder) {
    struct Case {
        const char* name;
        std::string script;   // empty: no program on the path
        SheetTextFailure failure;
        const char* detail;
        std::string shell = "/bin/sh";
    };
    const Case cases[] = {
        {"missing", {}, SheetTextFailure::ProgramMissing, "install the package libreoffice-calc-nogui"},
        {"no output", "exit 0", SheetTextFailure::NoOutput, "could not read it as a workbook"},
        {"failed", "exit 3", SheetTextFailure::ProgramFailed, "ended with status 3"},
        {"not executable", "exit 0", SheetTextFailure::ProgramFailed, "cannot be started"},
        // Installed, though the system says "No such file or directory".
        {"its shell missing", "exit 0", SheetTextFailure::ProgramFailed,
         "cannot be started: No such file or directory", "/missing/sh"},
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
        // A sheet the program did not finish is no sheet.
        {"failed after writing", ConvertingScript() + "\nexit 4", SheetTextFailure::ProgramFailed,
         "ended with status 4"},
        // How the program ends when its memory runs out.
        {"crashed", "kill -SEGV $$", SheetTextFailure::ProgramFailed,
         "ended with status 139. It may have needed more memory than the 2048 MB it may take here."},
        {"out of memory, saying so", "echo 'terminate called after throwing an instance of std::bad_alloc' >&2\nexit 1",
         SheetTextFailure::ProgramFailed, "more memory than the 2048 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SofficeStandIn path;
        if (!c.script.empty()) path.Program(c.script, c.shell);
        if (std::string(c.name) == "not executable")
            fs::permissions(fs::path(SofficeStandIn::Folder()) / "soffice", fs::perms::owner_read | fs::perms::owner_write);
        const Platform::SheetText sheet = Platform::ConvertFirstSheet(Workbook("book.xls"));
        EXPECT_EQ(sheet.failure, c.failure);
        EXPECT_NE(sheet.detail.find(c.detail), std::string::npos) << sheet.detail;
        EXPECT_TRUE(sheet.sheetFile.empty());
        EXPECT_EQ(FoldersLeft(), 0);
    }
}

// The program runs in a folder of its own: the one run is found on the
// absolute folders of PATH, whatever the empty or relative entries before
// them find from the station's folder.
TEST(SpreadsheetText, TheProgramIsFoundOnTheAbsoluteFoldersOfThePathOnly) {
    SofficeStandIn path;
    path.Program(ConvertingScript());
    const std::string ours = Platform::Testing::TestFolder() + "/ours";
    fs::create_directories(ours + "/bin");
    for (const std::string& other : {ours + "/soffice", ours + "/bin/soffice"}) {
        std::ofstream(other) << "#!/bin/sh\nexit 9\n";
        fs::permissions(other, fs::perms::owner_all);
    }
    InFolder here(ours);
    ::setenv("PATH", (":.:bin:" + SofficeStandIn::Folder()).c_str(), 1);
    const Platform::SheetText sheet = Platform::ConvertFirstSheet(Workbook("book.xls"));
    EXPECT_EQ(sheet.failure, SheetTextFailure::None) << sheet.detail;
    EXPECT_EQ(SheetTextOf(sheet), "R1\tl\xce\xa9\n");
}

TEST(SpreadsheetText, ARunPastTheTimeLimitIsEndedWithWhatItStarted) {
    SofficeStandIn path;
    // The program's own child must go too: it is of the program's group.
    path.Program("/bin/sleep 30 & echo $! > \"" + Platform::Testing::TestFolder() + "/child.pid\"\nwait");
    const auto started = std::chrono::steady_clock::now();

    Platform::SpreadsheetLimits limits;
    limits.time = std::chrono::milliseconds(1500);
    const Platform::SheetText sheet = Platform::ConvertFirstSheet(Workbook("book.xls"), limits);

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

// A zip bomb: a sheet of blanks that packs to a few hundred kilobytes and
// would unpack to 600 MB. Its central directory says so, and it is refused
// before the program starts; so is a zip whose directory cannot be read.
TEST(SpreadsheetText, AZipThatUnpacksPastTheBoundIsRefusedBeforeTheProgramStarts) {
    const std::string ran = Platform::Testing::TestFolder() + "/ran";
    const struct {
        const char* name;
        std::string workbook;
        SheetTextFailure failure;
        const char* detail;
    } cases[] = {
        {"bomb",
         ZipWorkbook("BOMB.XLSX", {{"[Content_Types].xml", "<Types/>"},
                                   {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c><is><t>",
                                    std::uint64_t{600} << 20}}),
         SheetTextFailure::TooLarge, "Its zip entries unpack to 601 MB, more than the 512 MB a workbook may take here."},
        {"no directory", Workbook("BROKEN.XLSX", std::string("PK\x03\x04", 4) + std::string(200, 'x')),
         SheetTextFailure::NotAWorkbook, "It is a zip whose directory cannot be read ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SofficeStandIn path;
        path.Program("/usr/bin/touch '" + ran + "'");
        EXPECT_LT(fs::file_size(c.workbook), std::uintmax_t{4} << 20);
        const Platform::SheetText sheet = Platform::ConvertFirstSheet(c.workbook);
        EXPECT_EQ(sheet.failure, c.failure);
        EXPECT_NE(sheet.detail.find(c.detail), std::string::npos) << sheet.detail;
        EXPECT_FALSE(fs::exists(ran));
        EXPECT_EQ(FoldersLeft(), 0);
    }
    // The same bound, lowered, refuses a workbook file larger than it.
    SofficeStandIn path;
    path.Program("/usr/bin/touch '" + ran + "'");
    Platform::SpreadsheetLimits limits;
    limits.unpackedBytes = 4;
    const Platform::SheetText sheet = Platform::ConvertFirstSheet(Workbook("book.xls"), limits);
    EXPECT_EQ(sheet.failure, SheetTextFailure::TooLarge);
    EXPECT_FALSE(fs::exists(ran));
}

TEST(SpreadsheetText, TheProgramIsBoundInMemoryProcessorTimeAndWhatItWrites) {
    SofficeStandIn path;
    const std::string limitsFile = Platform::Testing::TestFolder() + "/limits.txt";
    path.Program("/bin/grep -E 'Max (cpu time|address space|file size)' /proc/$$/limits > '" + limitsFile + "'\n" +
                 ConvertingScript());
    ASSERT_EQ(Platform::ConvertFirstSheet(Workbook("book.xls")).failure, SheetTextFailure::None);
    std::istringstream lines(ReadNative(limitsFile));
    std::string line;
    std::vector<std::string> words;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string word;
        while (fields >> word && !std::isdigit(static_cast<unsigned char>(word[0]))) {}
        words.push_back(word);
    }
    // Processor seconds, file size, address space.
    EXPECT_EQ(words, (std::vector<std::string>{"240", "1073741824", "2147483648"}));
}

// The program stops writing at the bound, ended by its signal or, where it
// lets the signal pass, by a write that fails; it may end well all the same,
// with a sheet cut at the bound.
TEST(SpreadsheetText, ASheetThatReachedTheBoundOfWhatItMayWriteIsRefusedHoweverTheProgramEnded) {
    const std::string writeSheet = R"(while [ "$1" != "--outdir" ]; do shift; done
/usr/bin/head -c $bytes /dev/zero | /usr/bin/tr '\0' 'x' > "$2/book-Sheet1.csv")";
    const struct {
        const char* name;
        std::string script;
        bool refused;
    } cases[] = {
        {"ended by the signal", "bytes=300000\n" + writeSheet, true},
        {"the signal let pass, ending well", "trap '' XFSZ\nbytes=300000\n" + writeSheet + "\nexit 0", true},
        {"the signal let pass, ending badly", "trap '' XFSZ\nbytes=300000\n" + writeSheet + "\nexit 1", true},
        {"just the bound", "bytes=100000\n" + writeSheet, true},
        {"a byte under the bound", "bytes=99999\n" + writeSheet, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SofficeStandIn path;
        path.Program(c.script);
        Platform::SpreadsheetLimits limits;
        limits.child.fileSizeBytes = 100000;
        const Platform::SheetText sheet = Platform::ConvertFirstSheet(Workbook("book.xls"), limits);
        if (c.refused) {
            EXPECT_EQ(sheet.failure, SheetTextFailure::TooLarge);
            EXPECT_NE(sheet.detail.find("larger than the 1 MB soffice may write here"), std::string::npos)
                << sheet.detail;
            EXPECT_TRUE(sheet.sheetFile.empty());
        } else {
            EXPECT_EQ(sheet.failure, SheetTextFailure::None) << sheet.detail;
            EXPECT_EQ(SheetTextOf(sheet).size(), 99999u);
        }
    }
    EXPECT_EQ(FoldersLeft(), 0);
}

// A link would be no copy: a workbook rewritten in place once checked (a
// zip bomb for a small workbook) would reach the program unchecked.
TEST(SpreadsheetText, TheProgramReadsACopyOfItsOwnWhateverBecomesOfTheWorkbook) {
    const std::string workbook = ZipWorkbook("BOOK.XLSX", kXlsxEntries);
    const std::string checked = ReadNative(workbook);
    const std::string links = Platform::Testing::TestFolder() + "/links.txt";
    SofficeStandIn path;
    // Counts the workbook's names, rewrites it in place, then gives the copy
    // it was handed as the sheet.
    path.Program("/usr/bin/stat -c %h '" + workbook + "' > '" + links + "'\n" + "printf 'rewritten' > '" + workbook +
                 "'\n" + R"(for copy; do :; done
while [ "$1" != "--outdir" ]; do shift; done
/bin/cat "$copy" > "$2/book-Sheet1.csv")");
    const Platform::SheetText sheet = Platform::ConvertFirstSheet(workbook);
    ASSERT_EQ(sheet.failure, SheetTextFailure::None) << sheet.detail;
    EXPECT_EQ(ReadNative(links), "1\n");
    EXPECT_EQ(ReadNative(workbook), "rewritten");
    EXPECT_EQ(SheetTextOf(sheet), checked);
}

namespace {

class TPaintedForm : public TForm {
public:
    explicit TPaintedForm(TComponent* owner) : TForm(owner) {
        SetBounds(0, 0, 200, 150);
        Box = new TPaintBox(this);
        Box->Parent = this;
        Box->SetBounds(10, 10, 100, 80);
        Box->OnPaint = [this](TObject*) { ++Paints; };
    }
    TPaintBox* Box {};
    int Paints = 0;
};

}  // namespace

TEST(SpreadsheetText, TheWindowsPaintWhileTheProgramWorks) {
    TPaintedForm form(nullptr);
    form.Show();
    Application->ProcessMessages();
    const int settled = form.Paints;
    SofficeStandIn path;
    // The run outlasts the paint; the box is drawn again meanwhile.
    path.Program(ConvertingScript("/bin/sleep 1\n"));
    form.Box->Invalidate();
    const Platform::SheetText sheet = Platform::ConvertFirstSheet(Workbook("book.xls"));
    EXPECT_EQ(sheet.failure, SheetTextFailure::None) << sheet.detail;
    EXPECT_GT(form.Paints, settled);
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
    ASSERT_EQ(Platform::ConvertFirstSheet(workbook).failure, SheetTextFailure::None);
    ASSERT_EQ(Platform::ConvertFirstSheet(workbook).failure, SheetTextFailure::None);
    std::istringstream lines(ReadNative(log));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_TRUE(first.starts_with("fresh /")) << first;
    EXPECT_TRUE(second.starts_with("fresh /")) << second;
    EXPECT_NE(first, second);
}

// The station killed in the middle of a conversion: the program and what it
// started end with it, even when they let every signal pass, and the
// folder the station could not remove goes at the next conversion, while a
// conversion still running keeps its own.
TEST(SpreadsheetText, TheProgramAndAllItStartedEndWithTheStationAndItsFolderGoesAtTheNextRun) {
    const std::string folder = Platform::Testing::TestFolder();
    SofficeStandIn path;
    path.Program("trap '' TERM HUP INT QUIT\necho $$ > '" + folder + "/program.pid'\n/bin/sleep 1000 &\necho $! > '" +
                 folder + "/child.pid'\nwait");
    Platform::Child station = Platform::StartChild(Platform::ProgramFolder() + "/sheet_station", {Workbook("book.xls")});
    ASSERT_TRUE(station.Started()) << std::strerror(station.Error());
    const std::string programLine = LineFrom(folder + "/program.pid");
    const std::string childLine = LineFrom(folder + "/child.pid");
    ASSERT_FALSE(programLine.empty() || childLine.empty());
    const int program = std::stoi(programLine);
    const int child = std::stoi(childLine);

    // A conversion that runs is no folder left behind.
    Platform::RemoveLeftTempFolders("wq-sheet-");
    EXPECT_EQ(FoldersLeft(), 1);

    ::kill(station.Pid(), SIGKILL);
    station.Wait();
    const bool programEnded = ProcessEndsWithin(program, std::chrono::seconds(60));
    const bool childEnded = ProcessEndsWithin(child, std::chrono::seconds(60));
    EXPECT_TRUE(programEnded);
    EXPECT_TRUE(childEnded);
    // What would outlive the test, stopped all the same.
    for (const int pid : {program, child})
        if (!ProcessHasEnded(pid)) ::kill(pid, SIGKILL);

    EXPECT_EQ(FoldersLeft(), 1);
    path.Program(ConvertingScript());
    {
        const Platform::SheetText first = Platform::ConvertFirstSheet(Workbook("book.xls"));
        ASSERT_EQ(first.failure, SheetTextFailure::None) << first.detail;
        EXPECT_EQ(FoldersLeft(), 1);
        const Platform::SheetText second = Platform::ConvertFirstSheet(Workbook("book.xls"));
        ASSERT_EQ(second.failure, SheetTextFailure::None) << second.detail;
        EXPECT_EQ(FoldersLeft(), 2);
        EXPECT_EQ(SheetTextOf(first), "R1\tl\xce\xa9\n");
    }
    EXPECT_EQ(FoldersLeft(), 0);
}
