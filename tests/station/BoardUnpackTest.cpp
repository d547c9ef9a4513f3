// Pack and Unpack with Debian's real archivers behind the stand-ins: a board
// packed, then unpacked under the data folder, byte for byte, and opened;
// an archive that is no cabinet refused before any archiver runs.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ModalDriver.h"
#include "platform/script/Script.h"
#include "platform/system/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/ArchiverStandIns.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardFixture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/NativeFile.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;
namespace fs = std::filesystem;

// Turns a drive-letter path into the host's path, so that std::filesystem can inspect what the
// forms wrote.
std::string Native(const AnsiString& path) { return Platform::NativePath(path); }

// Each test scripts its dialogs first, in the order in which they will open, and then calls Form1,
// which runs through to the end without a user.
class BoardUnpack : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        TMenuItem** items[] = {&Form1->ReopenFile1, &Form1->Reopen1, &Form1->Reopen2, &Form1->Reopen3,
                               &Form1->N4, &Form1->Reopen4, &Form1->Reopen5, &Form1->Reopen6};
        // Only the items that are still null are created. They belong to Form1, which frees them,
        // and start hidden.
        for (TMenuItem** item : items)
            if (!*item) {
                *item = new TMenuItem(Form1);
                (*item)->Visible = false;
            }
        Form1->ProgramFolder = "C:\\WQZ";
        RegisterArchiverStandIns();
        fs::create_directories(Native("C:\\OUT"));
    }

    // The archivers run as child processes, so after every test none may be left running or
    // waiting to be collected.
    void TearDown() override { EXPECT_TRUE(NoChildProcessLeft()); }

    // Accepts the dialog with the layers it has already picked. The cast relies on the scripted
    // name matching the form's class.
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

    // The name is captured by value because the handler runs later, when the dialog opens.
    // Returning true stands for the user's OK.
    static void ExpectOpen(const AnsiString& file) {
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [file](TOpenDialog& d) {
            d.FileName = file;
            return true;
        });
    }
};

TEST_F(BoardUnpack, APackedBoardUnpacksUnderTheDataFolderByteForByteAndOpens) {
    const std::string source = Native("C:\\BOARDS") + "/SRC.V1";
    WriteBoard(source, Board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 100, .y = 100, .net = 1})}},
                              Layer{"BOTTOM", LayerTypeSignalBottom, {Flash({.x = 50, .y = 70, .net = 2})}}}});
    // The layer names are listed in the same order as the layers of the board.
    WriteNativeFile(source + "/LayerName.QRN", "TOP\r\nBOTTOM\r\n");
    ExpectEveryLayer();
    Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [](TSaveDialog& d) {
        d.FileName = "C:\\OUT\\COPY1.CAB";
        return true;
    });
    // Packing asks for the layers and then for the archive's name, which is why the two dialogs
    // above are queued in that order.
    Form1->PackBoard("C:\\BOARDS\\SRC.V1");
    ASSERT_TRUE(fs::is_regular_file(Native("C:\\OUT\\COPY1.CAB")));

    ExpectOpen("C:\\OUT\\COPY1.CAB");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();

    // The board is unpacked into a folder named after the archive, COPY1, and not after the packed
    // board, SRC.V1.
    const std::string copy = Native("C:\\WinQrnX.qzl\\COPY1");
    for (const char* file : {"TOP/QRNW.QZL", "BOTTOM/QRNW.QZL"})
        EXPECT_EQ(ReadNative(copy + "/" + file), ReadNative(source + "/" + file)) << file;
    // The forms hold the path in capitals, while the folder on disk keeps its mixed case.
    EXPECT_EQ(Form1->BoardPath, "C:\\WINQRNX.QZL\\COPY1");
    // Form2 is dereferenced next, so a board that did not open has to stop the test here.
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\COPY1");
}

TEST_F(BoardUnpack, AnArchiveThatIsNoCabinetIsRefusedBeforeAnyArchiverRuns) {
    WriteNativeFile(Native("C:\\OUT") + "/BAD.CAB", "not a cabinet");
    // No layer dialog is scripted, because the refusal must come before the unpack gets that far.
    ExpectOpen("C:\\OUT\\BAD.CAB");
    Script::expectMessageBox(IDOK, "File Version or Format Error.\nC:\\OUT\\BAD.CAB");
    Form1->UnpackBoard();
    // Not even the target folder may be created for a refused archive.
    EXPECT_FALSE(fs::exists(Native("C:\\WinQrnX.qzl\\BAD")));
    EXPECT_EQ(Form2, nullptr);
}

TEST_F(BoardUnpack, AnArjArchiveOfTheOlderLayoutMovesItsBoardUpAndKeepsTheDataFoldersMervel) {
    const std::string source = Platform::Testing::TestFolder() + "/arj-source";
    const Board board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 20, .net = 1})}}}};
    WriteBoard(source + "/MERVEL/PCB/B7", board);
    WriteNativeFile(source + "/MERVEL/PCB/B7/LayerName.QRN", "TOP\r\n");
    // The command changes to the source folder first, so that the archive stores paths starting at
    // MERVEL instead of the full host path. The quotes keep paths with spaces whole.
    const std::string pack = "cd '" + source + "' && arj a -r -y '" + Native("C:\\OUT") + "/B7.ARJ' MERVEL >/dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    const std::string data = Native("C:\\WinQrnX.qzl");
    // Two files are planted beforehand: one in a MERVEL folder that must survive, and one in a B7
    // folder that must vanish.
    WriteNativeFile(data + "/MERVEL/KEEP.TXT", "the data folder's own");
    WriteNativeFile(data + "/B7/OLD.TXT", "an older board of the name");

    ExpectOpen("C:\\OUT\\B7.ARJ");
    ExpectLayerDialogOk();
    Form1->UnpackBoard();

    // The board moves from MERVEL/PCB/B7 inside the archive to B7 directly under the data folder,
    // with its contents unchanged.
    EXPECT_EQ(ReadNative(data + "/B7/TOP/QRNW.QZL"), ReadNative(source + "/MERVEL/PCB/B7/TOP/QRNW.QZL"));
    EXPECT_FALSE(fs::exists(data + "/B7/OLD.TXT")) << "the board of the name is replaced";
    EXPECT_TRUE(fs::exists(data + "/MERVEL/KEEP.TXT")) << "the data folder's MERVEL is not the archive's";
    // The archive's own MERVEL/PCB must not be merged into the data folder's MERVEL on the way.
    EXPECT_FALSE(fs::exists(data + "/MERVEL/PCB"));
    EXPECT_EQ(Form1->BoardPath, "C:\\WINQRNX.QZL\\B7");
}

}  // namespace
