// The board renderer read back through the pixels of the back buffer and
// the paint box: primitives where the transform puts them, in the layer's
// colour, the option rules, negative layers, the net highlight and the home
// view cache.
#include "platform/forms/BasicControls.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/graphics/Bitmap.h"
#include "station/shell/Form1.h"
#include "station/view/RenderProgress.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LayerColours.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Layer;
using BoardFixture::LayerFileBytes;
using BoardFixture::LayerHeaderFor;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::Polygon;
using BoardFixture::WriteNativeFile;
using BoardFixture::kBottomLayerColour;
using BoardFixture::kMiddleLayerColour;
using BoardFixture::kTopLayerColour;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeRectangle;

class BoardRenderer : public BoardWindowTest {
protected:
    // A window on the board with its layers open, a 200 x 200 paint box and
    // a view of board 0..200 at one mil per pixel: pixel (x, 200 - y).
    void Open(const Board& board, int width = 200, int height = 200) {
        Board withPoints = board;
        if (!withPoints.aps) withPoints.aps = std::vector<POINT_DATA>{};
        OpenWindow("RENDER", withPoints);
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, width, height);
        window->Color = clBlack;
        window->FirstLayerColor = kTopLayerColour;
        for (TColor& c : window->LayerColor) c = kMiddleLayerColour;
        window->LayerColor[0] = kTopLayerColour;
        window->LayerColor[board.layers.size() - 1] = kBottomLayerColour;
        ASSERT_EQ(window->OpenGerberImage(), static_cast<int>(board.layers.size()));
        ShowBoardWindow(width, height, 200);
        ASSERT_EQ(window->ViewScale, 1.0f);
        window->AtHomeView = false;
    }
    // The back buffer's pixel at a board position.
    TColor Back(float x, float y) const { return BackBufferPixel(x, y); }
    TColor Screen(float x, float y) const { return PaintBoxPixel(x, y); }
    static RenderOptions AllLayers() {
        RenderOptions o;
        o.light = false;
        o.lines = true;
        return o;
    }
};

Layer TopLayer() {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    layer.records.push_back(Line({.from = {20, 150}, .to = {80, 150}, .halfWidth = 3, .net = 5}));
    layer.records.push_back(Flash({.x = 120, .y = 150, .halfX = 8, .net = 6}));
    layer.records.push_back(Flash({.x = 160, .y = 150, .halfX = 6, .shape = ShapeRectangle, .net = 6}));
    for (IMAGE_OBJ_DATA r : Polygon({.vertices = {{20, 20}, {80, 20}, {80, 80}, {20, 80}}, .net = 7}))
        layer.records.push_back(r);
    return layer;
}

TEST_F(BoardRenderer, TraceFlashesAndPolygonLandWhereTheTransformSaysInTheLayerColour) {
    Open({{TopLayer()}});
    DrawBoard(window, AllLayers());
    ASSERT_NE(window->BackBuffer, nullptr);
    // The trace: 6 pixels wide along y = 150.
    EXPECT_EQ(Back(50, 150), kTopLayerColour);
    EXPECT_EQ(Back(50, 152), kTopLayerColour);
    EXPECT_EQ(Back(50, 156), clBlack);
    EXPECT_EQ(Back(10, 150), clBlack);
    // Round flash of radius 8.
    EXPECT_EQ(Back(120, 150), kTopLayerColour);
    EXPECT_EQ(Back(126, 150), kTopLayerColour);
    EXPECT_EQ(Back(120, 143), kTopLayerColour);
    EXPECT_EQ(Back(130, 150), clBlack);
    EXPECT_EQ(Back(126, 156), clBlack);   // outside the circle, inside its square
    // Square flash of half size 6: its corners are filled.
    EXPECT_EQ(Back(155, 155), kTopLayerColour);
    EXPECT_EQ(Back(155, 145), kTopLayerColour);
    EXPECT_EQ(Back(168, 150), clBlack);
    // The polygon is filled.
    EXPECT_EQ(Back(50, 50), kTopLayerColour);
    EXPECT_EQ(Back(25, 75), kTopLayerColour);
    EXPECT_EQ(Back(10, 50), clBlack);
    EXPECT_EQ(Back(50, 90), clBlack);
    // Away from home the paint box holds the same picture.
    EXPECT_EQ(Screen(50, 50), kTopLayerColour);
    EXPECT_EQ(Screen(120, 150), kTopLayerColour);
}

