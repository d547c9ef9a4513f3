// The list view of the folder and net dialogs: renaming in place with
// OnEditing and OnEdited in control, selection events, and sorts that keep
// each item's data and selection.
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Bitmap.h"
#include "platform/forms/ListView.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts from a shown report list with the rows Board2, board1 and Alpha, whose Data
// point at 10, 20 and 30. Sorting captions upwards therefore gives the same order as sorting the
// numbers downwards, and neither equals the order of adding.
struct ListViewFixture : ::testing::Test {
    TForm form{nullptr};
    TListView* list = new TListView(&form);
    // The items keep bare pointers into this array, so a row can be recognised by its number
    // wherever a sort puts it.
    int data[3] = {10, 20, 30};

    void SetUp() override {
        form.SetBounds(0, 0, 400, 300);
        list->SetBounds(0, 0, 300, 200);
        list->ViewStyle = vsReport;
        for (const char* title : {"Name", "Size"}) {
            TListColumn* column = list->Columns->Add();
            column->Caption = title;
            column->Width = 120;
        }
        const char* names[] = {"Board2", "board1", "Alpha"};
        for (int i = 0; i < 3; ++i) {
            TListItem* item = list->Items->Add();
            item->Caption = names[i];
            // The rows get the sub-item texts 0, 100 and 200, which lets a test see that they
            // travel with their item.
            item->SubItems->Add(AnsiString(std::to_string(i * 100)));
            item->Data = &data[i];
        }
        form.Show();
        Application->ProcessMessages();
    }

    // Reads the captions by current index, so one comparison checks the whole order.
    std::vector<std::string> Captions() {
        std::vector<std::string> out;
        for (int i = 0; i < list->Items->Count; ++i) out.push_back(list->Items->Item[i]->Caption.get().str());
        return out;
    }
};

enum class EditedAnswer { Keep, Upper, Refuse };

// One rename: allow is what OnEditing answers, answer is what OnEdited does with the text, opens
// tells whether an editor must appear, and caption is the text the item must end with.
struct EditCase {
    const char* name;
    bool allow;
    EditedAnswer answer;
    bool opens;
    const char* caption;
};

TEST_F(ListViewFixture, InPlaceRenameAsksOnEditingAndOnEditedDecides) {
    const EditCase cases[] = {
        {"refused by OnEditing", false, EditedAnswer::Keep, false, "Board2"},
        {"kept as typed", true, EditedAnswer::Keep, true, "new"},
        {"changed by OnEdited", true, EditedAnswer::Upper, true, "NEW"},
        {"refused by OnEdited", true, EditedAnswer::Refuse, true, "Board2"},
    };
    for (const EditCase& tc : cases) {
        TListItem* item = list->Items->Item[0];
        // The cases share one item and an earlier one leaves "new" or "NEW" behind. Without this
        // reset the last case could not show that a refusal keeps the old caption.
        item->Caption = "Board2";
        list->Selected = item;
        std::vector<AnsiString> edited;
        list->OnEditing = [&](TObject* sender, TListItem* it, bool& allow) {
            EXPECT_EQ(sender, list);
            EXPECT_EQ(it, item);
            allow = tc.allow;
        };
        // The text is passed by reference, and what the handler leaves in it becomes the caption.
        // The item still has its old caption at this point, so copying that back refuses the edit:
        // "new" is replaced by "Board2".
        list->OnEdited = [&](TObject*, TListItem* it, AnsiString& s) {
            edited.push_back(s);
            if (tc.answer == EditedAnswer::Upper) s = s.UpperCase();
            if (tc.answer == EditedAnswer::Refuse) s = it->Caption;
        };
        Script::pressKey(list, VK_F2);
        EXPECT_EQ(list->IsEditing(), tc.opens) << tc.name;
        if (tc.opens) {
            // The typed text replaces the old caption instead of being added to it: OnEdited must
            // get "new", not "Board2new".
            Script::typeText(list, "new");
            Script::pressKey(list, VK_RETURN);
            Application->ProcessMessages();   // the editor hands its text over from the event loop
            EXPECT_FALSE(list->IsEditing()) << tc.name;
            // A single entry shows that OnEdited ran once, and it holds the text as typed because
            // it is stored before the handler changes it.
            EXPECT_EQ(edited, std::vector<AnsiString>{"new"}) << tc.name;
        }
        EXPECT_EQ(item->Caption.get(), AnsiString(tc.caption)) << tc.name;
    }
}

TEST_F(ListViewFixture, AReadOnlyListOpensNoEditorAndEscapeKeepsTheCaption) {
    list->Selected = list->Items->Item[1];
    list->ReadOnly = true;
    EXPECT_FALSE(list->Items->Item[1]->EditCaption());
    list->ReadOnly = false;
    int edits = 0;
    list->OnEdited = [&](TObject*, TListItem*, AnsiString&) { ++edits; };
    // Asserted, because the typing and Escape below mean nothing without an open editor.
    ASSERT_TRUE(list->Items->Item[1]->EditCaption());
    Script::typeText(list, "zz");
    Script::pressKey(list, VK_ESCAPE);
    // An accepted edit arrives through the event loop, so the loop has to run before a count of
    // zero proves that Escape reported nothing.
    Application->ProcessMessages();
    EXPECT_FALSE(list->IsEditing());
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(list->Items->Item[1]->Caption.get(), AnsiString("board1"));
}

