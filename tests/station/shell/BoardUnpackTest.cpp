// Unpack: with recording archivers, every kind of archive the dialog offers
// and the older layouts tidied on the way (a folder that cannot be written
// and a link among what they leave); archives that would write outside
// their folder, a link left by an archiver, a missing and a failing archiver
// refused with nothing changed. With Debian's real archivers behind the
// stand-ins: a board packed, then unpacked byte for byte and opened; ARJ
// archives of the older layout, in one volume and in three; a file of two
// cabinets refused. Archives far larger than memory checked in memory that
// does not grow with them; an extraction holding more than its board
// refused; the unpacked board replacing the board of its name whole, open or
// not. An unpack stopped while the old board was set aside is mended by the
// next; a board that can go neither in nor back is named where it is kept.
#include "platform/dialogs/FileDialogs.h"
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ModalDriver.h"
#include "platform/script/Script.h"
#include "platform/system/text/Format.h"
#include "platform/system/files/Paths.h"
#include "platform/system/process/Process.h"
#include "platform/system/folders/HeldTempFolder.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/ArchiverStandIns.h"
#include "station/shell/BoardArchivers.h"
#include "station/shell/BoardFolderReplace.h"
#include "station/shell/Form1.h"
#include "support/BoardFixture.h"
#include "tests/station/support/CraftedArchives.h"
#include "tests/station/support/MissingArchiver.h"
#include "tests/support/ChildProcesses.h"
#include "tests/station/support/FilesBelow.h"
#include "tests/station/support/StoppedReplace.h"
#include "tests/support/NativeFile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::LayerFileBytes;
using BoardFixture::WriteBoard;
using BoardFixture::WriteNativeFile;
using BoardFixture::kMissingCabinetArchiver;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::LayerTypeSilkTop;
namespace fs = std::filesystem;
using StationTest::FilesBelow;

using Platform::NativePath;

// The exit status of a program run in a folder and waited for; -1 when it
// did not start.
int Run(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
    return Platform::StartChild(program, args, {.folder = folder}).Wait().value();
}

// Debian's arj packs the folder `folder` of `source` into `archive` (a
// native path), with `options` after the usual ones; its exit status.
int PackWithArj(const std::string& source, const std::string& folder, const std::string& archive,
                std::vector<std::string> options = {}) {
    std::vector<std::string> args = {"a", "-r", "-y"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {archive, folder});
    return Run("arj", args, source);
}

// Debian's gcab packs the folder `board` of `parent` into the cabinet
// `archive` (a native path), as Pack does; its exit status.
int PackWithGcab(const std::string& parent, const std::string& board, const std::string& archive) {
    return Run("gcab", {"-c", "-z", archive, board}, parent);
}

// Bytes that do not compress, the same for the same seed.
std::string Noise(std::size_t size, std::uint32_t seed) {
    std::string noise(size, '\0');
    for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 24);
    return noise;
}

class BoardUnpack : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        TMenuItem** items[] = {&Form1->ReopenFile1, &Form1->Reopen1, &Form1->Reopen2, &Form1->Reopen3,
                               &Form1->N4, &Form1->Reopen4, &Form1->Reopen5, &Form1->Reopen6};
        for (TMenuItem** item : items)
            if (!*item) {
                *item = new TMenuItem(Form1);
                (*item)->Visible = false;
            }
        Form1->ProgramFolder = "C:\\WQZ";
        RegisterArchiverStandIns();
        fs::create_directories(NativePath("C:\\OUT"));
    }

    void TearDown() override { EXPECT_TRUE(NoChildProcessLeft()); }

    static void ExpectLayerDialogOk() {
        Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).OKBtn->Click(); });
    }

    // Every layer of the board picked.
    static void ExpectEveryLayer() {
        Script::expectModal("SelLayerFile", [](TForm& f) {
            auto& d = static_cast<TSelLayerFile&>(f);
            d.AllEnable1->Click();
            d.OKBtn->Click();
        });
    }

    static void ExpectOpen(const AnsiString& file) {
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [file](TOpenDialog& d) {
            d.FileName = file;
            return true;
        });
    }
};

// ---------------------------------------------------------------------------
// Recording archivers

// A path below a folder and what it holds: a path ending in "/" is a board of
// one layer, one ending in ".CAB" a cabinet of the names given, any other a
// file of one line.
struct TreeEntry {
    std::string path;
    std::vector<std::string> cabinetNames = {};
    // What each file of the cabinet says it unpacks to.
    std::uint32_t cabinetFileBytes = 1;
};

void WriteEntries(const std::string& root, const std::vector<TreeEntry>& entries) {
    fs::create_directories(root);
    for (const TreeEntry& entry : entries) {
        const std::string path = root + "/" + entry.path;
        if (entry.path.back() == '/')
            WriteBoard(path, Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 20, .net = 1})}}}});
        else if (entry.path.ends_with(".CAB"))
            WriteNativeFile(path, CraftedArchives::Cabinet(entry.cabinetNames, 0, entry.cabinetFileBytes));
        else
            WriteNativeFile(path, "x\n");
    }
}

const std::string kDataFolder = "C:\\WinQrnX.qzl";

// Both archivers as recording stand-ins: each call's program and parameter
// text, the folder and the process group it ran in, and the tree prepared
// for that archiver copied there; each call then runs the shell command set,
// if any, and ends with the status set.
class RecordedUnpack : public BoardUnpack {
protected:
    void SetUp() override {
        BoardUnpack::SetUp();
        RecordArchivers();
    }

    void RecordArchivers() {
        for (const char* archiver : {kCabinetArchiver, kArjArchiver})
            Platform::RegisterProgramStandIn(
                archiver, [this, archiver](const std::vector<AnsiString>& args) { return Recorded(archiver, args); });
    }

    // The recording stand-ins hold this fixture: no later run may reach them.
    void TearDown() override {
        RegisterArchiverStandIns();
        BoardUnpack::TearDown();
    }

    Platform::NativeCommand Recorded(const std::string& archiver, const std::vector<AnsiString>& args) {
        std::string text = archiver;
        for (const AnsiString& arg : args) text += " " + arg.str();
        parameters_.push_back(text);
        const std::string tree = trees_.count(archiver) ? trees_[archiver] : "";
        if (onStart_) onStart_();
        const std::string script = "pwd -P >> \"$1\"; cut -d' ' -f5 /proc/$$/stat >> \"$3\"; "
                                   "[ -z \"$2\" ] || cp -R \"$2/.\" . || exit 9; " +
                                   then_ + "\nexit " + std::to_string(status_);
        return {"/bin/sh", {"-c", script, "sh", FolderRecord(), tree, GroupRecord()}};
    }

