// The pieces of the Pack and Unpack commands: the archivers' stand-ins, the
// folder deletion, the layer list set to the parts-frame layers, and the
// UnPack button's right release.
#include "messages/MessageTables.h"
#include "platform/forms/Bars.h"
#include "platform/forms/CheckListBox.h"
#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "platform/system/StringList.h"
#include "platform/system/SysFiles.h"
#include "station/shell/ArchiverStandIns.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace BoardFixture;
namespace fs = std::filesystem;

using BoardArchive = BoardWindowTest;

std::string Native(const AnsiString& path) { return Platform::NativePath(path); }

// The commands are only translated and compared here; no archiver is started.
TEST(ArchiverStandIns, EachArchiverCommandBecomesItsDebianProgram) {
    fs::create_directories(Native("C:\\IN"));
    // Only SET has a first volume on disk. That is the sole difference between the two .A01 rows:
    // SET.A01 is turned into SET.ARJ, while B1.A01 is passed on as it is.
    WriteNativeFile(Native("C:\\IN\\SET.ARJ"), "first volume");
    const std::string codePage = "CP" + std::to_string(Platform::CurrentCodePage());
    struct Case {
        const char* what;
        Platform::NativeCommand (*map)(const std::vector<AnsiString>&);
        std::vector<AnsiString> args;
        Platform::NativeCommand expected;
    };
    // Packing turns the mask "PCB\*.*" into the folder name, since gcab is given the folder
    // itself. Unpacking names the current code page, so that cabextract can decode the file names
    // in it. An ARJ target gains a trailing slash, which marks it as a folder. A command of
    // another kind maps to an empty program without arguments.
    const std::vector<Case> cases = {
        {"pack", CabarcCommand, {"-r", "-p", "-P", "C:\\Temp\\", "n", "C:\\OUT\\PCB.CAB", "PCB\\*.*"},
         {"gcab", {"-c", "-z", Native("C:\\OUT\\PCB.CAB"), "PCB"}}},
        {"unpack", CabarcCommand, {"-p", "x", "C:\\IN\\BOARD7.CAB"},
         {"cabextract", {"-q", "-e", codePage, "-d", ".", Native("C:\\IN\\BOARD7.CAB")}}},
        {"a cabarc command of another kind", CabarcCommand, {"-p", "l", "C:\\IN\\BOARD7.CAB"}, {}},
        {"an ARJ archive", ArjCommand, {"x", "-y", "-va", "C:\\IN\\B1.ARJ", "C:\\DATA"},
         {"arj", {"x", "-y", "-va", Native("C:\\IN\\B1.ARJ"), Native("C:\\DATA") + "/"}}},
        {"a second volume with its first beside it", ArjCommand, {"x", "-y", "-va", "C:\\IN\\SET.A01", "C:\\DATA"},
         {"arj", {"x", "-y", "-va", Native("C:\\IN\\SET.ARJ"), Native("C:\\DATA") + "/"}}},
        {"a second volume alone", ArjCommand, {"x", "-y", "-va", "C:\\IN\\B1.A01", "C:\\DATA"},
         {"arj", {"x", "-y", "-va", Native("C:\\IN\\B1.A01"), Native("C:\\DATA") + "/"}}},
        {"an ARJ command of another kind", ArjCommand, {"l", "C:\\IN\\B1.ARJ"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Platform::NativeCommand command = c.map(c.args);
        EXPECT_EQ(command.program, c.expected.program);
        EXPECT_EQ(command.args, c.expected.args);
    }
}

// Both spellings of a drive root are refused, and the file below is looked for afterwards, so a
// refusal that had already deleted something would fail.
TEST_F(BoardArchive, DeleteFolderRefusesRootsAndRemovesATree) {
    fs::create_directories(Native("C:\\GONE\\SUB"));
    WriteNativeFile(Native("C:\\GONE\\SUB\\FILE.TXT"), "x");
    EXPECT_FALSE(Form1->DeleteFolder("C:\\"));
    EXPECT_FALSE(Form1->DeleteFolder("C:"));
    EXPECT_TRUE(fs::exists(Native("C:\\GONE\\SUB\\FILE.TXT")));
    // Blanks around the path are trimmed before the folder is looked up.
    EXPECT_TRUE(Form1->DeleteFolder(" C:\\GONE "));
    EXPECT_FALSE(fs::exists(Native("C:\\GONE")));
    EXPECT_TRUE(Form1->DeleteFolder("C:\\NEVER")) << "a folder that is not there counts as deleted";
}

// The list is replaced and not extended: "OLD" is gone afterwards. The folder PartsFrame.Bot is
// listed in upper case, and its line in the check list also names the layer type. The board
// window's own list receives the same entry.
TEST_F(BoardArchive, TheLayerListBecomesTheBoardsPartsFrameLayers) {
    OpenWindow("FRAMES", Board{});
    Form1->Show();
    window->Show();
    window->Caption = folder.windows;
    fs::create_directories(folder.native + "/PartsFrame.Top");   // no layer file: not listed
    fs::create_directories(folder.native + "/PartsFrame.Bot");
    // Sixty-four zero bytes are as long as a layer file's header without records, which is enough
    // for the folder to be listed.
    WriteNativeFile(folder.native + "/PartsFrame.Bot/QRNW.QZL", std::string(64, '\0'));
    Form1->LayerList->Add("OLD");

    Form1->AddPartsFrameLayers();

    // The counts are asserted before an entry is read, so that a missing layer ends the test
    // instead of indexing an empty list.
    ASSERT_EQ(Form1->LayerList->Count, 1);
    EXPECT_EQ(Form1->LayerList->Strings[0], "PARTSFRAME.BOT");
    ASSERT_EQ(Form1->CheckListBox1->Items->Count, 1);
    EXPECT_EQ((*Form1->CheckListBox1->Items)[0], "PARTSFRAME.BOT  ---  SILK_BOT");
    EXPECT_TRUE(Form1->CheckListBox1->Checked[0]);
    ASSERT_EQ(window->LayerList->Count, 1);
    EXPECT_EQ(window->LayerList->Strings[0], "PARTSFRAME.BOT");
}

// Without a window the call has to return before it clears the list, or "TOP" would be lost.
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
    // A caption that no message row would give: finding message 258 afterwards proves that the
    // handler set it, and not that it was simply never touched.
    Form1->UnPack1->Caption = "x";
    Form1->UnPack1MouseUp(Form1->UnPack1, mbRight, TShiftState{}, 0, 0);
    EXPECT_EQ(Form1->UnPack1->Caption.get(), MessageText(258));
}

}  // namespace
