// MDI children live in the frame's MDI area; the active child follows the
// last shown one, and a child that frees itself leaves the list.
#include "SampleForms.h"
#include "platform/forms/Images.h"
#include "platform/forms/PaintBox.h"
#include "platform/script/Mouse.h"
#include "platform/system/types/SysErrors.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Mdi, ChildShowsInTheFrameAndBecomesActive) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    Application->ProcessMessages();
    EXPECT_EQ(frame->MDIChildCount, 0);
    EXPECT_EQ(frame->ActiveMDIChild.get(), nullptr);

    auto* first = new TChildForm(frame);
    first->Name = "First";
    Application->ProcessMessages();   // the child appears once its constructor is done
    EXPECT_TRUE(first->Visible);
    EXPECT_EQ(frame->ActiveMDIChild.get(), first);

    auto* second = new TChildForm(frame);
    second->Name = "Second";
    second->WindowState = wsMaximized;   // shows it at once
    EXPECT_TRUE(second->Visible);
    EXPECT_EQ(frame->MDIChildCount, 2);
    EXPECT_EQ(frame->ActiveMDIChild.get(), second);
    EXPECT_EQ(frame->MDIChildren[0], second);   // the most recently active first
    EXPECT_EQ(second->WindowState, wsMaximized);

    second->Close();   // caFree
    Application->ProcessMessages();
    EXPECT_EQ(frame->MDIChildCount, 1);
    EXPECT_EQ(frame->MDIChildren[0], first);
    EXPECT_EQ(frame->FindComponent("Second"), nullptr);
}

TEST(Mdi, APictureOfTheFrameLiesBeneathTheChildWindows) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->ClientWidth = 640;
    frame->ClientHeight = 480;
    frame->Show();
    // Made after the MDI area, as a form's design makes it.
    auto* picture = new TImage(frame);
    picture->Parent = frame;
    picture->Align = alClient;
    int pictureClicks = 0;
    picture->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++pictureClicks; };
    auto* panel = new TPanel(frame);
    panel->Parent = frame;
    panel->SetBounds(0, 40, 100, 40);
    int panelClicks = 0;
    panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++panelClicks; };

    auto* child = new TChildForm(frame);
    auto* box = new TPaintBox(child);
    box->Parent = child;
    box->Align = alClient;
    int boxClicks = 0;
    box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++boxClicks; };
    child->Show();
    child->SetBounds(150, 10, 300, 200);
    Application->ProcessMessages();

    // In the child window: the child's paint box takes the press.
    Script::mouseDownAt(frame, mbLeft, 300, 150);
    EXPECT_EQ(boxClicks, 1);
    EXPECT_EQ(pictureClicks, 0);
    // A windowed control of the frame stays above the MDI area.
    Script::mouseDownAt(frame, mbLeft, 50, 60);
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(pictureClicks, 0);
}

TEST(Mdi, ChildWithoutAFrameIsRefused) {
    EXPECT_THROW(TChildForm child(nullptr), Exception);
}

TEST(Mdi, AlignedPanelLeavesTheRestToTheMdiArea) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->ClientWidth = 640;
    frame->ClientHeight = 480;
    EXPECT_EQ(frame->ToolPanel->BoundsRect(), Rect(0, 0, 640, 30));
    auto* child = new TChildForm(frame);
    child->Show();
    child->SetBounds(5, 6, 200, 100);
    EXPECT_EQ(child->BoundsRect(), Rect(5, 6, 205, 106));
}

}  // namespace

namespace {

TEST(Mdi, ActiveChildStaysWhileAnotherWindowHasTheFocus) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    auto* child = new TChildForm(frame);
    child->Show();
    Application->ProcessMessages();
    ASSERT_EQ(frame->ActiveMDIChild.get(), child);
    TRenameForm other(nullptr);
    other.Show();
    Application->ProcessMessages();
    EXPECT_TRUE(other.Active);
    EXPECT_FALSE(frame->Active);
    EXPECT_EQ(frame->ActiveMDIChild.get(), child);
}

}  // namespace

namespace {

TEST(Mdi, FreeingTheFrameFreesChildrenOwnedElsewhere) {
    auto* frame = new TFrameForm(nullptr);
    auto* child = new TChildForm(nullptr);   // owned by nobody
    bool childDestroyed = false;
    child->OnDestroy = [&](TObject*) { childDestroyed = true; };
    child->Show();
    frame->Free();
    EXPECT_TRUE(childDestroyed);
}

}  // namespace

