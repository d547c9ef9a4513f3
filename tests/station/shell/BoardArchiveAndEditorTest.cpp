// Board window commands that hand over to other windows: Pack saves the
// changed point sets first and leaves the view's layer order as it was; the
// ZPC931 editor opens modally under its item's caption and is freed.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "platform/forms/BasicControls.h"
#include "station/document/SelLayerFile.h"
#include "station/output/EditZpc931iniForm.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointFile.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::Layer;
using BoardFixture::ParsePointFile;
using BoardFixture::POINT_DATA;
using BoardFixture::PointFile;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;

using BoardWindowCommands = BoardWindowTest;

TEST_F(BoardWindowCommands, PackSavesTheChangedSetsAndKeepsTheBottomViewsLayerOrder) {
    Board board;
    board.layers = {Layer{"TOP", LayerTypeSignalTop, {}}, Layer{"BOT", LayerTypeSignalBottom, {}}};
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 10, .y = 10, .chnb = 1, .net = 1})};
    OpenWindow("PACK", board);
    ASSERT_EQ(window->LoadApsData(), 1);
    // The bottom side shown: the view holds the layer list in reverse.
    window->LayerCount = 2;
    window->ViewFlipX = -1;
    window->LayerList->Exchange(0, 1);
    window->ApsPoints[0].Net = 77;
    window->SetDataChanged(true, PointSets::Aps);

    // The packing itself is left at its layer dialog.
    Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).CancelBtn->Click(); });
    window->PackData();

    EXPECT_FALSE(window->ApsChanged);
    const PointFile saved = ParsePointFile(ReadNative(folder.native + "/ApsW.QRN"));
    ASSERT_EQ(saved.points.size(), 1u);
    EXPECT_EQ(saved.points[0].Net, 77);
    ASSERT_EQ(window->LayerList->Count, 2);
    EXPECT_EQ(window->LayerList->Strings[0], "BOT");
    EXPECT_EQ(window->LayerList->Strings[1], "TOP");
}

TEST_F(BoardWindowCommands, TheZpc931EditorShowsModallyUnderTheItemsCaptionAndIsFreed) {
    OpenWindow("ZPC", Board{});
    const int components = window->ComponentCount;
    window->EditZpc931ini->Caption = "Edit ZPC931.INI";
    bool shown = false;
    Script::expectModal("EditZpc931iniForm", [&](TForm& form) {
        shown = true;
        EXPECT_EQ(&form, EditZpc931iniForm);
        EXPECT_EQ(form.Caption.get(), "Edit ZPC931.INI");
        EXPECT_EQ(form.Owner, window);
        // Without a file to compare with, leaving asks whether to save.
        Script::expectMessageBox(IDNO);
        form.ModalResult = mrCancel;
    });
    window->EditZpc931ini->OnClick(window->EditZpc931ini);
    EXPECT_TRUE(shown);
    EXPECT_EQ(EditZpc931iniForm, nullptr);
    EXPECT_EQ(window->ComponentCount.get(), components);
}

}  // namespace
