// The status bar's buttons: the key-in mode on panel 3 (a click steps the
// mode, its pop-up picks one) and the display unit on panel 4.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Timer.h"
#include "platform/system/types/Clock.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/common/LengthUnits.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::NavigationTest;

constexpr int kModePanel = 3;
constexpr int kUnitPanel = 4;

// The current mode lives in the Tag of the key-in form's label, so this needs KeyInForm to exist;
// SetUp makes sure of that.
int Mode() { return KeyInForm->Label1->Tag; }

// The one checked item of the mode pop-up; null when none or several are.
TMenuItem* CheckedMode() {
    TMenuItem* checked = nullptr;
    TMenuItem* items = Form1->ApsModePopupMenu->Items;
    for (int i = 0; i < items->Count; ++i)
        if (items->Items[i]->Checked) {
            // A second checked item gives null instead of the first match, so comparing the result
            // with one expected item also proves that no other item is checked.
            if (checked) return nullptr;
            checked = items->Items[i];
        }
    return checked;
}

// The cast gives null when the main form owns no menu item of that name. Callers click the result
// directly, so the name must match a component of Form1.
TMenuItem* ModeItem(const char* name) {
    return dynamic_cast<TMenuItem*>(Form1->FindComponent(name));
}

// Starts each test with the main form shown, the key-in form present and mode 7 set. No board
// window is opened here; a test that needs one calls OpenAtHome and ShowActive itself.
class StatusBarButtons : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // KeyInForm is a global that may already be set, so it is created only when null.
        if (!KeyInForm) Application->CreateForm(KeyInForm);
        // 7 is the last mode, so the first step has to wrap to 0. Setting it here also keeps a
        // mode left by an earlier test from leaking in.
        KeyInForm->Label1->Tag = 7;
        Form1->Show();
        Application->ProcessMessages();
    }
    TStatusPanel* Panel(int index) const { return Form1->StatusBar1->Panels[index]; }
};

TEST_F(StatusBarButtons, TheButtonsSitOnTheirPanels) {
    const struct { TSpeedButton* button; int panel; } buttons[] = {
        {Form1->APSMode, kModePanel}, {Form1->UnitMode, kUnitPanel}};
    Panel(kModePanel)->Text = "Aps Net";
    // The captions are compared only after pending messages have run, which gives the buttons the
    // chance to take over the new panel text.
    Application->ProcessMessages();
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->Name.c_str());
        // The button's parent is the status bar, so its Left and Top can be compared directly with
        // the panel's rectangle.
        const TRect rect = Form1->StatusBar1->PanelRect(b.panel);
        EXPECT_EQ(b.button->Parent.get(), Form1->StatusBar1);
        EXPECT_TRUE(b.button->Visible.get());
        EXPECT_EQ(b.button->Left.get(), rect.Left);
        EXPECT_EQ(b.button->Top.get(), rect.Top);
        // The button is 3 pixels narrower than its panel, though it takes the full height.
        EXPECT_EQ(b.button->Width.get(), Panel(b.panel)->Width - 3);
        EXPECT_EQ(b.button->Height.get(), rect.Height());
        EXPECT_EQ(b.button->Caption.get(), Panel(b.panel)->Text.get());
    }
    EXPECT_EQ(Form1->APSMode->Caption.get(), "Aps Net");
    EXPECT_EQ(Form1->UnitMode->Caption.get(), "mils");
}

TEST_F(StatusBarButtons, TheModeButtonStepsFromTheLastModeToDedicated) {
    // Without a board window the button does nothing.
    Form1->APSMode->Click();
    EXPECT_EQ(Mode(), 7);
    EXPECT_FALSE(Form1->WaitTimer->Enabled.get());

    OpenAtHome();
    ShowActive();
    Form1->APSMode->Click();
    // The step wraps from 7 to 0; the second click below goes on from 0 to 1.
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(CheckedMode(), ModeItem("Dedicated1"));
    EXPECT_EQ(Panel(kModePanel)->Text.get(), "Dedicated");
    EXPECT_TRUE(window->SkipNextPaint);
    EXPECT_TRUE(Form1->WaitTimer->Enabled.get());
    EXPECT_EQ(Form1->WaitTimer->Interval.get(), 1000u);
    // The wait ends the skipped paint.
    Platform::CurrentManualClock()->Advance(1000);
    // The manual clock has moved by exactly the timer's interval, without real waiting; the
    // messages are then processed before the result is checked.
    Application->ProcessMessages();
    EXPECT_FALSE(window->SkipNextPaint);
    EXPECT_FALSE(Form1->WaitTimer->Enabled.get());

    Form1->APSMode->Click();
    EXPECT_EQ(Mode(), 1);
    EXPECT_EQ(CheckedMode(), ModeItem("Universal1"));
    EXPECT_EQ(Panel(kModePanel)->Text.get(), "Universal");
}

TEST_F(StatusBarButtons, APopupChoiceSetsItsModeWithOrWithoutABoard) {
    // Emptied first, so that any text written without a board window would show up.
    Panel(kModePanel)->Text = "";
    ModeItem("PartsID1")->Click();
    EXPECT_EQ(Mode(), 3);
    EXPECT_EQ(CheckedMode(), ModeItem("PartsID1"));
    EXPECT_EQ(KeyInForm->Label1->Hint.get(), "Parts ID");
    EXPECT_EQ(Panel(kModePanel)->Text.get(), "") << "the panel waits for a board window";
    EXPECT_FALSE(Form1->WaitTimer->Enabled.get());

    OpenAtHome();
    ShowActive();
    for (const char* name : {"Dedicated1", "ApsNET1"}) {
        SCOPED_TRACE(name);
        TMenuItem* item = ModeItem(name);
        item->Click();
        EXPECT_EQ(Mode(), item->Tag);
        EXPECT_EQ(CheckedMode(), item);
        EXPECT_EQ(Panel(kModePanel)->Text.get(), KeyInForm->ModeName(item->Tag));
        EXPECT_TRUE(window->SkipNextPaint);
        EXPECT_TRUE(Form1->WaitTimer->Enabled.get());
    }
}

TEST_F(StatusBarButtons, CheckApsModeItemKeepsTheChecksForAModeOutsideTheMenu) {
    Form1->CheckApsModeItem(5);
    EXPECT_EQ(CheckedMode(), ModeItem("Read1"));
    // These are the values just outside the range 0 to 7; the check must stay on the item for mode
    // 5.
    for (int mode : {-1, 8}) {
        Form1->CheckApsModeItem(mode);
        EXPECT_EQ(CheckedMode(), ModeItem("Read1")) << mode;
    }
}

TEST_F(StatusBarButtons, TheUnitButtonSwitchesBetweenMilsAndMillimetres) {
    // The clicks only toggle, so the expectations below hold only from a start in mils.
    ASSERT_EQ(Form1->DisplayUnit, LengthUnit::Mils);
    Form1->UnitMode->Click();
    EXPECT_EQ(Form1->DisplayUnit, LengthUnit::Mm);
    EXPECT_EQ(Panel(kUnitPanel)->Text.get(), "mm");
    Application->ProcessMessages();
    EXPECT_EQ(Form1->UnitMode->Caption.get(), "mm");
    Form1->UnitMode->Click();
    EXPECT_EQ(Form1->DisplayUnit, LengthUnit::Mils);
    EXPECT_EQ(Panel(kUnitPanel)->Text.get(), "mils");
}

}  // namespace
