// Keys over the board view: the Key In window's typed first entry (also
// after a click on the main window's bars), the numeric keypad, the shift
// keys, the inverting figures and Print Setup.
#include "platform/dialogs/PrintDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Printer.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using BoardFixture::ExpectBox;
using BoardFixture::NavigationTest;

// Sends keys to the board window opened at its home view and checks what each does: open the Key
// In window, change the view's scale, mirroring or centre, or nothing. Expected windows are queued
// as scripts before the key is pressed, and rows that must open none queue nothing, so an
// unexpected window fails. The Key In form is shared between tests and decides how letters are
// treated, so its state is set afresh in the fixture. Two further tests compare pixels around
// inverting figures and run Print Setup with and without a printer.
class BoardKeys : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // Created only if there is none yet, so a form left by an earlier test is used again. The
        // mode in Label1's Tag and the check box would carry over with it, hence the two resets
        // below.
        if (!KeyInForm) Application->CreateForm(KeyInForm);
        KeyInForm->Label1->Tag = 0;
        KeyInForm->CheckBox3->Checked = false;
        OpenAtHome();
        ShowActive();
    }
    // The next key opens the Key In window with this entry; it is closed as it came.
    static void ExpectKeyIn(const std::string& entry) {
        // The entry is captured by copy because the check runs when the key opens the window.
        // Closing with mrCancel ends it without the entry being accepted.
        Script::expectModal("KeyInForm", [entry](TForm& f) {
            EXPECT_EQ(static_cast<TKeyInForm&>(f).Edit1->Text.get().str(), entry);
            f.ModalResult = mrCancel;
        });
    }
    // Gives a copy that later drawing does not touch, so a picture taken before a change can be
    // compared with one taken after it.
    std::unique_ptr<TBitmap> Surface() const {
        auto bitmap = std::make_unique<TBitmap>();
        window->PaintBox1->CopySurfaceTo(bitmap.get());
        return bitmap;
    }
    static bool SamePixels(TBitmap& a, TBitmap& b) {
        // The sizes are compared first, so the loops stay within both bitmaps.
        if (a.Width != b.Width || a.Height != b.Height) return false;
        for (int y = 0; y < a.Height; ++y)
            for (int x = 0; x < a.Width; ++x)
                if (a.Canvas->Pixels[x][y] != b.Canvas->Pixels[x][y]) return false;
        return true;
    }
};

TEST_F(BoardKeys, DigitsOpenTheKeyInWindowUnlessCtrlOrAltIsHeld) {
    ExpectKeyIn("7");
    Press('7');
    ExpectKeyIn("3");
    Press(VK_NUMPAD3);
    // The decimal key opens the window too, but with an empty entry instead of its character.
    ExpectKeyIn("");
    Press(VK_DECIMAL);
    // Held Ctrl or Alt: no window (the script fails on one it did not expect).
    Press('7', TShiftState{ssCtrl});
    Press('7', TShiftState{ssAlt});
    Press(VK_NUMPAD3, TShiftState{ssCtrl});
    // Mode 3 opens the window for any letter, so this shows that Alt takes precedence over the
    // mode as well, not just over the digits.
    KeyInForm->Label1->Tag = 3;
    Press('P', TShiftState{ssAlt});
}

// A real click on the main window's tool bar or colour bar leaves the keys
// with the board window.
TEST_F(BoardKeys, AToolBarOrColourBarClickLeavesTheKeysWithTheBoard) {
    // Buttons, swatches and the bare bars are in the list because each is a different control that
    // could take the focus when clicked.
    const struct {
        const char* what;
        TControl* control;
    } clicks[] = {
        {"Zoom In", Form1->ZoomIn1},
        {"Home", Form1->GoHome1},
        {"Zoom Out", Form1->ZoomOut1},
        {"a layer swatch", Form1->LayerSwatches[0]},
        {"the background swatch", Form1->LayerSwatches[TForm1::BackgroundColorIndex]},
        {"the colour bar", Form1->ColorPanel1},
        {"the tool bar", Form1->ToolBar2},
    };
    window->SetFocus();
    Application->ProcessMessages();
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.control->Visible.get());
        // Hits the control 3 pixels inside its lower right corner, through its screen position, so
        // the click takes the same way to a control as a real one.
        Script::clickOnScreen(c.control, mbLeft, c.control->Width - 3, c.control->Height - 3);
        Application->ProcessMessages();
        ExpectKeyIn("2");
        // The key goes to whichever control has the focus, not straight to the board window as
        // with Press. It opens Key In only if the click left the focus with the board.
        ASSERT_TRUE(Script::pressFocusedKey('2'));
        Application->ProcessMessages();
        // Checked in each round, so a Key In window that did not open is reported under the
        // control just clicked and cannot be used up by the next round.
        Script::verifyAndReset();
        // Key In was shown; the board holds the keys again as it has them
        // back when Key In closes.
        Form1->BringToFront();
        // Gives the board the focus back after the main window came to the front, so each round
        // starts from the same state.
        window->SetFocus();
        Application->ProcessMessages();
    }
}