TEST_F(BoardRenderer, LineSwitchAndThinModeChangeWhatIsDrawn) {
    Open({{TopLayer()}});
    RenderOptions noLines = AllLayers();
    noLines.lines = false;
    DrawBoard(window, noLines);
    EXPECT_EQ(Back(50, 150), clBlack);    // no trace
    EXPECT_EQ(Back(50, 50), clBlack);     // no polygon
    EXPECT_EQ(Back(120, 150), kTopLayerColour);      // flashes still
    EXPECT_EQ(Back(155, 155), kTopLayerColour);

    RenderOptions thin = AllLayers();
    thin.thin = true;
    DrawBoard(window, thin);
    EXPECT_EQ(Back(50, 150), kTopLayerColour);       // the trace, one pixel wide
    EXPECT_EQ(Back(50, 152), clBlack);
    EXPECT_EQ(Back(50, 50), clBlack);     // the polygon is an outline
    EXPECT_EQ(Back(20, 50), kTopLayerColour);
    EXPECT_EQ(Back(50, 20), kTopLayerColour);
    EXPECT_EQ(Back(157, 152), clBlack);   // the rectangle pad is hollow
    EXPECT_EQ(Back(154, 150), kTopLayerColour);      // its edge
    EXPECT_EQ(Back(160, 150), kTopLayerColour);      // and its centre pixel
}

TEST_F(BoardRenderer, AFlashWhoseCentreLiesOutsideTheViewWindowIsNotDrawn) {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    layer.records.push_back(Flash({.x = -1, .y = 100, .halfX = 20}));
    layer.records.push_back(Flash({.x = 100, .y = 100, .halfX = 2}));
    Open({{layer}});
    DrawBoard(window, AllLayers());
    EXPECT_EQ(Back(5, 100), clBlack);     // its aperture would reach here
    EXPECT_EQ(Back(100, 100), kTopLayerColour);
}

// Writes the layer's file again with a negative polarity.
void MakeNegative(const std::string& boardFolder, const Layer& layer) {
    LAYER_HEAD_DATA header = LayerHeaderFor(layer);
    header.Polarity = LayerPolarityNegative;
    WriteNativeFile(boardFolder + "/" + layer.name + "/QRNW.QZL", LayerFileBytes(header, layer.records));
}

TEST_F(BoardRenderer, ANegativeLayerFillsTheViewWindowAndItsPadsShowWhatIsBelow) {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Flash({.x = 60, .y = 60, .halfX = 10}));       // a clearance over the bottom pad
    top.records.push_back(Flash({.x = 150, .y = 150, .halfX = 10}));     // a clearance over nothing
    Layer bottom{"BOT", LayerTypeSignalBottom, {}};
    bottom.records.push_back(Flash({.x = 60, .y = 60, .halfX = 30}));
    const Board board{{top, bottom}};

    for (bool home : {false, true}) {
        SCOPED_TRACE(home ? "home view" : "away from home");
        delete window;
        window = nullptr;
        Open(board);
        MakeNegative(folder.native, top);
        ASSERT_EQ(window->OpenGerberImage(), 2);
        ASSERT_EQ(window->LayerTable[0].Polarity, LayerPolarityNegative);
        window->AtHomeView = home;
        DrawBoard(window, AllLayers());
        EXPECT_EQ(Back(100, 100), kTopLayerColour);     // the plane
        EXPECT_EQ(Back(150, 150), clBlack);  // a clearance over nothing
        EXPECT_EQ(Back(60, 60), kBottomLayerColour);    // a clearance shows the bottom layer's pad
        EXPECT_EQ(Back(60, 85), kTopLayerColour ^ kBottomLayerColour);   // the plane over the bottom pad's rim
    }
}

