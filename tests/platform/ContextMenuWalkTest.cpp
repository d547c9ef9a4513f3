// A real right click on a control without a pop-up menu of its own passes
// the request on to its parent, windowed or not, up to the first with one,
// as in the class library; the control's own mouse handlers run first. An
// edit shows its own menu, and a control's own menu comes before its
// parent's.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Form.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TPopupMenu* MenuOf(TForm& form) {
    auto* menu = new TPopupMenu(&form);
    menu->Items->Add(new TMenuItem(&form));
    return menu;
}

// A form as the main window's note panel is: a panel with a menu holding a
// grid, boxes and a button, inside a group box with a menu of its own.
struct NotePanelForm {
    TForm form{nullptr};
    TGroupBox* box = new TGroupBox(&form);
    TPanel* panel = new TPanel(&form);
    TStringGrid* grid = new TStringGrid(&form);
    std::vector<std::string> events;

    NotePanelForm() {
        form.SetBounds(0, 0, 400, 320);
        box->SetBounds(0, 0, 400, 320);
        box->PopupMenu = MenuOf(form);
        panel->Parent = box;
        panel->SetBounds(10, 20, 380, 290);
        panel->PopupMenu = MenuOf(form);
        panel->PopupMenu->OnPopup = [this](TObject*) { events.push_back("panel's menu"); };
        grid->Parent = panel;
        grid->SetBounds(3, 40, 370, 200);
        grid->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int, int) {
            events.push_back(button == mbRight ? "grid's right release" : "grid's release");
        };
        form.Show();
        Application->ProcessMessages();
    }

    template <class Control>
    Control* Place(int left, int top) {
        auto* control = new Control(&form);
        control->Parent = panel;
        control->SetBounds(left, top, 80, 22);
        return control;
    }
};

TEST(ContextMenuWalk, ARightClickFindsTheMenuOfTheFirstParentThatHasOne) {
    const struct {
        const char* what;
        std::function<TControl*(NotePanelForm&)> target;
    } cases[] = {
        {"the grid", [](NotePanelForm& f) -> TControl* { return f.grid; }},
        {"a check box", [](NotePanelForm& f) -> TControl* { return f.Place<TCheckBox>(4, 4); }},
        {"a button", [](NotePanelForm& f) -> TControl* { return f.Place<TButton>(100, 4); }},
        {"a label", [](NotePanelForm& f) -> TControl* { return f.Place<TLabel>(200, 4); }},
        {"the panel itself", [](NotePanelForm& f) -> TControl* { return f.panel; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotePanelForm f;
        TControl* target = c.target(f);
        Script::clickOnScreen(target, mbRight, 5, 5);
        EXPECT_TRUE(f.panel->PopupMenu->Showing());
        EXPECT_EQ(f.panel->PopupMenu->PopupComponent, f.panel);
        EXPECT_FALSE(f.box->PopupMenu->Showing());
        if (target == f.grid) EXPECT_EQ(f.events, (std::vector<std::string>{"grid's right release", "panel's menu"}));
        else EXPECT_EQ(f.events, std::vector<std::string>{"panel's menu"});
    }
}

TEST(ContextMenuWalk, AControlsOwnMenuComesFirstAndAnEditKeepsItsOwn) {
    {
        NotePanelForm f;
        f.grid->PopupMenu = MenuOf(f.form);
        Script::clickOnScreen(f.grid, mbRight, 5, 5);
        EXPECT_TRUE(f.grid->PopupMenu->Showing());
        EXPECT_FALSE(f.panel->PopupMenu->Showing());
    }
    {
        NotePanelForm f;
        Script::clickOnScreen(f.Place<TEdit>(4, 4), mbRight, 5, 5);
        EXPECT_FALSE(f.panel->PopupMenu->Showing());
        EXPECT_FALSE(Script::screenPopupMenu().empty()) << "the edit's own menu";
    }
    {
        // A masked edit takes the request and shows nothing: no parent's
        // menu either.
        NotePanelForm f;
        auto* masked = f.Place<TMaskEdit>(4, 4);
        masked->EditMask = "9999;1; ";
        Script::clickOnScreen(masked, mbRight, 5, 5);
        EXPECT_FALSE(f.panel->PopupMenu->Showing());
        EXPECT_TRUE(f.events.empty());
    }
}

}  // namespace
