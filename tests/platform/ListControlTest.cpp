// Combo boxes, list boxes and radio groups: the widget shows the Items list as
// it is after every kind of change, and the change and click rules hold.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Form.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Input.h"
#include "platform/system/types/SysErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Copies the list into plain strings, so that it can be compared whole and a failure prints every
// row.
Rows RowsOf(const TStringList& list) {
    Rows rows;
    for (int i = 0; i < list.Count; ++i) rows.push_back(list[i].str());
    return rows;
}

struct ItemsCase {
    // Becomes the last part of the test's name through CaseName, so it must be unique in the table
    // and made of letters, digits or underscores.
    const char* name;
    // Is given the control's own list, not a copy, so the control has to notice the change by
    // itself.
    std::function<void(TStringList&)> change;
    Rows expected;
};

// Each change starts from the items "b", "c", "a".
const ItemsCase kItemChanges[] = {
    {"Add", [](TStringList& l) { l.Add("d"); }, {"b", "c", "a", "d"}},
    {"Insert", [](TStringList& l) { l.Insert(1, "x"); }, {"b", "x", "c", "a"}},
    {"Delete", [](TStringList& l) { l.Delete(0); }, {"c", "a"}},
    {"Move", [](TStringList& l) { l.Move(0, 2); }, {"c", "a", "b"}},
    {"Exchange", [](TStringList& l) { l.Exchange(0, 2); }, {"a", "c", "b"}},
    {"Sort", [](TStringList& l) { l.Sort(); }, {"a", "b", "c"}},
    {"Clear", [](TStringList& l) { l.Clear(); }, {}},
    {"Text", [](TStringList& l) { l.Text = "p\r\nq\r\n"; }, {"p", "q"}},
    {"Reference", [](TStringList& l) { l[1] = "C"; }, {"b", "C", "a"}},
    {"Strings", [](TStringList& l) { l.Strings[2] += "z"; }, {"b", "c", "az"}},
};

// Empty, but each control type yields a fixture class of its own, which lets one table drive three
// separate suites.
template <class Control>
class ItemsInSync : public ::testing::TestWithParam<ItemsCase> {};

using ComboItems = ItemsInSync<TComboBox>;
using ListItems = ItemsInSync<TListBox>;
using RadioItems = ItemsInSync<TRadioGroup>;

template <class Control>
void CheckItemsInSync(const ItemsCase& c) {
    TForm form(nullptr);
    auto* control = new Control(&form);
    control->SetBounds(0, 0, 150, 150);
    control->Items->CommaText = "b,c,a";
    // The first fill must reach the widget before the change is made. Otherwise a single late
    // rebuild could show the right rows even if the change itself went unnoticed.
    Application->ProcessMessages();
    ASSERT_EQ(Script::screenItems(*control), (Rows{"b", "c", "a"}));
    c.change(*control->Items);
    Application->ProcessMessages();
    // The list is compared first, to tell a wrong list operation from a widget that did not follow
    // it.
    EXPECT_EQ(RowsOf(*control->Items), c.expected);
    EXPECT_EQ(Script::screenItems(*control), c.expected);
}

TEST_P(ComboItems, TheWidgetShowsTheItems) { CheckItemsInSync<TComboBox>(GetParam()); }
TEST_P(ListItems, TheWidgetShowsTheItems) { CheckItemsInSync<TListBox>(GetParam()); }
TEST_P(RadioItems, TheButtonsAreTheItems) { CheckItemsInSync<TRadioGroup>(GetParam()); }

auto CaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Changes, ComboItems, ::testing::ValuesIn(kItemChanges), CaseName);
INSTANTIATE_TEST_SUITE_P(Changes, ListItems, ::testing::ValuesIn(kItemChanges), CaseName);
INSTANTIATE_TEST_SUITE_P(Changes, RadioItems, ::testing::ValuesIn(kItemChanges), CaseName);

