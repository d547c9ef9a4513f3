// The event rules the system relies on: a program change of an edit fires its
// change, a resize fires once per real change, the close query/close/destroy
// order, key preview and the default and cancel buttons.
#include "SampleForms.h"
#include "platform/forms/Application.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/QueuedKeys.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// The counter adds up over the whole test: assigning "ABC" makes it 1, assigning it again leaves
// it at 1, Clear makes it 2, and typing "xy" makes it 4, since typed text fires one change for
// each character.
TEST(FormEvents, ProgramChangeOfEditTextFiresOnChange) {
    TRenameForm form(nullptr);
    int changes = 0;
    form.Edit1->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, form.Edit1);
        ++changes;
    };
    form.Edit1->Text = "ABC";
    EXPECT_EQ(changes, 1);
    form.Edit1->Text = "ABC";   // no change, no event
    EXPECT_EQ(changes, 1);
    form.Edit1->Clear();
    EXPECT_EQ(changes, 2);
    Script::typeText(form.Edit1, "xy");
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(form.Edit1->Text.get(), AnsiString("xy"));
}

// The letters here take one byte each, so a limit of 3 lets "abc" in and drops the fourth key
// without disturbing the text before it.
TEST(FormEvents, TypingStopsAtMaxLengthInBytes) {
    TRenameForm form(nullptr);
    form.Edit1->MaxLength = 3;
    Script::typeText(form.Edit1, "abcd");
    EXPECT_EQ(form.Edit1->Text.get(), AnsiString("abc"));
    form.Edit1->Text = "longer than three";   // the limit is for typing only
    EXPECT_EQ(form.Edit1->Text.get(), AnsiString("longer than three"));
}

TEST(FormEvents, ShowThenResizeOncePerRealChange) {
    Log log;
    TLoggedForm form(nullptr, &log);
    // Construction has already logged "Create"; without this clear it would be the front entry
    // instead of "Show".
    log.clear();
    form.Show();
    Application->ProcessMessages();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Show");
    // Only this entry is counted, because showing the form may log other events as well.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Resize 400x300"), 1);
    log.clear();
    form.Width = 400;   // same size: nothing
    // Position alone changes here, which is no resize.
    form.SetBounds(30, 40, 400, 300);
    EXPECT_EQ(log, Log{});
    form.Width = 420;
    form.Height = 310;
    Application->ProcessMessages();
    // The two assignments are not merged into one event: the first reports the new width with the
    // old height of 300, the second reports both new values.
    EXPECT_EQ(log, (Log{"Resize 420x300", "Resize 420x310"}));
}

// One way of answering a close and what must follow from it. visibleAfter is read only when the
// form survives, so it has no effect in a row with freed set.
struct CloseCase {
    const char* name;
    bool allow;
    TCloseAction action;
    Log expected;
    bool visibleAfter;
    bool freed;
};

class FormClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(FormClose, QueryCloseDestroyOrder) {
    const CloseCase& c = GetParam();
    Log log;
    // The form lives on the heap because caFree makes the library delete it; a form on the stack
    // would then be destroyed a second time at the end of the scope.
    auto* form = new TLoggedForm(Application, &log);
    bool freed = false;
    // The application owns it; remember when it goes.
    auto* probe = new TLoggedForm(form, nullptr);
    // The probe is owned by the form and goes down with it, so the flag tells that the form is
    // gone without reading through a pointer that may dangle. Its null log keeps its own events
    // out of the expected list.
    probe->OnDestroy = [&](TObject*) { freed = true; };
    form->AllowClose = c.allow;
    form->CloseAction = c.action;
    form->Show();
    Application->ProcessMessages();
    log.clear();
    form->Close();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Destroy"), 0);   // a released form goes later
    Application->ProcessMessages();
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(freed, c.freed);
    // After a release the pointer is dead, so the form is touched only if it survived. It is then
    // freed here, or the application would go on owning it into the next test.
    if (!freed) {
        EXPECT_EQ(form->Visible.get(), c.visibleAfter);
        form->Free();
    }
}

