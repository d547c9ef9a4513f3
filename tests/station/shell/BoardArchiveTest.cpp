// The pieces of the Pack and Unpack commands: the archivers' stand-ins, the
// layer list set to the parts-frame layers, and the UnPack button's right
// release.
#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ModalDriver.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/ArchiverStandIns.h"
#include "station/shell/BoardArchivers.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/MissingArchiver.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::kMissingCabinetArchiver;
using BoardFixture::Layer;
using BoardFixture::POINT_DATA;
using BoardFixture::WriteNativeFile;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
namespace fs = std::filesystem;

using BoardArchive = BoardWindowTest;

using Platform::NativePath;

// Each row runs one mapping function on a Windows argument list and compares both program and
// arguments. A row that expects {} therefore needs an empty program and no arguments: a command
// the mapping does not know must not become a half-built one.
TEST(ArchiverStandIns, EachArchiverCommandBecomesItsDebianProgram) {
    fs::create_directories(NativePath("C:\\IN"));
    // SET.ARJ must be on disk before the mappings run. The row with SET.A01 expects the command to
    // name SET.ARJ instead, while B1.ARJ is not created here, so B1.A01 is expected to stay as
    // given.
    WriteNativeFile(NativePath("C:\\IN\\SET.ARJ"), "first volume");
    // The number becomes the encoding name cabextract takes after -e, so code page 1252 would give
    // CP1252. It is read at run time so that the expectation follows the code page in force.
    const std::string codePage = "CP" + std::to_string(Platform::CurrentCodePage());
    struct Case {
        const char* what;
        Platform::NativeCommand (*map)(const std::vector<AnsiString>&);
        std::vector<AnsiString> args;
        Platform::NativeCommand expected;
    };
    // The pack row drops the switches and the folder after -P, and PCB\*.* shrinks to the plain
    // folder PCB. The ARJ rows expect a slash added to the destination, which marks it as a folder
    // to the arj program.
    const std::vector<Case> cases = {
        {"pack", CabarcCommand, {"-r", "-p", "-P", "C:\\Temp\\", "n", "C:\\OUT\\PCB.CAB", "PCB\\*.*"},
         {"gcab", {"-c", "-z", NativePath("C:\\OUT\\PCB.CAB"), "PCB"}}},
        {"unpack", CabarcCommand, {"-p", "x", "C:\\IN\\BOARD7.CAB"},
         {"cabextract", {"-q", "-e", codePage, "-d", ".", NativePath("C:\\IN\\BOARD7.CAB")}}},
        {"a cabarc command of another kind", CabarcCommand, {"-p", "l", "C:\\IN\\BOARD7.CAB"}, {}},
        {"an ARJ archive", ArjCommand, {"x", "-y", "-va", "C:\\IN\\B1.ARJ", "C:\\DATA"},
         {"arj", {"x", "-y", "-va", NativePath("C:\\IN\\B1.ARJ"), NativePath("C:\\DATA") + "/"}}},
        {"a second volume with its first beside it", ArjCommand, {"x", "-y", "-va", "C:\\IN\\SET.A01", "C:\\DATA"},
         {"arj", {"x", "-y", "-va", NativePath("C:\\IN\\SET.ARJ"), NativePath("C:\\DATA") + "/"}}},
        {"a second volume alone", ArjCommand, {"x", "-y", "-va", "C:\\IN\\B1.A01", "C:\\DATA"},
         {"arj", {"x", "-y", "-va", NativePath("C:\\IN\\B1.A01"), NativePath("C:\\DATA") + "/"}}},
        {"an ARJ command of another kind", ArjCommand, {"l", "C:\\IN\\B1.ARJ"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Platform::NativeCommand command = c.map(c.args);
        EXPECT_EQ(command.program, c.expected.program);
        EXPECT_EQ(command.args, c.expected.args);
    }
}

// Both layer lists are checked, the main form's and the board window's, since the call has to fill
// the two alike. The expected names are in upper case although the folder on disk is
// PartsFrame.Bot.
TEST_F(BoardArchive, TheLayerListBecomesTheBoardsPartsFrameLayers) {
    OpenWindow("FRAMES", Board{});
    Form1->Show();
    window->Show();
    window->Caption = folder.windows;
    fs::create_directories(folder.native + "/PartsFrame.Top");   // no layer file: not listed
    fs::create_directories(folder.native + "/PartsFrame.Bot");
    WriteNativeFile(folder.native + "/PartsFrame.Bot/QRNW.QZL", std::string(64, '\0'));
    // An entry from before the call shows that the list is replaced: were the new layer only
    // appended, the count below would be 2.
    Form1->LayerList->Add("OLD");

    Form1->AddPartsFrameLayers();

    ASSERT_EQ(Form1->LayerList->Count, 1);
    EXPECT_EQ(Form1->LayerList->Strings[0], "PARTSFRAME.BOT");
    ASSERT_EQ(Form1->CheckListBox1->Items->Count, 1);
    // The check list shows more than the layer list holds: the folder name, a separator and the
    // layer type, here SILK_BOT for the .Bot folder. The entry must also start out checked.
    EXPECT_EQ((*Form1->CheckListBox1->Items)[0], "PARTSFRAME.BOT  ---  SILK_BOT");
    EXPECT_TRUE(Form1->CheckListBox1->Checked[0]);
    ASSERT_EQ(window->LayerList->Count, 1);
    EXPECT_EQ(window->LayerList->Strings[0], "PARTSFRAME.BOT");
}

TEST_F(BoardArchive, WithoutABoardWindowThePartsFrameLayersChangeNothing) {
    Form1->LayerList->Add("TOP");
    Form1->AddPartsFrameLayers();
    ASSERT_EQ(Form1->LayerList->Count, 1);
    EXPECT_EQ(Form1->LayerList->Strings[0], "TOP");
}

TEST_F(BoardArchive, ARightReleaseOnUnPackPacksTheActiveBoardAndRestoresTheCaption) {
    OpenWindow("PACKED", Board{});
    Form1->Show();
    window->Show();
    // A caption that is neither of the two messages shows that the handler sets a fixed text at
    // the end. Putting back the caption it found would leave x and fail the last check.
    Form1->UnPack1->Caption = "x";
    // The modal callback runs while the handler is still inside the pack, the one moment at which
    // the temporary caption can be seen. Cancel then ends the pack without a save dialog.
    Script::expectModal("SelLayerFile", [](TForm& f) {
        EXPECT_EQ(Form1->UnPack1->Caption.get(), MessageText(509)) << "the button reads Pack meanwhile";
        static_cast<TSelLayerFile&>(f).CancelBtn->Click();
    });
    Form1->UnPack1MouseUp(Form1->UnPack1, mbRight, TShiftState{}, 0, 0);
    EXPECT_EQ(Form1->UnPack1->Caption.get(), MessageText(258));
}

// The right click that packs opens no pop-up menu after it: the tool bar's
// Show Text and Align menu would take the keys meant for what follows.
// Without a board window the click packs nothing, and the bar's menu opens
// as it does on any of its buttons.
TEST_F(BoardArchive, ARightClickThatPacksLeavesTheToolBarsMenuClosed) {
    OpenWindow("PACKED", Board{});
    Form1->Show();
    window->Show();
    Application->ProcessMessages();
    int popups = 0;
    Form1->PopupMenu1->OnPopup = [&popups](TObject*) { ++popups; };
    // The answer has to be registered before the click, because the dialog is modal and opens
    // while the click is still being handled.
    Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).CancelBtn->Click(); });
    Script::rightClick(Form1->UnPack1, 5, 5);
    Application->ProcessMessages();
    EXPECT_EQ(popups, 0);
    EXPECT_FALSE(Form1->PopupMenu1->Showing());

    // The fixture's pointer is cleared together with the delete, so that nothing later reaches the
    // freed window through it.
    delete window;
    window = nullptr;
    Application->ProcessMessages();
    Script::rightClick(Form1->UnPack1, 5, 5);
    // The counter was not reset after the first click, so 1 means that the packing click added
    // nothing and this one opened the menu exactly once.
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(Form1->PopupMenu1->Showing());
}