TEST_F(BoardRenderer, TheNetHighlightSurvivesARepaint) {
    Open({{TopLayer()}});
    window->MarkedNets[0] = 5;
    window->MarkedNets[1] = -1;
    RenderOptions options = AllLayers();
    for (int paint = 0; paint < 3; ++paint) {
        DrawBoard(window, options);
        EXPECT_EQ(Screen(50, 150), options.netColorA) << paint;
        EXPECT_EQ(Screen(120, 150), kTopLayerColour) << paint;   // another net keeps its colour
    }
    options.showNet = false;
    DrawBoard(window, options);
    EXPECT_EQ(Screen(50, 150), kTopLayerColour);
}

TEST_F(BoardRenderer, TheSecondNetOfAPairTakesTheSecondColour) {
    Open({{TopLayer()}});
    window->MarkedNets[2] = 5;
    window->MarkedNets[3] = 7;
    window->ShowNetPairIndex = 2;
    const RenderOptions options = AllLayers();
    DrawBoard(window, options);
    EXPECT_EQ(Screen(50, 150), options.netColorA);
    EXPECT_EQ(Screen(50, 50), options.netColorB);
    EXPECT_EQ(Screen(120, 150), kTopLayerColour);
}

TEST_F(BoardRenderer, TheHomeCacheIsCopiedWhileValidAndSizedAndReplacedOtherwise) {
    Open({{TopLayer()}});
    window->DeferRedraw = true;   // fitted here, drawn below
    LoadBoardView(window, false);
    ASSERT_TRUE(window->AtHomeView);
    const RenderOptions options = AllLayers();
    DrawBoard(window, options);
    ASSERT_TRUE(window->TopHomeCached);
    ASSERT_NE(window->TopHomeCache, nullptr);
    EXPECT_EQ(window->CacheSizes[4], 200);
    EXPECT_EQ(window->CacheSizes[5], 200);
    EXPECT_FALSE(window->BottomHomeCached);
    const TColor first = Back(120, 150);
    ASSERT_EQ(first, kTopLayerColour);

    // A changed colour does not show while the cache is copied.
    window->FirstLayerColor = clAqua;
    DrawBoard(window, options);
    EXPECT_EQ(Back(120, 150), kTopLayerColour);
    EXPECT_EQ(Screen(120, 150), kTopLayerColour);

    // Cleared as the commands that change the picture clear it: drawn again.
    window->TopHomeCached = false;
    DrawBoard(window, options);
    EXPECT_EQ(Back(120, 150), clAqua);
    // Stored again at its size, the cache holds the new picture whole.
    const TBitmap* const stored = window->TopHomeCache;
    window->FirstLayerColor = clFuchsia;
    DrawBoard(window, options);
    EXPECT_EQ(Back(120, 150), clAqua);
    EXPECT_EQ(window->TopHomeCache, stored);

    // A new paint-box size does not take the cache; it is replaced.
    window->FirstLayerColor = clWhite;
    window->PaintBox1->SetBounds(0, 0, 240, 220);
    LoadBoardView(window, false);
    EXPECT_TRUE(window->TopHomeCached);   // still set: the size decides
    DrawBoard(window, options);
    EXPECT_EQ(Back(120, 150), clWhite);
    EXPECT_EQ(window->CacheSizes[4], 240);
    EXPECT_EQ(window->CacheSizes[5], 220);
    EXPECT_EQ(window->TopHomeCache->Width, 240);

    // Away from home the cache is neither read nor written.
    window->AtHomeView = false;
    window->FirstLayerColor = clYellow;
    DrawBoard(window, options);
    EXPECT_EQ(Back(120, 150), clYellow);
    EXPECT_EQ(window->TopHomeCache->Canvas->Pixels[0][0], clBlack);

    // Loading the layers drops every cache.
    window->BottomHomeCached = true;
    window->OpenGerberImage();
    EXPECT_FALSE(window->TopHomeCached);
    EXPECT_FALSE(window->BottomHomeCached);
}

