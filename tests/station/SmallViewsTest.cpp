// The main window's overview and zoom windows and the marks, read back through
// the pixels of the main window's paint boxes and of the board view.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/graphics/Bitmap.h"
#include "station/shell/Form1.h"
#include "station/view/MarkKind.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LayerColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

// Board 0..400 in both axes: a big pad in the middle, a trace along Y = 300,
// a small pad at (100, 100), an APS point at (300, 100).
Board SampleBoard(int extraFlashes = 0) {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Flash({.x = 0, .y = 0, .halfX = 1}));
    top.records.push_back(Flash({.x = 400, .y = 400, .halfX = 1}));
    top.records.push_back(Flash({.x = 200, .y = 200, .halfX = 60, .net = 5}));
    top.records.push_back(Line({.from = {40, 300}, .to = {360, 300}, .halfWidth = 4, .net = 6}));
    top.records.push_back(Flash({.x = 100, .y = 100, .halfX = 8, .net = 7}));
    for (int i = 0; i < extraFlashes; ++i) top.records.push_back(Flash({.x = 10, .y = 390, .halfX = 1}));
    Board board{{top}};
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 300, .y = 100, .padHalfWidth = 12, .padHalfHeight = 12})};
    return board;
}

// Everything of the view record and the main items that a small view borrows.
struct ViewSnapshot {
    int width, height, halfWidth, halfHeight, originX, originY;
    float scale;
    std::array<float, ViewWindowWords> window;
    bool lines, aps, nets, mark;
    bool operator==(const ViewSnapshot&) const = default;
};

ViewSnapshot Snapshot(const TForm2& form) {
    ViewSnapshot s {form.ViewWidth, form.ViewHeight, form.ViewHalfWidth, form.ViewHalfHeight, form.ViewOriginX,
                    form.ViewOriginY, form.ViewScale, {}, Form1->LineSwitch1->GetChecked(),
                    Form1->ShowAPSData1->GetChecked(), Form1->ShowNet1->GetChecked(),
                    Form1->DrawMark1->GetChecked()};
    std::copy(std::begin(form.ViewWindow), std::end(form.ViewWindow), s.window.begin());
    return s;
}

std::vector<TColor> Surface(const TPaintBox& box) {
    std::vector<TColor> pixels;
    for (int y = 0; y < box.Height; ++y)
        for (int x = 0; x < box.Width; ++x) pixels.push_back(box.SurfacePixel(x, y));
    return pixels;
}

bool AnyPixel(const TPaintBox& box, TRect area, TColor colour) {
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (box.SurfacePixel(x, y) == colour) return true;
    return false;
}

void Fill(TPaintBox& box, TColor colour) {
    box.Canvas->Brush->Style = bsSolid;
    box.Canvas->Brush->Color = colour;
    box.Canvas->FillRect(Rect(0, 0, box.Width, box.Height));
}

void Place(TPaintBox* box, int width, int height) {
    box->Align = alNone;
    box->SetBounds(0, 0, width, height);
    box->Visible = true;
}

class SmallViews : public BoardWindowTest {
protected:
    // The board window shows 0..400 at 2 mils per pixel on 200 x 200, away
    // from home: board (X, Y) is pixel (X / 2, 200 - Y / 2). The overview is
    // 100 x 100, both zoom windows 80 x 60.
    void Open(const Board& board = SampleBoard()) {
        OpenWindow("SMALL", board);
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, 200, 200);
        window->Color = clBlack;
        window->FirstLayerColor = kTopLayerColour;
        for (TColor& c : window->LayerColor) c = kTopLayerColour;
        ASSERT_EQ(window->OpenGerberImage(), 1);
        ASSERT_GT(window->LoadApsData(), 0);
        ShowBoardWindow(200, 200, 400);
        ASSERT_EQ(window->ViewScale, 2.0f);
        window->AtHomeView = false;
        window->Side = window->ViewFlipX = window->ViewFlipY = 1;
        ClearZoomMarks(window);
        Place(Form1->ViewPaintBox1, 100, 100);
        Place(Form1->PaintBox1, 80, 60);
        Place(Form1->PaintBox2, 80, 60);
        for (TPaintBox* box : {Form1->ViewPaintBox1, Form1->PaintBox1, Form1->PaintBox2, window->PaintBox1})
            Fill(*box, clBlack);
    }
    // A following overview or a zoom window at `scale` around (cx, cy) on a
    // box of even size: the pixel of a board point.
    static TPoint SmallPixel(const TPaintBox& box, float scale, float cx, float cy, float x, float y) {
        const int originX = static_cast<int>((cx - box.Width / 2 * scale) / scale);
        const int originY = static_cast<int>((cy + box.Height / 2 * scale) / scale);
        return {static_cast<int>(x / scale) - originX, originY - static_cast<int>(y / scale)};
    }
    TColor Board(int x, int y) const { return window->PaintBox1->SurfacePixel(x, y); }
};

