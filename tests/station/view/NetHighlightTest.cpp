// The net highlight over the picture: big nets by their line count in the
// net index, the action layers of the middle layers, and the pair colours.
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/shell/Form1.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LayerColours.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::kMiddleLayerColour;
using BoardFixture::kTopLayerColour;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;

class NetHighlight : public BoardWindowTest {
protected:
    void Open(const Board& board) {
        Board withPoints = board;
        withPoints.aps = std::vector<POINT_DATA>{};
        OpenWindow("NETS", withPoints);
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, 200, 200);
        window->Color = clBlack;
        window->FirstLayerColor = kTopLayerColour;
        for (TColor& c : window->LayerColor) c = kMiddleLayerColour;
        window->LayerColor[0] = kTopLayerColour;
        ASSERT_EQ(window->OpenGerberImage(), static_cast<int>(board.layers.size()));
        ShowBoardWindow(200, 200, 200);
        window->AtHomeView = false;
        window->MarkedNets[0] = 5;
        window->MarkedNets[1] = -1;
        // A located net also marks its zoom window, whose leader line would
        // cross the view; the zoom windows stay hidden here.
        Form1->PaintBox1->Visible = false;
        Form1->PaintBox2->Visible = false;
    }
    TColor Screen(float x, float y) const { return PaintBoxPixel(x, y); }
    static RenderOptions Options() {
        RenderOptions o;
        o.light = false;
        o.lines = true;
        o.bigNetLines = 2;
        return o;
    }
};

// Net 5: two traces and a pad on the top layer (big at a threshold of 2);
// net 6: one trace.
Layer TopLayer() {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    layer.records.push_back(Line({.from = {20, 150}, .to = {80, 150}, .halfWidth = 3, .net = 5}));
    layer.records.push_back(Line({.from = {20, 120}, .to = {80, 120}, .halfWidth = 3, .net = 5}));
    layer.records.push_back(Flash({.x = 150, .y = 150, .halfX = 8, .net = 5}));
    layer.records.push_back(Line({.from = {20, 60}, .to = {80, 60}, .halfWidth = 3, .net = 6}));
    return layer;
}

TEST_F(NetHighlight, BigNetsAreDrawnFullThinOrWithoutLinesByTheShowMode) {
    Open({{TopLayer()}});
    ASSERT_EQ(window->GetNetValue(5), 2);
    RenderOptions options = Options();

    options.bigNetMode = 0;
    DrawBoard(window, options);
    EXPECT_EQ(Screen(50, 150), options.netColorA);
    EXPECT_EQ(Screen(50, 152), options.netColorA);
    EXPECT_EQ(Screen(150, 150), options.netColorA);

    options.bigNetMode = 1;   // thin lines
    DrawBoard(window, options);
    EXPECT_EQ(Screen(50, 150), options.netColorA);
    EXPECT_EQ(Screen(50, 152), kTopLayerColour);
    EXPECT_EQ(Screen(150, 150), options.netColorA);

    options.bigNetMode = 2;   // no lines
    DrawBoard(window, options);
    EXPECT_EQ(Screen(50, 150), kTopLayerColour);
    EXPECT_EQ(Screen(50, 120), kTopLayerColour);
    EXPECT_EQ(Screen(150, 150), options.netColorA);

    // Below the threshold a net is not big: net 6 has one line.
    window->MarkedNets[0] = 6;
    DrawBoard(window, options);
    EXPECT_EQ(Screen(50, 60), options.netColorA);
    EXPECT_EQ(Screen(50, 62), options.netColorA);
    EXPECT_EQ(Screen(50, 150), kTopLayerColour);
}

TEST_F(NetHighlight, ANetHighlightBasePenFollowsThine) {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    // A trace thinner than a pixel: drawn with the base pen.
    layer.records.push_back(Line({.from = {20, 100}, .to = {180, 100}, .halfWidth = 0, .net = 5}));
    Open({{layer}});
    RenderOptions options = Options();
    options.thinNet = false;
    DrawBoard(window, options);
    const int wide = (Screen(100, 101) == options.netColorA) + (Screen(100, 99) == options.netColorA);
    EXPECT_EQ(wide, 1);   // two pixels across
    options.thinNet = true;
    DrawBoard(window, options);
    EXPECT_EQ(Screen(100, 100), options.netColorA);
    EXPECT_NE(Screen(100, 101), options.netColorA);
    EXPECT_NE(Screen(100, 99), options.netColorA);
}