namespace {

struct ChildCloseCase {
    const char* name;
    TBorderIcons icons;
    TWindowState after;
};

class MdiChildClose : public ::testing::TestWithParam<ChildCloseCase> {};

TEST_P(MdiChildClose, DefaultActionMinimisesOnlyWithAMinimiseBox) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    auto* child = new TChildForm(frame);
    child->OnClose = nullptr;   // the default action stands
    child->BorderIcons = GetParam().icons;
    child->Show();
    child->Close();
    Application->ProcessMessages();
    ASSERT_EQ(frame->MDIChildCount, 1);
    EXPECT_EQ(child->WindowState, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MdiChildClose,
    ::testing::Values(ChildCloseCase{"MinimiseBox", TBorderIcons{biSystemMenu, biMinimize}, wsMinimized},
                      ChildCloseCase{"NoBorderIcons", TBorderIcons{}, wsNormal}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(Mdi, HookHearsOfEachActiveChildChangeButNotOfOtherWindows) {
    static std::vector<std::pair<TForm*, TForm*>> calls;
    calls.clear();
    Platform::Forms::SetMdiChildActivatedHook([](TForm* frame, TForm* child) { calls.emplace_back(frame, child); });
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    auto* first = new TChildForm(frame);
    first->Show();
    auto* second = new TChildForm(frame);
    second->Show();
    Application->ProcessMessages();
    TRenameForm dialog(nullptr);
    dialog.Show();   // another window takes the focus: no change
    Application->ProcessMessages();
    EXPECT_EQ(frame->ActiveMDIChild.get(), second);
    dialog.Hide();
    first->BringToFront();
    second->Free();
    Application->ProcessMessages();
    first->Free();
    Application->ProcessMessages();
    Platform::Forms::SetMdiChildActivatedHook(nullptr);
    using Call = std::pair<TForm*, TForm*>;
    EXPECT_EQ(calls, (std::vector<Call>{{frame, first}, {frame, second}, {frame, first}, {frame, nullptr}}));
}

}  // namespace

namespace {

// A child closed for good is freed from the event loop, but the program must
// not reach it meanwhile: a repaint that its closing asked of the frame finds
// no active child, and the child's own controls paint no more.
TEST(Mdi, AChildClosedForGoodIsGoneAtOnceThoughFreedLater) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    auto* overview = new TPaintBox(frame);
    overview->Parent = frame->ToolPanel;
    overview->SetBounds(0, 0, 100, 30);
    std::vector<TForm*> activeAtPaint;
    overview->OnPaint = [&](TObject*) { activeAtPaint.push_back(frame->ActiveMDIChild.get()); };
    frame->Show();

    auto* child = new TChildForm(frame);
    auto* view = new TPaintBox(child);
    view->Parent = child;
    view->Align = alClient;
    int childPaints = 0;
    view->OnPaint = [&](TObject*) { ++childPaints; };
    bool destroyed = false;
    child->OnDestroy = [&](TObject*) { destroyed = true; };
    child->OnClose = [&](TObject*, TCloseAction& action) {
        overview->Refresh();
        view->Refresh();
        action = caFree;
    };
    child->Show();
    Application->ProcessMessages();
    ASSERT_EQ(frame->ActiveMDIChild.get(), child);
    activeAtPaint.clear();
    childPaints = 0;

    child->Close();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(frame->ActiveMDIChild.get(), nullptr);
    EXPECT_EQ(frame->MDIChildCount, 0);
    Application->ProcessMessages();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(activeAtPaint, std::vector<TForm*>{nullptr});
    EXPECT_EQ(childPaints, 0);
}

}  // namespace

namespace {

// The frame hears whenever a child window may stand elsewhere; controls of
// the frame that mark a corner of the active child follow it this way.
TEST(Mdi, TheFrameHearsOfEveryMoveSizeStateAndActivationOfItsChildren) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    int heard = 0;
    frame->OnMdiChildLayout = [&](TObject* sender) {
        EXPECT_EQ(sender, frame);
        ++heard;
    };
    auto* child = new TChildForm(frame);
    child->Show();
    Application->ProcessMessages();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"moved", [&] { child->SetBounds(60, 40, 300, 200); }},
        {"resized", [&] { child->SetBounds(60, 40, 320, 220); }},
        {"maximised", [&] { child->WindowState = wsMaximized; }},
        {"restored", [&] { child->WindowState = wsNormal; }},
        {"another one active", [&] { (new TChildForm(frame))->Show(); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        heard = 0;
        step();
        Application->ProcessMessages();
        EXPECT_GT(heard, 0);
    }
}

}  // namespace

namespace {

// A child whose design shows it (its window state) before the design binds
// its handlers, as a board window's does: it is made the active child while
// its constructor runs.
class TShownByDesignChild : public TForm {
public:
    TShownByDesignChild(TComponent* owner, std::vector<std::string>& log, const char* name) : TForm(owner) {
        Name = name;
        FormStyle = fsMDIChild;
        WindowState = wsMinimized;
        OnActivate = [&log, name](TObject*) { log.push_back(std::string("activate ") + name); };
        OnDeactivate = [&log, name](TObject*) { log.push_back(std::string("deactivate ") + name); };
    }
};

// Each time a child becomes the active one its OnActivate fires, as the class
// library fires it: also for the activation that came while its constructor
// ran, once it is whole; the child before hears OnDeactivate first.
TEST(Mdi, AChildHearsOfEachActivationAlsoOfTheOneWhileItWasMade) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    Application->ProcessMessages();
    std::vector<std::string> log;
    auto* first = new TShownByDesignChild(frame, log, "First");
    ASSERT_EQ(frame->ActiveMDIChild.get(), first);
    Application->ProcessMessages();
    EXPECT_EQ(log, std::vector<std::string>{"activate First"});

    log.clear();
    auto* second = new TShownByDesignChild(frame, log, "Second");
    Application->ProcessMessages();
    first->BringToFront();
    Application->ProcessMessages();
    frame->Next();
    Application->ProcessMessages();
    EXPECT_EQ(frame->ActiveMDIChild.get(), second);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate First", "activate Second", "deactivate Second",
                                             "activate First", "deactivate First", "activate Second"}));
}

}  // namespace

namespace {

// While a child is the active one, another form of the program taking the
// activation (a dialog shown) deactivates it and the frame's return
// activates it again, as the class library tells the form that holds the
// focus.
TEST(Mdi, TheActiveChildFollowsItsFramesActivation) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    std::vector<std::string> log;
    new TShownByDesignChild(frame, log, "Child");
    Application->ProcessMessages();
    ASSERT_TRUE(frame->Active);
    log.clear();

    TRenameForm dialog(nullptr);
    dialog.Show();
    Application->ProcessMessages();
    ASSERT_TRUE(dialog.Active);
    dialog.Hide();
    frame->BringToFront();
    Application->ProcessMessages();
    ASSERT_TRUE(frame->Active);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate Child", "activate Child"}));
}

}  // namespace