TEST_F(SmallViews, TheViewRecordAndTheMainItemsAreTheSameAfterEverySmallView) {
    Open();
    // Marks on nets the board does not have: no highlight covers the layer.
    window->MarkedNets[0] = 1;
    window->MarkedNets[1] = 2;
    // The main items hold the opposite of the small views' own items.
    for (TMenuItem* item : {Form1->LineSwitch2, Form1->LineSwitch3, Form1->ShowAPSData2, Form1->ShowAPSData3,
                            Form1->ShowNet2, Form1->ShowNet3, Form1->DrawMark2, Form1->DrawMark3})
        item->Checked = true;
    for (TMenuItem* item : {Form1->LineSwitch1, Form1->ShowAPSData1, Form1->ShowNet1, Form1->DrawMark1})
        item->Checked = false;
    struct Case {
        const char* what;
        TPaintBox* box;
        void (*draw)(TForm2*);
    };
    const Case cases[] = {
        {"following overview", Form1->ViewPaintBox1, [](TForm2* f) { DrawOverview(f, 100, 100, false); }},
        {"whole-board overview", Form1->ViewPaintBox1, [](TForm2* f) { DrawOverview(f, -1, -1, true); }},
        {"zoom window 1, new mark", Form1->PaintBox1, [](TForm2* f) { DrawZoomWindow(f, 0, 0, 200, 300); }},
        {"zoom window 2, new mark", Form1->PaintBox2, [](TForm2* f) { DrawZoomWindow(f, 0, 1, 100, 100); }},
        {"zoom window 1, redrawn", Form1->PaintBox1, [](TForm2* f) { DrawZoomWindow(f, 1, 0, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(*c.box, clGray);
        const ViewSnapshot before = Snapshot(*window);
        c.draw(window);
        EXPECT_EQ(Snapshot(*window), before);
        EXPECT_TRUE(AnyPixel(*c.box, Rect(0, 0, c.box->Width, c.box->Height), kTopLayerColour));   // it did draw
        EXPECT_FALSE(AnyPixel(*c.box, Rect(0, 0, c.box->Width, c.box->Height), clGray));
    }
    // A small view of no size draws nothing and leaves the record alone.
    Form1->ViewPaintBox1->SetBounds(0, 0, 0, 0);
    Form1->PaintBox1->SetBounds(0, 0, 0, 40);
    const ViewSnapshot before = Snapshot(*window);
    DrawOverview(window, 100, 100, false);
    DrawOverview(window, -1, -1, true);
    DrawZoomWindow(window, 1, 0, 0, 0);
    EXPECT_EQ(Snapshot(*window), before);
}

TEST_F(SmallViews, AZoomWindowDrawsWithItsOwnOptionsNotTheBoardViews) {
    Open();
    window->MarkedNets[0] = 0;
    const float scale = static_cast<float>(Form1->SearchWindowScale);
    ASSERT_EQ(scale, 4.0f);
    const TPaintBox& box = *Form1->PaintBox1;
    // Mark between the trace at Y = 300 and the APS point at (300, 100)...
    // two marks: one on the trace, one on the APS point.
    const TPoint trace = SmallPixel(box, scale, 200, 300, 240, 300);
    const TPoint aps = SmallPixel(box, scale, 300, 100, 300 + 8, 100);
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "own items checked" : "own items clear");
        Form1->LineSwitch3->Checked = own;
        Form1->ShowAPSData3->Checked = own;
        Form1->LineSwitch1->Checked = !own;
        Form1->ShowAPSData1->Checked = !own;
        DrawZoomWindow(window, 0, 0, 200, 300);
        EXPECT_EQ(box.SurfacePixel(trace.x, trace.y), own ? kTopLayerColour : clBlack);
        DrawZoomWindow(window, 0, 0, 300, 100);
        EXPECT_EQ(box.SurfacePixel(aps.x, aps.y), own ? clFuchsia : clBlack);
        EXPECT_EQ(Form1->LineSwitch1->GetChecked(), !own);
    }
}

// A few pixels of each style, relative to the symbol's centre, that the
// symbol covers or leaves alone.
struct StyleCase {
    int style;
    std::vector<TPoint> on;
    std::vector<TPoint> off;
    // Whether the circle shows between the arms of a straight cross.
    std::optional<bool> circle;
};

TEST_F(SmallViews, EachMarkStyleDrawsWhereItsSizesSayAndTwiceLeavesNoTrace) {
    Open();
    // A 100 x 100 small view at one mil per pixel: board (50, 50) is pixel (50, 50).
    TPaintBox& box = *Form1->ViewPaintBox1;
    ShowBoardWindow(100, 100, 100);
    Form1->DrawMark1->Checked = true;
    const StyleCase cases[] = {
        {0, {{10, 0}, {0, 10}, {-10, 0}, {0, -10}}, {{25, 0}, {0, 25}, {10, 5}}, true},
        {1, {{10, 0}, {0, 10}, {-10, 0}, {0, -10}}, {{25, 0}, {0, 25}, {10, 5}}, false},
        {2, {{-48, 0}, {48, 0}, {0, -48}, {0, 48}}, {{10, 2}, {10, -2}, {5, 5}}, std::nullopt},
        {3, {{10, 10}, {-10, 10}, {10, -10}, {-10, -10}}, {{10, 0}, {0, 10}, {25, 25}}, std::nullopt},
        {4, {{8, 0}, {0, 8}}, {{15, 0}, {0, 15}, {8, 2}, {8, -2}}, true},
        {5, {{8, 0}, {0, 8}}, {{15, 0}, {0, 15}, {8, 2}, {8, -2}}, false},
        {6, {{6, 6}, {-6, 6}, {0, -12}, {0, 12}, {12, 0}}, {{6, 0}, {15, 15}}, std::nullopt},
        {7, {{6, 6}, {-6, 6}}, {{6, 0}, {0, -12}, {0, 12}, {15, 15}}, std::nullopt},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        Form1->DrawingMarkStyle = c.style;
        Fill(box, clBlack);
        DrawMarkSymbol(window, &box, 50, 50);
        for (TPoint p : c.on) EXPECT_EQ(box.SurfacePixel(50 + p.x, 50 + p.y), clWhite) << p.x << "," << p.y;
        for (TPoint p : c.off) EXPECT_EQ(box.SurfacePixel(50 + p.x, 50 + p.y), clBlack) << p.x << "," << p.y;
        const int r = c.style == 0 ? 20 : 12;   // a point of the circle at 45 degrees lies near r / sqrt(2)
        const int k = r * 707 / 1000;
        if (c.circle) {
            EXPECT_EQ(AnyPixel(box, Rect(50 + k - 2, 50 - k - 2, 50 + k + 3, 50 - k + 3), clWhite), *c.circle);
        }

        // Inverted: drawn again over any picture, the picture comes back.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) box.Canvas->Pixels[x][y] = RGB(x * 2, y * 2, (x + y) & 0xFF);
        const std::vector<TColor> picture = Surface(box);
        DrawMarkSymbol(window, &box, 50, 50);
        EXPECT_NE(Surface(box), picture);
        DrawMarkSymbol(window, &box, 50, 50);
        EXPECT_EQ(Surface(box), picture);
    }
    // Without its Draw Mark item a small view shows no symbol.
    Form1->DrawMark1->Checked = false;
    Fill(box, clBlack);
    DrawMarkSymbol(window, &box, 50, 50);
    EXPECT_FALSE(AnyPixel(box, Rect(0, 0, 100, 100), clWhite));
}

TEST_F(SmallViews, InTheBoardViewTheSymbolIsTwiceAsLargeAndStyleTwoCrossesTheWholeView) {
    Open();
    TPaintBox& box = *window->PaintBox1;
    window->MarkStyle = 1;
    DrawMarkSymbol(window, &box, 60.7f, 80.2f);   // pixels, truncated
    EXPECT_EQ(Board(60 + 30, 80), clRed);
    EXPECT_EQ(Board(60, 80 - 30), clRed);
    EXPECT_EQ(Board(60 + 45, 80), clBlack);
    EXPECT_EQ(Board(60 + 30, 80 + 5), clBlack);

    Fill(box, clBlack);
    window->MarkStyle = 2;
    DrawMarkSymbol(window, &box, 30, 40);
    for (int x : {0, 1, 100, 198, 199}) EXPECT_EQ(Board(x, 40), clRed) << x;
    for (int y : {0, 1, 100, 198, 199}) EXPECT_EQ(Board(30, y), clRed) << y;
    EXPECT_EQ(Board(100, 45), clBlack);
}

// A mark from far-off board data lies far beyond the view: its symbol stays
// off the view on either side, whatever its style.
TEST_F(SmallViews, AMarkFarOffTheBoardViewDrawsNoSymbolInIt) {
    Open();
    window->MarkedNets[0] = 5;
    window->DrawMark2->Checked = true;
    for (int style = 0; style < 8; ++style) {
        for (float far : {1e10f, -1e10f}) {
            SCOPED_TRACE(testing::Message() << "style " << style << " at " << far);
            window->MarkStyle = style;
            Fill(*window->PaintBox1, clBlack);
            DrawZoomWindow(window, 0, 0, far, far);
            EXPECT_FALSE(AnyPixel(*window->PaintBox1, Rect(0, 0, 200, 200), clRed));
            Fill(*window->PaintBox1, clBlack);
            DrawMarkSymbol(window, window->PaintBox1, far, -far);
            EXPECT_FALSE(AnyPixel(*window->PaintBox1, Rect(0, 0, 200, 200), clRed));
        }
    }
}

TEST_F(SmallViews, WithoutAZoomMarkTheWholeBoardOverviewIsTheFollowingOne) {
    Open();
    TPaintBox& box = *Form1->ViewPaintBox1;
    DrawOverview(window, 100, 100, false);
    const std::vector<TColor> following = Surface(box);
    // Following at 4 mils per pixel around board (200, 200): the big pad fills
    // its middle.
    EXPECT_EQ(box.SurfacePixel(55, 55), kTopLayerColour);
    // The overview's own mark (Draw Mark checked, style 0: cross with circle)
    // inverts the pad around the centre.
    EXPECT_EQ(box.SurfacePixel(60, 50), kTopLayerColour ^ clWhite);
    Fill(box, clBlack);
    DrawOverview(window, -1, -1, true);
    EXPECT_EQ(Surface(box), following);
    EXPECT_FALSE(window->TopOverviewCached);

    // With a mark it is the whole board, and a cursor does not move it.
    window->MarkedNets[0] = 5;
    DrawZoomWindow(window, 0, 0, 200, 300);
    DrawOverview(window, -1, -1, true);
    const std::vector<TColor> whole = Surface(box);
    EXPECT_NE(whole, following);
    DrawOverview(window, 20, 20, true);
    EXPECT_EQ(Surface(box), whole);
}

TEST_F(SmallViews, TheWholeBoardOverviewIsCachedPerSideWhileItKeepsItsSize) {
    Open();
    TPaintBox& box = *Form1->ViewPaintBox1;
    window->MarkedNets[0] = 5;
    DrawZoomWindow(window, 0, 0, 200, 300);
    DrawOverview(window, -1, -1, true);
    ASSERT_TRUE(window->TopOverviewCached);
    EXPECT_FALSE(window->BottomOverviewCached);
    EXPECT_EQ(window->CacheSizes[0], 100);
    EXPECT_EQ(window->CacheSizes[1], 100);
    ASSERT_NE(window->OverviewBitmap, nullptr);
    // Layer 0 is thin in the overview: the big pad is a ring around an empty
    // middle (its centre pixel aside).
    EXPECT_TRUE(AnyPixel(box, Rect(55, 45, 70, 55), kTopLayerColour));
    EXPECT_EQ(box.SurfacePixel(54, 54), clBlack);

    // A new colour does not show while the cache is copied...
    window->FirstLayerColor = clAqua;
    DrawOverview(window, -1, -1, true);
    EXPECT_TRUE(AnyPixel(box, Rect(55, 45, 70, 55), kTopLayerColour));
    EXPECT_FALSE(AnyPixel(box, Rect(0, 0, 100, 100), clAqua));
    // ...but after a resize it is drawn again and cached at the new size.
    box.SetBounds(0, 0, 120, 110);
    DrawOverview(window, -1, -1, true);
    EXPECT_TRUE(AnyPixel(box, Rect(0, 0, 120, 110), clAqua));
    EXPECT_FALSE(AnyPixel(box, Rect(0, 0, 120, 110), kTopLayerColour));
    EXPECT_EQ(window->CacheSizes[0], 120);
    EXPECT_EQ(window->CacheSizes[1], 110);
    EXPECT_TRUE(window->TopOverviewCached);
}

TEST_F(SmallViews, TheWholeBoardOverviewShowsProgressOverLayerZeroAboveTenThousandRecords) {
    for (int records : {10000, 10001}) {
        delete window;
        window = nullptr;
        Open(SampleBoard(records - 5));
        ASSERT_EQ(window->TopImageCount, records);
        window->MarkedNets[1] = 6;
        DrawZoomWindow(window, 0, 1, 100, 100);
        Form1->ProgressBar1->Position = 0;
        DrawOverview(window, -1, -1, true);
        EXPECT_EQ(Form1->ProgressBar1->Position, records > 10000 ? 20 : 0) << records;
        EXPECT_FALSE(Form1->ProgressBar1->Visible) << records;
        EXPECT_FALSE(window->RenderProgress) << records;
    }
}

TEST_F(SmallViews, LeaderLinesRunTowardsTheirWindowsInTheColourOfTheMarkKind) {
    Open();
    Form1->Panel4->Height = 120;
    const int end1 = Form1->Panel4->Height / 2;
    const int end2 = 200 - Form1->Panel2->Height / 2;
    // Marks whose board-view pixel rows equal the line ends: both lines run
    // level to the right edge. Window 2's mark is a bottom-side one.
    window->MarkedNets[0] = 5;
    window->MarkedNets[1] = 6;
    window->MarkKind[0] = MarkTopSide;
    window->MarkKind[1] = MarkBottomSide;
    DrawZoomWindow(window, 0, 0, 100, 2.0f * (200 - end1));
    DrawZoomWindow(window, 0, 1, 300, 2.0f * (200 - end2));
    EXPECT_EQ(Board(120, end1), clWhite);
    EXPECT_EQ(Board(199, end1), clWhite);
    EXPECT_EQ(Board(30, end1), clBlack);
    EXPECT_EQ(Board(120, end1 + 3), clBlack);
    EXPECT_EQ(Board(170, end2), clFuchsia);
    EXPECT_EQ(Board(140, end2), clBlack);

    // With the board view's Draw Mark checked the symbol sits at the mark.
    window->DrawMark2->Checked = true;
    window->MarkStyle = 1;
    DrawCrossMark(window, 1, 0, 0, 0, false);
    EXPECT_EQ(Board(50, end1 + 30), clRed);

    // In the whole-board overview: Window 1's line to the top right corner,
    // Window 2's to the bottom right one.
    TPaintBox& overview = *Form1->ViewPaintBox1;
    DrawOverview(window, -1, -1, true);
    EXPECT_TRUE(AnyPixel(overview, Rect(96, 0, 100, 4), clWhite));
    EXPECT_TRUE(AnyPixel(overview, Rect(96, 96, 100, 100), clFuchsia));

    // Cleared marks draw no line.
    ClearZoomMarks(window);
    for (int net : window->MarkedNets) EXPECT_EQ(net, -1);
    Fill(*window->PaintBox1, clBlack);
    DrawCrossMark(window, 1, 0, 0, 0, false);
    EXPECT_EQ(Board(120, end1), clBlack);
}

TEST_F(SmallViews, WithoutLayersTheWholeBoardOverviewSpansThePointFilesBoxes) {
    BoardFixture::Board board;
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 1000, .y = 1000}), ApsPoint({.x = 3000, .y = 3000})};
    OpenWindow("NOLAYERS", board);
    ASSERT_EQ(window->LoadApsData(), 2);
    ASSERT_EQ(window->LayerCount, 0);
    ShowBoardWindow(200, 200, 4000);
    Place(Form1->ViewPaintBox1, 100, 100);
    Place(Form1->PaintBox1, 80, 60);
    window->Color = clBlack;
    window->MarkedNets[0] = 5;
    window->MarkKind[0] = MarkTopSide;
    DrawZoomWindow(window, 0, 0, 2000, 2000);
    DrawOverview(window, -1, -1, true);
    // The box 1000..3000 fills the overview: the mark is its middle, and the
    // leader line runs from there to the top right corner.
    const TPaintBox& box = *Form1->ViewPaintBox1;
    for (int d : {10, 20, 30, 40}) EXPECT_EQ(box.SurfacePixel(50 + d, 50 - d), clWhite) << d;
    EXPECT_EQ(box.SurfacePixel(40, 60), clBlack);
}

