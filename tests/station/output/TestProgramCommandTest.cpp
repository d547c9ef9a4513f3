// Test Data > Test Porgram...(ICT) on a board window: the shared save dialog
// answered by the scripted driver, the writers each entry runs (the station's
// own, with each call noted) and their order, the reload between them, the
// parts' order and changed flag afterwards, and the converter's arguments as
// a stand-in for "Vorta2Test.EXE" receives them.
#include "station/output/TestProgramCommand.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestStandIns.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/text/Format.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/TextFiles.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/system/files/SysFiles.h"
#include "records/FieldCopy.h"
#include "station/shell/Form1.h"
#include "station/common/MessageRows.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::ExpectSave;
using BoardFixture::POINT_DATA;
using BoardFixture::PartPin;

// Each entry is a description and its pattern, and FilterIndex counts these pairs from 1. Several
// entries share *.TX1 or *.DAT, so the chosen entry, not the file's extension, decides what is
// written.
constexpr char kFilter[] =
    "Corvane (*.ITP,*.PRO)|*.ITP;*.PRO|Corvane (*.QZN,*.PRO)|*.QZN;*.PRO|OKANO-ZPC1000 (*.TX1)|*.TX1|"
    "OKANO-ZPC931 (*.TX1)|*.TX1|TRI-TR518 (*.DAT)|*.DAT|TRI-TR518A (*.DAT)|*.DAT|TRI-BoardView (*.ASC)|*.ASC|"
    "JET (*.DAT)|*.DAT";
// Lower case on purpose to the tests: the names of the written programs are expected in upper
// case, while the converter must get this text unchanged as its last argument.
constexpr char kChosen[] = "d:\\t\\board.tx1";
constexpr char kDataFolder[] = "C:\\WinQrnX.qzl";

std::vector<std::vector<std::string>>& ConverterCalls() {
    static std::vector<std::vector<std::string>> calls;
    return calls;
}

// Two pins of one name around another part, so that the order the ".ITP"
// writer starts from shows in its result: from the file's order the pins end
// as channels 5, 9, 2; from channel order as 5, 2, 9.
Board FixtureBoard() {
    // In file order the parts' channels are 9, 5, 2. Neither writer's result looks like that, so
    // an entry that must leave the parts alone can be told from the others.
    return Board{
        .aps = std::vector<POINT_DATA>{ApsPoint({.x = 0, .chnb = 1, .net = 4}), ApsPoint({.x = 50, .chnb = 2, .net = 4}),
                                       ApsPoint({.x = 100, .chnb = 3, .net = 6})},
        .parts = std::vector<POINT_DATA>{PartPin({.part = "R5", .pin = "1", .x = 0, .net = 4, .chnb = 9}),
                                         PartPin({.part = "C1", .pin = "1", .x = 100, .net = 6, .chnb = 5}),
                                         PartPin({.part = "R5", .pin = "1", .x = 50, .net = 4, .chnb = 2})},
    };
}

class TestProgramCommandTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        Form1->ProgramFolder = "C:\\WQZ";
        Form1->DataFolder = kDataFolder;
        // The dialog keeps its folder and entry from one use to the next, so both are put back to
        // a known start for each test.
        Form1->SaveDialog2->InitialDir = "";
        Form1->SaveDialog2->FilterIndex = 1;
        OpenWindow("AB12.V2", FixtureBoard());
        // The tests read and edit PartsPoints directly, so the points have to be loaded before a
        // test body runs.
        window->ReloadPointData(PointSets::Aps);
        window->ReloadPointData(PointSets::Parts);
        // The native folder behind "d:\t", the folder of kChosen; it must exist before a writer
        // puts a file there.
        chosenFolder = fs::path(Platform::DriveRoot('D')) / "t";
        fs::create_directories(chosenFolder);
        ConverterCalls().clear();
        RegisterNotingStandIn(TestProgramConverter, ConverterCalls());
    }
    void TearDown() override {
        // Checked before anything is taken down, so a converter still running fails the test that
        // started it.
        EXPECT_TRUE(NoChildProcessLeft());
        BoardWindowTest::TearDown();
        fs::remove_all(chosenFolder);
    }

    static void ExpectFileErrorBox(const AnsiString& path) {
        // The path is captured by value because the check runs when the box opens, long after this
        // function has returned.
        Script::expectMessageBox(IDOK, [path](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, MessageText(MessageRow::FileOpenError) + "\n" + path);
            EXPECT_EQ(call.caption, MessageText(MessageRow::ErrorCaption));
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
        });
    }

    // The station's steps, each call noted before it runs.
    TestProgramSteps Noted() {
        const TestProgramSteps& station = StationTestProgramSteps();
        TestProgramSteps s;
        // Notes the extension, which tells one writer call from another: entry 4 shows up as
        // ".ITP" followed by "_ZPC931.ITP". The station's own writer then runs and its result is
        // passed back, so files are really written and a failure reaches the command.
        s.writeTestProgram = [this, &station](TForm2* b, const AnsiString& file, const AnsiString& extension) {
            steps.push_back(extension.str());
            return station.writeTestProgram(b, file, extension);
        };
        s.reloadParts = [this, &station](TForm2& b) {
            steps.push_back("reload");
            station.reloadParts(b);
        };
        s.writeTr518aSpg = [this, &station](TForm2& b, const AnsiString& file) {
            steps.push_back("spg");
            station.writeTr518aSpg(b, file);
        };
        s.writeTriBoardView = [this, &station](const AnsiString& folder, int partsCount,
                                               const BoardRecords::POINT_DATA* parts, int apsCount,
                                               const BoardRecords::POINT_DATA* aps) {
            steps.push_back("view");
            return station.writeTriBoardView(folder, partsCount, parts, apsCount, aps);
        };
        return s;
    }
    // Answers for the dialog and the boxes must be scripted before this call, because they open
    // while it runs.
    void Run() { RunTestProgramCommand(*window, Noted()); }

    std::vector<std::int32_t> Channels() const {
        std::vector<std::int32_t> channels;
        for (int i = 0; i < window->PartsCount; ++i) channels.push_back(window->PartsPoints[i].Chnb);
        return channels;
    }
    // Walks subfolders too, so the TR518A files and their folder are listed. Paths are relative
    // with forward slashes, and sorted because a directory iterator gives no fixed order.
    std::vector<std::string> ChosenFolderFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(chosenFolder))
            files.push_back(fs::relative(entry.path(), chosenFolder).generic_string());
        std::sort(files.begin(), files.end());
        return files;
    }

    // Grows over successive Run calls; a test that runs the command several times and compares the
    // steps has to clear it in between.
    std::vector<std::string> steps;
    fs::path chosenFolder;
};