    // What the archiver of that name writes where it runs.
    void Writes(const std::string& archiver, const std::vector<TreeEntry>& entries) {
        const std::string tree = Platform::Testing::TestFolder() + "/tree-" + std::to_string(treesMade_++);
        WriteEntries(tree, entries);
        trees_[archiver] = tree;
    }

    // The calls' texts with the private folder's path written "<work>"; each
    // archiver must have run in a private folder of its own.
    std::vector<std::string> Calls() const {
        std::vector<std::string> folders;
        if (fs::exists(FolderRecord())) {
            const std::string record = ReadNative(FolderRecord());
            for (std::size_t at = 0, end; (end = record.find('\n', at)) != std::string::npos; at = end + 1)
                folders.push_back(record.substr(at, end - at));
        }
        EXPECT_EQ(folders.size(), parameters_.size());
        std::vector<std::string> calls;
        for (std::size_t i = 0; i < parameters_.size(); ++i) {
            std::string call = parameters_[i];
            if (i < folders.size()) {
                const std::string name = fs::path(folders[i]).filename().string();
                EXPECT_TRUE(name.starts_with("wq-unpack-")) << folders[i];
                const std::string work = Platform::WindowsPath(Platform::PrivateTempFile::Folder() + "/" + name).str();
                for (std::size_t at; (at = call.find(work)) != std::string::npos;)
                    call.replace(at, work.size(), "<work>");
            }
            calls.push_back(call);
        }
        return calls;
    }

    static std::string FolderRecord() { return Platform::Testing::TestFolder() + "/archiver-folders"; }
    // The process group of each call, one to a line.
    static std::string GroupRecord() { return Platform::Testing::TestFolder() + "/archiver-groups"; }
    static std::string Data() { return NativePath(kDataFolder); }

    // The archive put in place as a file of these bytes.
    static void Archive(const AnsiString& path, const std::string& bytes) { WriteNativeFile(NativePath(path), bytes); }

    std::map<std::string, std::string> trees_;
    int treesMade_ = 0;
    std::vector<std::string> parameters_;
    int status_ = 0;
    // Run as each archiver is started, in this process; then by the
    // archiver's shell after its tree is copied.
    std::function<void()> onStart_;
    std::string then_;
};

struct UnpackCase {
    const char* what;
    const char* chosen;
    std::vector<std::pair<AnsiString, std::string>> archives;
    std::vector<TreeEntry> arjWrites;
    std::vector<TreeEntry> cabinetWrites;
    std::vector<TreeEntry> dataBefore;
    std::vector<std::string> calls;
    const char* board;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

void PrintTo(const UnpackCase& c, std::ostream* out) { *out << c.what; }

const std::string kOneLayer = "TOP/QRNW.QZL";
// Half of what a board archive may unpack to.
constexpr auto kHalfABoard = static_cast<std::uint32_t>(kMostArchiveBytes / 2);
using CraftedArchives::Arj;
using CraftedArchives::ArjHeader;
using CraftedArchives::Cabinet;

const UnpackCase kUnpackCases[] = {
    {.what = "a cabinet, chosen in lower case",
     .chosen = "D:\\X\\board7.cab",
     .archives = {{"D:\\X\\board7.cab", Cabinet({"BOARD7\\TOP\\QRNW.QZL"})}},
     .cabinetWrites = {{"BOARD7/"}},
     .calls = {"cabarc.exe -p x D:\\X\\BOARD7.CAB"},
     .board = "C:\\WINQRNX.QZL\\BOARD7",
     .present = {"BOARD7/" + kOneLayer}},
    {.what = "a first volume with its ARJ archive beside it: the ARJ steps, started from the volume",
     .chosen = "C:\\X\\B1.A01",
     .archives = {{"C:\\X\\B1.ARJ", Arj({"B1/LayerName.QRN"})}, {"C:\\X\\B1.A01", Arj({"B1/TOP/QRNW.QZL"})}},
     .arjWrites = {{"B1/"}, {"B1/B1.EXE"}, {"MERVEL/NOTE.TXT"}},
     .calls = {"ARJ.EXE x -y -va C:\\X\\B1.A01 <work>"},
     .board = "C:\\WINQRNX.QZL\\B1",
     .present = {"B1/" + kOneLayer, "B1/B1.EXE"},
     .absent = {"MERVEL"}},
    {.what = "a first volume alone, with a self-extracting copy in the board",
     .chosen = "C:\\X\\B1.A01",
     .archives = {{"C:\\X\\B1.A01", Arj({"B1/TOP/QRNW.QZL", "B1/B1.EXE"})}},
     .arjWrites = {{"B1/"}, {"B1/B1.EXE"}},
     .calls = {"ARJ.EXE x -y -va C:\\X\\B1.A01 <work>"},
     .board = "C:\\WINQRNX.QZL\\B1",
     .present = {"B1/" + kOneLayer},
     .absent = {"B1/B1.EXE"}},
    {.what = "a first volume alone, with a self-extracting copy in the older program folder",
     .chosen = "C:\\X\\B1.A01",
     .archives = {{"C:\\X\\B1.A01", Arj({"B1/TOP/QRNW.QZL", "CN_PRO/QRNX/B1.EXE"})}},
     .arjWrites = {{"B1/"}, {"CN_PRO/QRNX/B1.EXE"}},
     .calls = {"ARJ.EXE x -y -va C:\\X\\B1.A01 <work>"},
     .board = "C:\\WINQRNX.QZL\\B1",
     .present = {"B1/" + kOneLayer},
     .absent = {"CN_PRO"}},
    {.what = "an ARJ archive carrying a cabinet",
     .chosen = "C:\\X\\B2.ARJ",
     .archives = {{"C:\\X\\B2.ARJ", Arj({"B2.CAB"})}},
     .arjWrites = {{"B2.CAB", {"B2\\TOP\\QRNW.QZL"}}},
     .cabinetWrites = {{"B2/"}},
     .calls = {"ARJ.EXE x -y -va C:\\X\\B2.ARJ <work>", "cabarc.exe -p x <work>/B2.CAB"},
     .board = "C:\\WINQRNX.QZL\\B2",
     .present = {"B2/" + kOneLayer},
     .absent = {"B2.CAB"}},
    {.what = "the older layout: the board moves up over the board of its name, keeping that board's own files; "
             "the data folder's MERVEL stays",
     .chosen = "C:\\X\\PACK7.ARJ",
     .archives = {{"C:\\X\\PACK7.ARJ", Arj({"MERVEL/PCB/B7/TOP/QRNW.QZL"})}},
     .arjWrites = {{"MERVEL/PCB/B7/"}},
     .dataBefore = {{"B7/OLD.TXT"}, {"MERVEL/KEEP.TXT"}},
     .calls = {"ARJ.EXE x -y -va C:\\X\\PACK7.ARJ <work>"},
     .board = "C:\\WINQRNX.QZL\\B7",
     .present = {"B7/" + kOneLayer, "B7/OLD.TXT", "MERVEL/KEEP.TXT"},
     .absent = {"MERVEL/PCB", "PACK7"}},
    {.what = "an ARJ archive chosen by its name in another case: the archiver is given its name on disk",
     .chosen = "C:\\X\\SET.ARJ",
     .archives = {{"C:\\X\\set.arj", Arj({"SET/TOP/QRNW.QZL"})}},
     .arjWrites = {{"SET/"}},
     .calls = {"ARJ.EXE x -y -va C:\\X\\set.arj <work>"},
     .board = "C:\\WINQRNX.QZL\\SET",
     .present = {"SET/" + kOneLayer}},
    {.what = "a cabinet that declares as much as a board archive may unpack to",
     .chosen = "D:\\X\\FULL.CAB",
     .archives = {{"D:\\X\\FULL.CAB", Cabinet({"FULL\\TOP\\QRNW.QZL", "FULL\\ApsW.QRN"}, 0, kHalfABoard)}},
     .cabinetWrites = {{"FULL/"}},
     .calls = {"cabarc.exe -p x D:\\X\\FULL.CAB"},
     .board = "C:\\WINQRNX.QZL\\FULL",
     .present = {"FULL/" + kOneLayer}},
    {.what = "another extension: nothing extracted, the board of the name opened",
     .chosen = "C:\\X\\B9.ZIP",
     .archives = {{"C:\\X\\B9.ZIP", "PK"}},
     .dataBefore = {{"B9/"}},
     .board = "C:\\WINQRNX.QZL\\B9",
     .present = {"B9/" + kOneLayer}},
};

class UnpackCases : public RecordedUnpack, public ::testing::WithParamInterface<UnpackCase> {};

TEST_P(UnpackCases, TheArchiverRunsInAPrivateFolderAndTheTidiedBoardOpensFromTheDataFolder) {
    const UnpackCase& c = GetParam();
    for (const auto& [path, bytes] : c.archives) Archive(path, bytes);
    if (!c.arjWrites.empty()) Writes(kArjArchiver, c.arjWrites);
    if (!c.cabinetWrites.empty()) Writes(kCabinetArchiver, c.cabinetWrites);
    WriteEntries(Data(), c.dataBefore);
    ExpectOpen(c.chosen);
    ExpectLayerDialogOk();

    Form1->UnpackBoard();

    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(Form1->BoardPath, c.board);
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->BoardFolder, c.board);
    for (const std::string& path : c.present) EXPECT_TRUE(fs::exists(Data() + "/" + path)) << path;
    for (const std::string& path : c.absent) EXPECT_FALSE(fs::exists(Data() + "/" + path)) << path;
    EXPECT_EQ(Form1->OpenDialog1->InitialDir, ExtractFilePath(AnsiString(c.chosen).UpperCase()));
}

