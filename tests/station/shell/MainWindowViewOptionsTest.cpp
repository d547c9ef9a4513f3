// The view options of the layer button's menu and the small views' pop-ups:
// a click drops the cached pictures the option changes and redraws the view
// it belongs to (the board, the overview or both zoom windows); the scale and
// mark-style items set their small views; the point transforms are offered
// while their points are shown.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/shell/Form1.h"
#include "station/view/SmallViews.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::Board;
using BoardFixture::Line;
using BoardFixture::NavigationTest;
using BoardFixture::TwoLayerBoard;

constexpr TColor kUntouched = clGray;

// The two-layer board with a trace across the top layer at Y = 800.
Board BoardWithTrace() {
    Board board = TwoLayerBoard();
    board.layers[0].records.push_back(Line({.from = {400, 800}, .to = {1600, 800}, .halfWidth = 20, .net = 3}));
    return board;
}

void Fill(TPaintBox* box) {
    box->Canvas->Brush->Style = bsSolid;
    box->Canvas->Brush->Color = kUntouched;
    box->Canvas->FillRect(Rect(0, 0, box->Width, box->Height));
}

bool Redrawn(const TPaintBox* box) {
    for (int y = 0; y < box->Height; ++y)
        for (int x = 0; x < box->Width; ++x)
            if (box->SurfacePixel(x, y) != kUntouched) return true;
    return false;
}

TMenuItem* Captioned(const TMenuItem* menu, const char* caption) {
    for (int i = 0; i < menu->Count; ++i)
        if (menu->Items[i]->Caption == caption) return menu->Items[i];
    return nullptr;
}

class ViewOptions : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        OpenAtHome(BoardWithTrace());
        ShowActive();
        ASSERT_EQ(window->Side, 1);
        // A mark in each zoom window, so that both have something to draw.
        window->MarkedNets[0] = 1;
        window->MarkedNets[1] = 2;
        DrawZoomWindow(window, 0, 0, 100, 100);
        DrawZoomWindow(window, 0, 1, 1800, 1400);
        for (TPaintBox* box : Small()) ASSERT_GT(box->Width * box->Height, 0) << box->Name.c_str();
    }
    static std::vector<TPaintBox*> Small() { return {Form1->ViewPaintBox1, Form1->PaintBox1, Form1->PaintBox2}; }
    void Untouch() {
        for (TPaintBox* box : Small()) Fill(box);
        Rendered();
    }
};

TEST_F(ViewOptions, EachOptionDropsItsCachesAndRedrawsAtItsLevel) {
    enum Level { None, Board, Overview, ZoomWindows };
    const struct { TMenuItem* item; bool home; bool overview; Level level; } cases[] = {
        {Form1->ShowGerberImage1, true, false, Board}, {Form1->ShowAPSData1, true, false, Board},
        {Form1->ShowPartData1, true, false, Board},    {Form1->LineSwitch1, true, false, Board},
        {Form1->Light1, true, false, Board},           {Form1->Thinline1, true, false, Board},
        {Form1->LineSwitch2, false, true, Overview},   {Form1->ShowAPSData2, false, false, Overview},
        {Form1->ShowNet2, false, false, Overview},     {Form1->DrawMark2, false, false, Overview},
        {Form1->LineSwitch3, false, false, ZoomWindows}, {Form1->ShowAPSData3, false, false, ZoomWindows},
        {Form1->ShowNet3, false, false, ZoomWindows},  {Form1->DrawMark3, false, false, ZoomWindows},
        {Form1->ShowTitle1, false, false, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->Name.c_str());
        // The side not viewed, cached at the overview's size: no redraw of
        // this side drops or rebuilds its caches.
        window->BottomHomeCached = true;
        window->BottomOverviewCached = true;
        window->CacheSizes[2] = Form1->ViewPaintBox1->Width;
        window->CacheSizes[3] = Form1->ViewPaintBox1->Height;
        Untouch();
        const bool before = c.item->Checked;
        c.item->Click();
        EXPECT_EQ(c.item->Checked.get(), !before);
        EXPECT_EQ(window->BottomHomeCached, !c.home);
        EXPECT_EQ(window->BottomOverviewCached, !c.overview);
        EXPECT_EQ(Rendered(), c.level == Board);
        EXPECT_EQ(Redrawn(Form1->ViewPaintBox1), c.level == Overview);
        // The titles ask for no drawing, but the zoom windows grow or shrink
        // with them and paint at their new size.
        if (c.level != None) {
            EXPECT_EQ(Redrawn(Form1->PaintBox1), c.level == ZoomWindows);
            EXPECT_EQ(Redrawn(Form1->PaintBox2), c.level == ZoomWindows);
        }
        c.item->Checked = before;
    }
}

TEST_F(ViewOptions, TheBoardIsDrawnAgainWithTheOptionAsClicked) {
    const struct { TMenuItem* item; float x, y; TColor before, after; } cases[] = {
        {Form1->LineSwitch1, 1000, 800, clBlack, kTopColour},   // the trace appears
        {Form1->ShowGerberImage1, 100, 100, kTopColour, clBlack},   // the pad goes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->Name.c_str());
        EXPECT_EQ(BackBufferPixel(c.x, c.y), c.before);
        c.item->Click();
        EXPECT_EQ(BackBufferPixel(c.x, c.y), c.after);
        c.item->Click();
        EXPECT_EQ(BackBufferPixel(c.x, c.y), c.before);
    }
}

