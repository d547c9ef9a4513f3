/*
 * Opens a two-layer board at its home view for tests that move the view by keys. SetUp gives the
 * layers their colours, OpenAtHome loads and draws the board, and ShowActive makes the window the
 * active child. Whether a step drew anything is read from a status bar panel, which Rendered
 * empties each time it looks.
 */
#include "tests/station/support/NavigationFixture.h"

#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/StatusBar.h"
#include "station/shell/Form1.h"
#include "platform/script/Input.h"
#include "station/view/ViewTransform.h"

namespace BoardFixture {

namespace {
constexpr int kRenderTimePanel = 6;
}

// Each layer has a large flash near one corner and a tiny one near the opposite corner; the
// centres of all four span 0..1900 by 0..1500.
Board TwoLayerBoard() {
    Board board;
    board.layers.push_back(Layer{"TOP", BoardRecords::LayerTypeSignalTop,
                                 {Flash({.x = 100, .y = 100, .halfX = 30, .net = 1}),
                                  Flash({.x = 1900, .y = 1500, .halfX = 1, .net = 1})}});
    board.layers.push_back(Layer{"BOTTOM", BoardRecords::LayerTypeSignalBottom,
                                 {Flash({.x = 1800, .y = 1400, .halfX = 30, .net = 2}),
                                  Flash({.x = 0, .y = 0, .halfX = 1, .net = 2})}});
    board.aps = std::vector<POINT_DATA>{};
    board.parts = std::vector<POINT_DATA>{};
    return board;
}

void NavigationTest::SetUp() {
    // The base creates Form1, which the lines below write to.
    BoardWindowTest::SetUp();
    Form1->LayerColors[0] = kTopColour;
    Form1->LayerColors[1] = kBottomColour;
    Form1->LayerColors[TForm1::BackgroundColorIndex] = clBlack;
    // Every layer drawn, not only the viewed side's.
    if (Form1->Light1) Form1->Light1->Checked = false;
}

void NavigationTest::OpenAtHome() { OpenAtHome(TwoLayerBoard()); }

void NavigationTest::OpenAtHome(const Board& board) {
    OpenWindow("NAV", board);
    window->ApplyLayerColors();
    window->PaintBox1->Align = alNone;
    // Sized before SideHome, so that the home view is made for this size.
    window->PaintBox1->SetBounds(0, 0, kWidth, kHeight);
    window->SideHome(TForm2::SideHomeMode::Reload, true);
    ASSERT_EQ(window->LayerCount, static_cast<int>(board.layers.size()));
    ASSERT_TRUE(window->AtHomeView);
    ASSERT_NE(window->BackBuffer, nullptr);
    // Clears the panel, so that the test's next call reports later drawing and not this one.
    Rendered();
}

// Reading resets the answer: a second call with no drawing between returns false.
bool NavigationTest::Rendered() {
    TStatusPanel* panel = Form1->StatusBar1->Panels[kRenderTimePanel];
    const bool rendered = !panel->Text.get().IsEmpty();
    panel->Text = "";
    return rendered;
}

float NavigationTest::CentreX() const { return window->ViewWindow[ViewCentreX]; }
float NavigationTest::CentreY() const { return window->ViewWindow[ViewCentreY]; }

void NavigationTest::ShowActive() {
    Form1->Show();
    window->Show();
    Application->ProcessMessages();
    ASSERT_EQ(Form1->ActiveMDIChild.get(), window);
    // Sets the fixed size again in case showing the windows has changed the layout.
    window->PaintBox1->SetBounds(0, 0, kWidth, kHeight);
    Rendered();
}

void NavigationTest::Press(WORD key, TShiftState shift) {
    Script::pressKey(window, key, shift);
    // Handles the messages the key left waiting before the test looks at the view.
    Application->ProcessMessages();
}

}  // namespace BoardFixture
