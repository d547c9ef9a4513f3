// The main window's items of the point sets after a board is opened: Show
// APS Data and Show Part Data are offered only when their set was loaded, and
// the Rotate, Mirror and Change items of a set only while it is also shown.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/shell/Program.h"
#include "support/BoardFixture.h"
#include "tests/station/support/OpenedBoard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::POINT_DATA;
using BoardFixture::PartPin;
using BoardFixture::WriteBoard;
using BoardRecords::LayerTypeSignalTop;

// Writes small boards to disk, opens them and compares the Enabled and Visible states of the main
// window's menu items with what is expected. Each test starts with freshly created forms and the
// main window shown. A test writes its boards and sets the Checked states of the show items before
// it opens a board, so that those states are in force while the items are worked out. The expected
// pair then goes through one helper to a whole group of items at a time.
struct ItemState {
    bool enabled;
    bool visible;
};

class PointSetItems : public ::testing::Test {
protected:
    void SetUp() override {
        CreateStationForms();
        ASSERT_TRUE(ForceDirectories("C:\\"));
        Form1->Show();
    }

    // With points, the APS point lies on the net 1 flash at (0, 0) and pin 1 of U1 on the net 2
    // flash at (1000, 800), so each set loads with a count of 1. Without them both sets keep their
    // defaults.
    static void WriteTestBoard(const char* path, bool withPoints) {
        Board board{{Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 0, .y = 0, .net = 1}),
                                                       Flash({.x = 1000, .y = 800, .net = 2})}}}};
        if (withPoints) {
            board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 0, .y = 0, .chnb = 1, .net = 1})};
            board.parts = std::vector<POINT_DATA>{PartPin({.part = "U1", .pin = "1", .x = 1000, .y = 800})};
        }
        WriteBoard(Platform::NativePath(path), board);
    }

    // Has to return void, because the ASSERT macros return from the function they stand in.
    static void Open(const char* path) {
        StationTest::OpenWithLayersOk(path);
        ASSERT_NE(Form2, nullptr);
        ASSERT_GT(Form2->LayerCount, 0);
    }

    // The checks are not fatal, so one wrong item does not hide the next; the item's name and
    // `what` tell which one failed.
    static void ExpectItems(const std::vector<TMenuItem*>& items, ItemState state, const char* what) {
        for (const TMenuItem* item : items) {
            EXPECT_EQ(item->Enabled.get(), state.enabled) << item->Name.str() << ": " << what;
            EXPECT_EQ(item->Visible.get(), state.visible) << item->Name.str() << ": " << what;
        }
    }
    static std::vector<TMenuItem*> ApsShowItems() {
        return {Form1->ShowAPSData1, Form1->ShowAPSData2, Form1->ShowAPSData3};
    }
    static std::vector<TMenuItem*> ApsTransforms() { return {Form1->RotateAPS1, Form1->MirrorAPS1, Form1->ChangeAps1}; }
    static std::vector<TMenuItem*> PartsTransforms() {
        return {Form1->RotatePart1, Form1->MirrorPart1, Form1->ChangePart1};
    }
};

TEST_F(PointSetItems, ALoadedSetOffersItsItemsAndItsTransformsWhileShown) {
    WriteTestBoard("C:\\WINQRNX.QZL\\POINTS", true);
    // One set is checked and the other not, so a single opening covers both cases: the shown APS
    // set expects {true, true} for its transforms, the hidden parts set {false, true}.
    Form1->ShowAPSData1->Checked = true;
    Form1->ShowPartData1->Checked = false;
    Open("C:\\WINQRNX.QZL\\POINTS");
    ASSERT_EQ(Form2->ApsCount, 1);
    ASSERT_EQ(Form2->PartsCount, 1);
    ExpectItems(ApsShowItems(), {true, true}, "APS loaded");
    ExpectItems(ApsTransforms(), {true, true}, "APS loaded and shown");
    ExpectItems({Form1->ShowPartData1}, {true, true}, "parts loaded");
    ExpectItems(PartsTransforms(), {false, true}, "parts loaded, not shown");

    // Showing the parts offers their transforms; hiding the APS points
    // takes theirs away.
    Form1->ShowPartData1->Click();
    Form1->ShowAPSData1->Click();
    ExpectItems(PartsTransforms(), {true, true}, "parts shown");
    ExpectItems(ApsTransforms(), {false, true}, "APS hidden");
}

TEST_F(PointSetItems, ABoardWithoutPointFilesOffersNoneOfTheirCommands) {
    // The board with points is opened first to bring the part transforms to enabled. Their
    // disabled state after BARE then comes from the second opening and not from the state the
    // forms started in.
    WriteTestBoard("C:\\WINQRNX.QZL\\POINTS", true);
    WriteTestBoard("C:\\WINQRNX.QZL\\BARE", false);
    Form1->ShowAPSData1->Checked = true;
    Form1->ShowPartData1->Checked = true;
    Open("C:\\WINQRNX.QZL\\POINTS");
    ExpectItems(PartsTransforms(), {true, true}, "parts loaded and shown");

    Open("C:\\WINQRNX.QZL\\BARE");
    // Null pointers show that the points of the board opened before were dropped and not carried
    // over.
    EXPECT_EQ(Form2->ApsPoints, nullptr);
    EXPECT_EQ(Form2->PartsPoints, nullptr);
    ExpectItems(ApsShowItems(), {false, true}, "no APS file");
    ExpectItems(ApsTransforms(), {false, true}, "no APS file");
    // Show Part Data disappears when there is no set, whereas the three Show APS items stay
    // visible and are only disabled.
    ExpectItems({Form1->ShowPartData1}, {false, false}, "no parts file");
    ExpectItems(PartsTransforms(), {false, true}, "no parts file");
}

}  // namespace
