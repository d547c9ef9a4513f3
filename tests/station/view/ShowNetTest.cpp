// The Show Net tool clicked on a three-layer board: which layers the action
// layer reaches from either side, the click's geometry (the gesture's size,
// strict pad edges, turned pads, traces behind their switches, nested
// outlines), the pair of nets it keeps with its menu items and status text,
// View Net and Close Show Net, and a middle layer file cut short.
#include "platform/forms/Application.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/graphics/Canvas.h"
#include "platform/script/Input.h"
#include "station/common/RenderOptions.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/ShowNetSearch.h"
#include "station/view/ToolModes.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/GestureFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::GestureTest;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::Polygon;
using BoardFixture::XY;
using BoardRecords::ImageClear;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRoundedRectangle;

constexpr int kNone = -1;   // a pair entry that holds no net
constexpr TColor kSentinel = static_cast<TColor>(0x00123456);

// Positions and nets of the fixture. Row y 160: one layer each; row y 120:
// two layers under one point.
constexpr XY kTopOnly{40, 160}, kMiddleOnly{100, 160}, kBottomOnly{160, 160};
constexpr XY kMiddleOverBottom{40, 120}, kTopOverMiddle{100, 120};
constexpr int kTopNet = 11, kMiddleNet = 22, kBottomNet = 33;
constexpr int kMiddleOverBottomNets[] = {44, 55};
constexpr int kTopOverMiddleNets[] = {66, 77};
// The top layer's own shapes, below row y 120.
constexpr XY kSquarePad{40, 60};      // half size 10, net 5
constexpr XY kTurnedPad{100, 60};     // shape 12, 20 x 4 turned by 90 degrees, net 7
constexpr XY kSmallPad{40, 20};       // half size 5, net 9
constexpr XY kCovered{160, 185};      // a pad under a net-less and a clear one
constexpr int kSquareNet = 5, kTurnedNet = 7, kSmallNet = 9, kTraceNet = 3, kCoveredNet = 12;
constexpr int kOuterNet = 81, kInnerNet = 82, kOuterFirstNet = 83, kInnerLastNet = 84;

Board ThreeLayerBoard() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    Layer middle{"MID", LayerTypeSignalInner, {}};
    Layer bottom{"BOT", LayerTypeSignalBottom, {}};
    // Two nested pairs, met by the walk from the last record outer first and
    // inner first.
    auto square = [&top](float x1, float y1, float x2, float y2, int net) {
        for (const IMAGE_OBJ_DATA& r : Polygon({.vertices = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, .net = net}))
            top.records.push_back(r);
    };
    square(150, 60, 170, 80, kInnerNet);
    square(125, 35, 195, 100, kOuterNet);
    square(55, 80, 88, 105, kOuterFirstNet);
    square(65, 88, 75, 98, kInnerLastNet);
    top.records.push_back(Line({.from = {130, 20}, .to = {190, 20}, .halfWidth = 3, .net = kTraceNet}));
    top.records.push_back(Flash({.x = kTopOnly.x, .y = kTopOnly.y, .net = kTopNet}));
    top.records.push_back(Flash({.x = kTopOverMiddle.x, .y = kTopOverMiddle.y, .net = kTopOverMiddleNets[0]}));
    top.records.push_back(Flash({.x = kSquarePad.x, .y = kSquarePad.y, .shape = ShapeRectangle, .net = kSquareNet}));
    top.records.push_back(Flash({.x = kTurnedPad.x, .y = kTurnedPad.y, .halfX = 20, .halfY = 4,
                                 .shape = ShapeRotatedRectangle, .net = kTurnedNet, .rotation = 90}));
    top.records.push_back(Flash({.x = kSmallPad.x, .y = kSmallPad.y, .halfX = 5, .net = kSmallNet}));
    top.records.push_back(Flash({.x = kCovered.x, .y = kCovered.y, .halfX = 8, .net = kCoveredNet}));
    top.records.push_back(Flash({.x = kCovered.x, .y = kCovered.y, .halfX = 8, .net = 0}));
    IMAGE_OBJ_DATA clear = Flash({.x = kCovered.x, .y = kCovered.y, .halfX = 8, .net = 13});
    clear.Polarity = ImageClear;
    top.records.push_back(clear);

    middle.records.push_back(Flash({.x = kMiddleOnly.x, .y = kMiddleOnly.y, .net = kMiddleNet}));
    middle.records.push_back(Flash({.x = kTopOverMiddle.x, .y = kTopOverMiddle.y, .net = kTopOverMiddleNets[1]}));
    // Last in its file, so that a file cut short cuts this record.
    middle.records.push_back(
        Flash({.x = kMiddleOverBottom.x, .y = kMiddleOverBottom.y, .net = kMiddleOverBottomNets[0]}));

    bottom.records.push_back(Flash({.x = kBottomOnly.x, .y = kBottomOnly.y, .net = kBottomNet}));
    bottom.records.push_back(
        Flash({.x = kMiddleOverBottom.x, .y = kMiddleOverBottom.y, .net = kMiddleOverBottomNets[1]}));
    return Board{{top, middle, bottom}, std::vector<POINT_DATA>{}, {}, {}};
}