TEST_F(BoardRenderer, LightModeDrawsOnlyTheTopLayersOfTheViewedSide) {
    Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 40, .y = 40, .halfX = 5})}};
    Layer middle{"MID", LayerTypeSignalInner, {Flash({.x = 100, .y = 100, .halfX = 5})}};
    Layer bottom{"BOT", LayerTypeSignalBottom, {Flash({.x = 160, .y = 160, .halfX = 5})}};
    Open({{top, middle, bottom}});
    RenderOptions options = AllLayers();
    DrawBoard(window, options);
    EXPECT_EQ(Back(40, 40), kTopLayerColour);
    EXPECT_EQ(Back(100, 100), kMiddleLayerColour);   // streamed from its file
    EXPECT_EQ(Back(160, 160), kBottomLayerColour);

    options.light = true;
    options.topLightLayers = 1;
    DrawBoard(window, options);
    EXPECT_EQ(Back(40, 40), kTopLayerColour);
    EXPECT_EQ(Back(100, 100), clBlack);
    EXPECT_EQ(Back(160, 160), clBlack);

    options.topLightLayers = 2;
    DrawBoard(window, options);
    EXPECT_EQ(Back(100, 100), kMiddleLayerColour);
    EXPECT_EQ(Back(160, 160), clBlack);

    options.showImage = false;
    DrawBoard(window, options);
    EXPECT_EQ(Back(40, 40), clBlack);
}

TEST_F(BoardRenderer, LightModeOnTheBottomSideCountsLayersFromTheOtherEnd) {
    Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 40, .y = 40, .halfX = 5})}};
    Layer bottom{"BOT", LayerTypeSignalBottom, {Flash({.x = 160, .y = 160, .halfX = 5})}};
    Open({{top, bottom}});
    window->Side = -1;
    RenderOptions options = AllLayers();
    options.light = true;
    options.bottomLightLayers = 2;
    options.topLightLayers = 1;
    // Two layers: layer 2 - 1 - 1 is 0, so the last layer is streamed instead.
    DrawBoard(window, options);
    EXPECT_EQ(Back(40, 40), kTopLayerColour);
    EXPECT_EQ(Back(160, 160), kBottomLayerColour);
    options.bottomLightLayers = 1;
    DrawBoard(window, options);
    EXPECT_EQ(Back(160, 160), clBlack);
}

TEST_F(BoardRenderer, MarkedShapesFromABufferAndPlainCirclesFromAStreamedLayer) {
    // Shape 14 with a cross of 2 mils: its ring leaves the centre's
    // neighbourhood open, but the cross runs through it.
    IMAGE_OBJ_DATA cross = Flash({.x = 60, .y = 100, .halfX = 20, .halfY = 12, .shape = 14});
    cross.ShapeParam = 2000;
    IMAGE_OBJ_DATA streamed = cross;
    streamed.X = streamed.X2 = 140;
    Layer top{"TOP", LayerTypeSignalTop, {cross}};
    Layer middle{"MID", LayerTypeSignalInner, {streamed}};
    Layer bottom{"BOT", LayerTypeSignalBottom, {}};
    bottom.records.push_back(Flash({.x = 1, .y = 1, .halfX = 1}));
    Open({{top, middle, bottom}});
    DrawBoard(window, AllLayers());
    EXPECT_EQ(Back(60 + 12, 100), kTopLayerColour);          // on the cross arm
    EXPECT_EQ(Back(60 + 5, 100 + 5), clBlack);    // inside the ring, off the cross
    EXPECT_EQ(Back(140 + 5, 100 + 5), kMiddleLayerColour);   // the streamed one: a filled circle
}