TEST_F(ViewOptions, ScaleAndMarkStyleItemsSetTheirSmallViewsAndRedrawOnlyThem) {
    const struct { TMenuItem* menu; const char* caption; int TForm1::*setting; int value; bool overview; } cases[] = {
        {Form1->Scale3, "15", &TForm1::SearchWindowScale, 15, false},
        {Form1->Scale2, "8", &TForm1::ViewWindowScale, 8, true},
        {Form1->MarkStyle3, "Style 3", &TForm1::SearchWindowMarkStyle, 2, false},
        {Form1->MarkStyle2, "Style 8", &TForm1::ViewWindowMarkStyle, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TMenuItem* item = Captioned(c.menu, c.caption);
        ASSERT_NE(item, nullptr);
        Untouch();
        item->Click();
        EXPECT_EQ(Form1->*c.setting, c.value);
        EXPECT_TRUE(item->Checked.get());
        for (int i = 0; i < c.menu->Count; ++i)
            if (c.menu->Items[i] != item) {
                EXPECT_FALSE(c.menu->Items[i]->Checked.get()) << i;
            }
        EXPECT_EQ(Redrawn(Form1->ViewPaintBox1), c.overview);
        EXPECT_EQ(Redrawn(Form1->PaintBox1), !c.overview);
        EXPECT_EQ(Redrawn(Form1->PaintBox2), !c.overview);
        EXPECT_FALSE(Rendered());
    }
}

TEST_F(ViewOptions, ShowingPointsOffersTheirTransformsWhileTheItemIsEnabled) {
    const struct { TMenuItem* shown; std::vector<TMenuItem*> transforms; } cases[] = {
        {Form1->ShowAPSData1, {Form1->RotateAPS1, Form1->MirrorAPS1, Form1->ChangeAps1}},
        {Form1->ShowPartData1, {Form1->RotatePart1, Form1->MirrorPart1, Form1->ChangePart1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown->Name.c_str());
        c.shown->Checked = false;
        c.shown->Click();
        for (TMenuItem* t : c.transforms) EXPECT_TRUE(t->Enabled.get()) << t->Name.c_str();
        c.shown->Click();
        for (TMenuItem* t : c.transforms) EXPECT_FALSE(t->Enabled.get()) << t->Name.c_str();
        // A disabled item turns its points on without offering the transforms.
        c.shown->Enabled = false;
        Form1->Thinline1Click(c.shown);
        EXPECT_TRUE(c.shown->Checked.get());
        for (TMenuItem* t : c.transforms) EXPECT_FALSE(t->Enabled.get()) << t->Name.c_str();
        c.shown->Enabled = true;
    }
}

class ViewOptionsWithoutBoard : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        Form1->Show();
        Application->ProcessMessages();
    }
};

TEST_F(ViewOptionsWithoutBoard, OnlyShowTitleAndThePartsIdStylesWork) {
    for (TMenuItem* item : {Form1->LineSwitch1, Form1->ShowAPSData1, Form1->LineSwitch2, Form1->ShowNet3}) {
        const bool before = item->Checked;
        item->Click();
        EXPECT_EQ(item->Checked.get(), before) << item->Name.c_str();
    }
    Captioned(Form1->Scale3, "15")->Click();
    EXPECT_EQ(Form1->SearchWindowScale, 4);
    EXPECT_FALSE(Captioned(Form1->Scale3, "15")->Checked.get());

    // With the list in Window 1 the titles leave Window 1's out.
    Form1->ShowLayerName3->Click();
    Form1->ArrangeViews(0);
    Form1->ShowTitle1->Click();
    ASSERT_FALSE(Form1->ShowTitle1->Checked.get());
    EXPECT_FALSE(Form1->Label1->Visible.get());
    EXPECT_FALSE(Form1->Label2->Visible.get());
    Form1->ShowTitle1->Click();
    EXPECT_FALSE(Form1->Label1->Visible.get());
    EXPECT_TRUE(Form1->Label2->Visible.get());

    // Exactly one parts-ID numbering style is checked.
    TMenuItem* const numbering[] = {Form1->Normal1, Form1->Permute1, Form1->Transistor1};
    for (TMenuItem* clicked : {Form1->Transistor1, Form1->Permute1, Form1->Normal1}) {
        clicked->Click();
        for (TMenuItem* item : numbering)
            EXPECT_EQ(item->Checked.get(), item == clicked) << clicked->Name.c_str() << " " << item->Name.c_str();
    }
    const bool fromScreen = Form1->ImageFromScreen->Checked;
    Form1->ImageFromScreen->Click();
    EXPECT_EQ(Form1->ImageFromScreen->Checked.get(), !fromScreen);
}

TEST_F(ViewOptionsWithoutBoard, StoredScalesAndStylesCheckTheirItemsByCaption) {
    Form1->SearchWindowScale = 15;
    Form1->ViewWindowScale = 8;
    Form1->SearchWindowMarkStyle = 2;
    Form1->ViewWindowMarkStyle = 7;
    Form1->CheckViewWindowItems();
    EXPECT_TRUE(Captioned(Form1->Scale3, "15")->Checked.get());
    EXPECT_FALSE(Captioned(Form1->Scale3, "4")->Checked.get());
    EXPECT_TRUE(Captioned(Form1->Scale2, "8")->Checked.get());
    EXPECT_TRUE(Captioned(Form1->MarkStyle3, "Style 3")->Checked.get());
    EXPECT_TRUE(Captioned(Form1->MarkStyle2, "Style 8")->Checked.get());
    // A scale no item names leaves the items alone.
    Form1->SearchWindowScale = 3;
    Form1->CheckViewWindowItems();
    EXPECT_TRUE(Captioned(Form1->Scale3, "15")->Checked.get());
}

}  // namespace