// The form must be declared before the combo, whose initialiser uses it. The handlers capture
// this, so a fixture must not be copied or moved.
struct ComboFixture {
    TForm form{nullptr};
    TComboBox* combo = new TComboBox(&form);
    std::vector<std::string> log;

    // The handlers are attached last, so filling the combo leaves the log empty. They log the text
    // and index as they stand during the event, which shows that the control was updated before
    // its handler ran.
    explicit ComboFixture(TComboBoxStyle style) {
        combo->Style = style;
        combo->SetBounds(0, 0, 120, 24);
        combo->Items->CommaText = "Red,Green,Blue";
        combo->OnChange = [this](TObject*) { log.push_back("Change " + combo->Text.get().str()); };
        combo->OnClick = [this](TObject*) { log.push_back("Click " + std::to_string(combo->ItemIndex)); };
    }
};

TEST(ComboBox, SettingTextFiresChangeAndSettingItemIndexFiresNothing) {
    ComboFixture f(csDropDown);
    f.combo->Text = "Purple";
    // Setting the same text again is no change, so the log holds one entry.
    f.combo->Text = "Purple";
    // The text does become Green here, yet neither handler is called.
    f.combo->ItemIndex = 1;
    EXPECT_EQ(f.log, (Rows{"Change Purple"}));
    EXPECT_EQ(f.combo->Text.get(), AnsiString("Green"));
    EXPECT_EQ(Script::screenText(*f.combo), "Green");
    f.combo->ItemIndex = -1;
    EXPECT_EQ(f.combo->Text.get(), AnsiString());
    f.combo->ItemIndex = 7;   // out of range: nothing chosen
    EXPECT_EQ(f.combo->ItemIndex.get(), -1);
}

TEST(ComboBox, ADropDownListChoosesTheItemOfASetText) {
    ComboFixture f(csDropDownList);
    f.combo->Text = "blue";       // found without regard to case
    f.combo->Text = "Purple";     // no such item: nothing happens
    EXPECT_EQ(f.combo->ItemIndex.get(), 2);
    // The text takes the item's own spelling, not the one that was set.
    EXPECT_EQ(f.combo->Text.get(), AnsiString("Blue"));
    EXPECT_EQ(f.log, (Rows{"Change Blue"}));
}

TEST(ComboBox, TheUsersPickClicksThenChangesAndTypingChanges) {
    ComboFixture f(csDropDown);
    f.combo->ItemIndex = 0;
    Script::pressKey(f.combo, VK_DOWN);
    // The click already sees index 1, moved down from 0.
    EXPECT_EQ(f.log, (Rows{"Click 1", "Change Green"}));
    f.log.clear();
    f.combo->Text = "";
    // Emptying the text logs a change of its own; it is dropped so that only the typing counts.
    f.log.clear();
    Script::typeText(f.combo, "ab");
    EXPECT_EQ(f.log, (Rows{"Change a", "Change ab"}));
}

TEST(ComboBox, ItemsPutInAfterATextKeepItShownWithNoneChosen) {
    TForm form(nullptr);
    auto* combo = new TComboBox(&form);
    combo->SetBounds(0, 0, 120, 24);
    // The text is set while the list is still empty. Adding an equal item later must not choose
    // it.
    combo->Text = "B";
    for (const char* letter : {"A", "B", "C"}) combo->Items->Add(letter);
    EXPECT_EQ(Script::screenText(*combo), "B");
    EXPECT_EQ(combo->Text.get(), AnsiString("B"));
    EXPECT_EQ(combo->ItemIndex.get(), -1);
    Script::pressKey(combo, VK_DOWN);   // the first item, as from an empty choice
    // Had the added B been chosen, the key would have moved on to C.
    EXPECT_EQ(combo->Text.get(), AnsiString("A"));
    EXPECT_EQ(Script::screenText(*combo), "A");
}