TEST_F(SmallViews, AHiddenZoomWindowIsNotDrawnAndNeitherIsItsLeaderLine) {
    Open();
    window->MarkedNets[1] = 6;
    const int end2 = 200 - Form1->Panel2->Height / 2;
    for (bool visible : {false, true}) {
        SCOPED_TRACE(visible ? "shown" : "hidden");
        Form1->PaintBox2->Visible = visible;
        Fill(*Form1->PaintBox2, clGray);
        Fill(*window->PaintBox1, clBlack);
        DrawZoomWindow(window, 0, 1, 300, 2.0f * (200 - end2));
        EXPECT_EQ(AnyPixel(*Form1->PaintBox2, Rect(0, 0, 80, 60), clGray), !visible);
        EXPECT_EQ(Board(170, end2), visible ? clWhite : clBlack);
        Fill(*Form1->ViewPaintBox1, clBlack);
        DrawOverview(window, -1, -1, true);
        EXPECT_EQ(AnyPixel(*Form1->ViewPaintBox1, Rect(96, 96, 100, 100), clWhite), visible);
    }
}

// Left arrow: the board view jumps to zoom mark 1.
TEST_F(SmallViews, JumpingToAMarkZoomsInToTheZoomWindowsScaleButNeverOut) {
    Open();
    ASSERT_EQ(Form1->SearchWindowScale, 4);
    window->MarkedNets[0] = 5;
    DrawZoomWindow(window, 0, 0, 200, 300);
    struct Case {
        float boardExtent;   // over 200 pixels
        float scale;         // after the jump
    };
    for (const Case c : {Case{2000, 4}, Case{400, 2}}) {
        SCOPED_TRACE(c.boardExtent);
        ShowBoardWindow(200, 200, c.boardExtent);
        window->AtHomeView = true;
        window->ShiftLeft2->Click();
        EXPECT_EQ(window->ViewScale, c.scale);
        EXPECT_EQ(window->ViewWindow[ViewCentreX], 200);
        EXPECT_EQ(window->ViewWindow[ViewCentreY], 300);
        EXPECT_FALSE(window->AtHomeView);
    }
    // Without the mark the view stays.
    ShowBoardWindow(200, 200, 2000);
    window->MarkedNets[0] = -1;
    window->ShiftLeft2->Click();
    EXPECT_EQ(window->ViewScale, 10);
    EXPECT_EQ(window->ViewWindow[ViewCentreX], 1000);
}

