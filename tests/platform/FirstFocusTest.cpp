// A form shown with no active control gives the focus to its first control
// in tab order, as the class library does when it activates a form: the
// keys of a dialog go to it at once, without a click or a Tab first.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Form.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Lays out the form's controls; returns the one that should take the focus.
using Layout = std::function<TWinControl*(TForm&)>;

template <class Control>
Control* Place(TForm& form, TWinControl* parent, int top) {
    auto* control = new Control(&form);
    control->Parent = parent;
    control->SetBounds(8, top, 120, 22);
    return control;
}

TEST(FirstFocus, AFormShownWithNoActiveControlFocusesItsFirstControlInTabOrder) {
    const struct {
        const char* what;
        Layout layout;
    } cases[] = {
        {"a panel hands on to the controls it holds",
         [](TForm& f) -> TWinControl* {
             auto* panel = Place<TPanel>(f, &f, 8);
             panel->SetBounds(8, 8, 200, 60);
             auto* edit = Place<TEdit>(f, panel, 8);
             Place<TButton>(f, &f, 80);
             return edit;
         }},
        {"a control moved into a panel later comes with the panel",
         [](TForm& f) -> TWinControl* {
             auto* edit = Place<TEdit>(f, &f, 8);
             auto* button = Place<TButton>(f, &f, 40);
             auto* panel = Place<TPanel>(f, &f, 72);
             edit->Parent = panel;
             return button;
         }},
        {"the tab order, not the order of creation",
         [](TForm& f) -> TWinControl* {
             Place<TEdit>(f, &f, 8);
             auto* second = Place<TEdit>(f, &f, 40);
             second->TabOrder = 0;
             return second;
         }},
        {"disabled, hidden and no tab stops are passed over",
         [](TForm& f) -> TWinControl* {
             Place<TEdit>(f, &f, 8)->Enabled = false;
             Place<TEdit>(f, &f, 40)->Visible = false;
             Place<TEdit>(f, &f, 72)->TabStop = false;
             auto* inDisabledBox = Place<TGroupBox>(f, &f, 104);
             inDisabledBox->Enabled = false;
             Place<TCheckBox>(f, inDisabledBox, 4);
             return Place<TButton>(f, &f, 136);
         }},
        {"a group box hands on to its check box",
         [](TForm& f) -> TWinControl* {
             auto* box = Place<TGroupBox>(f, &f, 8);
             box->SetBounds(8, 8, 200, 60);
             return Place<TCheckBox>(f, box, 20);
         }},
        {"an active control set before the show keeps the focus",
         [](TForm& f) -> TWinControl* {
             Place<TEdit>(f, &f, 8);
             auto* chosen = Place<TEdit>(f, &f, 40);
             f.ActiveControl = chosen;
             return chosen;
         }},
        {"a form of labels has none", [](TForm& f) -> TWinControl* {
             new TLabel(&f);
             return nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm form(nullptr);
        form.SetBounds(0, 0, 300, 200);
        TWinControl* expected = c.layout(form);
        form.Show();
        // Active as the form shows, before any event of the window system.
        EXPECT_EQ(form.ActiveControl.get(), expected);
        Application->ProcessMessages();
        EXPECT_EQ(form.ActiveControl.get(), expected);
        if (expected) EXPECT_TRUE(expected->Focused());
    }
}

// A page control that takes the focus takes it on its tabs, where the
// arrow keys turn the pages.
TEST(FirstFocus, APageControlTakesTheKeysOnItsTabs) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* pages = new TPageControl(&form);
    pages->SetBounds(0, 0, 300, 150);
    TTabSheet* sheets[2];
    for (TTabSheet*& sheet : sheets) {
        sheet = new TTabSheet(&form);
        sheet->PageControl = pages;
        Place<TEdit>(form, sheet, 8);
    }
    pages->ActivePage = sheets[0];
    form.Show();
    Application->ProcessMessages();
    EXPECT_EQ(form.ActiveControl.get(), pages);
    ASSERT_TRUE(Script::pressFocusedKey(VK_RIGHT));
    EXPECT_EQ(pages->ActivePage.get(), sheets[1]);
}

}  // namespace
