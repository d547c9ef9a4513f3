// The layer check list: check states that stay with their items when a drag
// reorders them, a drag dropped on another control, user checks that fire
// OnClickCheck where program checks do not, and the item index that follows
// its item.
#include "platform/forms/Application.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The form is declared before the list because the list's initialiser takes its address. The form
// is passed as the owner, and no test deletes the list.
struct CheckListFixture : ::testing::Test {
    TForm form{nullptr};
    TCheckListBox* list = new TCheckListBox(&form);

    void SetUp() override {
        form.SetBounds(0, 0, 300, 300);
        list->SetBounds(0, 0, 200, 200);
        for (const char* name : {"Top", "Inner1", "Inner2", "Bottom", "Drill"}) list->Items->Add(name);
        // Checks can be set once the rows exist. The tests start from Top+, Inner1, Inner2+,
        // Bottom, Drill.
        list->Checked[0] = true;
        list->Checked[2] = true;
        form.Show();
        // Lets the messages from showing the form be handled before a test asks for row positions
        // or sends input.
        Application->ProcessMessages();
    }

    // "Top+" for a checked item.
    std::vector<std::string> Shown() {
        // Name and check state go into one string, so a single comparison catches a state left
        // behind on the wrong row.
        std::vector<std::string> out;
        for (int i = 0; i < list->Items->Count; ++i)
            out.push_back(list->Items->Strings[i].str() + (list->Checked[i] ? "+" : ""));
        return out;
    }

    // A point 40 pixels into the row at half its height. A press there selects or drags the row
    // without switching its check, as the expected lists show. The index must be that of an
    // existing row.
    TPoint Middle(int index) {
        const TRect r = list->ItemRect(index);
        return Point(r.Left + 40, (r.Top + r.Bottom) / 2);
    }
};

// The expected rows are those after this drag and the ones before it, since the list is not reset
// between cases.
struct DragCase {
    int from;
    int to;
    std::vector<std::string> expected;
};

TEST_F(CheckListFixture, ADragReorderMovesTheCheckStateWithItsItem) {
    // The second case undoes the first, so the third starts from the original order. Moving row 2
    // to 4 takes Inner2 out, shifts Bottom and Drill up by one and puts Inner2+ last.
    const DragCase cases[] = {
        {0, 3, {"Inner1", "Inner2+", "Bottom", "Top+", "Drill"}},
        {3, 0, {"Top+", "Inner1", "Inner2+", "Bottom", "Drill"}},
        {2, 4, {"Top+", "Inner1", "Bottom", "Drill", "Inner2+"}},
    };
    list->DragMode = dmAutomatic;
    int dragged = -1;
    std::vector<TDragState> states;
    list->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        // The press handler runs although the drag is automatic, and it is the one place that
        // records the row being dragged.
        dragged = list->ItemAtPos(Point(x, y), true);
    };
    list->OnDragOver = [&](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
        EXPECT_EQ(sender, list);
        EXPECT_EQ(source, list);
        states.push_back(state);
        // Accepting over rows alone means that the drop handler gets a valid target for Move.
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
        // The first move, 8 pixels from the press, starts the drag and arrives as dsDragEnter. The
        // second, at the target row, arrives as dsDragMove; the release adds no further state.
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
    // Two different reasons for no drop: with dmAutomatic the handler refuses it, with dmManual
    // the press starts no drag by itself.
    for (TDragMode mode : {dmAutomatic, dmManual}) {
        list->DragMode = mode;
        Script::mouseDown(list, mbLeft, from.x, from.y);
        Script::mouseMove(list, to.x, to.y, TShiftState{ssLeft});
        Script::mouseUp(list, mbLeft, to.x, to.y);
    }
    EXPECT_EQ(drops, 0);
    // A drop made through the control's own call reaches the handler.
    list->DragDrop(list, to.x, to.y);
    // The direct call does not ask OnDragOver, which still refuses, and works with the mode left
    // at dmManual.
    EXPECT_EQ(drops, 1);
}