TEST_F(TestProgramCommandTest, EachEntryWritesItsFilesAndStartsItsConverter) {
    using Args = std::vector<std::vector<std::string>>;
    // The converter's four arguments in order: model, program just written, data folder, file
    // chosen in the dialog. The outer braces make this one call; an empty Args in the table means
    // that the converter is not started.
    const auto converter = [](const char* model, const char* program) {
        return Args{{model, program, kDataFolder, kChosen}};
    };
    // The channels give the parts' order after the command, and partsChanged tells whether that
    // order counts as an unsaved change.
    struct Case {
        const char* what;
        int entry;
        std::vector<std::string> steps;
        std::vector<std::string> files;   // in the chosen file's folder
        Args converter;
        std::vector<std::int32_t> channels;
        bool partsChanged;
    };
    // Entry 1 ends as 5, 9, 2, which shows that the reload put the parts back in file order before
    // the ".ITP" writer ran. Entry 4 writes two programs and hands the second to the converter.
    // Entry 7 leaves the parts as 9, 5, 2, and an index past the eighth entry works like entry 1.
    const std::vector<Case> cases = {
        {"Corvane ITP", 1, {".PRO", "reload", ".ITP"}, {"BOARD.ITP", "BOARD.PRO", "REPORT_ICT.TXT"}, {}, {5, 9, 2},
         true},
        {"Corvane QZN", 2, {".PRO", "reload", ".QZN"}, {"BOARD.PRO", "BOARD.QZN", "REPORT_ICT.TXT"}, {}, {2, 5, 9},
         false},
        {"ZPC1000", 3, {".ITP"}, {"BOARD.ITP", "REPORT_ICT.TXT"}, converter("ZPC1000", "D:\\T\\BOARD.ITP"),
         {5, 9, 2}, true},
        {"ZPC931", 4, {".ITP", "_ZPC931.ITP"}, {"BOARD.ITP", "BOARD_ZPC931.ITP", "REPORT_ICT.TXT"},
         converter("ZPC931", "D:\\T\\BOARD_ZPC931.ITP"), {5, 9, 2}, true},
        {"TR518", 5, {".ITP"}, {"BOARD.ITP", "REPORT_ICT.TXT"}, converter("TR518", "D:\\T\\BOARD.ITP"), {5, 9, 2},
         true},
        {"TR518A", 6, {".ITP", "spg"},
         {"BOARD.ITP", "REPORT_ICT.TXT", "TR518A", "TR518A/board.SPG", "TR518A/board.SPG2"},
         converter("TR518A", "D:\\T\\BOARD.ITP"), {5, 9, 2}, true},
        {"TRI board view", 7, {"view"}, {}, {}, {9, 5, 2}, false},
        {"JET", 8, {".ITP"}, {"BOARD.ITP", "REPORT_ICT.TXT"}, converter("JET", "D:\\T\\BOARD.ITP"), {5, 9, 2}, true},
        {"an index outside the list", 9, {".PRO", "reload", ".ITP"}, {"BOARD.ITP", "BOARD.PRO", "REPORT_ICT.TXT"},
         {}, {5, 9, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the order left by the case before. The flag is cleared as well, since a set flag
        // would make the command save the parts first and would hide whether this case changed
        // them.
        window->ReloadPointData(PointSets::Parts);
        window->SetDataChanged(false, PointSets::Parts);
        steps.clear();
        ConverterCalls().clear();
        ExpectSave(AnsiString(kChosen), c.entry);
        // The board view entry is the one case that ends with a box, which lists its five files.
        if (c.entry == TestProgramTriBoardView) ExpectBox(Platform::Format("Output File\n%s\\TR518\\FORMAT.ASC\n"
                                                                           "%s\\TR518\\NAILS.ASC\n%s\\TR518\\NETS.ASC\n"
                                                                           "%s\\TR518\\PINS.ASC\n%s\\TR518\\PARTS.ASC\n",
                                                                           window->BoardFolder, window->BoardFolder,
                                                                           window->BoardFolder, window->BoardFolder,
                                                                           window->BoardFolder),
                                                          "TRI - Board View");
        Run();
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(ChosenFolderFiles(), c.files);
        EXPECT_EQ(ConverterCalls(), c.converter);
        EXPECT_EQ(Channels(), c.channels);
        EXPECT_EQ(window->PartsChanged, c.partsChanged);
        // The board view goes to the board's own folder and not to the chosen one, so the file
        // list above is empty for it and its output is looked for here.
        if (c.entry == TestProgramTriBoardView) {
            EXPECT_TRUE(fs::is_regular_file(folder.native + "/TR518/PARTS.ASC"));
        }
        // Emptied so that the next case lists just its own files.
        fs::remove_all(chosenFolder);
        fs::create_directories(chosenFolder);
    }
}

TEST_F(TestProgramCommandTest, TheDialogOffersTheEightFileTypesOnTheEntryLastUsed) {
    // An entry other than the first, so that a dialog put back to entry 1 would be noticed.
    Form1->SaveDialog2->FilterIndex = 6;
    ExpectSave(std::nullopt, 1, [this](TSaveDialog& d) {
        // The title is compared with the literal text, odd spelling included, and with the menu
        // item's caption, so a change to either one alone fails.
        EXPECT_EQ(d.Title, "Test Porgram...(ICT)");
        EXPECT_EQ(d.Title, window->TestProgram2->Caption.get());
        EXPECT_EQ(d.Filter, kFilter);
        EXPECT_EQ(d.FileName, "AB12");
        EXPECT_EQ(d.InitialDir, window->BoardFolder);
        EXPECT_EQ(d.FilterIndex, 6);
        EXPECT_TRUE(d.Options.Contains(ofOverwritePrompt));
        EXPECT_TRUE(d.Options.Contains(ofHideReadOnly));
    });
    Run();
    EXPECT_TRUE(steps.empty());
}

TEST_F(TestProgramCommandTest, TheDefaultNameIsTheBoardFolderCutBeforeItsLastDot) {
    // The cut is made in the last folder name. A dot at its very start is not cut at, which would
    // leave an empty name, and a closing backslash is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\DATA\\AB12.V2", "AB12"}, {"C:\\DATA\\.hidden", ".hidden"}, {"C:\\DATA\\BOARD1\\", "BOARD1"}};
    for (const auto& [boardFolder, name] : cases) {
        // These folders need not exist, because the dialog is cancelled and nothing is written.
        window->BoardFolder = boardFolder;
        ExpectSave(std::nullopt, 1, [name = name](TSaveDialog& d) { EXPECT_EQ(d.FileName, name); });
        Run();
    }
}

// The first use opens in the board's folder because SetUp leaves InitialDir empty. After a file is
// chosen, its folder takes over, closing backslash included, and the entry stays as well.
TEST_F(TestProgramCommandTest, TheNextUseOpensInTheChosenFolder) {
    ExpectSave(AnsiString(kChosen), TestProgramQznPro);
    Run();
    ExpectSave(std::nullopt, 1, [](TSaveDialog& d) {
        EXPECT_EQ(d.InitialDir, "d:\\t\\");
        EXPECT_EQ(d.FilterIndex, TestProgramQznPro);
    });
    Run();
}

TEST_F(TestProgramCommandTest, CancelChangesNothing) {
    // An edit that is in memory and not in the file. Cancel must neither save it, so the file's
    // bytes are compared, nor lose it, so the channel and the flag are checked too.
    window->PartsPoints[0].Chnb = 77;
    window->SetDataChanged(true, PointSets::Parts);
    const std::string before = [&] {
        std::string bytes;
        Platform::ReadWholeFile(window->BoardFolder + "\\PartsW.QRN", bytes);
        return bytes;
    }();
    ExpectSave(std::nullopt);
    Run();
    std::string after;
    Platform::ReadWholeFile(window->BoardFolder + "\\PartsW.QRN", after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_EQ(window->PartsPoints[0].Chnb, 77);
    // The folder set for opening the dialog stays after a cancel.
    EXPECT_EQ(Form1->SaveDialog2->InitialDir, window->BoardFolder);
    EXPECT_TRUE(ChosenFolderFiles().empty());
}

TEST_F(TestProgramCommandTest, UnsavedPartsEditsAreSavedFirstSoTheReloadReturnsThem) {
    // This entry reloads the parts between its two writers, which would drop an edit held in
    // memory alone; the edit survives because it is saved to the parts file before the first step.
    CopyTextField(window->PartsPoints[1].Contents, std::string_view("EDITED"));
    window->SetDataChanged(true, PointSets::Parts);
    ExpectSave(AnsiString(kChosen), TestProgramItpPro);
    Run();
    EXPECT_EQ(steps, (std::vector<std::string>{".PRO", "reload", ".ITP"}));
    bool found = false;
    // Searches the whole list because the ".ITP" writer reorders the parts, so the edited one need
    // not be at index 1 any more.
    for (int i = 0; i < window->PartsCount; ++i) found = found || FieldText(window->PartsPoints[i].Contents) == "EDITED";
    EXPECT_TRUE(found);
}

TEST_F(TestProgramCommandTest, APartsFileThatCannotBeSavedStopsTheCommand) {
    window->PartsPoints[0].Chnb = 77;
    window->SetDataChanged(true, PointSets::Parts);
    fs::remove(folder.native + "/PartsW.QRN");
    // A folder in place of the file makes the save fail. The command must then stop before its
    // first writer, since the later reload would replace edits that were never saved.
    fs::create_directories(folder.native + "/PartsW.QRN");
    ExpectSave(AnsiString(kChosen), TestProgramItpPro);
    ExpectFileErrorBox(window->BoardFolder + "\\PARTSW.QRN");
    Run();
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_EQ(window->PartsPoints[0].Chnb, 77);
    EXPECT_TRUE(ChosenFolderFiles().empty());
}

TEST_F(TestProgramCommandTest, ADataFolderWithABlankStaysOneArgument) {
    // Both the data folder and the chosen file contain a blank, so a command line joined without
    // quoting would reach the converter as more than four arguments.
    Form1->DataFolder = "C:\\My Data\\Boards";
    ExpectSave(AnsiString("d:\\t\\two words.dat"), TestProgramJet);
    Run();
    ASSERT_EQ(ConverterCalls().size(), 1u);
    EXPECT_EQ(ConverterCalls()[0],
              (std::vector<std::string>{"JET", "D:\\T\\TWO WORDS.ITP", "C:\\My Data\\Boards", "d:\\t\\two words.dat"}));
}

TEST_F(TestProgramCommandTest, WithoutItsProgramTheConverterIsNotStarted) {
    // A folder with the program's name keeps the writer from creating its file. The step is still
    // noted, because noting comes before the writer runs, but the converter must not be started on
    // a program that was not written.
    fs::create_directories(chosenFolder / "BOARD.ITP");
    ExpectSave(AnsiString(kChosen), TestProgramTr518);
    ExpectFileErrorBox("D:\\T\\BOARD.ITP");
    Run();
    EXPECT_EQ(steps, (std::vector<std::string>{".ITP"}));
    EXPECT_TRUE(ConverterCalls().empty());
}

TEST_F(TestProgramCommandTest, AConverterThatCannotStartIsReported) {
    Platform::RegisterProgramStandIn(TestProgramConverter, "/nonexistent/wqzqrnx-vorta2test");
    ExpectSave(AnsiString(kChosen), TestProgramZpc1000);
    ExpectFileErrorBox("C:\\WQZ\\Vorta2Test.EXE");
    Run();
    // The program written stays.
    EXPECT_TRUE(fs::is_regular_file(chosenFolder / "BOARD.ITP"));
}

TEST_F(TestProgramCommandTest, WithoutPartsNothingIsAsked) {
    // No dialog answer is scripted, because the command has to return before it opens the dialog.
    window->FreePartsData();
    Run();
    EXPECT_TRUE(steps.empty());
}

TEST_F(TestProgramCommandTest, TheMenuItemRunsTheCommand) {
    ExpectSave(AnsiString(kChosen), TestProgramZpc1000);
    // The click handler does not go through Noted(), so steps stays empty here; the written file
    // and the converter call show that the command ran.
    window->TestProgram2Click(window->TestProgram2);
    EXPECT_TRUE(fs::is_regular_file(chosenFolder / "BOARD.ITP"));
    EXPECT_EQ(ConverterCalls().size(), 1u);
}

}  // namespace
