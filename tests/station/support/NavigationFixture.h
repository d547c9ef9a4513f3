#pragma once
// A board window over a two-layer board at its home view, for the commands
// that move and redraw the view: a red pad on the top layer at the board's
// lower left, a blue pad on the bottom layer at its upper right, a 200 x 160
// paint box, and renders counted through the render-time status panel.
#include "platform/forms/Control.h"
#include "tests/station/support/BoardWindowFixture.h"

namespace BoardFixture {

class NavigationTest : public BoardWindowTest {
protected:
    static constexpr TColor kTopColour = clRed;
    static constexpr TColor kBottomColour = clBlue;
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 160;

    void SetUp() override;
    // Opens `board` (the two-layer board when none is given) at its home view.
    void OpenAtHome();
    void OpenAtHome(const Board& board);

    // The board window shown as the active child, so that its keys reach the
    // menus, with the fixture's paint-box size and the render counted.
    void ShowActive();
    // A real key press to the board window; its effects run.
    void Press(WORD key, TShiftState shift = {});

    // True when the view was rendered since the last call.
    bool Rendered();
    // The view window's centre as the view transform sets it.
    float CentreX() const;
    float CentreY() const;
};

// The two-layer board of the fixture.
Board TwoLayerBoard();

}  // namespace BoardFixture
