// The Add/Delete tool driven by the mouse on a small board, its dialogs
// scripted: a click adds a point through the add-point dialog, a region
// deletes points or the image inside or outside it.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/AddApsPartForm.h"
#include "station/view/DeleteDataForm.h"
#include "station/view/ToolModes.h"
#include "tests/station/support/GestureFixture.h"
#include "tests/station/support/Retype.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::GestureTest;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::PartPin;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::PointSideBottom;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using StationTest::Retype;

// Pads at (40, 40) and (160, 40), a net-0 pad at (100, 160) above a pad of
// net 9, a trace along y = 100; APS points at (160, 40) on the top side and
// at (60, 160) on both sides, a pin at (160, 40).
Board AddBoard() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Flash({.x = 40, .y = 40, .halfX = 8, .net = 11}));
    top.records.push_back(Flash({.x = 160, .y = 40, .halfX = 8, .shape = ShapeRectangle, .net = 12}));
    top.records.push_back(Line({.from = {10, 100}, .to = {190, 100}, .halfWidth = 30, .net = 13}));
    top.records.push_back(Flash({.x = 100, .y = 160, .halfX = 8, .shape = ShapeRectangle, .net = 9}));
    top.records.push_back(Flash({.x = 100, .y = 160, .halfX = 8, .shape = ShapeRectangle, .net = 0}));
    std::vector<POINT_DATA> aps = {ApsPoint({.x = 160, .y = 40, .chnb = 4, .net = 12}),
                                   ApsPoint({.x = 60, .y = 160, .chnb = 6, .net = 20}),
                                   ApsPoint({.x = 60, .y = 160, .chnb = 7, .net = 20, .side = PointSideBottom})};
    std::vector<POINT_DATA> parts = {PartPin({.part = "R1", .pin = "1", .x = 160, .y = 40, .net = 12})};
    return Board{{top}, aps, parts, {}};
}

class AddDeleteTool : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        addForm = std::make_unique<TAddApsPartForm>(nullptr);
        AddApsPartForm = addForm.get();
        Form1->ShowAPSData1->Checked = true;
        Form1->ShowPartData1->Checked = true;
        OpenView(AddBoard(), kSide, ToolMode::AddDelete);
    }

    // The next add-point dialog, answered by `answer`.
    void ExpectAddDialog(std::function<void(TAddApsPartForm&)> answer) {
        Script::expectModal("AddApsPartForm", [answer](TForm& f) { answer(static_cast<TAddApsPartForm&>(f)); });
    }
    // The next "Delete" dialog: checks the selection it opens with, then
    // chooses `item` and `method` and presses OK, or Cancel.
    void ExpectDeleteDialog(int item, int method, bool ok, int shownItem = -1, int shownMethod = -1) {
        Script::expectModal("DeleteDataForm", [=](TForm& f) {
            auto& dialog = static_cast<TDeleteDataForm&>(f);
            EXPECT_EQ(dialog.Caption.get(), "Add/Delete");
            if (shownItem >= 0) {
                EXPECT_EQ(dialog.Item1->ItemIndex, shownItem);
            }
            if (shownMethod >= 0) {
                EXPECT_EQ(dialog.Method1->ItemIndex, shownMethod);
            }
            dialog.Item1->ItemIndex = item;
            dialog.Method1->ItemIndex = method;
            (ok ? dialog.OKBtn : dialog.CancelBtn)->Click();
        });
    }

    std::unique_ptr<TAddApsPartForm> addForm;
};

TEST_F(AddDeleteTool, AClickOnAFreePadAddsBothPointsWithTheNextChannels) {
    addForm->AddApsPointCkBox->Checked = true;
    addForm->AddPartPointCkBox->Checked = true;
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.Caption.get(), "Add Point - Aps / Part Data");
        EXPECT_TRUE(f.AddApsPointCkBox->Enabled);
        EXPECT_TRUE(f.AddPartPointCkBox->Enabled);
        EXPECT_EQ(f.MaskEdit2->Text.get().Trim(), "40");
        EXPECT_EQ(f.MaskEdit4->Text.get().Trim(), "11");
        // After the highest APS channel, of either side.
        EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), "8");
        EXPECT_EQ(f.Edit1->Text.get(), "===");
        EXPECT_TRUE(f.CancelBtn->Default);
        f.OKBtn->Click();
    });
    const int apsBefore = window->ApsCount, partsBefore = window->PartsCount;
    Click(43, Row(38));
    ASSERT_EQ(window->ApsCount, apsBefore + 1);
    ASSERT_EQ(window->PartsCount, partsBefore + 1);
    const POINT_DATA& added = window->ApsPoints[apsBefore];
    EXPECT_EQ(added.X, 40);
    EXPECT_EQ(added.Y, 40);
    EXPECT_EQ(added.ImportX, 40);
    EXPECT_EQ(added.Net, 11);
    EXPECT_EQ(added.Chnb, 8);
    EXPECT_EQ(added.PadHalfWidth, 8);
    EXPECT_STREQ(window->PartsPoints[partsBefore].PartsId, "===");
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_TRUE(window->PartsChanged);
}