// Point data that cannot be saved is not packed from its old files: the
// save's message, and no pack.
TEST_F(BoardArchive, APackWhosePointsCannotBeSavedStopsAtTheSavesMessage) {
    Board board;
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 10, .y = 10, .chnb = 1}), ApsPoint({.x = 20, .y = 20, .chnb = 2}),
                                        ApsPoint({.x = 30, .y = 30, .chnb = 3})};
    OpenWindow("UNSAVED", board);
    ASSERT_EQ(window->LoadApsData(), 3);
    // The edit and the changed mark give the pack something to save. Without them the size limit
    // below would have no point file to refuse.
    window->ApsPoints[0].Net = 55;
    window->SetDataChanged(true, PointSets::Aps);
    const FileSizeLimit full(400);   // the disk is full: no point file fits
    // If the limit could not be set, the save would go through and the message box below would not
    // come, so the test stops here instead.
    ASSERT_TRUE(full.Set());
    ExpectBox(MessageText(9) + "\n" + (folder.windows + "\\ApsW.QRN").UpperCase(), MessageText(10));
    window->PackData();   // no layer dialog: the pack never starts
    // The set stays marked as changed after the failed save, so the edit still counts as unsaved.
    EXPECT_TRUE(window->ApsChanged);
}

// The cabinet archiver as a recording stand-in: its arguments and working
// folder, and the files of the tree it was given; it writes "CAB" as the
// cabinet and ends with the status set.
struct CabarcCall {
    std::vector<std::string> args;
    std::string folder;
    std::string tree;
};