// A refused query stops the sequence before "Close". After an allowed one the action decides:
// caHide adds "Hide", caNone adds nothing, and caFree leads to "Destroy" with no "Hide" before it.
// The lambda makes the row's name part of the test name, so names must stay unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Rules, FormClose,
    ::testing::Values(CloseCase{"Refused", false, caHide, {"CloseQuery"}, true, false},
                      CloseCase{"Hidden", true, caHide, {"CloseQuery", "Close", "Hide"}, false, false},
                      CloseCase{"KeptOpen", true, caNone, {"CloseQuery", "Close"}, true, false},
                      CloseCase{"Freed", true, caFree, {"CloseQuery", "Close", "Destroy"}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormEvents, TheTitleBarCloseGoesThroughTheCloseRules) {
    Log log;
    TLoggedForm form(nullptr, &log);
    form.Show();
    Application->ProcessMessages();
    log.clear();
    form.AllowClose = false;
    Script::closeWindow(&form);
    EXPECT_EQ(log, Log{"CloseQuery"});
    EXPECT_TRUE(form.Visible);
    form.AllowClose = true;
    Script::closeWindow(&form);
    // The log is not cleared between the two closes, so the first "CloseQuery" is still the
    // refused one.
    EXPECT_EQ(log, (Log{"CloseQuery", "CloseQuery", "Close", "Hide"}));
    EXPECT_FALSE(form.Visible);
}

// The form must become the main form for this rule to apply, hence the ASSERT before the close.
// Terminated is set by Close itself, with no messages processed in between.
TEST(FormEvents, ClosingTheMainFormEndsTheApplication) {
    TLoggedForm* main = nullptr;
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm.get(), main);
    main->Close();
    EXPECT_TRUE(Application->Terminated);
}

struct PreviewCase {
    const char* name;
    bool keyPreview;
    bool formSwallows;
    Log expected;
};

class KeyPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(KeyPreview, FormSeesKeysFirstOnlyWithPreview) {
    const PreviewCase& c = GetParam();
    Log log;
    TLoggedForm form(nullptr, &log);
    form.KeyPreview = c.keyPreview;
    // The key comes by reference, and setting it to 0 ends its way: the edit then gets neither its
    // key down nor the key press that would follow. Without KeyPreview this handler is not called
    // at all.
    form.OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        log.push_back("Form.KeyDown " + std::to_string(key) + (shift.Contains(ssCtrl) ? " ctrl" : ""));
        if (c.formSwallows) key = 0;
    };
    form.Show();
    log.clear();
    Script::pressKey(form.Edit1, VK_F2, TShiftState() << ssCtrl);
    Script::pressKey(form.Edit1, 'A');
    EXPECT_EQ(log, c.expected);
}