void Place(TPaintBox* box) {
    box->Align = alNone;
    box->SetBounds(0, 0, 60, 40);
    box->Visible = true;
    box->Canvas->Brush->Style = bsSolid;
    box->Canvas->Brush->Color = kSentinel;
    box->Canvas->FillRect(Rect(0, 0, 60, 40));
}

class ShowNet : public GestureTest {
protected:
    // Pixel (x, 200 - y) is board (x, y) on the top side. The zoom windows
    // are placed and filled with a colour no drawing uses.
    void Open(const Board& board = ThreeLayerBoard()) {
        if (!ParaForm) Application->CreateForm(ParaForm);
        SetActionLayer("1");
        Form1->ShowGerberImage1->Checked = true;
        Form1->LineSwitch1->Checked = true;
        OpenView(board, kSide, ToolMode::ShowNet);
        Place(Form1->PaintBox1);
        Place(Form1->PaintBox2);
    }
    static void SetActionLayer(const char* text) { ParaForm->ActionLayerCbBox->Text = text; }

    // A click at a board point of the side shown.
    void ClickAt(XY at, TShiftState shift = {}) {
        int x, y;
        BoardToScreen(window, &x, &y, at.x, at.y);
        Click(x, y, shift);
    }
    // A drag between two board points of the top side.
    void DragBoard(XY from, XY to) {
        Drag(static_cast<int>(from.x), kSide - static_cast<int>(from.y), static_cast<int>(to.x),
             kSide - static_cast<int>(to.y));
    }
    void ClearPair() {
        for (int& net : window->MarkedNets) net = kNone;
    }
    // The net Show Net stored last from an empty pair, kNone for none.
    int ShownNet() const { return window->MarkedNets[2]; }

    static AnsiString Panel(int index) { return Form1->StatusBar1->Panels[index]->Text; }
    static int PanelWidth(int index) { return Form1->StatusBar1->Panels[index]->Width; }
    bool ZoomWindowsCleared() const {
        return Form1->PaintBox1->SurfacePixel(5, 5) == window->Color.get() &&
               Form1->PaintBox2->SurfacePixel(5, 5) == window->Color.get();
    }
    // Start states of the items: Close Show Net and Merge Net hidden, View
    // Net disabled.
    void ExpectItemsAtStart() const {
        EXPECT_FALSE(window->CloseShowNet1->Visible.get());
        EXPECT_FALSE(window->MergeNet1->Visible.get());
        EXPECT_FALSE(window->ViewNet1->Enabled.get());
        EXPECT_FALSE(window->ViewNet2->Enabled.get());
    }
};