INSTANTIATE_TEST_SUITE_P(Archives, UnpackCases, ::testing::ValuesIn(kUnpackCases));

// Nothing of an archive refused reaches the data folder, and no board opens.
void ExpectNothingUnpacked() {
    const std::string data = NativePath(kDataFolder);
    EXPECT_TRUE(!fs::exists(data) || fs::is_empty(data));
    EXPECT_EQ(Form2, nullptr);
}

TEST_F(RecordedUnpack, AnArchiveThatWouldWriteOutsideItsFolderIsRefusedBeforeAnyArchiverRuns) {
    struct Refused {
        const char* chosen;
        std::vector<std::pair<AnsiString, std::string>> archives;
    };
    std::string spanning = Cabinet({"SPAN\\TOP\\QRNW.QZL"});
    spanning[30] = 0x02;   // the next cabinet of a set, which the extractor opens by its name
    std::vector<Refused> cases = {
        {"C:\\IN\\UP.CAB", {{"C:\\IN\\UP.CAB", Cabinet({"UP\\TOP\\QRNW.QZL", "..\\x"})}}},
        {"C:\\IN\\TWO.CAB",
         {{"C:\\IN\\TWO.CAB", Cabinet({"TWO\\TOP\\QRNW.QZL"}) + Cabinet({"OTHER\\TOP\\QRNW.QZL"})}}},
        {"C:\\IN\\SPAN.CAB", {{"C:\\IN\\SPAN.CAB", spanning}}},
        {"C:\\IN\\ROOT.CAB", {{"C:\\IN\\ROOT.CAB", Cabinet({"\\tmp\\x"})}}},
        {"C:\\IN\\UP.ARJ", {{"C:\\IN\\UP.ARJ", Arj({"UP/TOP/QRNW.QZL", "../x"})}}},
        {"C:\\IN\\SET.A01", {{"C:\\IN\\SET.A01", Arj({"SET/TOP/QRNW.QZL"})}, {"C:\\IN\\SET.A02", Arj({"../x"})}}},
    };
    // A set of more than a hundred volumes goes on from LONG.A99 to LONG.100.
    Refused longSet{"C:\\IN\\LONG.ARJ", {{"C:\\IN\\LONG.ARJ", Arj({"LONG/TOP/QRNW.QZL"}, true)}}};
    for (int volume = 1; volume <= 99; ++volume)
        longSet.archives.push_back({Platform::Format("C:\\IN\\LONG.A%02d", volume), Arj({"LONG/A"}, true)});
    longSet.archives.push_back({"C:\\IN\\LONG.100", Arj({"../x"})});
    cases.push_back(longSet);
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.chosen);
        for (const auto& [path, bytes] : c.archives) Archive(path, bytes);
        ExpectOpen(c.chosen);
        Script::expectMessageBox(IDOK, AnsiString("File Version or Format Error.\n") + c.chosen);
        Form1->UnpackBoard();
    }
    EXPECT_TRUE(parameters_.empty()) << parameters_.front();
    ExpectNothingUnpacked();
    EXPECT_FALSE(fs::exists(NativePath("C:\\x")));
}