TEST_F(AddDeleteTool, CancelAddsNothing) {
    addForm->AddApsPointCkBox->Checked = true;
    ExpectAddDialog([](TAddApsPartForm& f) { f.CancelBtn->Click(); });
    const int before = window->ApsCount;
    Click(40, Row(40));
    EXPECT_EQ(window->ApsCount, before);
    EXPECT_FALSE(window->ApsChanged);
}

TEST_F(AddDeleteTool, CaptionAndBoxesFollowThePointsAlreadyThere) {
    // Only the APS point and the pin at (160, 40): both exist.
    ExpectBox("Aps / Part Exists...", "Add Point ... ");
    Click(160, Row(40));
    // No copper under the APS point at (60, 160): the image decides first.
    ExpectBox("Not Gerber Image ...", "Add Point ... ");
    Click(60, Row(160));

    // A pin only: the APS point is offered, with the pin's channel, or, as
    // the pin has none, the next one after the APS points'.
    window->ApsPoints[0].State = PointStateDeleted;
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.Caption.get(), "Add Point - Aps Data");
        EXPECT_TRUE(f.AddApsPointCkBox->Enabled);
        EXPECT_FALSE(f.AddPartPointCkBox->Enabled);
        EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), "8");
        EXPECT_EQ(f.Edit1->Text.get(), "");
        f.CancelBtn->Click();
    });
    Click(160, Row(40));

    // A deleted APS point alone: its channel is offered again; an APS point
    // only: the pin is offered.
    window->ApsPoints[1].X = 100;
    window->ApsPoints[1].State = PointStateDeleted;
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.Caption.get(), "Add Point - Aps / Part Data");
        EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), "6");
        f.CancelBtn->Click();
    });
    Click(100, Row(160));
    window->ApsPoints[1].State = 0;
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.Caption.get(), "Add Point - Part Data");
        EXPECT_FALSE(f.AddApsPointCkBox->Enabled);
        EXPECT_TRUE(f.AddPartPointCkBox->Enabled);
        EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), "6");
        f.CancelBtn->Click();
    });
    Click(100, Row(160));

    // Parts hidden: an APS point counts the pin as existing.
    window->ApsPoints[0].State = 0;
    Form1->ShowPartData1->Checked = false;
    ExpectBox("Aps / Part Exists...", "Add Point ... ");
    Click(160, Row(40));
}

TEST_F(AddDeleteTool, TheNextChannelComesFromThePartsWhenOnlyPartsAreAdded) {
    window->PartsPoints[0].Chnb = 30;
    addForm->AddApsPointCkBox->Checked = false;
    addForm->AddPartPointCkBox->Checked = true;
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), "31");
        f.CancelBtn->Click();
    });
    Click(40, Row(40));
    addForm->AddApsPointCkBox->Checked = true;
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), "8");
        f.CancelBtn->Click();
    });
    Click(40, Row(40));
}

TEST_F(AddDeleteTool, InteriorSearchSkipsAPadWithoutANet) {
    if (!ParaForm) Application->CreateForm(ParaForm);
    ParaForm->SearchInteriorImage->Checked = false;
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.MaskEdit4->Text.get().Trim(), "0");
        f.CancelBtn->Click();
    });
    Click(100, Row(160));
    ParaForm->SearchInteriorImage->Checked = true;
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.MaskEdit4->Text.get().Trim(), "9");
        f.CancelBtn->Click();
    });
    Click(100, Row(160));
}

