// The layer check list: check states that stay with their items when a drag
// reorders them, user checks that fire OnClickCheck where program checks do
// not, and the item index that follows its item.
#include "platform/forms/Application.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CheckListFixture : ::testing::Test {
    TForm form{nullptr};
    TCheckListBox* list = new TCheckListBox(&form);

    void SetUp() override {
        form.SetBounds(0, 0, 300, 300);
        list->SetBounds(0, 0, 200, 200);
        for (const char* name : {"Top", "Inner1", "Inner2", "Bottom", "Drill"}) list->Items->Add(name);
        list->Checked[0] = true;
        list->Checked[2] = true;
        form.Show();
        Application->ProcessMessages();
    }

    // "Top+" for a checked item.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (int i = 0; i < list->Items->Count; ++i)
            out.push_back(list->Items->Strings[i].str() + (list->Checked[i] ? "+" : ""));
        return out;
    }

    TPoint Middle(int index) {
        const TRect r = list->ItemRect(index);
        return Point(r.Left + 40, (r.Top + r.Bottom) / 2);
    }
};

struct DragCase {
    int from;
    int to;
    std::vector<std::string> expected;
};

TEST_F(CheckListFixture, ADragReorderMovesTheCheckStateWithItsItem) {
    const DragCase cases[] = {
        {0, 3, {"Inner1", "Inner2+", "Bottom", "Top+", "Drill"}},
        {3, 0, {"Top+", "Inner1", "Inner2+", "Bottom", "Drill"}},
        {2, 4, {"Top+", "Inner1", "Bottom", "Drill", "Inner2+"}},
    };
    list->DragMode = dmAutomatic;
    int dragged = -1;
    std::vector<TDragState> states;
    list->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        dragged = list->ItemAtPos(Point(x, y), true);
    };
    list->OnDragOver = [&](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
        EXPECT_EQ(sender, list);
        EXPECT_EQ(source, list);
        states.push_back(state);
        accept = list->ItemAtPos(Point(x, y), true) >= 0;
    };
    list->OnDragDrop = [&](TObject*, TObject*, int x, int y) {
        list->Items->Move(dragged, list->ItemAtPos(Point(x, y), true));
    };
    for (const DragCase& tc : cases) {
        states.clear();
        const TPoint from = Middle(tc.from);
        const TPoint to = Middle(tc.to);
        Script::mouseDown(list, mbLeft, from.x, from.y);
        Script::mouseMove(list, from.x, from.y + 8, TShiftState{ssLeft});
        Script::mouseMove(list, to.x, to.y, TShiftState{ssLeft});
        Script::mouseUp(list, mbLeft, to.x, to.y);
        EXPECT_EQ(Shown(), tc.expected) << tc.from << " -> " << tc.to;
        EXPECT_EQ(states, (std::vector<TDragState>{dsDragEnter, dsDragMove})) << tc.from << " -> " << tc.to;
        EXPECT_FALSE(list->Dragging());
    }
}

TEST_F(CheckListFixture, ARefusedDropAndAManualListMoveNothing) {
    list->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = false; };
    int drops = 0;
    list->OnDragDrop = [&](TObject*, TObject*, int, int) { ++drops; };
    const TPoint from = Middle(0), to = Middle(3);
    for (TDragMode mode : {dmAutomatic, dmManual}) {
        list->DragMode = mode;
        Script::mouseDown(list, mbLeft, from.x, from.y);
        Script::mouseMove(list, to.x, to.y, TShiftState{ssLeft});
        Script::mouseUp(list, mbLeft, to.x, to.y);
    }
    EXPECT_EQ(drops, 0);
    // A drop made through the control's own call reaches the handler.
    list->DragDrop(list, to.x, to.y);
    EXPECT_EQ(drops, 1);
}

TEST_F(CheckListFixture, OnlyAUsersCheckFiresOnClickCheck) {
    int clicks = 0;
    list->OnClickCheck = [&](TObject* sender) {
        EXPECT_EQ(sender, list);
        ++clicks;
    };
    list->Checked[1] = true;
    list->State[3] = cbGrayed;
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(list->Checked[3]);
    list->ItemIndex = 1;
    Script::pressKey(list, VK_SPACE);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(list->Checked[1]);
    list->ItemEnabled[4] = false;
    EXPECT_FALSE(list->ItemEnabled[4]);
    EXPECT_TRUE(list->ItemEnabled[3]);
}

struct IndexCase {
    const char* name;
    void (*change)(TCheckListBox*);
    int expected;
};

TEST_F(CheckListFixture, ItemIndexFollowsItsItem) {
    const IndexCase cases[] = {
        {"insert before", [](TCheckListBox* l) { l->Items->Insert(0, "New"); }, 3},
        {"delete before", [](TCheckListBox* l) { l->Items->Delete(0); }, 1},
        {"delete it", [](TCheckListBox* l) { l->Items->Delete(2); }, -1},
        {"move it", [](TCheckListBox* l) { l->Items->Move(2, 4); }, 4},
        {"move across", [](TCheckListBox* l) { l->Items->Move(4, 0); }, 3},
        {"clear", [](TCheckListBox* l) { l->Clear(); }, -1},
    };
    for (const IndexCase& tc : cases) {
        list->Clear();
        for (const char* name : {"Top", "Inner1", "Inner2", "Bottom", "Drill"}) list->Items->Add(name);
        list->ItemIndex = 2;
        const AnsiString text = list->Items->Strings[2];
        tc.change(list);
        EXPECT_EQ(list->ItemIndex.get(), tc.expected) << tc.name;
        if (tc.expected >= 0) {
            EXPECT_EQ(list->Items->Strings[tc.expected], text) << tc.name;
        }
    }
}

TEST_F(CheckListFixture, ItemAtPosBelowTheItemsDependsOnExisting) {
    const TRect last = list->ItemRect(4);
    EXPECT_EQ(list->ItemAtPos(Middle(1), true), 1);
    EXPECT_EQ(list->ItemAtPos(Point(10, last.Bottom + 20), true), -1);
    EXPECT_EQ(list->ItemAtPos(Point(10, last.Bottom + 20), false), 5);
}

}  // namespace