// A bomb: an archive whose entries declare more than a board archive may
// unpack to, in all, is refused before its archiver runs, each entry
// under the bound or not; a cabinet an ARJ archive carries has only what
// the archive left. The archiver of a cabinet of 3.4 MB wrote 1.9 GB into
// the temporary folder.
TEST_F(RecordedUnpack, AnArchiveThatDeclaresMoreThanABoardMayTakeIsRefusedBeforeItsArchiverRuns) {
    constexpr std::uint32_t kHalfAndAByte = kHalfABoard + 1;
    struct Bomb {
        const char* chosen;
        std::vector<std::pair<AnsiString, std::string>> archives;
        std::vector<std::string> calls;
    };
    const Bomb bombs[] = {
        {"C:\\IN\\BOMB.CAB", {{"C:\\IN\\BOMB.CAB", Cabinet({"BOMB\\A", "BOMB\\B"}, 0, kHalfAndAByte)}}, {}},
        {"C:\\IN\\BOMB.ARJ",
         {{"C:\\IN\\BOMB.ARJ", Arj({"BOMB/A"}, true, kHalfAndAByte)},
          {"C:\\IN\\BOMB.A01", Arj({"BOMB/B"}, false, kHalfAndAByte)}},
         {}},
        {"C:\\IN\\B2.ARJ",
         {{"C:\\IN\\B2.ARJ", Arj({"B2.CAB"}, false, kHalfABoard)}},
         {"ARJ.EXE x -y -va C:\\IN\\B2.ARJ <work>"}},
    };
    Writes(kArjArchiver, {{"B2.CAB", {"B2\\TOP\\QRNW.QZL"}, kHalfAndAByte}});
    for (const Bomb& bomb : bombs) {
        SCOPED_TRACE(bomb.chosen);
        parameters_.clear();
        fs::remove(FolderRecord());
        for (const auto& [path, bytes] : bomb.archives) Archive(path, bytes);
        ExpectOpen(bomb.chosen);
        Script::expectMessageBox(IDOK, AnsiString("File Version or Format Error.\n") + bomb.chosen);
        Form1->UnpackBoard();
        EXPECT_EQ(Calls(), bomb.calls);
    }
    ExpectNothingUnpacked();
}

// An archiver runs in a process group of its own, which ends with the
// station, and writes no file larger than a board archive may unpack to:
// one that goes on writing is stopped and the archive refused, nothing of
// it reaching the data folder. The archiver ran in the station's group,
// unbounded.
TEST_F(RecordedUnpack, AnArchiverRunsInAGroupOfItsOwnAndWritesNoFilePastTheBound) {
    Archive("C:\\X\\B6.CAB", Cabinet({"B6\\TOP\\QRNW.QZL"}));
    Writes(kCabinetArchiver, {{"B6/"}});
    then_ = "exec truncate -s " + std::to_string(kMostArchiveBytes + 1) + " B6/TOP/BIG.BIN";
    ExpectOpen("C:\\X\\B6.CAB");
    Script::expectMessageBox(IDOK, "File Open Error.\nC:\\X\\B6.CAB");
    Form1->UnpackBoard();

    EXPECT_EQ(parameters_.size(), 1u);
    ExpectNothingUnpacked();
    const std::string groups = ReadNative(GroupRecord());
    ASSERT_FALSE(groups.empty());
    EXPECT_NE(std::stol(groups), static_cast<long>(::getpgrp()));
}

// The extraction folder is the unpack's own from its making to its end, so
// that another station's unpack meanwhile leaves it alone; one that a
// killed station left is removed by the next unpack before its archiver
// starts, and one another station is working in stays.
TEST_F(RecordedUnpack, AnExtractionFolderLeftByAKilledStationGoesAtTheNextUnpackAndOneInUseStays) {
    const std::string left = Platform::PrivateTempFile::Folder() + "/wq-unpack-Left01";
    WriteNativeFile(left + "/B1/TOP/QRNW.QZL", "left by a killed station");
    const Platform::HeldTempFolder working("wq-unpack-");
    ASSERT_FALSE(working.Path().empty()) << working.Error();
    WriteNativeFile(working.Path() + "/B2/TOP/QRNW.QZL", "another station's");
    // Another station's unpack starts while the archiver works.
    bool leftGone = false;
    onStart_ = [&left, &leftGone] {
        leftGone = !fs::exists(left);
        Platform::RemoveLeftTempFolders("wq-unpack-");
    };
    Archive("C:\\X\\B3.CAB", Cabinet({"B3\\TOP\\QRNW.QZL"}));
    Writes(kCabinetArchiver, {{"B3/"}});
    ExpectOpen("C:\\X\\B3.CAB");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();

    EXPECT_TRUE(leftGone);
    EXPECT_EQ(ReadNative(working.Path() + "/B2/TOP/QRNW.QZL"), "another station's");
    EXPECT_TRUE(fs::exists(Data() + "/B3/" + kOneLayer));
    EXPECT_NE(Form2, nullptr);
}

// The archiver opens the volumes after the first by names it derives from
// the name on disk of the one it is given: a set whose names are on disk in
// two letter cases, or with a volume only in a case it would not open, is
// refused before it runs.
TEST_F(RecordedUnpack, AnArjSetWithNamesInTwoLetterCasesIsRefusedBeforeTheArchiverRuns) {
    struct Case {
        const char* chosen;
        std::vector<CraftedArchives::ArjVolume> volumes;
    };
    const Case cases[] = {
        {"C:\\IN\\set.arj", {{"set.arj", true}, {"set.a01", false}, {"SET.A01", false}}},
        {"C:\\IN\\set.arj", {{"set.arj", false}, {"SET.ARJ", false}}},
        {"C:\\IN\\set.a01", {{"set.a01", false}, {"set.arj", true}, {"SET.ARJ", true}}},
        {"C:\\IN\\set.arj", {{"set.arj", false}, {"SET.A01", false}}},
    };
    const std::string folder = NativePath("C:\\IN");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volumes.back().name);
        fs::remove_all(folder);
        for (const CraftedArchives::ArjVolume& volume : c.volumes)
            WriteNativeFile(folder + "/" + volume.name, Arj({"SET/TOP/QRNW.QZL"}, volume.continues));
        ExpectOpen(c.chosen);
        Script::expectMessageBox(IDOK, "File Version or Format Error.\n" + AnsiString(c.chosen).UpperCase());
        Form1->UnpackBoard();
    }
    EXPECT_TRUE(parameters_.empty()) << parameters_.front();
    ExpectNothingUnpacked();
}

TEST_F(RecordedUnpack, ALinkOrAPipeLeftByTheArchiverRefusesTheArchive) {
    const std::string outside = Platform::Testing::TestFolder() + "/outside.txt";
    WriteNativeFile(outside, "not the archive's");
    Archive("C:\\X\\LN.CAB", Cabinet({"LN\\TOP\\QRNW.QZL"}));
    for (const char* kind : {"link", "pipe"}) {
        SCOPED_TRACE(kind);
        Writes(kCabinetArchiver, {{"LN/"}});
        const std::string odd = trees_[kCabinetArchiver] + "/LN/TOP/QRNW.QZL";
        fs::remove(odd);
        if (std::string(kind) == "link") fs::create_symlink(outside, odd);
        else ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
        ExpectOpen("C:\\X\\LN.CAB");
        Script::expectMessageBox(IDOK, "File Version or Format Error.\nC:\\X\\LN.CAB");
        Form1->UnpackBoard();
    }
    EXPECT_EQ(parameters_.size(), 2u);
    ExpectNothingUnpacked();
    EXPECT_EQ(ReadNative(outside), "not the archive's");
}