TEST_F(ShowNet, TheActionLayerReachesFurtherLayersFromEitherSide) {
    Open();
    const struct {
        bool bottomSide;
        const char* actionLayer;
        XY at;
        int net;
    } cases[] = {
        // From the top: the top layer, then the middle, then the bottom.
        {false, "1", kTopOnly, kTopNet},
        {false, "1", kMiddleOnly, kNone},
        {false, "2", kMiddleOnly, kMiddleNet},
        {false, "2", kBottomOnly, kNone},
        {false, "3", kBottomOnly, kBottomNet},
        {false, "5", kBottomOnly, kBottomNet},     // lowered to the layer count
        {false, "x", kMiddleOnly, kNone},          // no number: 1
        // The nearest layer with a hit gives the net.
        {false, "3", kMiddleOverBottom, kMiddleOverBottomNets[0]},
        {false, "3", kTopOverMiddle, kTopOverMiddleNets[0]},
        // From the bottom: the order turns round.
        {true, "1", kBottomOnly, kBottomNet},
        {true, "1", kMiddleOnly, kNone},
        {true, "2", kMiddleOnly, kMiddleNet},
        {true, "2", kTopOnly, kNone},
        {true, "3", kTopOnly, kTopNet},
        {true, "3", kMiddleOverBottom, kMiddleOverBottomNets[1]},
        {true, "3", kTopOverMiddle, kTopOverMiddleNets[1]},
    };
    bool bottomShown = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bottomSide ? "bottom" : "top") << " side, action layer "
                                        << c.actionLayer << ", at " << c.at.x << "," << c.at.y);
        if (c.bottomSide != bottomShown) {
            window->RSideX1->Click();   // Tab
            bottomShown = c.bottomSide;
            ASSERT_EQ(window->Side, bottomShown ? -1 : 1);
        }
        SetActionLayer(c.actionLayer);
        ClearPair();
        ClickAt(c.at);
        EXPECT_EQ(ShownNet(), c.net);
    }
}