// Letters depend on the mode, unlike digits: mode 3 or the checked box takes any letter, mode 5
// only B and T in these rows, and mode 0 none. The row's letter is also the first entry the window
// must show.
TEST_F(BoardKeys, LettersOpenTheKeyInWindowByTheKeyInMode) {
    const struct {
        const char* what;
        int mode;
        bool boardBox;
        WORD key;
        bool opens;
    } cases[] = {
        {"Parts ID mode, any letter", 3, false, 'R', true},
        {"board box checked, any letter", 0, true, 'C', true},
        {"Dedicated mode, a letter", 0, false, 'R', false},
        {"Read mode, B", 5, false, 'B', true},
        {"Read mode, T", 5, false, 'T', true},
        {"Read mode, another letter", 5, false, 'R', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyInForm->Label1->Tag = c.mode;
        KeyInForm->CheckBox3->Checked = c.boardBox;
        if (c.opens) ExpectKeyIn(std::string(1, static_cast<char>(c.key)));
        Press(c.key);
        Script::verifyAndReset();
    }
}

// ViewScale is board units per pixel, so zooming in makes it smaller. Zooming out has to bring
// back the first value, compared with a float tolerance because it is computed back. The multiply
// key mirrors Y and the divide key mirrors X; Side stays 1, so mirroring does not turn the board
// over.
TEST_F(BoardKeys, TheKeypadAndTheZoomItemsReverseAndZoom) {
    const float scale = window->ViewScale;
    Press(VK_ADD);
    EXPECT_LT(window->ViewScale, scale);
    Press(VK_SUBTRACT);
    EXPECT_FLOAT_EQ(window->ViewScale, scale);
    window->ZoomIn1->Click();
    EXPECT_LT(window->ViewScale, scale);
    window->ZoomOut1->Click();
    EXPECT_FLOAT_EQ(window->ViewScale, scale);
    Press(VK_MULTIPLY);
    EXPECT_EQ(window->ViewFlipY, -1);
    EXPECT_TRUE(window->RSideY1->Checked.get());
    Press(VK_DIVIDE);
    EXPECT_EQ(window->ViewFlipX, -1);
    EXPECT_EQ(window->Side, 1);
}

// Ctrl and an arrow move the view by half the window, on the screen's terms.
TEST_F(BoardKeys, ShiftsMoveTheViewByHalfTheWindow) {
    const TShiftState ctrl{ssCtrl};
    // Half the window in pixels times the scale gives the shift in board units. It is taken once
    // at the home view, which each row returns to before its key.
    const float halfW = kWidth / 2 * window->ViewScale;
    const float halfH = kHeight / 2 * window->ViewScale;
    const struct {
        const char* what;
        bool mirroredX, mirroredY;
        WORD key;
        float dx, dy;
    } cases[] = {
        {"up", false, false, VK_UP, 0, halfH},
        {"down", false, false, VK_DOWN, 0, -halfH},
        {"left", false, false, VK_LEFT, -halfW, 0},
        {"right", false, false, VK_RIGHT, halfW, 0},
        {"left, X mirrored", true, false, VK_LEFT, halfW, 0},
        {"up, Y mirrored", false, true, VK_UP, 0, -halfH},
        {"down, Y mirrored", false, true, VK_DOWN, 0, halfH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->GoHome1->Click();
        // The mirror keys toggle, so they are pressed only if the view is not yet as the row wants
        // it. This holds whatever mirroring the row before left behind.
        if (c.mirroredX != (window->ViewFlipX < 0)) Press(VK_TAB);
        if (c.mirroredY != (window->ViewFlipY < 0)) Press('Q', TShiftState{ssAlt});
        const float x = CentreX();
        const float y = CentreY();
        // The result is dropped on purpose: a render from going home or mirroring is read off
        // here, so the check at the end of the row speaks for the arrow key alone.
        Rendered();
        Press(c.key, ctrl);
        EXPECT_NEAR(CentreX() - x, c.dx, 0.01f);
        EXPECT_NEAR(CentreY() - y, c.dy, 0.01f);
        EXPECT_FALSE(window->AtHomeView);
        EXPECT_TRUE(Rendered());
    }
}

// Left goes to the mark in slot 0 and Right to the one in slot 1, and both slots need a net for
// it. The centre may be off by one ViewScale, which is one screen pixel, as positions are rounded
// to pixels. The jump also zooms in at least as far as the search window scale.
TEST_F(BoardKeys, LeftAndRightJumpToTheZoomMarks) {
    window->MarkedNets[0] = 1;
    window->MarkedNets[1] = 2;
    DrawZoomWindow(window, 0, 0, 500, 400);
    DrawZoomWindow(window, 0, 1, 1500, 1200);
    Press(VK_LEFT);
    EXPECT_NEAR(CentreX(), 500, window->ViewScale);
    EXPECT_NEAR(CentreY(), 400, window->ViewScale);
    EXPECT_LE(window->ViewScale, static_cast<float>(Form1->SearchWindowScale));
    Press(VK_RIGHT);
    EXPECT_NEAR(CentreX(), 1500, window->ViewScale);
    EXPECT_NEAR(CentreY(), 1200, window->ViewScale);
}

TEST_F(BoardKeys, InvertingFiguresDrawnTwiceLeaveThePicture) {
    const auto before = Surface();
    int px, py;
    BoardToScreen(window, &px, &py, 100, 100);   // the red pad, near the lower left
    // Makes sure the pixel next to the corner really is red; otherwise the check for aqua below
    // would mean nothing.
    ASSERT_EQ(window->PaintBox1->SurfacePixel(px + 1, py), kTopColour);
    // Inverting flips each colour bit, so black turns white and red turns aqua, and a second pass
    // at the same place restores both. The figure must therefore be drawn the second time with
    // exactly the same corners, before anything else paints there. Only the frame is inverted, not
    // the area within.
    window->DrawXorRect(px, py, px + 40, py - 30);
    EXPECT_EQ(window->PaintBox1->SurfacePixel(px + 20, py - 30), clWhite);   // black inverted
    EXPECT_EQ(window->PaintBox1->SurfacePixel(px + 1, py), clAqua);          // red inverted
    EXPECT_EQ(window->PaintBox1->SurfacePixel(px + 40, py - 10), clWhite);
    EXPECT_EQ(window->PaintBox1->SurfacePixel(px + 20, py - 10), clBlack);   // inside: untouched
    window->DrawXorRect(px, py, px + 40, py - 30);
    EXPECT_TRUE(SamePixels(*before, *Surface()));

    window->DrawXorLine(5, 5, 150, 120);
    EXPECT_FALSE(SamePixels(*before, *Surface()));
    window->DrawXorLine(5, 5, 150, 120);
    EXPECT_TRUE(SamePixels(*before, *Surface()));
}

TEST_F(BoardKeys, PrintSetupWarnsWithoutAPrinterAndOpensTheDialogWithOne) {
    // With no printer installed just the message box is scripted, so a set-up dialog opening after
    // it would fail the test.
    Platform::Testing::SetInstalledPrinters({});
    ExpectBox("Printer not found  ...   ", "Print Setup...");
    window->PrintSetup1->Click();   // and no set-up dialog
    Script::verifyAndReset();

    Platform::Testing::SetInstalledPrinters({"Office"});
    bool shown = false;
    Script::expectDialog<TPrinterSetupDialog>(
        Script::kPrinterSetupDialog,
        [&shown](TPrinterSetupDialog&) {
            // The flag shows that the dialog really opened; returning false answers it as
            // cancelled, so no printer setting is taken over.
            shown = true;
            return false;
        },
        "PrinterSetupDialog1");
    window->PrintSetup1->Click();
    EXPECT_TRUE(shown);
}

}  // namespace