// The older layout's MERVEL goes by the names on disk, as every removal of
// the unpack does: a folder in it that cannot be written goes too (for a
// user other than root), and a link in it is unlinked, never followed out
// of the private folder. A folder left behind refused the archive as
// holding more than its board.
TEST_F(RecordedUnpack, TheOlderLayoutsFolderGoesWholeAndALinkInItLeadsNowhere) {
    const std::string outside = Platform::Testing::TestFolder() + "/outside";
    WriteNativeFile(outside + "/keep.txt", "not the archive's");
    Archive("C:\\X\\PACK7.ARJ", Arj({"MERVEL/PCB/B7/TOP/QRNW.QZL"}));
    Writes(kArjArchiver, {{"MERVEL/PCB/B7/"}, {"MERVEL/LOCKED/NOTE.TXT"}});
    const std::string mervel = trees_[kArjArchiver] + "/MERVEL";
    fs::create_directory_symlink(outside, mervel + "/OUTSIDE");
    fs::permissions(mervel + "/LOCKED", fs::perms::owner_read | fs::perms::owner_exec);
    ExpectOpen("C:\\X\\PACK7.ARJ");
    ExpectLayerDialogOk();

    Form1->UnpackBoard();
    fs::permissions(mervel + "/LOCKED", fs::perms::owner_all);

    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\B7");
    EXPECT_TRUE(fs::exists(Data() + "/B7/" + kOneLayer));
    EXPECT_FALSE(fs::exists(Data() + "/MERVEL"));
    EXPECT_EQ(FilesBelow(outside), (std::map<std::string, std::string>{{"keep.txt", "not the archive's"}}));
}

TEST_F(RecordedUnpack, AMissingArchiverAndAFailingOneGiveTheirBoxesAndChangeNothing) {
    Archive("C:\\X\\B3.CAB", Cabinet({"B3\\TOP\\QRNW.QZL"}));
    Platform::RemoveProgramStandIn(kCabinetArchiver);
    ExpectOpen("C:\\X\\B3.CAB");
    Script::expectMessageBox(IDOK, kMissingCabinetArchiver);
    Form1->UnpackBoard();

    RecordArchivers();
    status_ = 1;
    Writes(kCabinetArchiver, {{"B3/"}});
    ExpectOpen("C:\\X\\B3.CAB");
    Script::expectMessageBox(IDOK, "File Open Error.\nC:\\X\\B3.CAB");
    Form1->UnpackBoard();
    EXPECT_EQ(Calls(), std::vector<std::string>{"cabarc.exe -p x C:\\X\\B3.CAB"});
    ExpectNothingUnpacked();
}

// The unpack dialog takes a typed name: an archive that is not there is
// told as a file that cannot be opened, and nothing runs.
TEST_F(RecordedUnpack, AnArchiveThatIsNotThereCannotBeOpenedAndNothingRuns) {
    // A volume .A01 typed beside its set's .ARJ is no more there for that.
    Archive("C:\\X\\SET.ARJ", Arj({"SET/TOP/QRNW.QZL"}));
    for (const char* chosen : {"C:\\X\\GONE.CAB", "C:\\X\\GONE.ARJ", "C:\\X\\SET.A01"}) {
        SCOPED_TRACE(chosen);
        ExpectOpen(chosen);
        Script::expectMessageBox(IDOK, [chosen](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, AnsiString("File Open Error.\n") + chosen);
            EXPECT_EQ(box.caption, "Error Message");
        });
        Form1->UnpackBoard();
    }
    EXPECT_TRUE(parameters_.empty()) << parameters_.front();
    ExpectNothingUnpacked();
}

TEST_F(RecordedUnpack, AnArchiverThatLeavesNoBoardOfTheNameHasNoResult) {
    Archive("C:\\X\\B4.CAB", Cabinet({"OTHER\\TOP\\QRNW.QZL"}));
    Writes(kCabinetArchiver, {{"OTHER/"}});
    ExpectOpen("C:\\X\\B4.CAB");
    Script::expectMessageBox(IDOK, "File Open Error.\nC:\\X\\B4.CAB");
    Form1->UnpackBoard();
    EXPECT_EQ(parameters_.size(), 1u);
    ExpectNothingUnpacked();
}

// Whatever the archive held beside its board, say a second cabinet the name
// check did not see, stays in the private folder: the archive is refused and
// the data folder's boards are left as they were.
TEST_F(RecordedUnpack, AnExtractionThatHoldsMoreThanTheBoardOfItsNameIsRefused) {
    struct Case {
        const char* chosen;
        const char* archiver;
        std::vector<TreeEntry> writes;
    };
    const Case cases[] = {
        {"C:\\X\\B5.CAB", kCabinetArchiver, {{"B5/"}, {"OTHER/"}}},
        {"C:\\X\\B5.CAB", kCabinetArchiver, {{"B5/"}, {"NOTE.TXT"}}},
        {"C:\\X\\B5.ARJ", kArjArchiver, {{"B5/"}, {"OTHER/"}}},
        {"C:\\X\\B5.ARJ", kArjArchiver, {{"MERVEL/PCB/B5/"}, {"OTHER/"}}},
    };
    const std::string other = Data() + "/OTHER/TOP/QRNW.QZL";
    WriteNativeFile(other, "the data folder's own board");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " " + c.writes.back().path);
        Archive(c.chosen, std::string(c.archiver) == kCabinetArchiver ? Cabinet({"B5\\TOP\\QRNW.QZL"})
                                                                     : Arj({"B5/TOP/QRNW.QZL"}));
        Writes(c.archiver, c.writes);
        ExpectOpen(c.chosen);
        Script::expectMessageBox(IDOK, AnsiString("File Version or Format Error.\n") + c.chosen);
        Form1->UnpackBoard();
    }
    EXPECT_EQ(parameters_.size(), std::size(cases));
    EXPECT_EQ(ReadNative(other), "the data folder's own board");
    EXPECT_EQ(std::distance(fs::directory_iterator(Data()), fs::directory_iterator()), 1) << "OTHER alone";
    EXPECT_EQ(Form2, nullptr);
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The file of the head, then zeros (a hole, taking no disk) up to `size`,
// then the tail.
void WriteSparse(const AnsiString& path, const std::string& head, std::uint64_t size, const std::string& tail) {
    const std::string native = NativePath(path);
    WriteNativeFile(native, head);
    fs::resize_file(native, size - tail.size());
    std::ofstream(native, std::ios::binary | std::ios::app) << tail;
}

