// Real clicks on the main window around an open board: a click on the tool
// bar or the colour bar leaves the keys with the board window, so `2` still
// opens Key In; a right click on the note grid opens the note panel's menu.
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using BoardFixture::NavigationTest;

class MainWindowClicks : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        if (!KeyInForm) Application->CreateForm(KeyInForm);
        KeyInForm->Label1->Tag = 0;
        KeyInForm->CheckBox3->Checked = false;
        OpenAtHome();
        ShowActive();
    }
    // The next modal window is Key In with this entry; it is cancelled.
    static void ExpectKeyIn(const std::string& entry) {
        Script::expectModal("KeyInForm", [entry](TForm& f) {
            EXPECT_EQ(static_cast<TKeyInForm&>(f).Edit1->Text.get().str(), entry);
            f.ModalResult = mrCancel;
        });
    }
};

TEST_F(MainWindowClicks, AToolBarOrColourBarClickLeavesTheKeysWithTheBoard) {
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
        Script::clickOnScreen(c.control, mbLeft, c.control->Width - 3, c.control->Height - 3);
        Application->ProcessMessages();
        ExpectKeyIn("2");
        ASSERT_TRUE(Script::pressFocusedKey('2'));
        Application->ProcessMessages();
        Script::verifyAndReset();
        // Key In was shown; the board holds the keys again as it has them
        // back when Key In closes.
        Form1->BringToFront();
        window->SetFocus();
        Application->ProcessMessages();
    }
}

TEST_F(MainWindowClicks, ARightClickOnTheNoteGridOpensTheNotePanelsMenu) {
    Form1->ShowKeyinNote3->Click();
    ASSERT_TRUE(Form1->KeyinNotePanel->Visible.get());
    ASSERT_TRUE(Form1->KeyinNotePanel->Enabled.get());
    TStringGrid* grid = Form1->KeyinNoteStringGrid;
    Script::clickOnScreen(grid, mbRight, 10, grid->Height / 2);
    EXPECT_TRUE(Form1->KeyinNotePopupMenu->Showing());
    EXPECT_EQ(Form1->KeyinNotePopupMenu->PopupComponent, Form1->KeyinNotePanel);
    const std::vector<std::string> shown = Script::screenPopupMenu();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Create Report"), shown.end());
}

}  // namespace
