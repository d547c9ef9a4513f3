// The renderer reads its options from the main window's check items and the
// parameter dialog's controls at every drawing call.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Shapes.h"
#include "platform/graphics/Bitmap.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LayerColours.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::kBottomLayerColour;
using BoardFixture::kMiddleLayerColour;
using BoardFixture::kTopLayerColour;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::Polygon;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;

// Draws a small board with three layers and one APS point, then samples single pixels to see which
// options took effect. The set-up places every object so that a sampled point belongs to one of
// them alone, and gives the layers different colours on a black ground. The tests change a check
// item or a dialog control, call DrawBoard again and look at the same points, so no step is needed
// between a change and the drawing. Changes add up within a test, and a later expectation may rest
// on an earlier setting.
class RenderOptionControls : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        // The dialog must exist before the first drawing, since its controls are read there.
        Application->CreateForm(ParaForm);
        Layer top{"TOP", LayerTypeSignalTop, {}};
        // With a half width of 3 the line covers y from 147 to 153, so (50, 150) is in its middle.
        top.records.push_back(Line({.from = {20, 150}, .to = {80, 150}, .halfWidth = 3, .net = 5}));
        top.records.push_back(Flash({.x = 120, .y = 150, .halfX = 8, .net = 6}));
        // The polygon comes as several records, all of which belong to the top layer. Its square
        // holds (50, 50) inside and has (20, 50) on its left edge, the two points that tell a
        // filled area from an outline.
        for (IMAGE_OBJ_DATA r : Polygon({.vertices = {{20, 20}, {80, 20}, {80, 80}, {20, 80}}, .net = 7}))
            top.records.push_back(r);
        // The middle and bottom flashes lie apart, reaching 5 around y = 100 and y = 60, so
        // neither layer can cover the other at the sampled points.
        Layer middle{"MID", LayerTypeSignalInner, {Flash({.x = 150, .y = 100, .halfX = 5})}};
        Layer bottom{"BOT", LayerTypeSignalBottom, {Flash({.x = 150, .y = 60, .halfX = 5})}};
        Board board{{top, middle, bottom}};
        board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 170, .y = 20, .padHalfWidth = 5, .padHalfHeight = 5})};
        OpenWindow("OPTIONS", board);
        // An aligned control takes its size from its parent, so the alignment is removed before
        // the fixed bounds are set.
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, 200, 200);
        window->Color = clBlack;
        window->FirstLayerColor = kTopLayerColour;
        // Fills the whole table first; entries 0 and 2 are overwritten below, which leaves the
        // middle layer at index 1 with this colour. The other order would wipe out the top and
        // bottom colours.
        for (TColor& c : window->LayerColor) c = kMiddleLayerColour;
        window->LayerColor[0] = kTopLayerColour;
        window->LayerColor[2] = kBottomLayerColour;
        ASSERT_EQ(window->OpenGerberImage(), 3);
        ASSERT_EQ(window->LoadApsData(), 1);
        ShowBoardWindow(200, 200, 200);
        window->AtHomeView = false;
    }
    // At samples the back buffer and Shown the paint box. The highlight is looked for in the paint
    // box, the layers and points in the back buffer.
    TColor At(float x, float y) const { return BackBufferPixel(x, y); }
    TColor Shown(float x, float y) const { return PaintBoxPixel(x, y); }
};

TEST_F(RenderOptionControls, TheDesignStatesShowTheTopLayerFlashesOnly) {
    DrawBoard(window);
    EXPECT_EQ(At(120, 150), kTopLayerColour);
    EXPECT_EQ(At(50, 150), clBlack);      // Line Switch is off
    EXPECT_EQ(At(50, 50), clBlack);
    EXPECT_EQ(At(150, 100), clBlack);     // Light is on, with one layer
    EXPECT_EQ(At(170, 20), clBlack);      // APS points are off
}

TEST_F(RenderOptionControls, MainWindowItemsSwitchLinesThinLayersAndPoints) {
    Form1->LineSwitch1->Checked = true;
    DrawBoard(window);
    EXPECT_EQ(At(50, 150), kTopLayerColour);
    EXPECT_EQ(At(50, 50), kTopLayerColour);

    // Thin lines leave only the outline of the polygon: the inside at (50, 50) turns black while
    // the edge at (20, 50) keeps its colour.
    Form1->Thinline1->Checked = true;
    DrawBoard(window);
    EXPECT_EQ(At(50, 50), clBlack);
    EXPECT_EQ(At(20, 50), kTopLayerColour);
    Form1->Thinline1->Checked = false;

    Form1->Light1->Checked = false;
    DrawBoard(window);
    EXPECT_EQ(At(150, 100), kMiddleLayerColour);
    EXPECT_EQ(At(150, 60), kBottomLayerColour);

    Form1->Light1->Checked = true;
    // The text is the number of layers drawn while Light is on: 2 takes in the top and middle
    // layers and leaves out the bottom one.
    ParaForm->TopLayerCbBox2->Text = "2";
    DrawBoard(window);
    EXPECT_EQ(At(150, 100), kMiddleLayerColour);
    EXPECT_EQ(At(150, 60), clBlack);

    Form1->ShowAPSData1->Checked = true;
    ParaForm->Shape1->Brush->Color = clAqua;
    DrawBoard(window);
    EXPECT_EQ(At(170, 20), clAqua);

    // The layers and the points are switched apart from each other, so the flash goes and the APS
    // point stays.
    Form1->ShowGerberImage1->Checked = false;
    DrawBoard(window);
    EXPECT_EQ(At(120, 150), clBlack);
    EXPECT_EQ(At(170, 20), clAqua);
}

TEST_F(RenderOptionControls, TheHighlightTakesItsColourAndBigNetRulesFromTheParameterDialog) {
    Form1->LineSwitch1->Checked = true;
    // Net 5 is the net of the line through (50, 150), so that point shows whether the highlight
    // was drawn.
    window->MarkedNets[0] = 5;
    ParaForm->Shape14->Brush->Color = clWhite;
    DrawBoard(window);
    EXPECT_EQ(Shown(50, 150), clWhite);

    // With the limit at 1, the single line of net 5 is enough to make it a big net.
    ParaForm->LineCountEdit->Text = "1";
    ParaForm->ShowModeGroup->ItemIndex = 2;
    DrawBoard(window);
    EXPECT_EQ(Shown(50, 150), kTopLayerColour);      // a big net's lines are left out

    // The mode is taken back before ShowNet1 is cleared, so that the big net rule is not what
    // leaves the highlight out here.
    ParaForm->ShowModeGroup->ItemIndex = 0;
    Form1->ShowNet1->Checked = false;
    DrawBoard(window);
    EXPECT_EQ(Shown(50, 150), kTopLayerColour);
}

}  // namespace