// The name check reads headers only: archives of a quarter gigabyte are
// checked in no more memory than small ones. (The boards are not loaded:
// the layer dialog is cancelled.)
TEST_F(RecordedUnpack, AnArchiveIsCheckedInMemoryThatDoesNotGrowWithItsSize) {
    constexpr std::uint32_t kData = 256u << 20;
    constexpr long kAllowedGrowth = 64 << 10;   // kilobytes
    const std::string cabinet = Cabinet({"BIGC\\TOP\\QRNW.QZL"}, kData);
    WriteSparse("C:\\X\\BIGC.CAB", cabinet, cabinet.size() + kData, "");
    const std::string head = ArjHeader("BIGA.ARJ", 0) + ArjHeader("BIGA/TOP/QRNW.QZL", kData);
    const std::string end = std::string("\x60\xEA", 2) + std::string(2, '\0');
    WriteSparse("C:\\X\\BIGA.ARJ", head, head.size() + kData + end.size(), end);
    Writes(kCabinetArchiver, {{"BIGC/"}});
    Writes(kArjArchiver, {{"BIGA/"}});

    const long before = PeakKilobytes();
    for (const char* archive : {"C:\\X\\BIGC.CAB", "C:\\X\\BIGA.ARJ"}) {
        ExpectOpen(archive);
        Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).CancelBtn->Click(); });
        Form1->UnpackBoard();
    }
    EXPECT_LT(PeakKilobytes() - before, kAllowedGrowth);
    EXPECT_EQ(parameters_.size(), 2u);
    for (const char* board : {"BIGC", "BIGA"}) EXPECT_TRUE(fs::exists(Data() + "/" + board + "/TOP/QRNW.QZL"));
}

TEST_F(BoardUnpack, APackedBoardUnpacksUnderTheDataFolderByteForByteAndOpens) {
    const std::string source = NativePath("C:\\BOARDS") + "/SRC.V1";
    WriteBoard(source, Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 100, .y = 100, .net = 1})}},
                              Layer{"BOTTOM", LayerTypeSignalBottom, {Flash({.x = 50, .y = 70, .net = 2})}}}});
    WriteNativeFile(source + "/LayerName.QRN", "TOP\r\nBOTTOM\r\n");
    ExpectEveryLayer();
    Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [](TSaveDialog& d) {
        d.FileName = "C:\\OUT\\COPY1.CAB";
        return true;
    });
    Form1->PackBoard("C:\\BOARDS\\SRC.V1");
    ASSERT_TRUE(fs::is_regular_file(NativePath("C:\\OUT\\COPY1.CAB")));

    ExpectOpen("C:\\OUT\\COPY1.CAB");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();

    const std::string copy = NativePath("C:\\WinQrnX.qzl\\COPY1");
    for (const char* file : {"TOP/QRNW.QZL", "BOTTOM/QRNW.QZL"})
        EXPECT_EQ(ReadNative(copy + "/" + file), ReadNative(source + "/" + file)) << file;
    EXPECT_EQ(Form1->BoardPath, "C:\\WINQRNX.QZL\\COPY1");
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\COPY1");
}

TEST_F(BoardUnpack, AnArchiveThatIsNoCabinetIsRefusedBeforeAnyArchiverRuns) {
    WriteNativeFile(NativePath("C:\\OUT") + "/BAD.CAB", "not a cabinet");
    ExpectOpen("C:\\OUT\\BAD.CAB");
    Script::expectMessageBox(IDOK, "File Version or Format Error.\nC:\\OUT\\BAD.CAB");
    Form1->UnpackBoard();
    EXPECT_FALSE(fs::exists(NativePath("C:\\WinQrnX.qzl\\BAD")));
    EXPECT_EQ(Form2, nullptr);
}

TEST_F(BoardUnpack, AnArjArchiveOfTheOlderLayoutMovesItsBoardUpAndKeepsTheDataFoldersMervel) {
    const std::string source = Platform::Testing::TestFolder() + "/arj-source";
    const Board board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 20, .net = 1})}}}};
    WriteBoard(source + "/MERVEL/PCB/B7", board);
    WriteNativeFile(source + "/MERVEL/PCB/B7/LayerName.QRN", "TOP\r\n");
    ASSERT_EQ(PackWithArj(source, "MERVEL", NativePath("C:\\OUT") + "/B7.ARJ"), 0);
    const std::string data = NativePath("C:\\WinQrnX.qzl");
    WriteNativeFile(data + "/MERVEL/KEEP.TXT", "the data folder's own");
    WriteNativeFile(data + "/B7/OLD.TXT", "an older board of the name");

    ExpectOpen("C:\\OUT\\B7.ARJ");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();

    EXPECT_EQ(ReadNative(data + "/B7/TOP/QRNW.QZL"), ReadNative(source + "/MERVEL/PCB/B7/TOP/QRNW.QZL"));
    EXPECT_EQ(ReadNative(data + "/B7/OLD.TXT"), "an older board of the name") << "the older board's own file";
    EXPECT_TRUE(fs::exists(data + "/MERVEL/KEEP.TXT")) << "the data folder's MERVEL is not the archive's";
    EXPECT_FALSE(fs::exists(data + "/MERVEL/PCB"));
    EXPECT_EQ(Form1->BoardPath, "C:\\WINQRNX.QZL\\B7");
}

TEST_F(BoardUnpack, AThreeVolumeArjSetOfTheOlderLayoutUnpacksWhenItsSecondVolumeIsChosen) {
    const std::string source = Platform::Testing::TestFolder() + "/arj-set";
    const std::string board = source + "/MERVEL/PCB/B8";
    WriteBoard(board, Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 20, .net = 1})}}}});
    WriteNativeFile(board + "/LayerName.QRN", "TOP\r\n");
    // Bytes that do not compress spread the set over three volumes.
    const std::string noise = Noise(70000, 12345);
    WriteNativeFile(board + "/NOISE.BIN", noise);
    ASSERT_EQ(PackWithArj(source, "MERVEL", NativePath("C:\\OUT") + "/B8.ARJ", {"-v30K"}), 0);
    for (const char* volume : {"B8.ARJ", "B8.A01", "B8.A02"})
        ASSERT_TRUE(fs::exists(NativePath("C:\\OUT") + "/" + volume)) << volume;

    ExpectOpen("C:\\OUT\\B8.A01");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();

    const std::string data = NativePath("C:\\WinQrnX.qzl");
    EXPECT_EQ(ReadNative(data + "/B8/NOISE.BIN"), noise) << "the file that spans the volumes";
    EXPECT_EQ(ReadNative(data + "/B8/TOP/QRNW.QZL"), ReadNative(board + "/TOP/QRNW.QZL"));
    EXPECT_FALSE(fs::exists(data + "/MERVEL"));
    EXPECT_EQ(Form1->BoardPath, "C:\\WINQRNX.QZL\\B8");
}

