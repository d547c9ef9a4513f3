// The parts input with the real CAD and BOM reader library: the sample
// board's IPC-D-356 export is chosen, converted and saved in the library's
// work window, and the board window reloads the parts it wrote.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/SampleBoard.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Buttons.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "station/shell/Form1.h"

#include <filesystem>
#include <string>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::POINT_DATA;
using BoardFixture::WriteNativeFile;
namespace fs = std::filesystem;

// The library's buttons, reached by their names as a user reaches them.
void Click(TForm& form, const char* name) {
    auto* button = dynamic_cast<TButton*>(form.FindComponent(name));
    ASSERT_NE(button, nullptr) << name;
    button->Click();
}

class PartsInputLibrary : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        // The library keeps its temporary files in the current folder.
        before_ = fs::current_path();
        fs::current_path(Platform::Testing::TestFolder());
    }
    void TearDown() override {
        fs::current_path(before_);
        BoardWindowTest::TearDown();
    }

private:
    fs::path before_;
};

TEST_F(PartsInputLibrary, AConvertedIpcExportBecomesTheBoardsParts) {
    Board demo = SampleBoard::DemoBoard();
    const std::vector<POINT_DATA> pins = *demo.parts;
    demo.parts = std::vector<POINT_DATA>{};   // a copy of the board without its parts
    OpenWindow("DEMO", demo);
    ASSERT_EQ(window->OpenGerberImage(), 2);
    ASSERT_EQ(window->LoadPartsData(), 0);
    Form1->EnglishCaptions = 1;
    const AnsiString ipc = "C:\\IMPORT\\DEMO.IPC";
    WriteNativeFile(Platform::NativePath(ipc), SampleBoard::DemoIpcD356());

    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [&](TOpenDialog& d) {
            d.FileName = ipc;
            d.FilterIndex = 2;   // IPC-D-356
            return true;
        },
        "OpenFile1");
    Script::expectModal("frmWork", [](TForm& work) {
        Click(work, "btnTran");
        Script::expectMessageBox(IDYES, "Save To QRN (Y/N) ?");
        Script::expectMessageBox(IDOK, "Parts Data Load OK");
        Click(work, "btnSave");
    });
    window->InputData(PointSets::Parts);

    ASSERT_EQ(window->PartsCount, static_cast<int>(pins.size()));
    for (std::size_t i = 0; i < pins.size(); ++i) {
        const POINT_DATA& p = window->PartsPoints[i];
        std::string name = pins[i].PartsId;
        name[name.rfind('.')] = '-';
        EXPECT_EQ(std::string(p.PartsId), name) << i;
        // The pins' box lies near the board's centre: nothing moved.
        EXPECT_EQ(p.X, pins[i].X) << name;
        EXPECT_EQ(p.Y, pins[i].Y) << name;
        EXPECT_EQ(p.Side, pins[i].Side) << name;
    }
    EXPECT_FALSE(window->PartsChanged);
}

}  // namespace