// The recording is made in two places. The arguments are stored in calls_ when the command is
// built, inside this process; the working folder and the file tree are written by the shell child
// to files beside Record(), which a test reads once the pack has returned.
class BoardPack : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        Form1->ProgramFolder = "C:\\WQZ";
        calls_.clear();
        status_ = 0;
        // The lambda reads status_ when the archiver is started, not when it is registered, so a
        // test can still choose the exit status after SetUp.
        Platform::RegisterProgramStandIn(kCabinetArchiver, [this](const std::vector<AnsiString>& args) {
            CabarcCall call;
            for (const AnsiString& a : args) call.args.push_back(a.str());
            calls_.push_back(call);
            // In the script $1 is the cabinet's native path and $2 the tree, relative to the
            // working folder. The sort gives the file list a stable order. The cabinet is written
            // before the exit, so a failing run leaves one too, and only the exit status tells the
            // pack that it failed.
            const std::string script = "pwd -P > '" + Record() + ".folder'; find \"$2\" -type f | sort > '" +
                                       Record() + ".tree'; printf CAB > \"$1\"; exit " + std::to_string(status_);
            // Cutting the last four characters turns PCB\*.* into PCB, the folder that find walks.
            const std::string tree = args.size() == 7 ? args[6].str().substr(0, args[6].Length() - 4) : "";
            // The argument after the script becomes $0 of the shell, so the word sh fills that
            // place and the two paths arrive as $1 and $2.
            return Platform::NativeCommand{"/bin/sh", {"-c", script, "sh", NativePath(args.at(5)), tree}};
        });
        fs::create_directories(NativePath("C:\\OUT"));
        const std::string board = NativePath("C:\\BOARDS") + "/PCB.V2";
        fs::create_directories(board);
        WriteBoard(board, Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 1, .y = 1, .net = 1})}},
                                 Layer{"MID", LayerTypeSignalTop, {Flash({.x = 2, .y = 2, .net = 1})}},
                                 Layer{"BOT", LayerTypeSignalBottom, {Flash({.x = 3, .y = 3, .net = 1})}}}});
        // Each file holds just its own name, which is enough where only the list of packed files
        // is compared.
        for (const char* file : {"ApsW.QRN", "PartsW.QRN", "Panel_Data.ini", "LayerIn1.ini"})
            WriteNativeFile(board + "/" + file, file);
        WriteNativeFile(board + "/LayerName.QRN", "TOP\r\nMID\r\nBOT\r\n");
    }

    void TearDown() override {
        EXPECT_TRUE(NoChildProcessLeft());
        // The recording stand-in holds this fixture: no later run may reach it.
        Platform::RegisterProgramStandIn(kCabinetArchiver, [](const std::vector<AnsiString>&) {
            return Platform::NativeCommand{};
        });
        BoardWindowTest::TearDown();
    }

    static std::string Record() { return Platform::Testing::TestFolder() + "/cabarc"; }

    // The layer dialog answered with every layer but MID.
    static void ExpectLayersWithoutMid() {
        Script::expectModal("SelLayerFile", [](TForm& f) {
            auto& d = static_cast<TSelLayerFile&>(f);
            // Pos counts from 1 and gives 0 when the text is not found. An item that begins with
            // MID gives 1 and is unchecked; one for TOP gives 0 and stays checked.
            for (int i = 0; i < d.CheckListBox1->Items->Count; ++i)
                d.CheckListBox1->Checked[i] = (*d.CheckListBox1->Items)[i].Pos("MID") != 1;
            d.OKBtn->Click();
        });
    }

    static void ExpectSaveAs(const AnsiString& file) {
        // The file name is captured by copy, since the dialog opens after this function has
        // returned and a temporary made from a literal is gone by then.
        Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [file](TSaveDialog& d) {
            // The dialog offers the board folder's name without its last part: PCB for the folder
            // PCB.V2.
            EXPECT_EQ(d.FileName, "PCB");
            EXPECT_EQ(d.Filter, "Pack Data (*.cab)|*.cab");
            d.FileName = file;
            return true;
        });
    }

    std::vector<CabarcCall> calls_;
    int status_ = 0;
};

