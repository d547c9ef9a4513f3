// What a real click does to the keyboard focus, as in the class library: a
// graphic control (a tool button, a speed button, a shape, a paint box, an
// image, a label) has no window to take it, and a container (a panel, a bar,
// a group box, a page, the form's own surface) takes none from a click, so
// the keys stay where they were; an edit, a button and a grid take it.
#include "SampleForms.h"
#include "platform/forms/Bars.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Images.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class Control>
Control* Place(TForm& form, TWinControl* parent, int left, int top, int width = 40, int height = 24) {
    auto* control = new Control(&form);
    control->Parent = parent;
    control->SetBounds(left, top, width, height);
    return control;
}

struct Target {
    std::string what;
    TControl* control;
};

// The controls of the frame's bars as the main window has them: a cool bar
// with a tool bar, a panel of swatches, a notebook page of speed buttons,
// and a view bar of paint boxes under titles.
std::vector<Target> FrameBars(TFrameForm& frame) {
    auto* cool = new TCoolBar(&frame);
    cool->Parent = &frame;
    auto* tools = Place<TToolBar>(frame, cool, 0, 0, 300, 30);
    auto* toolButton = new TToolButton(&frame);
    toolButton->Parent = tools;
    toolButton->Caption = "Zoom In";
    auto* swatches = Place<TPanel>(frame, &frame, 0, 0, 20, 200);
    swatches->Align = alLeft;
    auto* swatch = Place<TShape>(frame, swatches, 2, 10, 15, 15);
    auto* pages = Place<TNotebook>(frame, &frame, 0, 0, 40, 200);
    pages->Align = alLeft;
    TPage* page = pages->Page(0);
    auto* speedButton = Place<TSpeedButton>(frame, page, 2, 2, 36, 36);
    speedButton->GroupIndex = 1;
    auto* viewBar = Place<TPanel>(frame, &frame, 0, 0, 150, 200);
    viewBar->Align = alRight;
    auto* title = Place<TLabel>(frame, viewBar, 4, 4, 80, 16);
    title->Caption = "Window 1";
    auto* zoomWindow = Place<TPaintBox>(frame, viewBar, 4, 24, 140, 100);
    auto* picture = Place<TImage>(frame, viewBar, 4, 130, 60, 60);
    return {{"a tool button", toolButton},   {"the tool bar beside its buttons", tools},
            {"the cool bar", cool},          {"a swatch", swatch},
            {"the swatches' panel", swatches}, {"a speed button", speedButton},
            {"the notebook's page", page},   {"a paint box", zoomWindow},
            {"a label", title},              {"an image", picture},
            {"the view bar", viewBar},       {"the frame's tool panel", frame.ToolPanel}};
}

// The board window case: an MDI child holds the keys; a click anywhere on
// the frame's bars leaves them there, and its key handler goes on hearing
// every key.
TEST(ClickFocus, AClickOnTheFramesBarsLeavesTheKeysWithTheActiveChild) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    const std::vector<Target> targets = FrameBars(*frame);
    auto* child = new TChildForm(frame);
    std::vector<WORD> keys;
    child->OnKeyUp = [&keys](TObject*, WORD& key, TShiftState) { keys.push_back(key); };
    child->Show();
    Application->ProcessMessages();
    child->SetFocus();
    ASSERT_TRUE(child->Focused());

    for (const Target& t : targets) {
        SCOPED_TRACE(t.what);
        keys.clear();
        Script::clickOnScreen(t.control, mbLeft, 3, 3);
        EXPECT_TRUE(child->Focused());
        EXPECT_EQ(frame->ActiveMDIChild.get(), child);
        ASSERT_TRUE(Script::pressFocusedKey('2'));
        EXPECT_EQ(keys, std::vector<WORD>{'2'});
    }
    // A list of the frame takes the keys from a click, and a click on the
    // child's picture gives them back.
    auto* list = Place<TEdit>(*frame, frame->ToolPanel, 400, 2, 100, 22);
    auto* board = Place<TPaintBox>(*frame, child, 0, 0, 200, 100);
    Script::clickOnScreen(list, mbLeft, 3, 3);
    ASSERT_TRUE(list->Focused());
    Script::clickOnScreen(board, mbLeft, 50, 50);
    EXPECT_TRUE(child->Focused());
}

// On a dialog the same holds for the control that has the focus; a control
// that takes it from a click, tab stop or not, does.
TEST(ClickFocus, AClickTakesTheFocusOnlyToAControlThatTakesItFromAClick) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* box = Place<TGroupBox>(form, &form, 8, 8, 180, 120);
    auto* edit = Place<TEdit>(form, box, 8, 20, 120, 22);
    auto* panel = Place<TPanel>(form, &form, 200, 8, 180, 120);
    auto* label = Place<TLabel>(form, panel, 8, 8, 60, 16);
    auto* speedButton = Place<TSpeedButton>(form, panel, 8, 40, 36, 36);
    auto* tools = Place<TToolBar>(form, panel, 8, 80, 160, 30);
    tools->Align = alNone;
    auto* toolButton = new TToolButton(&form);
    toolButton->Parent = tools;
    auto* other = Place<TEdit>(form, &form, 8, 140, 120, 22);
    auto* untabbed = Place<TButton>(form, &form, 140, 140, 75, 25);
    untabbed->TabStop = false;
    auto* grid = Place<TStringGrid>(form, &form, 8, 180, 200, 100);
    form.Show();
    Application->ProcessMessages();
    edit->SetFocus();
    ASSERT_TRUE(edit->Focused());

    const Target keepers[] = {{"the group box", box},         {"the panel", panel},
                              {"a label", label},             {"a speed button", speedButton},
                              {"the tool bar", tools},        {"a tool button", toolButton},
                              {"the form's own surface", &form}};
    for (const Target& t : keepers) {
        SCOPED_TRACE(t.what);
        Script::clickOnScreen(t.control, mbLeft, 2, 2);
        EXPECT_TRUE(edit->Focused());
    }
    const struct {
        const char* what;
        TWinControl* control;
    } takers[] = {{"another edit", other}, {"a button that is no tab stop", untabbed}, {"a grid", grid}};
    for (const auto& t : takers) {
        SCOPED_TRACE(t.what);
        Script::clickOnScreen(t.control, mbLeft, 5, 5);
        EXPECT_TRUE(t.control->Focused());
    }
}

}  // namespace