TEST_F(AddDeleteTool, MillimetreEntryIsStoredInMils) {
    Form1->DisplayUnit = 1;
    addForm->AddApsPointCkBox->Checked = true;
    addForm->AddPartPointCkBox->Checked = false;
    ExpectAddDialog([](TAddApsPartForm& f) {
        Retype(f.MaskEdit2, "1");
        Retype(f.MaskEdit6, "270");
        f.OKBtn->Click();
    });
    const int before = window->ApsCount;
    Click(40, Row(40));
    ASSERT_EQ(window->ApsCount, before + 1);
    EXPECT_NEAR(window->ApsPoints[before].X, 50, 1e-3);

    Form1->DisplayUnit = 0;
    addForm->DisplayUnit = 0;
    addForm->PointRecord = window->ApsPoints[before];
    addForm->ExchangeData(true);
    EXPECT_EQ(addForm->MaskEdit2->Text.get().Trim(), "50");
    // A whole number keeps one decimal digit, as in every coordinate group.
    EXPECT_EQ(addForm->MaskEdit6->Text.get().Trim(), "0");
}

TEST_F(AddDeleteTool, AClickWithBothSetsHiddenAsksToShowThem) {
    Form1->ShowAPSData1->Checked = false;
    Form1->ShowPartData1->Checked = false;
    ExpectBox("Please ture on Show APS / Patr Data Switch ! ", "Message...");
    Click(40, Row(40));
}

TEST_F(AddDeleteTool, ANineteenUnitDragIsAClick) {
    // The pad is looked for at the press's X and the release's Y.
    ExpectAddDialog([](TAddApsPartForm& f) {
        EXPECT_EQ(f.MaskEdit4->Text.get().Trim(), "11");
        f.CancelBtn->Click();
    });
    Drag(35, Row(25), 54, Row(44));
}

TEST_F(AddDeleteTool, ARegionDeletesThePointsOfTheViewedSideInsideOrOutside) {
    // The first region opens with APS Data and Border.
    ExpectDeleteDialog(TDeleteDataForm::ItemAps, TDeleteDataForm::MethodInside, true, TDeleteDataForm::ItemAps,
                       TDeleteDataForm::MethodOutside);
    Drag(40, Row(180), 80, Row(140));
    EXPECT_FALSE(window->RubberRectShown);
    EXPECT_EQ(window->ApsPoints[1].State, PointStateDeleted);
    EXPECT_NE(window->ApsPoints[0].State, PointStateDeleted);
    EXPECT_NE(window->ApsPoints[2].State, PointStateDeleted) << "the other side is left alone";
    EXPECT_TRUE(window->ApsChanged);

    // Border on the parts: the pin outside goes; the choice was kept.
    ExpectDeleteDialog(TDeleteDataForm::ItemParts, TDeleteDataForm::MethodOutside, true, TDeleteDataForm::ItemAps,
                       TDeleteDataForm::MethodInside);
    Drag(40, Row(180), 80, Row(140));
    EXPECT_EQ(window->PartsPoints[0].State, PointStateDeleted);
}

TEST_F(AddDeleteTool, CancelDeletesNothing) {
    ExpectDeleteDialog(TDeleteDataForm::ItemAps, TDeleteDataForm::MethodOutside, false);
    Drag(40, Row(180), 80, Row(140));
    for (int i = 0; i < window->ApsCount; ++i) EXPECT_NE(window->ApsPoints[i].State, PointStateDeleted);
    EXPECT_FALSE(window->ApsChanged);
    EXPECT_FALSE(window->RubberRectShown);
}

// The region holds the pad at (40, 40) and the trace's left end; the image
// is read back from the rewritten layer file.
std::vector<int> NetsLeft(const TForm2* window) {
    std::vector<int> nets;
    for (int i = 0; i < window->TopImageCount; ++i) nets.push_back(window->TopImage[i].Net);
    return nets;
}

TEST_F(AddDeleteTool, AnImageDeleteTakesALineWithOneEndInside) {
    ExpectDeleteDialog(TDeleteDataForm::ItemGerberImage, TDeleteDataForm::MethodInside, true);
    Drag(0, Row(120), 60, Row(20));
    EXPECT_EQ(NetsLeft(window), (std::vector<int> {12, 9, 0}));
}

TEST_F(AddDeleteTool, AnImageBorderTakesALineWithOneEndOutside) {
    ExpectDeleteDialog(TDeleteDataForm::ItemGerberImage, TDeleteDataForm::MethodOutside, true);
    Drag(0, Row(120), 60, Row(20));
    EXPECT_EQ(NetsLeft(window), (std::vector<int> {11}));
}

}  // namespace
