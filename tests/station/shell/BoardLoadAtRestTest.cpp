// A board opened after another shows its own state at once, before the mouse
// moves over it: the status bar's cursor panels read as with no cursor over
// the board, the zoom windows carry their titles, and the overview draws the
// new board. Opened into the window of the board before, into a new window
// after the board before was closed, and unpacked over the open board of its
// name.
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/StatusBar.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/process/Process.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "station/common/SmallViewShared.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/ArchiverStandIns.h"
#include "station/shell/Form1.h"
#include "station/shell/Program.h"
#include "station/view/ToolModes.h"
#include "station/view/ViewTransform.h"
#include "support/BoardFixture.h"
#include "tests/station/support/OpenedBoard.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::WriteBoard;
using StationTest::OpenWithLayersOk;
using BoardRecords::LayerTypeSignalTop;

// The overview looks at the board's origin while no cursor has moved over
// the board: a pad of net `net` lies there, its corners far apart.
void WriteBoardAtOrigin(const std::string& folder, std::int32_t net, std::int16_t padHalfWidth) {
    Layer top{"TOP", LayerTypeSignalTop,
              {Flash({.x = -2000, .y = -2000, .halfX = 1}), Flash({.x = 2000, .y = 2000, .halfX = 1}),
               Flash({.x = 0, .y = 0, .halfX = padHalfWidth, .net = net})}};
    WriteBoard(folder, Board{{top}});
}

std::string DataFolderBoard(const char* name) {
    return Platform::NativePath((std::string("C:\\WinQrnX.qzl\\") + name).c_str());
}

class BoardLoadAtRest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateStationForms();
        ASSERT_TRUE(ForceDirectories("C:\\"));
        Form1->Show();
        WriteBoardAtOrigin(DataFolderBoard("ONE"), 7, 200);
        WriteBoardAtOrigin(DataFolderBoard("TWO"), 9, 8);
        OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
        ASSERT_NE(Form2, nullptr);
        ASSERT_GT(Form2->LayerCount, 0);
    }

    // The cursor rests on the first board's pad: the status bar reads its
    // place and net, the overview follows it, and a located point's name
    // stands over each zoom window.
    static void UseFirstBoard() {
        Form1->Tag = ToolMode::None;
        int x = 0, y = 0;
        BoardToScreen(Form2, &x, &y, 30, 40);
        Script::mouseMove(Form2->PaintBox1, x, y);
        Application->ProcessMessages();
        ASSERT_EQ(Panel(2), "Net=7") << "the move read the pad";
        ASSERT_NE(Panel(0), "X= 0");
        SetZoomWindowCaption(0, "U1.1");
        SetZoomWindowCaption(1, "U1.2");
    }

    static AnsiString Panel(int index) { return Form1->StatusBar1->Panels[index]->Text.get(); }

    // The first layer's colour, with a board window open or not.
    static int OverviewCopper() { return StationTest::OverviewPixels(Form1->LayerColors[0]); }

    // What the new board shows before the mouse moves over it.
    static void ExpectAtRest() {
        EXPECT_EQ(Panel(0), "X= 0");
        EXPECT_EQ(Panel(1), "Y= 0");
        EXPECT_EQ(Panel(2), "Net=");
        EXPECT_EQ(Panel(3), KeyInForm->Label1->Hint.get()) << "the key-in mode's name";
        EXPECT_EQ(Panel(4), "mils");
        EXPECT_EQ(Form1->Label1->Caption.get(), "Window 1");
        EXPECT_EQ(Form1->Label2->Caption.get(), "Window 2");
        const int copper = OverviewCopper();
        EXPECT_GT(copper, 0) << "the new board's small pad in the overview";
        EXPECT_LT(copper, 100) << "nothing of the board before's big pad";
    }
};

TEST_F(BoardLoadAtRest, ABoardOpenedOverAnotherShowsItsOwnStateAtOnce) {
    UseFirstBoard();
    TForm2* window = Form2;
    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");
    ASSERT_EQ(Form2, window) << "the window is reused";
    ExpectAtRest();
}

TEST_F(BoardLoadAtRest, ABoardOpenedAfterTheOneBeforeClosedShowsItsOwnStateAtOnce) {
    UseFirstBoard();
    Form2->CloseFile1Click(Form2->CloseFile1);
    Application->ProcessMessages();
    ASSERT_EQ(Form2, nullptr);
    EXPECT_EQ(OverviewCopper(), 0);
    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");
    ASSERT_NE(Form2, nullptr);
    ExpectAtRest();
}

// The unpacked board replaces the open board of its name: that board's
// window closes and the unpacked one opens in a new window.
TEST_F(BoardLoadAtRest, ABoardUnpackedOverTheOpenOneOfItsNameShowsItsOwnStateAtOnce) {
    UseFirstBoard();
    const std::string source = Platform::Testing::TestFolder() + "/source";
    WriteBoardAtOrigin(source + "/ONE", 9, 8);
    ASSERT_EQ(Platform::StartChild("gcab", {"-c", "-z", source + "/ONE.CAB", "ONE"}, {.folder = source}).Wait(), 0);
    Form1->ProgramFolder = "C:\\WQZ";
    RegisterArchiverStandIns();
    const AnsiString archive = Platform::WindowsPath(source + "/ONE.CAB");
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [archive](TOpenDialog& d) {
        d.FileName = archive;
        return true;
    });
    Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).OKBtn->Click(); });
    Form1->UnpackBoard();
    Application->ProcessMessages();
    ASSERT_NE(Form2, nullptr);
    ASSERT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\ONE");
    ExpectAtRest();
}

}  // namespace