TEST_F(BoardRenderer, PolygonsStreamedFromAMiddleLayerAreFilledAndEndAtTheNextStart) {
    Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 1, .y = 1, .halfX = 1})}};
    Layer middle{"MID", LayerTypeSignalInner, {}};
    // A polygon whose end record is missing: the next start ends it once it
    // has four points, and is not drawn itself.
    std::vector<IMAGE_OBJ_DATA> first = Polygon({.vertices = {{20, 20}, {80, 20}, {80, 80}, {20, 80}}});
    first.pop_back();
    for (const auto& r : first) middle.records.push_back(r);
    for (const auto& r : Polygon({.vertices = {{120, 120}, {180, 120}, {180, 180}, {120, 180}}}))
        middle.records.push_back(r);
    Layer bottom{"BOT", LayerTypeSignalBottom, {Flash({.x = 199, .y = 199, .halfX = 1})}};
    Open({{top, middle, bottom}});
    DrawBoard(window, AllLayers());
    EXPECT_EQ(Back(50, 50), kMiddleLayerColour);
    EXPECT_EQ(Back(100, 100), clBlack);
    // The first vertex after the swallowed start opens a polygon of its own.
    EXPECT_EQ(Back(150, 150), kMiddleLayerColour);
}

TEST_F(BoardRenderer, ProgressShowsAboveTenThousandRecordsAtTheHomeView) {
    for (int records : {10000, 10001}) {
        Layer layer{"TOP", LayerTypeSignalTop, {}};
        for (int i = 0; i < records; ++i) layer.records.push_back(Flash({.x = float(i % 200), .y = 5, .halfX = 1}));
        delete window;
        window = nullptr;
        Open({{layer}});
        window->DeferRedraw = true;
        LoadBoardView(window, false);
        Form1->ProgressBar1->Position = 0;
        DrawBoard(window, AllLayers());
        EXPECT_EQ(window->ProgressStep, records > 10000 ? 20 : 0) << records;
        EXPECT_EQ(Form1->ProgressBar1->Position, records > 10000 ? 20 : 0) << records;
        EXPECT_FALSE(Form1->ProgressBar1->Visible) << records;   // hidden at the end
        EXPECT_FALSE(window->RenderProgress) << records;
    }
}

// A layer's records are counted at once when its bands are handed out: the
// bar takes the steps, in the same order, that counting one at a time takes.
TEST_F(BoardRenderer, RecordsCountedAtOnceStepTheBarAsOneAtATime) {
    Open({{TopLayer()}});
    for (const long long total : {10001LL, 12345LL, 1000000LL}) {
        for (const long long batch : {1LL, 7LL, 499LL, 500LL, 4096LL, 250000LL}) {
            std::vector<int> single, batched;
            BeginRenderProgress(*window, total, kRenderProgressThreshold);
            for (long long i = 0; i < total; ++i) {
                StepRenderProgress(*window);
                if ((i + 1) % batch == 0 || i + 1 == total) single.push_back(window->ProgressStep);
            }
            BeginRenderProgress(*window, total, kRenderProgressThreshold);
            for (long long done = 0; done < total; done += batch) {
                StepRenderProgress(*window, std::min(batch, total - done));
                batched.push_back(window->ProgressStep);
            }
            EXPECT_EQ(single, batched) << total << " by " << batch;
            EXPECT_EQ(window->ProgressStep, 20) << total << " by " << batch;
            EndRenderProgress(*window);
        }
    }
}

TEST_F(BoardRenderer, TheRenderTimeGoesToTheSeventhStatusPanelAndTheRangePanelComesBack) {
    Open({{TopLayer()}});
    Form1->StatusBar1->Panels[6]->Text = "";
    Form1->DedicatedRange1->Visible = true;
    DrawBoard(window, AllLayers());
    EXPECT_EQ(Form1->StatusBar1->Panels[6]->Text, "0 Second");   // the test clock stands still
    EXPECT_TRUE(Form1->DedicatedRange1->Visible);
    EXPECT_FALSE(window->Drawing);
}