TEST_F(NetHighlight, MiddleLayersTakeTheNetColourOnlyInActionLayers) {
    Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 5, .y = 5, .halfX = 1, .net = 9})}};
    Layer middle{"MID", LayerTypeSignalInner, {}};
    middle.records.push_back(Line({.from = {20, 40}, .to = {180, 40}, .halfWidth = 2, .net = 5}));
    middle.records.push_back(Line({.from = {20, 80}, .to = {180, 80}, .halfWidth = 2, .net = 7}));
    Layer bottom{"BOT", LayerTypeSignalBottom, {Flash({.x = 195, .y = 195, .halfX = 1, .net = 9})}};
    Open({{top, middle, bottom}});
    window->MarkedNets[1] = 7;
    RenderOptions options = Options();
    options.bigNetLines = 100;

    options.actionLayers = 1;   // only layer 0 is an action layer
    DrawBoard(window, options);
    EXPECT_EQ(Screen(100, 40), kMiddleLayerColour);
    EXPECT_EQ(Screen(100, 80), kMiddleLayerColour);

    options.actionLayers = 2;
    DrawBoard(window, options);
    EXPECT_EQ(Screen(100, 40), options.netColorA);
    EXPECT_EQ(Screen(100, 80), options.netColorB);
    EXPECT_EQ(Screen(100, 41), options.netColorA);   // pen 2 x the half size: 4 wide
    EXPECT_EQ(Screen(10, 40), clBlack);
}

// The point inspector highlights a trace as Show Net draws it, whatever its
// aperture: pen 2 x its half size, square ends for the rectangles. A thermal
// or ring trace of half size 10 at a pixel a mil is 20 pixels wide in both,
// not the 4 of a ring's outline; a deleted record is not highlighted.
TEST_F(NetHighlight, TheInspectorHighlightsATraceAsShowNetDrawsIt) {
    Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 5, .y = 5, .halfX = 1, .net = 9})}};
    Layer middle{"MID", LayerTypeSignalInner, {}};
    const std::int16_t shapes[] = {1, 3, 4, 8, 9, 12};
    float y = 20;
    for (std::int16_t shape : shapes) {
        middle.records.push_back(Line({.from = {30, y}, .to = {170, y + 4}, .halfWidth = 10, .net = 5, .shape = shape}));
        y += 28;
    }
    Layer bottom{"BOT", LayerTypeSignalBottom, {Flash({.x = 195, .y = 195, .halfX = 1, .net = 9})}};
    Open({{top, middle, bottom}});
    RenderOptions options = Options();
    options.bigNetLines = 100;
    options.actionLayers = 2;

    auto blank = [](TBitmap& b) {
        b.SetSize(200, 200);
        b.Canvas->Brush->Color = clBlack;
        b.Canvas->Brush->Style = bsSolid;
        b.Canvas->FillRect(Rect(0, 0, 200, 200));
    };
    TBitmap showNet, inspector;
    blank(showNet);
    blank(inspector);
    DrawNets(window, 0, showNet.Canvas, false, options);
    TCanvas& c = *inspector.Canvas;
    c.Pen->Color = c.Brush->Color = options.netColorA;
    c.Pen->Width = 1;
    for (const IMAGE_OBJ_DATA& record : middle.records) DrawTrace(window, &c, window->ViewScale, record);
    EXPECT_EQ(c.Pen->Width, 1);
    int differing = 0, covered = 0;
    for (int py = 0; py < 200; ++py)
        for (int px = 0; px < 200; ++px) {
            differing += showNet.Canvas->Pixels[px][py] != inspector.Canvas->Pixels[px][py];
            covered += inspector.Canvas->Pixels[px][py] == options.netColorA;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(covered, 6 * 140 * 18);

    IMAGE_OBJ_DATA deleted = middle.records[0];
    deleted.Shape = BoardRecords::ShapeDeleted;
    blank(inspector);
    DrawTrace(window, &c, window->ViewScale, deleted);
    EXPECT_EQ(inspector.Canvas->Pixels[100][200 - 22], clBlack);
}

}  // namespace