TEST(ComboBox, DeletingTheChosenItemLeavesNoneChosenAndInsertingBeforeItKeepsIt) {
    ComboFixture f(csDropDownList);
    f.combo->ItemIndex = 1;
    // The items are now White, Red, Green, Blue, so the chosen Green moves from index 1 to 2.
    f.combo->Items->Insert(0, "White");
    EXPECT_EQ(f.combo->ItemIndex.get(), 2);
    EXPECT_EQ(f.combo->Text.get(), AnsiString("Green"));
    f.combo->Items->Delete(2);
    // Blue moves up into index 2, but must not inherit the choice.
    EXPECT_EQ(f.combo->ItemIndex.get(), -1);
    // Neither choosing by program nor changing the items counts as the user's doing.
    EXPECT_TRUE(f.log.empty());
}

TEST(ComboBox, SortedKeepsTheItemsInOrder) {
    ComboFixture f(csDropDownList);
    // Covers both halves of the rule: the items already there are put in order, and the later
    // Amber goes in at its place.
    f.combo->Sorted = true;
    f.combo->Items->Add("Amber");
    EXPECT_EQ(Script::screenItems(*f.combo), (Rows{"Amber", "Blue", "Green", "Red"}));
}

TEST(ComboBox, FreeingAComboOrListFiresNoHandler) {
    ComboFixture f(csDropDown);
    // Both controls have a chosen item when freed, so that losing it would have something to
    // report.
    f.combo->ItemIndex = 2;
    auto* list = new TListBox(&f.form);
    list->Items->CommaText = "a,b";
    list->ItemIndex = 1;
    list->OnClick = [&f](TObject*) { f.log.push_back("List click"); };
    // Freed ahead of the form that was given as their owner. The pointers dangle from here on and
    // must not be used again.
    f.combo->Free();
    list->Free();
    EXPECT_TRUE(f.log.empty());
}

struct ListFixture {
    TForm form{nullptr};
    TListBox* list = new TListBox(&form);
    int clicks = 0;

    ListFixture() {
        list->SetBounds(0, 0, 120, 100);
        list->Items->CommaText = "one,two,three,four";
        // Attached after the list is filled, so clicks starts from 0 in each test.
        list->OnClick = [this](TObject*) { ++clicks; };
    }
};

TEST(ListBox, OnlyTheUsersSelectionClicks) {
    ListFixture f;
    f.list->ItemIndex = 1;
    EXPECT_EQ(f.clicks, 0);
    Script::pressKey(f.list, VK_DOWN);
    EXPECT_EQ(f.list->ItemIndex.get(), 2);
    EXPECT_EQ(f.clicks, 1);
    f.list->ItemIndex = -1;
    EXPECT_EQ(f.list->ItemIndex.get(), -1);
    // Still the one click of the key press: clearing the selection by program adds none.
    EXPECT_EQ(f.clicks, 1);
}

TEST(ListBox, TheSelectionFollowsItsItem) {
    ListFixture f;
    f.list->ItemIndex = 2;
    f.list->Items->Insert(0, "zero");
    EXPECT_EQ(f.list->ItemIndex.get(), 3);
    // Index 3 is the item "three", which was chosen at 2 and pushed down by the insertion.
    f.list->Items->Delete(3);
    EXPECT_EQ(f.list->ItemIndex.get(), -1);
    // Something must be chosen again, or Clear would have no selection to drop.
    f.list->ItemIndex = 0;
    f.list->Items->Clear();
    EXPECT_EQ(f.list->ItemIndex.get(), -1);
}

TEST(ListBox, SelectedOfAMultiSelectList) {
    ListFixture f;
    // -1 marks a single-select list, where a count has no meaning; 0 would read as a multi-select
    // list with nothing chosen.
    EXPECT_EQ(f.list->SelCount.get(), -1);
    f.list->MultiSelect = true;
    f.list->Selected[0] = true;
    f.list->Selected[3] = true;
    // Items 2 and 3 end up selected, so the count of 2 also shows that a deselected item is taken
    // off.
    f.list->Selected[0] = false;
    f.list->Selected[2] = true;
    EXPECT_FALSE(f.list->Selected[0]);
    EXPECT_TRUE(f.list->Selected[2]);
    EXPECT_TRUE(f.list->Selected[3]);
    EXPECT_EQ(f.list->SelCount.get(), 2);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_THROW(f.list->Selected[4] = true, EStringListError);
    // The cast asks for the value, so that reading is checked as well as writing. The valid
    // indexes are 0 to 3.
    EXPECT_THROW((void)static_cast<bool>(f.list->Selected[-1]), EStringListError);
}