// 113 is VK_F2 and 65 is 'A'. F2 yields no character and so no KeyPress, while 'A' without Shift
// arrives as "a". Only the form's handler above writes " ctrl", so its absence from the Edit1
// entries says nothing about the shift state there.
INSTANTIATE_TEST_SUITE_P(
    Rules, KeyPreview,
    ::testing::Values(
        PreviewCase{"Off", false, false, {"Edit1.KeyDown 113", "Edit1.KeyDown 65", "Edit1.KeyPress a"}},
        PreviewCase{"On", true, false,
                    {"Form.KeyDown 113 ctrl", "Edit1.KeyDown 113", "Form.KeyDown 65", "Edit1.KeyDown 65",
                     "Edit1.KeyPress a"}},
        PreviewCase{"Swallowed", true, true, {"Form.KeyDown 113 ctrl", "Form.KeyDown 65"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormEvents, EnterAndEscapeClickTheDefaultAndCancelButtons) {
    TRenameForm form(nullptr);
    form.NewName = "OLD";
    form.Show();
    form.Edit1->Text = " NEW ";
    Script::pressKey(form.Edit1, VK_RETURN);
    EXPECT_EQ(form.OkClicks, 1);
    // The OK click stores the edit's text without the blanks around it.
    EXPECT_EQ(form.NewName, AnsiString("NEW"));
    int cancels = 0;
    form.CancelBtn->OnClick = [&](TObject*) { ++cancels; };
    Script::pressKey(form.Edit1, VK_ESCAPE);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(form.ModalResult, mrCancel);   // the button gives its result to the form
}

// The Enter that chooses a pop-up menu item is released over the control the
// menu came from: that release is no key of the control's.
TEST(FormEvents, AKeyUpNeedsItsKeyDownInTheSameControl) {
    TRenameForm form(nullptr);
    form.Show();
    std::vector<WORD> ups;
    form.Edit1->OnKeyUp = [&](TObject*, WORD& key, TShiftState) { ups.push_back(key); };
    // No key down came before this release, so the edit must not report it.
    Script::postKeyRelease(form.Edit1, VK_RETURN);
    Application->ProcessMessages();
    EXPECT_TRUE(ups.empty());
    Script::postKeyPress(form.Edit1, VK_F2);
    Script::postKeyRelease(form.Edit1, VK_F2);
    Script::postKeyRelease(form.Edit1, VK_F2);   // released twice, pressed once
    Application->ProcessMessages();
    // The first release uses up the one press, which leaves the second without a partner.
    EXPECT_EQ(ups, std::vector<WORD>{VK_F2});
}

// The click comes between the down and the up event. The coordinates are the control's own, so 3,4
// arrives as given, and button 0 is the left one. The double-click handler is there to show that a
// single click does not fire it.
TEST(FormEvents, MouseClickOnAControlFiresDownClickUp) {
    TRenameForm form(nullptr);
    form.Show();
    Log log;
    form.Label1->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        log.push_back("Down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                      (s.Contains(ssLeft) ? " left" : ""));
    };
    form.Label1->OnClick = [&](TObject*) { log.push_back("Click"); };
    form.Label1->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("Up " + std::to_string(x) + "," + std::to_string(y));
    };
    form.Label1->OnDblClick = [&](TObject*) { log.push_back("DblClick"); };
    Script::clickAt(form.Label1, 3, 4);
    EXPECT_EQ(log, (Log{"Down 0 3,4 left", "Click", "Up 3,4"}));
}

}  // namespace

namespace {

TEST(FormEvents, FocusMovesFireExitThenEnterAndTrackTheActiveControl) {
    TRenameForm form(nullptr);
    Log log;
    auto* edit2 = new TEdit(&form);
    edit2->Name = "Edit2";
    edit2->SetBounds(72, 32, 170, 21);
    for (TWinControl* c : {static_cast<TWinControl*>(form.Edit1), static_cast<TWinControl*>(edit2)}) {
        c->OnEnter = [&log](TObject* s) { log.push_back("Enter " + static_cast<TComponent*>(s)->Name.str()); };
        c->OnExit = [&log](TObject* s) { log.push_back("Exit " + static_cast<TComponent*>(s)->Name.str()); };
    }
    // Both handlers are in place before the show, so the focus given on showing is logged too, as
    // an "Enter" with no "Exit" ahead of it.
    form.ActiveControl = form.Edit1;
    form.Show();
    Application->ProcessMessages();
    EXPECT_TRUE(form.Edit1->Focused());
    edit2->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(log, (Log{"Enter Edit1", "Exit Edit1", "Enter Edit2"}));
    EXPECT_EQ(form.ActiveControl.get(), edit2);
    edit2->Free();   // the form forgets a freed active control
    // The active control becomes null; the focus is not handed back to Edit1 in its place.
    EXPECT_EQ(form.ActiveControl.get(), nullptr);
}

}  // namespace