TEST_F(SmallViews, TheMarkItemsOfTheBoardViewAreKeptForTheNextBoard) {
    Open();
    ASSERT_FALSE(window->DrawMark2->GetChecked());
    window->DrawMark2Click(window->DrawMark2);
    EXPECT_TRUE(window->DrawMark2->GetChecked());
    EXPECT_EQ(Form1->ChildDrawMark, 1);
    window->DrawMark2Click(window->DrawMark2);
    EXPECT_EQ(Form1->ChildDrawMark, 0);

    window->Style11Click(window->Style41);
    EXPECT_EQ(window->MarkStyle, 3);
    EXPECT_EQ(Form1->ChildMarkStyle, 3);
    EXPECT_TRUE(window->Style41->GetChecked());
    EXPECT_FALSE(window->Style11->GetChecked());
    window->Style11Click(window->Style81);
    EXPECT_EQ(window->MarkStyle, 7);
}

TEST_F(SmallViews, TheMainWindowsSmallViewsRepaintFromTheActiveBoardWindow) {
    TPaintBox* boxes[] = {Form1->ViewPaintBox1, Form1->PaintBox2};
    // No board window: nothing to draw from, the boxes stay as they are.
    for (TPaintBox* box : boxes) {
        Place(box, 80, 60);
        Fill(*box, clGray);
        box->OnPaint(box);
        EXPECT_EQ(Surface(*box), std::vector<TColor>(80 * 60, clGray)) << box->Name.c_str();
    }
    Open();
    window->MarkedNets[1] = 6;
    DrawZoomWindow(window, 0, 1, 200, 300);
    window->Show();
    Application->ProcessMessages();
    ASSERT_EQ(Form1->ActiveMDIChild.get(), window);
    for (TPaintBox* box : boxes) {
        Fill(*box, clGray);
        box->OnPaint(box);
        EXPECT_TRUE(AnyPixel(*box, Rect(0, 0, box->Width, box->Height), kTopLayerColour)) << box->Name.c_str();
        EXPECT_FALSE(AnyPixel(*box, Rect(0, 0, box->Width, box->Height), clGray)) << box->Name.c_str();
    }
}

