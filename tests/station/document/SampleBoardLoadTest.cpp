// The committed demonstration board opens in a board window.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/SampleBoard.h"

#include "platform/forms/Application.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "station/shell/Form1.h"
#include "wq_test_paths.h"

#include <filesystem>

namespace {

using BoardFixture::Board;
namespace fs = std::filesystem;

// Copies the committed DEMO board onto the test's C drive, opens it in a board window and checks
// the window's counts against the same board described by SampleBoard::DemoBoard. The first layer
// must fill the top image and the last the bottom one. Points and pins load last and must leave
// both changed flags clear.
TEST(SampleBoardLoad, TheDemoBoardOpensWithItsLayersPointsAndPins) {
    Application->CreateForm(Form1);
    const fs::path target = fs::path(Platform::DriveRoot('C')) / "DEMO";
    fs::create_directories(target.parent_path());
    fs::copy(WQ_SAMPLES_DIR "/DEMO", target, fs::copy_options::recursive);
    const Board demo = SampleBoard::DemoBoard();

    auto* window = new TForm2(Form1);
    window->BoardFolder = "C:\\DEMO";
    // The layer list comes from the board's own file and is filled before OpenGerberImage, which
    // is expected to return 2.
    window->LayerList->LoadFromFile("C:\\DEMO\\LayerName.QRN");
    EXPECT_EQ(window->OpenGerberImage(), 2);
    EXPECT_EQ(window->TopImageCount, static_cast<int>(demo.layers.front().records.size()));
    EXPECT_EQ(window->BottomImageCount, static_cast<int>(demo.layers.back().records.size()));
    EXPECT_EQ(window->LoadApsData(), static_cast<int>(demo.aps->size()));
    EXPECT_EQ(window->LoadPartsData(), static_cast<int>(demo.parts->size()));
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged);
    delete window;
}

}  // namespace
