// When a modal window closes (a modal form, a message box, an input box, a
// common dialog), the window that was active before it is active again, with
// the keys in the control that held them: without a window manager nothing
// else gives them back, and the keys typed next (Alt+X, a menu's key, a
// digit in the board view) would go nowhere until a click.
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FolderDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Form.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/QueuedKeys.h"
#include "tests/platform/UserSteps.h"
#include "tests/support/PumpEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

template <class Control>
Control* PlaceControl(TForm& form, int top) {
    auto* control = new Control(&form);
    control->Parent = &form;
    control->SetBounds(8, top, 120, 22);
    return control;
}

// The window active before the modal one, with the keys in its second edit
// (a window shown gives them to its first by itself).
struct EarlierWindow {
    TForm form{nullptr};
    TEdit* first = PlaceControl<TEdit>(form, 8);
    TEdit* second = PlaceControl<TEdit>(form, 40);

    EarlierWindow() {
        form.Caption = "Station";
        form.SetBounds(0, 0, 300, 200);
        form.Show();
        second->SetFocus();
    }
    bool HoldsTheKeys() const { return form.Active && second->Focused(); }
};

// A modal dialog: an edit, a button that asks a question in a box, and Cancel.
struct AskingDialog {
    TForm form{nullptr};
    TEdit* edit = PlaceControl<TEdit>(form, 8);
    TButton* ask = PlaceControl<TButton>(form, 40);
    TButton* cancel = PlaceControl<TButton>(form, 72);

    AskingDialog() {
        form.Caption = "Dialog";
        form.SetBounds(40, 40, 200, 120);
        ask->OnClick = [](TObject*) { MessageBox(nullptr, "Sure?", "Question", MB_OKCANCEL | MB_ICONQUESTION); };
        cancel->Cancel = true;
        cancel->ModalResult = mrCancel;
    }
    bool HoldsTheKeys() const { return form.Active && edit->Focused(); }
};

UserStep EscapeOnceAModalWindowHoldsTheKeys() {
    return {"a modal window holding the keys", Script::modalWindowHoldsTheKeys,
            [] { Script::pressFocusedKey(VK_ESCAPE); }};
}

struct ModalCase {
    const char* what;
    std::function<void()> show;
    // The modal windows that come one after the other, each left by Escape.
    int escapes = 1;
};

