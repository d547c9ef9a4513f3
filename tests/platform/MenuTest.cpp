// Menus: items changed at run time, shortcuts dispatched by the form from a
// real key event (hidden items included), radio items, and the merge of an
// active MDI child's menu into the frame's bar.
#include "SampleForms.h"
#include "platform/forms/MenuDesign.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using Shown = std::vector<std::string>;

// Makes an item owned by owner and appends it to parent, so that call order is menu order. A null
// log leaves OnClick unset, and clicks on that item then leave no trace in the test.
TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const char* name, const char* caption, Log* log,
                   TShortCut shortCut = scNone) {
    auto* item = new TMenuItem(owner);
    item->Name = name;
    item->Caption = caption;
    item->ShortCut = shortCut;
    // Logs the sender's Name as it is at the click. The log is captured by pointer, so it must
    // still exist at the last click.
    if (log) item->OnClick = [log](TObject* s) { log->push_back(static_cast<TMenuItem*>(s)->Name.str()); };
    parent->Add(item);
    return item;
}

// A form with a main menu laid out as the system's are, and an edit that logs
// the keys that reach it.
struct MenuForm {
    // Members are initialised in the order they are declared, and the initialisers below depend on
    // it: log and form come first because the items take both, and each parent item comes before
    // its sub-items. Destruction runs the other way, so the log outlives the form and the items it
    // owns.
    Log log;
    TForm form{nullptr};
    TEdit* edit = new TEdit(&form);
    TMainMenu* menu = new TMainMenu(&form);
    TMenuItem* file = NewItem(&form, menu->Items, "File1", "&File", &log);
    TMenuItem* open = NewItem(&form, file, "Open1", "Open...", &log, ShortCut(VK_F3, {}));
    TMenuItem* separator = NewItem(&form, file, "N1", "-", nullptr);
    // Hidden by the constructor but left enabled, whereas Locked1 is disabled but left visible, so
    // each of the two states is tested apart from the other.
    TMenuItem* interrupt = NewItem(&form, file, "Interrupt1", "Interrupt", &log, TextToShortCut("Ctrl+C"));
    TMenuItem* locked = NewItem(&form, file, "Locked1", "Locked", &log, TextToShortCut("Ctrl+D"));
    TMenuItem* erase = NewItem(&form, file, "Erase1", "Erase", &log, ShortCut(VK_DELETE, {}));
    TMenuItem* edits = NewItem(&form, menu->Items, "Edit1", "&Edit", &log);
    // Visible and enabled itself; it is its parent Edit1 that is hidden and disabled. What happens
    // to F9 therefore depends on the parent alone.
    TMenuItem* compile = NewItem(&form, edits, "Compile1", "Compile", &log, ShortCut(VK_F9, {}));

    MenuForm() {
        // The menu is attached before the items below change state, and the form is shown last,
        // with its final menu.
        form.Menu = menu;
        interrupt->Visible = false;
        locked->Enabled = false;
        edits->Visible = false;
        edits->Enabled = false;
        // A "KeyDown" entry proves that no menu took the key. The handler captures this, so a
        // MenuForm must not be copied or moved.
        edit->OnKeyDown = [this](TObject*, WORD& key, TShiftState) { log.push_back("KeyDown " + std::to_string(key)); };
        form.Show();
    }
};

// One key press and the whole log it must leave, in order; an empty log means that neither an item
// nor the edit saw the key.
struct KeyCase {
    const char* name;
    WORD key;
    TShiftState shift;
    Log expected;
};

class MenuShortCut : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MenuShortCut, TheFormDispatchesTheKeyToTheMenuFirst) {
    const KeyCase& c = GetParam();
    MenuForm f;
    // The key is sent to the edit, not to the form, so the log shows whether the menu or the
    // focused control came first.
    Script::pressKey(f.edit, c.key, c.shift);
    EXPECT_EQ(f.log, c.expected);
}