TEST_F(BoardPack, PackCopiesTheChosenLayersIntoAPrivateTreeAndPutsTheCabinetOverTheChosenName) {
    ExpectLayersWithoutMid();
    ExpectSaveAs("C:\\OUT\\pcb.cab");
    Form1->PackBoard("C:\\BOARDS\\PCB.V2");

    ASSERT_EQ(calls_.size(), 1u);
    const std::vector<std::string>& args = calls_[0].args;
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 3), (std::vector<std::string>{"-r", "-p", "-P"}));
    EXPECT_EQ(args[4], "n");
    // The argument after -P is the private folder with its closing backslash, so the cabinet's
    // name can be joined to it directly.
    EXPECT_EQ(args[5], args[3] + "PCB.CAB") << "the cabinet is made in the private folder";
    EXPECT_EQ(args[6], "PCB\\*.*");
    EXPECT_NE(ReadNative(Record() + ".folder").find("/wq-pack-"), std::string::npos)
        << "the archiver works in the private folder";
    // The MID folder is missing because its layer was unchecked, while the board's own files and
    // the two chosen layers are there.
    EXPECT_EQ(ReadNative(Record() + ".tree"),
              "PCB/ApsW.QRN\nPCB/BOT/QRNW.QZL\nPCB/LayerIn1.ini\nPCB/LayerName.QRN\nPCB/Panel_Data.ini\n"
              "PCB/PartsW.QRN\nPCB/TOP/QRNW.QZL\n");
    EXPECT_FALSE(fs::exists(NativePath(args[3]))) << "the private folder is gone";
    EXPECT_EQ(ReadNative(NativePath("C:\\OUT\\PCB.CAB")), "CAB");
    EXPECT_EQ(Form1->OpenDialog1->InitialDir, "C:\\OUT\\");
}

TEST_F(BoardPack, AFailedArchiverKeepsTheOlderArchiveAndSaysSo) {
    WriteNativeFile(NativePath("C:\\OUT") + "/PCB.CAB", "OLD");
    status_ = 1;
    ExpectLayersWithoutMid();
    ExpectSaveAs("C:\\OUT\\PCB.CAB");
    Script::expectMessageBox(IDOK, "File Open Error.\nC:\\OUT\\PCB.CAB");
    Form1->PackBoard("C:\\BOARDS\\PCB.V2");
    EXPECT_EQ(ReadNative(NativePath("C:\\OUT\\PCB.CAB")), "OLD");
}

// The first run stops at the layer dialog, with no save dialog announced. The second accepts the
// layers and stops at the save dialog, whose false answer stands for Cancel.
TEST_F(BoardPack, CancelInEitherDialogPacksNothing) {
    Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).CancelBtn->Click(); });
    Form1->PackBoard("C:\\BOARDS\\PCB.V2");
    ExpectLayersWithoutMid();
    Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [](TSaveDialog&) { return false; });
    Form1->PackBoard("C:\\BOARDS\\PCB.V2");
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(fs::is_empty(NativePath("C:\\OUT")));
}

TEST_F(BoardPack, ABoardFileThatCannotBeCopiedFailsThePackAndKeepsTheOlderArchive) {
    WriteNativeFile(NativePath("C:\\OUT") + "/PCB.CAB", "OLD");
    // At 64 KB this file is twice the 32 KB limit set below, so its copy cannot be completed. It
    // has to be written before the limit applies, and the message names the board's file, not the
    // copy.
    WriteNativeFile(NativePath("C:\\BOARDS") + "/PCB.V2/PartsW.QRN", std::string(64 * 1024, 'p'));
    ExpectLayersWithoutMid();
    ExpectSaveAs("C:\\OUT\\PCB.CAB");
    Script::expectMessageBox(IDOK, "File Open Error.\nC:\\BOARDS\\PCB.V2\\PartsW.QRN");
    {
        const FileSizeLimit fullDisk(32 * 1024);
        ASSERT_TRUE(fullDisk.Set());
        Form1->PackBoard("C:\\BOARDS\\PCB.V2");
    }
    // The copy fails before the archiver is started, so no call may have been recorded.
    EXPECT_TRUE(calls_.empty()) << "no cabinet of a board that lacks a file";
    EXPECT_EQ(ReadNative(NativePath("C:\\OUT\\PCB.CAB")), "OLD");
}

TEST_F(BoardPack, AMissingArchiverIsNamedWithTheReasonAndTheOlderArchiveStays) {
    WriteNativeFile(NativePath("C:\\OUT") + "/PCB.CAB", "OLD");
    Platform::RemoveProgramStandIn(kCabinetArchiver);
    ExpectLayersWithoutMid();
    ExpectSaveAs("C:\\OUT\\PCB.CAB");
    Script::expectMessageBox(IDOK, kMissingCabinetArchiver);
    Form1->PackBoard("C:\\BOARDS\\PCB.V2");
    EXPECT_EQ(ReadNative(NativePath("C:\\OUT\\PCB.CAB")), "OLD");
}

}  // namespace