TEST_F(ListViewFixture, SelectionChangesReportEachItemOnce) {
    std::vector<std::string> log;
    list->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
        log.push_back(item->Caption.get().str() + (selected ? "+" : "-"));
    };
    // Nothing was selected before, so this logs only "board1+". Selecting Alpha through the item
    // then logs the item losing the selection before the one gaining it, and leaves one item
    // selected.
    list->Selected = list->Items->Item[1];
    list->Items->Item[2]->Selected = true;
    EXPECT_EQ(log, (std::vector<std::string>{"board1+", "board1-", "Alpha+"}));
    EXPECT_EQ(list->Selected.get(), list->Items->Item[2]);
    EXPECT_EQ(list->ItemIndex.get(), 2);
    EXPECT_EQ(list->SelCount.get(), 1);

    log.clear();
    const TRect cell = list->ClientRect();
    TListItem* underMouse = nullptr;
    // Walks down the column x = 10 until a point hits the first item, so the test needs no header
    // or row height. The loop ends on that hit, which keeps it to one click.
    for (int y = 0; y < cell.Bottom && !underMouse; ++y)
        if (TListItem* it = list->GetItemAt(10, y); it == list->Items->Item[0]) {
            underMouse = it;
            Script::clickAt(list, 10, y);
        }
    ASSERT_NE(underMouse, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Alpha-", "Board2+"}));
    // A click moves the focus along with the selection.
    EXPECT_EQ(list->ItemFocused.get(), list->Items->Item[0]);
    list->Selected = nullptr;
    EXPECT_EQ(list->Selected.get(), nullptr);
}

TEST_F(ListViewFixture, SortsMoveItemsWithTheirDataAndSelection) {
    list->Selected = list->Items->Item[0];   // Board2
    list->AlphaSort();
    // The order ignores case: board1 comes before Board2 because 1 is less than 2. Comparing plain
    // character codes would put Board2 first, as a capital B sorts before a small b.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Alpha", "board1", "Board2"}));
    EXPECT_EQ(list->Selected->Caption.get(), AnsiString("Board2"));
    // Alpha was added last with the number 30 and now stands first, still with its own Data.
    EXPECT_EQ(*static_cast<int*>(list->Items->Item[0]->Data), 30);

    // The second argument of CustomSort reaches the comparer as its last parameter. With 1,
    // comparing 30 to 10 gives 10 - 30 = -20, so the larger number goes first and the order from
    // AlphaSort stays.
    list->CustomSort([](TListItem* a, TListItem* b, long descending) {
        const int va = *static_cast<int*>(a->Data), vb = *static_cast<int*>(b->Data);
        return descending ? vb - va : va - vb;
    }, 1);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Alpha", "board1", "Board2"}));
    // Upwards by number the rows become 10, 20, 30, which turns the order round and proves that
    // the comparer decides it.
    list->CustomSort([](TListItem* a, TListItem* b, long) {
        return *static_cast<int*>(a->Data) - *static_cast<int*>(b->Data);
    }, 0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Board2", "board1", "Alpha"}));
    EXPECT_EQ(list->Items->Item[2]->SubItems->Strings[0], AnsiString("200"));

    // A sorted list places an item by its caption as it is named.
    list->SortType = stText;
    TListItem* added = list->Items->Add();
    // The item is added without a caption and moves when it gets one. Aardvark sorts before Alpha,
    // so its index becomes 0, read through the same pointer.
    added->Caption = "Aardvark";
    EXPECT_EQ(added->Index.get(), 0);
}

TEST_F(ListViewFixture, ViewStylesShowTheSameItemsAndSelection) {
    list->Selected = list->Items->Item[1];
    for (TViewStyle style : {vsIcon, vsSmallIcon, vsList, vsReport}) {
        list->ViewStyle = style;
        Application->ProcessMessages();
        EXPECT_EQ(list->Selected.get(), list->Items->Item[1]) << style;
        const TRect r = list->ClientRect();
        bool found = false;
        // Each style lays the items out differently, so the client area is searched in steps of 4
        // across and 2 down until some point hits the third item.
        for (int y = 0; y < r.Bottom && !found; y += 2)
            for (int x = 0; x < r.Right && !found; x += 4) found = list->GetItemAt(x, y) == list->Items->Item[2];
        EXPECT_TRUE(found) << style;
    }
    // Removing the first row moves the selected board1 from index 1 to 0, and the selection must
    // stay with the item, not with the index.
    list->Items->Delete(0);
    EXPECT_EQ(list->Items->Count.get(), 2);
    EXPECT_EQ(list->Selected.get(), list->Items->Item[0]);
}

TEST_F(ListViewFixture, ItsColourFillsTheItemAreaAlsoWhenDisabled) {
    list->ViewStyle = vsSmallIcon;
    list->Enabled = false;
    list->Color = clGray;
    Application->ProcessMessages();
    TBitmap shot;
    Script::screenPixels(*list, &shot);
    // Below the items, inside the frame.
    EXPECT_EQ(shot.Canvas->Pixels[150][180], clGray);
    // The same point is read again after a second colour, still disabled, so the grey seen before
    // must have come from Color and not from a fixed disabled look.
    list->Color = clWindow;
    Application->ProcessMessages();
    Script::screenPixels(*list, &shot);
    EXPECT_NE(shot.Canvas->Pixels[150][180], clGray);
}

}  // namespace