TEST_F(ShowNet, OnlyAClickCountsAndItIsTestedAtTheGesturesMinCorner) {
    Open();
    const struct {
        const char* what;
        XY from, to;
        int net;
    } cases[] = {
        {"19 wide", kSmallPad, {59, 60}, kSmallNet},
        {"19 high", kSmallPad, {80, 39}, kSmallNet},
        {"19 by 19 from its max corner", {59, 39}, kSmallPad, kSmallNet},
        {"20 by 20", kSmallPad, {60, 40}, kNone},
        {"max corner on the pad", {21, 1}, kSmallPad, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPair();
        DragBoard(c.from, c.to);
        EXPECT_EQ(ShownNet(), c.net);
    }
}

TEST_F(ShowNet, PadsAreHitStrictlyInsideTheirOwnTurnedFrame) {
    Open();
    const struct {
        XY at;
        int net;
    } cases[] = {
        {{49, 60}, kSquareNet},
        {{50, 60}, kNone},    // one aperture size away in X
        {{40, 50}, kNone},    // and in Y
        {{31, 51}, kSquareNet},
        // 20 along Y and 4 along X once turned by 90 degrees.
        {{100, 75}, kTurnedNet},
        {{115, 60}, kNone},
        {{103, 60}, kTurnedNet},
        {{100, 80}, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        ClearPair();
        ClickAt(c.at);
        EXPECT_EQ(ShownNet(), c.net);
    }
}

TEST_F(ShowNet, APadWhoseCentreLiesOutOfViewIsNotFound) {
    Open();
    window->ViewWindow[ViewMinX] = 45;   // the square pad's centre is at x 40
    window->ViewWindow[ViewMaxX] = 145;
    window->ViewWindow[ViewMinY] = 10;
    window->ViewWindow[ViewMaxY] = 110;
    FitViewScale(window);
    ClearPair();
    ClickAt({47, 60});
    EXPECT_EQ(ShownNet(), kNone);
    ClickAt({100, 75});
    EXPECT_EQ(ShownNet(), kTurnedNet);
}

TEST_F(ShowNet, TracesNeedShowGerberImageAndLineSwitchWhilePadsDoNot) {
    Open();
    const struct {
        bool image, lineSwitch;
        int traceNet;
    } cases[] = {{true, true, kTraceNet}, {false, true, kNone}, {true, false, kNone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "image " << c.image << ", line switch " << c.lineSwitch);
        Form1->ShowGerberImage1->Checked = c.image;
        Form1->LineSwitch1->Checked = c.lineSwitch;
        ClearPair();
        ClickAt({160, 26});   // the trace's half width 3 plus 4 reaches y 27
        EXPECT_EQ(ShownNet(), c.traceNet);
        ClearPair();
        ClickAt(kSquarePad);
        EXPECT_EQ(ShownNet(), kSquareNet);
    }
    Form1->ShowGerberImage1->Checked = true;
    Form1->LineSwitch1->Checked = true;
    ClearPair();
    ClickAt({160, 28});
    EXPECT_EQ(ShownNet(), kNone);
}

TEST_F(ShowNet, NestedOutlinesGiveTheSmallerAndPassedOverRecordsGiveNothing) {
    Open();
    const struct {
        const char* what;
        XY at;
        int net;
    } cases[] = {
        {"inside both outlines", {160, 70}, kInnerNet},
        {"inside the outer only", {135, 45}, kOuterNet},
        {"inside both, the inner met first", {70, 93}, kInnerLastNet},
        {"under a clear pad and a net-less one", kCovered, kCoveredNet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPair();
        ClickAt(c.at);
        EXPECT_EQ(ShownNet(), c.net);
    }
}

TEST_F(ShowNet, AnObjectFileBoardPassesOverTheBoxFlashesOfItsOutlines) {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    IMAGE_OBJ_DATA box = Flash({.x = 100, .y = 100, .halfX = 20, .shape = ShapeRoundedRectangle, .net = 91});
    top.records.push_back(box);
    box.Polarity = ImageClear;
    top.records.push_back(box);
    for (const IMAGE_OBJ_DATA& r : Polygon({.vertices = {{80, 80}, {120, 80}, {120, 120}, {80, 120}}, .net = 90}))
        top.records.push_back(r);
    Open(Board{{top}, std::vector<POINT_DATA>{}, {}, {}});

    window->ObjBoard = false;
    ClickAt({100, 100});
    EXPECT_EQ(ShownNet(), 91);
    ClearPair();
    window->ObjBoard = true;
    ClickAt({100, 100});
    EXPECT_EQ(ShownNet(), 90);
}

TEST_F(ShowNet, ThePairKeepsTheLastTwoNetsWithTheItemsAndTheStatusText) {
    Open();
    const TColor highlight = ReadRenderOptions().netColorA;
    ClearPair();
    ClickAt(kSquarePad);
    EXPECT_EQ(window->ShowNetPairIndex, 2);
    EXPECT_EQ(Panel(5), "Show Net := 5");
    EXPECT_EQ(PaintBoxPixel(kSquarePad.x, kSquarePad.y), highlight);
    EXPECT_TRUE(ZoomWindowsCleared());
    EXPECT_TRUE(window->CloseShowNet1->Visible.get());
    EXPECT_TRUE(window->ViewNet1->Enabled.get());
    EXPECT_TRUE(window->ViewNet2->Enabled.get());
    EXPECT_FALSE(window->MergeNet1->Visible.get());

    // (5, 7) with the key-in pair empty: two nets to merge.
    ClickAt(kTurnedPad);
    EXPECT_EQ(window->MarkedNets[2], kSquareNet);
    EXPECT_EQ(window->MarkedNets[3], kTurnedNet);
    EXPECT_TRUE(window->MergeNet1->Visible.get());

    ClickAt(kSmallPad);
    EXPECT_EQ(window->MarkedNets[2], kTurnedNet);
    EXPECT_EQ(window->MarkedNets[3], kSmallNet);
    EXPECT_EQ(Panel(5), "Show Net := 9");
    // The copy of the back buffer took the first net's highlight away.
    EXPECT_EQ(PaintBoxPixel(kSquarePad.x, kSquarePad.y), clLime);

    // A click on nothing changes nothing.
    ClickAt({70, 40});
    EXPECT_EQ(window->MarkedNets[2], kTurnedNet);
    EXPECT_EQ(window->MarkedNets[3], kSmallNet);
    EXPECT_EQ(Panel(5), "Show Net := 9");
}

TEST_F(ShowNet, OneNetShownTwiceLeavesMergeNetHidden) {
    Open();
    ClearPair();
    ClickAt(kSquarePad);
    ClickAt(kSquarePad);
    EXPECT_EQ(window->MarkedNets[2], kSquareNet);
    EXPECT_EQ(window->MarkedNets[3], kSquareNet);
    EXPECT_TRUE(window->CloseShowNet1->Visible.get());
    EXPECT_FALSE(window->MergeNet1->Visible.get());
}

TEST_F(ShowNet, CloseShowNetTakesThePairItsHighlightAndItsPanelsAway) {
    Open();
    ClearPair();
    ClickAt(kSquarePad);
    ClickAt(kTurnedPad);
    Form1->StatusBar1->Panels[5]->Width = 250;
    Form1->StatusBar1->Panels[6]->Text = "0.5 Second";
    Place(Form1->PaintBox1);
    Place(Form1->PaintBox2);

    Script::pressKey(window, VK_DELETE);   // the pop-up item's key
    for (const int net : window->MarkedNets) EXPECT_EQ(net, kNone);
    ExpectItemsAtStart();
    EXPECT_EQ(Panel(5), "");
    EXPECT_EQ(PanelWidth(5), 300);
    EXPECT_EQ(Panel(6), "");
    EXPECT_TRUE(ZoomWindowsCleared());
    EXPECT_EQ(PaintBoxPixel(kSquarePad.x, kSquarePad.y), clLime);
}

TEST_F(ShowNet, ViewNetFramesThePairAndDoesNothingWithoutIt) {
    Open();
    ClearPair();
    const std::vector<float> home = Window();
    window->ViewNet2Click(window->ViewNet2);
    EXPECT_EQ(Window(), home);

    ClickAt(kSquarePad);
    ClickAt(kSmallPad);
    window->ViewNet2->Click();
    const std::vector<float> view = Window();
    // Both pads (x 30 .. 50, y 15 .. 70) in a view smaller than the board.
    EXPECT_LE(view[0], 30);
    EXPECT_LE(view[1], 15);
    EXPECT_GE(view[2], 50);
    EXPECT_GE(view[3], 70);
    EXPECT_LT(view[2] - view[0], kSide / 2);
    EXPECT_EQ(PaintBoxPixel(kSquarePad.x, kSquarePad.y), ReadRenderOptions().netColorA);
}

TEST_F(ShowNet, AMiddleLayerFileCutShortEndsThatLayerOnly) {
    Open();
    SetActionLayer("3");
    // Cut inside the last record, the middle layer's pad over the bottom one,
    // after the layers were opened; a fresh handle holds nothing read before.
    std::filesystem::resize_file(folder.native + "/MID/QRNW.QZL",
                                 sizeof(LAYER_HEAD_DATA) + 2 * sizeof(IMAGE_OBJ_DATA) + 20);
    ASSERT_TRUE(window->LayerFile[1].Open(window->LayerFilePath(1), Platform::File::Access::Read));
    ClearPair();
    ClickAt(kMiddleOverBottom);
    EXPECT_EQ(ShownNet(), kMiddleOverBottomNets[1]);
    // The records before the cut are still read.
    ClearPair();
    ClickAt(kMiddleOnly);
    EXPECT_EQ(ShownNet(), kMiddleNet);
}

TEST_F(ShowNet, NetOfGerberElementSearchesOnlyTheFurtherLayers) {
    Open();
    SetActionLayer("3");
    int net = 0;
    const int x = static_cast<int>(kTopOnly.x), y = kSide - static_cast<int>(kTopOnly.y);
    window->DragStartX = window->DragEndX = x;
    window->DragStartY = window->DragEndY = y;
    EXPECT_FALSE(NetOfGerberElement(window, net));
    EXPECT_EQ(net, 0);
    window->DragStartX = window->DragEndX = static_cast<int>(kBottomOnly.x);
    EXPECT_TRUE(NetOfGerberElement(window, net));
    EXPECT_EQ(net, kBottomNet);
}

TEST_F(ShowNet, CtrlClickWithTheZoomToolShowsTheNet) {
    Open();
    Form1->Tag = ToolMode::ZoomIn;
    ClearPair();
    const std::vector<float> home = Window();
    ClickAt(kSquarePad, TShiftState{ssCtrl});
    EXPECT_EQ(ShownNet(), kSquareNet);
    EXPECT_EQ(Window(), home);
}

}  // namespace