TEST(ModalFocusReturn, TheWindowActiveBeforeTakesTheKeysAgainWhenAModalWindowCloses) {
    const ModalCase cases[] = {
        {"a modal form", [] { AskingDialog().form.ShowModal(); }},
        {"a message box", [] { MessageBox(nullptr, "Saved.", "Message", MB_OK); }},
        {"a message dialog", [] { MessageDlg("Replace it?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0); }},
        {"an input box", [] { InputBox("Find", "Part name", "U1"); }},
        {"an open dialog", [] { TOpenDialog(nullptr).Execute(); }},
        {"a save dialog", [] { TSaveDialog(nullptr).Execute(); }},
        {"a folder dialog",
         [] {
             AnsiString folder;
             SelectDirectory("Board folder", "", folder);
         }},
        {"a colour dialog", [] { TColorDialog(nullptr).Execute(); }},
        {"a box shown as a modal form closes, before the keys are back",
         [] {
             AskingDialog().form.ShowModal();
             MessageBox(nullptr, "File Open Error.", "Error Message", MB_OK | MB_ICONERROR);
         },
         2},
    };
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.what);
        EarlierWindow before;
        ASSERT_TRUE(PumpUntil([&] { return before.HoldsTheKeys(); }));
        RunWithUserSteps(c.show, std::vector<UserStep>(c.escapes, EscapeOnceAModalWindowHoldsTheKeys()));
        EXPECT_TRUE(PumpUntil([&] { return before.HoldsTheKeys(); }));
    }
}

// A box over a modal form gives the keys back to the form, and the form to
// the window under it; also a box that the form shows as it becomes active,
// before the window system has moved the keys to it.
TEST(ModalFocusReturn, ABoxOverAModalFormGivesTheKeysBackToTheFormAndTheFormToItsOwner) {
    const struct {
        const char* what;
        bool askOnActivate;
    } cases[] = {
        {"a box asked by the form's button", false},
        {"a box shown as the form becomes active", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EarlierWindow before;
        ASSERT_TRUE(PumpUntil([&] { return before.HoldsTheKeys(); }));
        AskingDialog dialog;
        if (c.askOnActivate)
            dialog.form.OnActivate = [&](TObject*) {
                dialog.form.OnActivate = nullptr;
                dialog.ask->Click();
            };
        std::vector<UserStep> steps;
        if (!c.askOnActivate)
            steps.push_back({"the form holding the keys", [&] { return dialog.HoldsTheKeys(); },
                             [&] { Script::postClick(dialog.ask, 4, 4); }});
        steps.push_back({"the box holding the keys",
                         [&] { return Script::modalWindowHoldsTheKeys() && !dialog.form.Active; },
                         [] { Script::pressFocusedKey(VK_ESCAPE); }});
        steps.push_back({"the form holding the keys after the box", [&] { return dialog.HoldsTheKeys(); },
                         [] { Script::pressFocusedKey(VK_ESCAPE); }});
        RunWithUserSteps([&] { dialog.form.ShowModal(); }, steps);
        EXPECT_TRUE(PumpUntil([&] { return before.HoldsTheKeys(); }));
    }
}

// What changed before or while a box was up: a window hidden meanwhile
// stays hidden and inactive; a control freed meanwhile leaves the keys to the
// rest of its window; a control disabled and enabled again (the program busy
// meanwhile) takes them again, though the window's keys moved on as it was
// disabled; a box that came while the user was in another program (after
// an earlier box had given the keys back) makes no window active.
TEST(ModalFocusReturn, WhatChangedBeforeOrWhileABoxWasUpDecidesWhereTheKeysGo) {
    const auto box = [] { MessageBox(nullptr, "Saved.", "Message", MB_OK); };
    const struct {
        const char* what;
        std::function<void(EarlierWindow&)> beforeTheBox;
        std::function<void(EarlierWindow&)> whileUp;
        std::function<bool(const EarlierWindow&)> after;
    } cases[] = {
        {"the user in another program as the box came",
         [&](EarlierWindow& w) {
             RunWithUserSteps(box, {EscapeOnceAModalWindowHoldsTheKeys()});
             EXPECT_TRUE(PumpUntil([&] { return w.HoldsTheKeys(); }));
             Script::leaveProgram();
         },
         [](EarlierWindow&) {}, [](const EarlierWindow& w) { return !w.form.Active; }},
        {"the window hidden", [](EarlierWindow&) {}, [](EarlierWindow& w) { w.form.Hide(); },
         [](const EarlierWindow& w) { return !w.form.Visible && !w.form.Active; }},
        {"the control freed", [](EarlierWindow&) {},
         [](EarlierWindow& w) {
             w.second->Free();
             w.second = nullptr;
         },
         [](const EarlierWindow& w) { return w.form.Active && w.first->Focused(); }},
        {"the control disabled and enabled again", [](EarlierWindow&) {},
         [](EarlierWindow& w) {
             w.second->Enabled = false;
             w.second->Enabled = true;
         },
         [](const EarlierWindow& w) { return w.HoldsTheKeys(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EarlierWindow window;
        ASSERT_TRUE(PumpUntil([&] { return window.HoldsTheKeys(); }));
        c.beforeTheBox(window);
        RunWithUserSteps(box, {{"the box holding the keys", Script::modalWindowHoldsTheKeys, [&] {
                               c.whileUp(window);
                               Script::pressFocusedKey(VK_ESCAPE);
                           }}});
        // What the window system answers to the box's end comes first.
        Application->ProcessMessages();
        EXPECT_TRUE(PumpUntil([&] { return c.after(window); }));
    }
}

}  // namespace