// arj opens set.a01 after set.arj: a set made in lower case unpacks. The
// same set with SET.A01 beside set.a01 is refused, since which of the two
// is the second volume depends on who looks.
TEST_F(BoardUnpack, AnArjSetInLowerCaseUnpacksAndWithAVolumeAlsoInUpperCaseIsRefused) {
    const std::string source = Platform::Testing::TestFolder() + "/arj-lower";
    WriteBoard(source + "/SET", Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 20, .net = 1})}}}});
    WriteNativeFile(source + "/SET/LayerName.QRN", "TOP\r\n");
    // Bytes that do not compress spread the set over more than one volume.
    const std::string noise = Noise(50000, 777);
    WriteNativeFile(source + "/SET/NOISE.BIN", noise);
    const std::string out = NativePath("C:\\OUT");
    ASSERT_EQ(PackWithArj(source, "SET", out + "/set.arj", {"-v30K"}), 0);
    for (const char* volume : {"set.arj", "set.a01"}) ASSERT_TRUE(fs::exists(out + "/" + volume)) << volume;

    ExpectOpen("C:\\OUT\\set.arj");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();
    const std::string data = NativePath(kDataFolder);
    EXPECT_EQ(ReadNative(data + "/SET/NOISE.BIN"), noise);
    EXPECT_EQ(Form1->BoardPath, "C:\\WINQRNX.QZL\\SET");
    ASSERT_NE(Form2, nullptr);
    Form2->Close();
    Application->ProcessMessages();
    fs::remove_all(data);

    fs::copy_file(out + "/set.a01", out + "/SET.A01");
    ExpectOpen("C:\\OUT\\set.arj");
    Script::expectMessageBox(IDOK, "File Version or Format Error.\nC:\\OUT\\SET.ARJ");
    Form1->UnpackBoard();
    ExpectNothingUnpacked();
}

// A file of two cabinets: the extractor would extract both, the second
// naming another board of the data folder.
TEST_F(BoardUnpack, AFileOfTwoCabinetsIsRefusedAndTheOtherBoardKept) {
    const std::string source = Platform::Testing::TestFolder() + "/two";
    for (const char* board : {"TWO", "OTHER"})
        WriteBoard(source + "/" + board, Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .net = 1})}}}});
    ASSERT_EQ(PackWithGcab(source, "TWO", source + "/first.cab"), 0);
    ASSERT_EQ(PackWithGcab(source, "OTHER", source + "/second.cab"), 0);
    WriteNativeFile(NativePath("C:\\OUT") + "/TWO.CAB",
                    ReadNative(source + "/first.cab") + ReadNative(source + "/second.cab"));
    const std::string other = NativePath(kDataFolder) + "/OTHER/TOP/QRNW.QZL";
    WriteNativeFile(other, "the data folder's own board");

    ExpectOpen("C:\\OUT\\TWO.CAB");
    Script::expectMessageBox(IDOK, "File Version or Format Error.\nC:\\OUT\\TWO.CAB");
    Form1->UnpackBoard();

    EXPECT_EQ(ReadNative(other), "the data folder's own board");
    EXPECT_FALSE(fs::exists(NativePath(kDataFolder) + "/TWO"));
    EXPECT_EQ(Form2, nullptr);
}

constexpr const char* kNotes =
    "*** Key In Note Data ***\r\n\r\n"
    "OpenCheckBox:=true\r\nShortCheckBox:=false\r\nRepairCheckBox:=true\r\nScrapCheckBox:=false\r\n"
    "OpenHint:=open\r\nShortHint:=short\r\nCheckState:=OK\r\n\r\n"
    "=== Data_Start ===\r\n1+2\tOpen\tRepair\tOK\r\n=== Data_End ===\r\n";

// What an older B7 of the data folder holds beside its layers TOP and EXTRA
// (listed in its LayerName.QRN) and its APS points: board data, which the
// archive's board replaces whole, and the technician's own files, which go
// on into it byte for byte.
struct OldBoardFile {
    const char* path;
    std::string bytes;
    bool kept;
};
const OldBoardFile kOldBoardFiles[] = {
    {"EXTRA/LAYERW.DAT", "a tester file in a layer folder", false},
    {"SILK/QRNW.QZL", LayerFileBytes(Layer{"SILK", LayerTypeSilkTop, {Flash({.x = 7, .net = 5})}}), false},
    {"Panel_Data.ini", "MIN:0,0;\r\nMAX:100,100;\r\n1:0,0;O\r\n", false},
    {"LayerIn1.ini", "Obj_File_path: C:\\CAD\\B7.OBJ\r\n", false},
    {"KeyInNoteData.dat", kNotes, true},
    {"KeyInNoteData.bak1", kNotes, true},
    {"KeyInNoteReport.txt", "the repair report", true},
    {"LayerCnt.ini", "2\r\n1\r\n1\r\n1\r\n", true},
    {"B7.ncl", "the board's colours", true},
    {"COMPARE_NET.TXT", "the nets that differ", true},
    {"TR518/NAILS.ASC", "a tester's nails", true},
    {"TR518/PINS.ASC", "a tester's pins", true},
};

// The board B7 packed with gcab (two layers) and an older B7 of the data
// folder.
class BoardUnpackOverOldBoard : public BoardUnpack {
protected:
    void SetUp() override {
        BoardUnpack::SetUp();
        WriteBoard(source_ + "/B7", Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 100, .y = 100, .net = 1})}},
                                           Layer{"BOTTOM", LayerTypeSignalBottom, {Flash({.x = 5, .net = 2})}}}});
        WriteNativeFile(source_ + "/B7/LayerName.QRN", "TOP\r\nBOTTOM\r\n");
        Pack();
    }

    void TearDown() override {
        WatchReplaceSteps({});
        BoardUnpack::TearDown();
    }

    void Pack() { ASSERT_EQ(PackWithGcab(source_, "B7", NativePath("C:\\OUT") + "/B7.CAB"), 0); }

    // The older board under that name (the data folder's names are found
    // in any case).
    void WriteOldBoard(const std::string& name) {
        const std::string old = Data() + "/" + name;
        WriteBoard(old, Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 40, .y = 40, .net = 3})}},
                               Layer{"EXTRA", LayerTypeSignalBottom, {Flash({.x = 9, .net = 4})}}},
                              std::vector{ApsPoint({.x = 40, .y = 40, .chnb = 1, .net = 3})}});
        WriteNativeFile(old + "/LayerName.QRN", "TOP\r\nEXTRA\r\n");
        for (const OldBoardFile& file : kOldBoardFiles) WriteNativeFile(old + "/" + file.path, file.bytes);
    }

    // The archive's board with the older board's own files.
    std::map<std::string, std::string> ArchiveWithKeptFiles() const {
        std::map<std::string, std::string> files = FilesBelow(source_);
        for (const OldBoardFile& file : kOldBoardFiles)
            if (file.kept) files.emplace(std::string("B7/") + file.path, file.bytes);
        return files;
    }

    static void OpenOldBoard() {
        Form1->BoardPath = "C:\\WINQRNX.QZL\\B7";
        ExpectLayerDialogOk();
        Form1->OpenBoard();
        ASSERT_NE(Form2, nullptr);
    }

    // B7.CAB unpacked while B7 is open with changed points, ended by the box
    // shown, answered so: the data folder, the board and its changes as they
    // were.
    static void ExpectUnpackEndedByTheBox(int answer, const AnsiString& box) {
        const std::map<std::string, std::string> before = FilesBelow(Data());
        OpenOldBoard();
        TForm2* board = Form2;
        board->SetDataChanged(true, PointSets::Aps);

        ExpectOpen("C:\\OUT\\B7.CAB");
        Script::expectMessageBox(answer, box);
        Form1->UnpackBoard();
        Application->ProcessMessages();

        EXPECT_EQ(FilesBelow(Data()), before);
        EXPECT_EQ(Form2, board);
        EXPECT_FALSE(board->Destroying());
        EXPECT_TRUE(board->ApsChanged);
    }

    static std::string Data() { return NativePath(kDataFolder); }
    std::string source_ = Platform::Testing::TestFolder() + "/source";
};