// Closing frees the board window's document at once and the window itself
// a moment later; meanwhile it is no longer the active child.
TEST_F(SmallViews, AClosedBoardWindowNotYetFreedGivesTheSmallViewsNothingToDraw) {
    Open();
    window->Show();
    Application->ProcessMessages();
    window->Close();
    ASSERT_EQ(Form1->ActiveMDIChild.get(), nullptr);
    for (TPaintBox* box : {Form1->ViewPaintBox1, Form1->PaintBox2}) {
        Fill(*box, clGray);
        box->OnPaint(box);
        EXPECT_EQ(Surface(*box), std::vector<TColor>(box->Width * box->Height, clGray)) << box->Name.c_str();
    }
    Application->ProcessMessages();
    window = nullptr;   // freed by its close
}

TEST_F(SmallViews, NothingIsDrawnWhilePrinting) {
    Open();
    window->MarkedNets[0] = 5;
    window->Printing = true;
    DrawZoomWindow(window, 0, 0, 200, 300);
    DrawOverview(window, 100, 100, false);
    EXPECT_FALSE(AnyPixel(*Form1->PaintBox1, Rect(0, 0, 80, 60), kTopLayerColour));
    EXPECT_FALSE(AnyPixel(*Form1->ViewPaintBox1, Rect(0, 0, 100, 100), kTopLayerColour));
    EXPECT_EQ(Board(50, 60), clBlack);
}

}  // namespace
