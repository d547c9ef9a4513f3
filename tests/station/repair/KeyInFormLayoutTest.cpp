// The Key In window's controls that other windows read, and the factor
// controls that only some key-in modes use.
#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "station/repair/KeyInForm.h"
#include "tests/station/support/FindControl.h"

#include <gtest/gtest.h>

using StationTest::Find;

TEST(KeyInFormLayout, NetCheckBoxAndFactorControlsFollowTheMode) {
    BindMessageTables();   // the mode's caption is a message row
    CurMessageTable = MessageTableEng;
    Application->CreateForm(KeyInForm);
    auto* net = Find<TCheckBox>(KeyInForm, "CheckBox4");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->Caption.get(), "Net");
    EXPECT_EQ(net->Hint.get(), "Zoom In Net");
    ASSERT_NE(Find<TCheckBox>(KeyInForm, "CheckBox3"), nullptr);
    auto* times = Find<TCheckBox>(KeyInForm, "MultiplicatorCkBox");
    auto* divide = Find<TCheckBox>(KeyInForm, "DivisorCkBox");
    auto* factor = Find<TComboBox>(KeyInForm, "NumericalComboBox");
    ASSERT_NE(times, nullptr);
    ASSERT_NE(divide, nullptr);
    ASSERT_NE(factor, nullptr);
    // Each click moves on one mode: 0 .. 7, then 0 again.
    const bool factorModes[] = {false, true, true, false, true, false, true, false, false};
    KeyInForm->Label1->Tag = -1;
    for (int step = 0; step < 9; ++step) {
        KeyInForm->Label1Click(KeyInForm->Label1);
        SCOPED_TRACE(KeyInForm->Label1->Tag);
        EXPECT_EQ(times->Enabled.get(), factorModes[step]);
        EXPECT_EQ(divide->Enabled.get(), factorModes[step]);
        EXPECT_EQ(factor->Enabled.get(), factorModes[step]);
    }
}

// Enter and Esc in the entry are OK and Cancel: the modal window always has
// a way out.
TEST(KeyInFormLayout, EnterAndEscInTheEntryCloseTheWindowAsOkAndCancel) {
    BindMessageTables();
    CurMessageTable = MessageTableEng;
    Application->CreateForm(KeyInForm);
    auto* ok = Find<TButton>(KeyInForm, "OKBtn");
    auto* cancel = Find<TButton>(KeyInForm, "CancelBtn");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(Script::screenText(*ok), "OK");
    EXPECT_EQ(Script::screenText(*cancel), "Cancel");
    const struct {
        WORD key;
        TModalResult result;
    } cases[] = {{VK_RETURN, mrOk}, {VK_ESCAPE, mrCancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Script::expectModal("KeyInForm", [&](TForm& f) { Script::pressKey(static_cast<TKeyInForm&>(f).Edit1, c.key); });
        EXPECT_EQ(KeyInForm->ShowModal(), c.result);
        EXPECT_FALSE(KeyInForm->Visible.get());
    }
}