// Ctrl+D gives File1 alone: the parent is clicked, the disabled item is not, and with no KeyDown
// entry the key still counts as taken. F9 leaves nothing at all, since the disabled Edit1 stops
// the chain before Compile1 while the edit does not get the key either. Shift+F3 is no match for
// F3 and reaches the edit as 114. The names become part of the test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, MenuShortCut,
    ::testing::Values(KeyCase{"ParentOpensThenItemClicks", VK_F3, {}, {"File1", "Open1"}},
                      KeyCase{"HiddenItemStillFires", 'C', TShiftState() << ssCtrl, {"File1", "Interrupt1"}},
                      KeyCase{"DisabledItemTakesTheKeyButDoesNothing", 'D', TShiftState() << ssCtrl, {"File1"}},
                      KeyCase{"DisabledParentStopsTheChain", VK_F9, {}, {}},
                      KeyCase{"PlainKeyGoesToTheMenuBeforeTheControl", VK_DELETE, {}, {"File1", "Erase1"}},
                      KeyCase{"OtherKeysReachTheControl", VK_F5, {}, {"KeyDown 116"}},
                      KeyCase{"ShiftMatters", VK_F3, TShiftState() << ssShift, {"KeyDown 114"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuShortCut, TheControlsPopupMenuComesBeforeTheFormsMenu) {
    MenuForm f;
    auto* popup = new TPopupMenu(&f.form);
    // The same key as Open1 in the form's menu. Had that menu been asked as well, File1 and Open1
    // would be in the log too.
    NewItem(&f.form, popup->Items, "PopupOpen1", "Open", &f.log, ShortCut(VK_F3, {}));
    f.edit->PopupMenu = popup;
    Script::pressKey(f.edit, VK_F3);
    EXPECT_EQ(f.log, Log{"PopupOpen1"});
}

TEST(MenuShortCut, TheMainFormsMenuServesAnotherForm) {
    // The class library takes the first form made by CreateForm as the main form. The second form
    // below is constructed directly and so does not compete for that place.
    TForm* main = nullptr;
    Application->CreateForm(main);
    Log log;
    auto* menu = new TMainMenu(main);
    auto* file = NewItem(main, menu->Items, "File1", "&File", &log);
    NewItem(main, file, "Open1", "Open", &log, ShortCut(VK_F3, {}));
    main->Menu = menu;
    // This form gets no menu of its own, so entries in the log can come only from the main form's
    // items.
    TForm other(nullptr);
    auto* edit = new TEdit(&other);
    other.Show();
    Script::pressKey(edit, VK_F3);
    EXPECT_EQ(log, (Log{"File1", "Open1"}));
}

// A menu whose top items are all hidden lends its shortcuts but takes no
// room above the client area; showing one of them brings the bar back.
TEST(MenuShortCut, AMenuOfHiddenItemsShowsNoBarAndStillServesItsKeys) {
    Log log;
    TForm form(nullptr);
    form.SetBounds(100, 100, 200, 150);
    auto* edit = new TEdit(&form);
    auto* menu = new TMainMenu(&form);
    // The menu's one top item; once it is hidden, the bar has nothing to show.
    auto* hidden = NewItem(&form, menu->Items, "Hand1", "Hand", &log);
    hidden->Visible = false;
    NewItem(&form, hidden, "Cancel1", "Cancel", &log, ShortCut(VK_ESCAPE, {}));
    form.Menu = menu;
    form.Show();
    // The distance from the form's top edge to its client area, measured afresh at each call
    // because the bar comes and goes: 0 without a bar, more with one.
    const auto clientTop = [&] { return form.ClientToScreen(TPoint(0, 0)).y - form.Top; };
    EXPECT_EQ(clientTop(), 0);
    Script::pressKey(edit, VK_ESCAPE);
    // The hidden parent is still clicked before its sub-item. Being hidden does not break the
    // chain; being disabled does, as the F9 case above shows.
    EXPECT_EQ(log, (Log{"Hand1", "Cancel1"}));

    hidden->Visible = true;
    EXPECT_GT(clientTop(), 0);
    EXPECT_EQ(Script::screenMenuBar(form), Shown{"Hand"});
    hidden->Visible = false;
    EXPECT_EQ(clientTop(), 0);
}

// A shortcut as typed, its value, and the text written back, which need not equal the typed one.
struct TextCase {
    const char* text;
    TShortCut shortCut;
    const char* shown;   // ShortCutToText of it
};

class ShortCutText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShortCutText, ReadsAndWritesTheClassLibrarysNames) {
    const TextCase& c = GetParam();
    EXPECT_EQ(TextToShortCut(c.text), c.shortCut);
    EXPECT_EQ(ShortCutToText(c.shortCut), AnsiString(c.shown));
}

// Reading ignores letter case and the order of the modifiers, while writing has one fixed form:
// "Ctrl+Shift+F12" comes back as "Shift+Ctrl+F12". A missing or unknown key makes the whole text
// scNone, not a bare Ctrl, and scNone is written as an empty text.
INSTANTIATE_TEST_SUITE_P(
    Names, ShortCutText,
    ::testing::Values(TextCase{"Ctrl+O", static_cast<TShortCut>(scCtrl | 'O'), "Ctrl+O"},
                      TextCase{"ctrl+o", static_cast<TShortCut>(scCtrl | 'O'), "Ctrl+O"},
                      TextCase{"Alt+F2", static_cast<TShortCut>(scAlt | VK_F2), "Alt+F2"},
                      TextCase{"Ctrl+Shift+F12", static_cast<TShortCut>(scShift | scCtrl | VK_F12), "Shift+Ctrl+F12"},
                      TextCase{"PgDn", VK_NEXT, "PgDn"},
                      TextCase{"Ctrl+Del", static_cast<TShortCut>(scCtrl | VK_DELETE), "Ctrl+Del"},
                      TextCase{"Shift+Tab", static_cast<TShortCut>(scShift | VK_TAB), "Shift+Tab"},
                      TextCase{"Alt+0", static_cast<TShortCut>(scAlt | '0'), "Alt+0"},
                      TextCase{"Ctrl+", scNone, ""},
                      TextCase{"Ctrl+Nothing", scNone, ""}));

TEST(MenuItems, AddedInsertedDeletedAndFreedAtRunTime) {
    MenuForm f;
    EXPECT_EQ(Script::screenMenuBar(f.form), (Shown{"&File"}));   // Edit1 is hidden
    // The hidden Interrupt1 is left out and the disabled Locked1 is listed. A shortcut follows its
    // caption after a tab.
    EXPECT_EQ(Script::openMenu(f.file), (Shown{"Open...\tF3", "-", "Locked\tCtrl+D", "Erase\tDel"}));
    EXPECT_EQ(f.log, Log{"File1"});   // opening clicked the item

    auto* reopen = new TMenuItem(&f.form);
    reopen->Caption = "Reopen";
    // File now holds six items: Open, Reopen, the separator, Interrupt, Locked and Erase.
    f.file->Insert(1, reopen);
    EXPECT_EQ(f.file->IndexOf(reopen), 1);
    EXPECT_EQ(reopen->Parent.get(), f.file);
    EXPECT_EQ(reopen->MenuIndex.get(), 1);
    f.file->Remove(f.separator);
    EXPECT_EQ(f.separator->Parent.get(), nullptr);   // taken out, not freed
    f.file->Delete(0);
    EXPECT_EQ(Script::openMenu(f.file), (Shown{"Reopen", "Locked\tCtrl+D", "Erase\tDel"}));
    // Reopen, Interrupt1, Locked1 and Erase1. Count includes the hidden item, which the opened
    // menu above leaves out.
    EXPECT_EQ(f.file->Count.get(), 4);

    auto* view = new TMenuItem(&f.form);
    view->Caption = "&View";
    f.menu->Items->Insert(1, view);
    // Edit1 is still disabled here; being visible is enough to put it on the bar.
    f.edits->Visible = true;
    EXPECT_EQ(Script::screenMenuBar(f.form), (Shown{"&File", "&View", "&Edit"}));

    EXPECT_THROW(f.file->Add(reopen), EMenuError);       // already in a menu
    EXPECT_THROW(f.file->Remove(f.open), EMenuError);    // deleted above
    // The position is refused: 9 lies beyond the four items present.
    EXPECT_THROW(f.file->Insert(9, f.open), EMenuError);
    // Valid indexes run from 0 to 3, so 4 is the first one past the end.
    EXPECT_THROW((void)f.file->Items[4], EMenuError);

    // Read after the changes above, so that the difference is due to Clear alone. The separator
    // was only taken out, so the form still owns it and it stays in both counts.
    const int before = f.form.ComponentCount;
    f.file->Clear();   // frees the sub-items
    EXPECT_EQ(f.file->Count.get(), 0);
    // Each freed item also leaves its owner's list. From here on f.interrupt, f.locked and f.erase
    // point to freed items and must not be used.
    EXPECT_EQ(f.form.ComponentCount, before - 4);
    f.log.clear();
    Script::pressKey(f.edit, 'C', TShiftState() << ssCtrl);   // the freed item's shortcut is gone
    EXPECT_EQ(f.log, Log{"KeyDown 67"});
    // Deleting an item directly also takes it off the bar; no Remove is needed first.
    delete view;
    EXPECT_EQ(Script::screenMenuBar(f.form), (Shown{"&File", "&Edit"}));
}

TEST(MenuItems, CheckingARadioItemClearsTheOthersOfItsGroupOnly) {
    TForm form(nullptr);
    auto* menu = new TPopupMenu(&form);
    auto* style = NewItem(&form, menu->Items, "MarkStyle2", "Mark Style", nullptr);
    std::vector<TMenuItem*> radios;
    for (int i = 0; i < 4; ++i) {
        const std::string caption = "Style " + std::to_string(i + 1);
        radios.push_back(NewItem(&form, style, "", caption.c_str(), nullptr));
        radios.back()->RadioItem = true;
        // Styles 1 to 3 share group 1, and Style 4 is alone in group 2.
        radios.back()->GroupIndex = i < 3 ? 1 : 2;
    }
    auto* plain = NewItem(&form, style, "", "Plain", nullptr);
    plain->Checked = true;
    radios[0]->Checked = true;
    radios[3]->Checked = true;
    // Clears Style 1, checked two lines earlier in the same group. Style 4 is in another group and
    // Plain is no radio item, so both keep their marks.
    radios[2]->Checked = true;
    EXPECT_EQ(Script::openMenu(style), (Shown{"Style 1", "Style 2", "[x] Style 3", "[x] Style 4", "[x] Plain"}));
    radios[2]->Checked = false;   // a radio item may be cleared by the program
    // Clearing Style 3 does not hand the mark back to Style 1: a group may have no item checked.
    EXPECT_FALSE(radios[0]->Checked);
    EXPECT_EQ(Script::openMenu(style), (Shown{"Style 1", "Style 2", "Style 3", "[x] Style 4", "[x] Plain"}));
}

// The same sub-menu from a design table and property by property: each item
// shows and behaves alike, radio groups included.
TEST(MenuItems, ADesignTableGivesWhatSettingTheirPropertiesGives) {
    // The rows that begin with 1 become sub-items of the row that begins with 0. Row i of the
    // table is therefore item i - 1 of Mark, hidden rows counted.
    const MenuItemDesign table[] = {
        {0, "Mark1", "Mark", 0, "", 0, 0},
        {1, "Open1", "Open...", 1, "F3", 0, 0},
        {1, "N1", "-", 0, "", 0, 0},
        {1, "Hidden1", "Hidden", 0, "Ctrl+D", MenuHidden, 0},
        {1, "Locked1", "Locked", 0, "", MenuDisabled, 0},
        {1, "Round1", "Round", 0, "", MenuRadio, 1},
        {1, "Square1", "Square", 0, "", MenuRadio | MenuChecked, 1},
        {1, "Cross1", "Cross", 0, "", MenuRadio | MenuChecked, 2},
        {1, "Plain1", "Plain", 0, "Shift+Ctrl+F2", MenuChecked, 0},
    };
    TForm form(nullptr);
    auto* designed = MakePopupMenu(&form, "Designed1", table);
    auto* set = new TPopupMenu(&form);
    auto* mark = NewItem(&form, set->Items, "Mark1", "Mark", nullptr);
    // Starts at 1 because row 0 is the Mark item made just above.
    for (std::size_t i = 1; i < std::size(table); ++i) {
        const MenuItemDesign& d = table[i];
        TMenuItem* item = NewItem(&form, mark, d.name, d.caption, nullptr, TextToShortCut(d.shortcut));
        item->Visible = (d.flags & MenuHidden) == 0;
        item->Enabled = (d.flags & MenuDisabled) == 0;
        item->RadioItem = (d.flags & MenuRadio) != 0;
        item->GroupIndex = d.group;
        // Checked comes last, when the item already has its radio state and group: checking Cross
        // in group 2 then leaves Square in group 1 checked.
        item->Checked = (d.flags & MenuChecked) != 0;
    }
    TMenuItem* designedMark = designed->Items->Items[0];
    // Stops the test on a mismatch, since the loop below uses one count to index both menus.
    ASSERT_EQ(designedMark->Count, mark->Count);
    for (int i = 0; i < mark->Count; ++i) {
        const TMenuItem* a = designedMark->Items[i];
        const TMenuItem* b = mark->Items[i];
        EXPECT_EQ(a->Caption.get(), b->Caption.get()) << i;
        EXPECT_EQ(a->ShortCut.get(), b->ShortCut.get()) << i;
        EXPECT_EQ(a->Visible.get(), b->Visible.get()) << i;
        EXPECT_EQ(a->Enabled.get(), b->Enabled.get()) << i;
        EXPECT_EQ(a->RadioItem.get(), b->RadioItem.get()) << i;
        EXPECT_EQ(a->GroupIndex.get(), b->GroupIndex.get()) << i;
        EXPECT_EQ(a->Checked.get(), b->Checked.get()) << i;
    }
    const Shown shown = Script::openMenu(mark);
    EXPECT_EQ(Script::openMenu(designedMark), shown);
    // The literal list catches a mistake that both ways of building the menu would share. Hidden1
    // is missing from it, so its Ctrl+D is compared only in the loop above.
    EXPECT_EQ(shown, (Shown{"Open...\tF3", "-", "Locked", "Round", "[x] Square", "[x] Cross", "[x] Plain\tShift+Ctrl+F2"}));
    designedMark->Items[4]->Checked = true;   // Round: its group's Square goes
    mark->Items[4]->Checked = true;
    EXPECT_EQ(Script::openMenu(designedMark), Script::openMenu(mark));
    EXPECT_FALSE(designedMark->Items[5]->Checked);
    EXPECT_TRUE(designedMark->Items[6]->Checked);
    // An item already in a menu takes no design: its menu would not hear of it.
    EXPECT_THROW(designedMark->Items[0]->TakeDesign("Other", scNone, true, true, false, 0, false), EMenuError);
    // The caption is unchanged, so the refusal came before the new one was stored.
    EXPECT_EQ(designedMark->Items[0]->Caption.get().str(), "Open...");
}

// A frame whose menu has File (group 0) and Window (group 9); children whose
// menus have File (group 0) and Edit (group 1).
struct MergeFixture {
    Log log;
    TFrameForm* frame = nullptr;
    TMenuItem* window = nullptr;

    MergeFixture() {
        Application->CreateForm(frame);
        auto* menu = new TMainMenu(frame);
        auto* file = NewItem(frame, menu->Items, "FrameFile1", "&File", &log);
        NewItem(frame, file, "FrameOpen1", "Open", &log, ShortCut(VK_F3, {}));
        window = NewItem(frame, menu->Items, "Window1", "&Window", &log);
        // A number well above the children's groups, which leaves room for their items between
        // File and Window.
        window->GroupIndex = 9;
        NewItem(frame, window, "Cascade1", "&Cascade", &log);
        frame->Menu = menu;
        // The open children are listed at the end of this item's sub-menu, after a separator.
        frame->WindowMenu = window;
        frame->Show();
        // Lets the events queued by showing the frame run before a test reads its bar.
        Application->ProcessMessages();
    }

    // Makes a child owned by the frame, with the same menu each time or none. It is shown last,
    // with its menu already attached, and the messages are run so that it is the active child on
    // return; the test asserts this.
    TChildForm* NewChild(const char* caption, bool withMenu) {
        auto* child = new TChildForm(frame);
        child->Caption = caption;
        if (withMenu) {
            auto* menu = new TMainMenu(child);
            auto* file = NewItem(child, menu->Items, "ChildFile1", "&File", &log);
            NewItem(child, file, "ChildSave1", "Save", &log, ShortCut(VK_F2, {}));
            auto* edit = NewItem(child, menu->Items, "ChildEdit1", "&Edit", &log);
            // ChildFile1 keeps the default group, the same as the frame's File, and so replaces it
            // when merged; group 1 has no match in the frame and is added.
            edit->GroupIndex = 1;
            child->Menu = menu;
        }
        child->Show();
        Application->ProcessMessages();
        return child;
    }
};

TEST(MenuMerge, TheActiveChildsMenuMergesIntoTheFrameByGroupIndex) {
    MergeFixture m;
    EXPECT_EQ(Script::screenMenuBar(*m.frame), (Shown{"&File", "&Window"}));
    TChildForm* board = m.NewChild("Board", true);
    ASSERT_EQ(m.frame->ActiveMDIChild.get(), board);
    EXPECT_EQ(Script::screenMenuBar(*board), Shown{});   // a child shows no bar of its own
    // Group 0 is the child's File in place of the frame's, group 1 its Edit, and group 9 the
    // frame's own Window.
    EXPECT_EQ(Script::screenMenuBar(*m.frame), (Shown{"&File", "&Edit", "&Window"}));

    // Keys in the child reach its merged items and the frame's own.
    Script::pressKey(board, VK_F2);
    Script::pressKey(board, VK_F3);
    EXPECT_EQ(m.log, (Log{"ChildFile1", "ChildSave1"}));   // the frame's File (and Open) is replaced

    TChildForm* plain = m.NewChild("Notes", false);
    ASSERT_EQ(m.frame->ActiveMDIChild.get(), plain);
    // The active child has no menu, so the frame's own File is back, and with it the F3 pressed
    // below.
    EXPECT_EQ(Script::screenMenuBar(*m.frame), (Shown{"&File", "&Window"}));
    m.log.clear();
    Script::pressKey(plain, VK_F3);
    EXPECT_EQ(m.log, (Log{"FrameFile1", "FrameOpen1"}));

    // The children are numbered in the order they were made, and the mark is on the active one.
    EXPECT_EQ(Script::openMenu(m.window), (Shown{"&Cascade", "-", "&1 Board", "[x] &2 Notes"}));
    board->BringToFront();
    Application->ProcessMessages();
    EXPECT_EQ(Script::screenMenuBar(*m.frame), (Shown{"&File", "&Edit", "&Window"}));
    // Only the mark has moved: bringing Board to the front does not renumber the list.
    EXPECT_EQ(Script::openMenu(m.window), (Shown{"&Cascade", "-", "[x] &1 Board", "&2 Notes"}));

    board->Close();   // caFree
    Application->ProcessMessages();
    EXPECT_EQ(Script::screenMenuBar(*m.frame), (Shown{"&File", "&Window"}));
    // Notes moves up from 2 to 1 and becomes active. The board pointer is not used after the
    // close, which frees the child.
    EXPECT_EQ(Script::openMenu(m.window), (Shown{"&Cascade", "-", "[x] &1 Notes"}));
}

}  // namespace
