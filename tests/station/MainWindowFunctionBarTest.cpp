// The function bar beyond one button's tool mode: each page keeps its own
// mode, the two Check Parts ID toggles stay in step and redraw the board,
// and the pop-ups of its buttons offer their commands only while the points
// they work on are shown.
#include "platform/forms/Application.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "station/shell/Form1.h"
#include "station/view/ToolModes.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardFixture;

// The board window's page switch: the notebook turns, then the main window
// is told.
void TurnToPage(int page) {
    Form1->Notebook2->PageIndex = page;
    Form1->SwitchToolPage();
}

class MainWindowFunctionBar : public ::testing::Test {
protected:
    // The page memory lives for the program: the next test finds its start values.
    void TearDown() override {
        ToolPageShown = 0;
        ToolModePage0 = ToolMode::ZoomIn;
        ToolModePage1 = ToolMode::ZoomIn2;
    }
};

TEST_F(MainWindowFunctionBar, EachPageKeepsItsOwnToolMode) {
    Application->CreateForm(Form1);
    ASSERT_EQ(Form1->Tag, ToolMode::ZoomIn);
    ASSERT_EQ(ToolPageShown, 0);

    // Normal Parts ID on page 0 also presses its button on page 1.
    Form1->NormalPartsIdEdit->Down = true;
    Form1->NormalPartsIdEdit->Click();
    EXPECT_TRUE(Form1->WireMap2->Down.get());
    EXPECT_EQ(Form1->Tag, ToolMode::NormalPartsId);

    TurnToPage(1);
    EXPECT_EQ(Form1->Tag, ToolMode::ZoomIn2) << "page 1 starts with its design mode";
    Form1->ClearWire2->Down = true;
    Form1->ClearWire2->Click();
    EXPECT_EQ(Form1->Tag, ToolMode::AddDelete2);
    TurnToPage(1);   // the page shown already: nothing changes
    EXPECT_EQ(Form1->Tag, ToolMode::AddDelete2);

    TurnToPage(0);
    EXPECT_EQ(Form1->Tag, ToolMode::NormalPartsId);
    TurnToPage(1);
    EXPECT_EQ(Form1->Tag, ToolMode::AddDelete2);
    EXPECT_EQ(ToolModePage0, ToolMode::NormalPartsId);
}

class MainWindowToggles : public NavigationTest {};

TEST_F(MainWindowToggles, ACheckPartsIdToggleMovesTheOtherAndRedrawsTheBoardOnce) {
    OpenAtHome();
    ShowActive();
    const int mode = Form1->Tag;
    for (TSpeedButton* clicked : {Form1->CheckPartsId, Form1->SpeedWire2, Form1->CheckPartsId}) {
        SCOPED_TRACE(clicked->Name.c_str());
        // A user's click on a toggle of group 10 flips it, then clicks.
        clicked->Down = !clicked->Down.get();
        clicked->Click();
        EXPECT_EQ(Form1->CheckPartsId->Down.get(), clicked->Down.get());
        EXPECT_EQ(Form1->SpeedWire2->Down.get(), clicked->Down.get());
        EXPECT_TRUE(Rendered());
        EXPECT_FALSE(window->CachesStale);
        EXPECT_EQ(Form1->Tag, mode) << "the toggles choose no tool";
    }
}

TEST_F(MainWindowToggles, ThePopupsOfferTheirCommandsOnlyForShownPoints) {
    OpenAtHome();
    ShowActive();
    const struct { TMenuItem* shown; TPopupMenu* popup; std::vector<TMenuItem*> offered; } menus[] = {
        {Form1->ShowPartData1, Form1->PopupMenu8, {Form1->DeleteNoPartId1}},
        {Form1->ShowAPSData1, Form1->RotMirFixture1, {Form1->RotateFixture1, Form1->MirrorFixture1}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.shown->Name.c_str());
        const struct { bool checked; bool enabled; } states[] = {{true, true}, {false, true}, {true, false}};
        for (const auto& s : states) {
            m.shown->Checked = s.checked;
            m.shown->Enabled = s.enabled;
            m.popup->OnPopup(m.popup);
            for (TMenuItem* item : m.offered) EXPECT_EQ(item->Enabled.get(), s.checked && s.enabled);
        }
    }
}

}  // namespace