TEST(ListBox, SelectedOfASingleSelectListIsItsItemIndex) {
    ListFixture f;
    f.list->Selected[2] = true;
    EXPECT_EQ(f.list->ItemIndex.get(), 2);
    f.list->Selected[1] = false;   // another item: no change
    EXPECT_EQ(f.list->ItemIndex.get(), 2);
    // Deselecting the chosen item itself leaves none chosen.
    f.list->Selected[2] = false;
    EXPECT_EQ(f.list->ItemIndex.get(), -1);
}

TEST(ListBox, TopIndexScrollsTheList) {
    TForm form(nullptr);
    auto* list = new TListBox(&form);
    // Far too low for 50 rows, so the list can scroll and row 20 still has enough rows below it to
    // stand at the top.
    list->SetBounds(0, 0, 120, 60);
    for (int i = 0; i < 50; ++i) list->Items->Add("row " + AnsiString(i));
    form.Show();
    Application->ProcessMessages();
    EXPECT_EQ(list->TopIndex.get(), 0);
    list->TopIndex = 20;
    Application->ProcessMessages();
    EXPECT_EQ(list->TopIndex.get(), 20);
}

TEST(RadioGroup, SettingItemIndexClicksAsTheUserDoes) {
    TForm form(nullptr);
    auto* group = new TRadioGroup(&form);
    group->Items->CommaText = "mils,mm";
    std::vector<int> seen;
    group->OnClick = [&](TObject*) { seen.push_back(group->ItemIndex); };
    // Only this and the last assignment click. The 5 is clamped to 1, which is already chosen, so
    // it is no change either.
    group->ItemIndex = 1;
    group->ItemIndex = 1;     // no change
    group->ItemIndex = 5;     // clamped to the last item
    group->ItemIndex = -1;    // none: no click
    group->ItemIndex = 0;
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    // Deleted from the end, so that index 0 is still valid for the second call.
    group->Items->Delete(1);
    group->Items->Delete(0);
    Application->ProcessMessages();
    EXPECT_EQ(group->ItemIndex.get(), -1);
}

TEST(Shape, TheFigureIsDrawnWithItsBrushAndTheParentShowsAroundIt) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    // Without a bevel the panel is one flat yellow, so a corner pixel of the shape has a known
    // colour.
    panel->BevelOuter = bvNone;
    panel->Color = clYellow;
    panel->SetBounds(0, 0, 100, 100);
    auto* shape = new TShape(&form);
    shape->Parent = panel;
    shape->SetBounds(10, 10, 40, 40);
    shape->Shape = stCircle;
    shape->Brush->Color = clBlue;
    shape->Pen->Color = clRed;
    form.Show();
    TBitmap shot;
    Script::screenPixels(*shape, &shot);
    ASSERT_EQ(shot.Width.get(), 40);
    // The centre of the 40 by 40 shape, well inside the outline.
    EXPECT_EQ(shot.Canvas->Pixels[20][20], clBlue);
    EXPECT_EQ(shot.Canvas->Pixels[1][1], clYellow);    // outside the circle
    // Pixels takes x first, so this is the topmost point of the circle.
    EXPECT_EQ(shot.Canvas->Pixels[20][0], clRed);      // its outline
    // The shape was drawn just before, so nothing is outstanding until the brush changes.
    EXPECT_FALSE(shape->LookChanged());
    shape->Brush->Color = clLime;
    EXPECT_TRUE(shape->LookChanged());
    Script::screenPixels(*shape, &shot);
    EXPECT_EQ(shot.Canvas->Pixels[20][20], clLime);
}

}  // namespace