TEST_F(BoardRenderer, AViewNeverFittedDrawsNothingAndDividesByNothing) {
    Open({{TopLayer()}});
    window->ViewScale = 0;
    window->MarkedNets[0] = 5;
    window->PaintBox1->Canvas->Pixels[120][50] = clWhite;
    DrawBoard(window, AllLayers());
    EXPECT_EQ(window->PaintBox1->SurfacePixel(120, 50), clBlack);   // cleared, nothing drawn
    EXPECT_EQ(window->BackBuffer->Canvas->Pixels[120][50], clBlack);
}

TEST_F(BoardRenderer, WithoutLayersNothingIsDrawnNotEvenPoints) {
    Board board;
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 100, .y = 100, .padHalfWidth = 20, .padHalfHeight = 20})};
    OpenWindow("EMPTY", board);
    window->PaintBox1->Align = alNone;
    window->PaintBox1->SetBounds(0, 0, 100, 100);
    window->Color = clNavy;
    window->PaintBox1->Canvas->Pixels[50][50] = clWhite;
    LoadBoardView(window, true);
    RenderOptions options;
    options.showAps = true;
    DrawBoard(window, options);
    EXPECT_EQ(window->PaintBox1->SurfacePixel(50, 50), clNavy);
}

// Records reaching to the float range's ends: their pixels are held far off
// the surface with room for the pad sizes and pen widths added to them.
TEST_F(BoardRenderer, RecordsReachingTheFloatRangeDrawTheirVisiblePart) {
    constexpr float kFar = 3.0e38f;
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    // A square-ended trace from a visible point to a far one, and its twin
    // leaving the other way.
    layer.records.push_back(Line({.from = {40, 150}, .to = {kFar, 150}, .halfWidth = 4, .shape = ShapeRectangle}));
    layer.records.push_back(Line({.from = {40, 50}, .to = {-kFar, 50}, .halfWidth = 4, .shape = ShapeRectangle}));
    // A vertical trace across the whole float range.
    layer.records.push_back(Line({.from = {100, kFar}, .to = {100, -kFar}, .halfWidth = 2}));
    Open({{layer}});
    for (bool thin : {false, true}) {
        SCOPED_TRACE(thin ? "thin" : "wide");
        RenderOptions options = AllLayers();
        options.thin = thin;
        DrawBoard(window, options);
        EXPECT_EQ(Back(40, 150), kTopLayerColour);
        EXPECT_EQ(Back(199, 150), kTopLayerColour);
        // The visible square ends: their corners lie beyond a round cap.
        EXPECT_EQ(Back(37, 153), thin ? clBlack : kTopLayerColour);
        EXPECT_EQ(Back(43, 53), thin ? clBlack : kTopLayerColour);
        EXPECT_EQ(Back(30, 150), clBlack);
        EXPECT_EQ(Back(0, 50), kTopLayerColour);
        EXPECT_EQ(Back(60, 50), clBlack);
        EXPECT_EQ(Back(100, 1), kTopLayerColour);
        EXPECT_EQ(Back(100, 199), kTopLayerColour);
    }
}

TEST_F(BoardRenderer, PolaritiesAtTheirTypesLimitsAreTakenWhole) {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    layer.records.push_back(Flash({.x = 50, .y = 50, .halfX = 10}));
    layer.records.push_back(Flash({.x = 150, .y = 150, .halfX = 10}));
    layer.records[1].Polarity = -32768;
    Open({{layer}});
    LAYER_HEAD_DATA header = LayerHeaderFor(layer);
    for (std::int32_t polarity : {std::int32_t{-2147483647 - 1}, std::int32_t{2147483647}}) {
        SCOPED_TRACE(polarity);
        header.Polarity = polarity;
        WriteNativeFile(folder.native + "/TOP/QRNW.QZL", LayerFileBytes(header, layer.records));
        ASSERT_EQ(window->OpenGerberImage(), 1);
        DrawBoard(window, AllLayers());
        // The first flash keeps the layer's own polarity and colour; the
        // second one's product differs from it and takes the background.
        EXPECT_EQ(Back(50, 50), kTopLayerColour);
        EXPECT_EQ(Back(150, 150), clBlack);
    }
}

}  // namespace