TEST_F(CheckListFixture, ADragDropsOnTheControlUnderTheMouseWithTheListAsSource) {
    auto* box = new TPaintBox(&form);
    box->SetBounds(220, 40, 60, 60);
    auto* refusing = new TPaintBox(&form);   // no OnDragOver: refuses
    refusing->SetBounds(220, 150, 60, 60);
    std::vector<std::string> events;
    box->OnDragOver = [&](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
        EXPECT_EQ(sender, box);
        EXPECT_EQ(source, list);
        // The state is written as its number: 0 for entering, 1 for leaving. The position is in
        // the pixels of the box, not of the list.
        events.push_back("over " + std::to_string(state) + " " + std::to_string(x) + "," + std::to_string(y));
        accept = true;
    };
    box->OnDragDrop = [&](TObject* sender, TObject* source, int x, int y) {
        EXPECT_EQ(sender, box);
        EXPECT_EQ(source, list);
        events.push_back("drop " + std::to_string(x) + "," + std::to_string(y));
    };
    list->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        // Recording the index here shows that the pressed row is already selected when OnMouseDown
        // runs.
        events.push_back("press row " + std::to_string(list->ItemIndex.get()));
    };
    list->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("release"); };
    list->DragMode = dmAutomatic;

    // Positions in the list's pixels of points of the other controls.
    const auto inList = [&](TControl* over, int x, int y) { return list->ScreenToClient(over->ClientToScreen(Point(x, y))); };
    const TPoint from = Middle(3);
    // The mouse calls take positions in the list, which sits at (0, 0) of the form. Point (5, 5)
    // of the refusing box is (225, 155) there, and seen from the first box at (220, 40) it is (5,
    // 115), the position reported on leaving.
    const TPoint onBox = inList(box, 10, 20), leftBox = inList(refusing, 5, 5), backOnBox = inList(box, 30, 40);
    Script::mouseDown(list, mbLeft, from.x, from.y);
    Script::mouseMove(list, onBox.x, onBox.y, TShiftState{ssLeft});
    Script::mouseMove(list, leftBox.x, leftBox.y, TShiftState{ssLeft});
    Script::mouseUp(list, mbLeft, leftBox.x, leftBox.y);
    Script::mouseDown(list, mbLeft, from.x, from.y);
    // A single move straight onto the box, so it is entered once and then gets the drop at the
    // same point.
    Script::mouseMove(list, backOnBox.x, backOnBox.y, TShiftState{ssLeft});
    Script::mouseUp(list, mbLeft, backOnBox.x, backOnBox.y);
    // A press without a drag ends in a plain release.
    Script::mouseDown(list, mbLeft, from.x, from.y);
    Script::mouseUp(list, mbLeft, from.x, from.y);

    const std::vector<std::string> expected = {
        "press row 3",
        "over 0 10,20",   // entered
        "over 1 5,115",   // left (in its own pixels) for the refusing box; the release drops nothing
        "press row 3",
        "over 0 30,40",
        "drop 30,40",     // the drop is the release: no OnMouseUp
        "press row 3",
        "release",
    };
    // One list for all handlers, so the order between press, drag, drop and release is checked
    // along with the calls themselves.
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(list->Dragging());
}

TEST_F(CheckListFixture, OnlyAUsersCheckFiresOnClickCheck) {
    int clicks = 0;
    list->OnClickCheck = [&](TObject* sender) {
        EXPECT_EQ(sender, list);
        ++clicks;
    };
    // Row 1 is checked by the program first, so the space key later has to clear it.
    list->Checked[1] = true;
    list->State[3] = cbGrayed;
    EXPECT_EQ(clicks, 0);
    // A grayed item reads as checked: Checked tells apart unchecked and the rest, and State is
    // needed to see gray.
    EXPECT_TRUE(list->Checked[3]);
    // The space key acts on the selected row, so the index is set before the key is pressed.
    list->ItemIndex = 1;
    Script::pressKey(list, VK_SPACE);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(list->Checked[1]);
    list->ItemEnabled[4] = false;
    EXPECT_FALSE(list->ItemEnabled[4]);
    EXPECT_TRUE(list->ItemEnabled[3]);
}

// A plain function pointer, so the changes cannot capture anything and get the list as an
// argument.
struct IndexCase {
    const char* name;
    void (*change)(TCheckListBox*);
    int expected;
};

TEST_F(CheckListFixture, ItemIndexFollowsItsItem) {
    // The selected item is Inner2 at index 2 in each case. Moving row 4 to 0 pushes it down to 3,
    // deleting row 0 pulls it up to 1, and removing the item itself leaves -1.
    const IndexCase cases[] = {
        {"insert before", [](TCheckListBox* l) { l->Items->Insert(0, "New"); }, 3},
        {"delete before", [](TCheckListBox* l) { l->Items->Delete(0); }, 1},
        {"delete it", [](TCheckListBox* l) { l->Items->Delete(2); }, -1},
        {"move it", [](TCheckListBox* l) { l->Items->Move(2, 4); }, 4},
        {"move across", [](TCheckListBox* l) { l->Items->Move(4, 0); }, 3},
        {"clear", [](TCheckListBox* l) { l->Clear(); }, -1},
    };
    for (const IndexCase& tc : cases) {
        // Rebuilt for each case, so unlike the drag cases these do not depend on their order.
        list->Clear();
        for (const char* name : {"Top", "Inner1", "Inner2", "Bottom", "Drill"}) list->Items->Add(name);
        list->ItemIndex = 2;
        // Taken before the change, to prove that the new index names the same item and is not just
        // the right number.
        const AnsiString text = list->Items->Strings[2];
        tc.change(list);
        EXPECT_EQ(list->ItemIndex.get(), tc.expected) << tc.name;
        // With -1 there is no row to read.
        if (tc.expected >= 0) {
            EXPECT_EQ(list->Items->Strings[tc.expected], text) << tc.name;
        }
    }
}

TEST_F(CheckListFixture, ItemAtPosBelowTheItemsDependsOnExisting) {
    const TRect last = list->ItemRect(4);
    EXPECT_EQ(list->ItemAtPos(Middle(1), true), 1);
    EXPECT_EQ(list->ItemAtPos(Point(10, last.Bottom + 20), true), -1);
    // Below the rows the answer is the item count, one past the last index 4. It can serve as a
    // place to insert, but not as an index to read.
    EXPECT_EQ(list->ItemAtPos(Point(10, last.Bottom + 20), false), 5);
}

}  // namespace