TEST_F(BoardUnpackOverOldBoard, TheBoardDataIsTheArchivesAndTheTechniciansOwnFilesStay) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "the old board open" : "the old board closed, named in lower case");
        fs::remove_all(Data());
        WriteOldBoard(open ? "B7" : "b7");
        if (open) OpenOldBoard();

        ExpectOpen("C:\\OUT\\B7.CAB");
        ExpectLayerDialogOk();
        Form1->UnpackBoard();
        Application->ProcessMessages();

        EXPECT_EQ(FilesBelow(Data()), ArchiveWithKeptFiles()) << "nothing else of the old board, nothing set aside";
        ASSERT_NE(Form2, nullptr);
        EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\B7");
        EXPECT_EQ(Form2->LayerList->CommaText.get(), "TOP,BOTTOM");
        EXPECT_EQ(Form1->MDIChildCount.get(), 1);
        EXPECT_EQ(Form1->ChildCount, 1);
        Form2->Close();
        Application->ProcessMessages();
        ASSERT_EQ(Form2, nullptr);
    }
}

// A file of the archive wins over the older board's of that name, in any
// case: the two are never merged.
TEST_F(BoardUnpackOverOldBoard, AFileOfTheArchiveWinsOverTheOldBoardsOfItsName) {
    WriteNativeFile(source_ + "/B7/compare_net.txt", "the archive's differences");
    WriteNativeFile(source_ + "/B7/TR518/FORMAT.ASC", "the archive's tester format");
    Pack();
    WriteOldBoard("B7");

    ExpectOpen("C:\\OUT\\B7.CAB");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();
    Application->ProcessMessages();

    std::map<std::string, std::string> expected = ArchiveWithKeptFiles();
    expected.erase("B7/COMPARE_NET.TXT");
    expected.erase("B7/TR518/NAILS.ASC");
    expected.erase("B7/TR518/PINS.ASC");
    EXPECT_EQ(FilesBelow(Data()), expected);
    ASSERT_NE(Form2, nullptr);
    Form2->Close();
    Application->ProcessMessages();
}

// The open board is closed as its own Close closes it: cancelling its save
// question ends the unpack with the board open and its folder as it was.
TEST_F(BoardUnpackOverOldBoard, AnOpenBoardWhoseCloseIsCancelledKeepsItsFolder) {
    WriteOldBoard("B7");
    ExpectUnpackEndedByTheBox(IDCANCEL, AnsiString("APS / PARTS Data\n\n") + MessageText(38));
}

// B7 and b7 are two boards on Linux, and which one the archive's B7 takes
// the place of is not for the station to guess: the unpack is refused,
// naming both, before anything is written. The open board of one of them is
// not even asked to close.
TEST_F(BoardUnpackOverOldBoard, TwoBoardsOfTheNameInDifferentCasesRefuseTheUnpack) {
    WriteOldBoard("B7");
    WriteOldBoard("b7");
    ExpectUnpackEndedByTheBox(IDOK, "File Open Error.\nC:\\WinQrnX.qzl\\B7\nC:\\WinQrnX.qzl\\b7");
}

// An unpack stopped while the old board was set aside (on a file system
// that cannot swap folders in one step) leaves no board B7, only the old
// one under a hidden name: the next unpack of B7 puts it back first and
// replaces it, its notes carried. Removed as a leftover, it took the notes.
TEST_F(BoardUnpackOverOldBoard, AnUnpackStoppedWhileTheOldBoardWasAsideLeavesItToTheNext) {
    WriteOldBoard("B7");
    {
        StationTest::StoppedReplace stopped(Data(), ReplaceStep::PlaceNew, EINVAL);
        ExpectOpen("C:\\OUT\\B7.CAB");
        ExpectLayerDialogOk();
        Form1->UnpackBoard();
        Application->ProcessMessages();
        ASSERT_NE(Form2, nullptr);
        Form2->Close();
        Application->ProcessMessages();
        ASSERT_TRUE(stopped.Restore());
    }
    ASSERT_FALSE(fs::exists(Data() + "/B7"));

    ExpectOpen("C:\\OUT\\B7.CAB");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();
    Application->ProcessMessages();

    EXPECT_EQ(FilesBelow(Data()), ArchiveWithKeptFiles());
    ASSERT_NE(Form2, nullptr);
    Form2->Close();
    Application->ProcessMessages();
}

// The new board cannot go in (another program made a folder B7 while the
// old one was set aside) and the old one cannot go back: the box names
// where the old board was kept, whole.
TEST_F(BoardUnpackOverOldBoard, ABoardThatCannotGoInNorBackIsNamedWhereItIsKept) {
    WriteOldBoard("B7");
    const std::map<std::string, std::string> oldBoard = FilesBelow(Data() + "/B7");
    WatchReplaceSteps([](ReplaceStep step) {
        if (step == ReplaceStep::PlaceNew) WriteNativeFile(Data() + "/B7/other.txt", "another program's");
        return step == ReplaceStep::Swap ? EINVAL : 0;
    });
    AnsiString shown;
    ExpectOpen("C:\\OUT\\B7.CAB");
    Script::expectMessageBox(IDOK, [&shown](const Script::MessageBoxCall& box) { shown = box.text; });
    Form1->UnpackBoard();
    Application->ProcessMessages();
    WatchReplaceSteps({});

    const std::string lead = "File Open Error.\n";
    ASSERT_TRUE(shown.str().starts_with(lead)) << shown.str();
    EXPECT_EQ(FilesBelow(NativePath(shown.str().substr(lead.size()).c_str())), oldBoard);
    EXPECT_EQ(Form2, nullptr);
}

}  // namespace
