// The board window's side of the Key In window: the window shown with a
// first entry and its outcome located on the board, and the Up, Down and
// Space keys stepping the layer list, the key-in notes or the key-in list.
#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"
#include "station/common/StatusPanels.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::POINT_DATA;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;

// Channels 12 and 56 on net 5, channel 34 on net 9, on a two-layer board.
Board StepBoard() {
    // Each flash on the top layer has a test point at the same place and on the same net, which is
    // how a channel number leads to a position and a net. Two channels on one net are reported as
    // Open and two on different nets as Short, so 12+34 is a short and 12+56 would be an open.
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Flash({.x = 100, .y = 200, .halfX = 30, .net = 5}));
    top.records.push_back(Flash({.x = 300, .y = 400, .halfX = 30, .net = 9}));
    top.records.push_back(Flash({.x = 500, .y = 600, .halfX = 30, .net = 5}));
    Layer bottom{"BOT", LayerTypeSignalBottom, {}};
    // The second layer gives the layer keys somewhere to step to. Its flash is on net 1 and has no
    // test point, so no channel query leads to it.
    bottom.records.push_back(Flash({.x = 900, .y = 900, .halfX = 30, .net = 1}));
    Board board{{top, bottom}};
    board.aps = std::vector<POINT_DATA>{
        ApsPoint({.x = 100, .y = 200, .chnb = 12, .net = 5}),
        ApsPoint({.x = 300, .y = 400, .chnb = 34, .net = 9}),
        ApsPoint({.x = 500, .y = 600, .chnb = 56, .net = 5}),
    };
    return board;
}

class KeyInStep : public BoardWindowTest {
protected:
    // The message tables are bound and set to English before the form is created, because the
    // tests compare window texts. The board is opened and its view loaded before any query runs.
    // The status text starts as "-", which no locate writes, so a test that still reads "-" knows
    // that nothing was located.
    void SetUp() override {
        BoardWindowTest::SetUp();
        BindMessageTables();
        CurMessageTable = MessageTableEng;
        Application->CreateForm(KeyInForm);
        OpenWindow("STEP", StepBoard());
        LoadViewInPaintBox(200, 200);
        Status("-");
    }
    static AnsiString Status() { return Form1->StatusBar1->Panels[kStatusTextPanel]->Text; }
    static void Status(const char* text) { Form1->StatusBar1->Panels[kStatusTextPanel]->Text = text; }
    // The board window's key handler takes its step from the Tag of the menu item that sent it: 1
    // for down, -1 for up. The window owns the item and frees it.
    TMenuItem* Key(int tag) const {
        auto* item = new TMenuItem(window);
        item->Tag = tag;
        return item;
    }
};

TEST_F(KeyInStep, TheWindowsOkLocatesTheEntryAndHandsTheQueryToTheNotes) {
    EXPECT_EQ(KeyInForm->Label1->PopupMenu, Form1->ApsModePopupMenu);   // the mode label's menu
    Form1->DisplayUnit = 1;
    Form1->AddButton->Hint = "before";
    // The script has to be registered before the window is shown, since ShowKeyInDialog returns
    // only after the window has closed.
    Script::expectModal("KeyInForm", [&](TForm&) {
        EXPECT_EQ(KeyInForm->Edit1->Text.get(), "1");
        EXPECT_EQ(KeyInForm->BoardFolder, window->BoardFolder);
        EXPECT_EQ(KeyInForm->Label2->Caption.get(), "mm");
        // The text goes in after the "1" that is already there, so the entry run is "12+34" and
        // not "2+34".
        Script::typeText(KeyInForm->Edit1, "2+34");
        // The click switches the unit away from mm, and OK carries the new unit back: DisplayUnit
        // starts at 1 and ends at 0.
        KeyInForm->Label2Click(KeyInForm->Label2);
        KeyInForm->OKBtn->Click();
    });
    window->ShowKeyInDialog("1");
    EXPECT_EQ(Status(), "12 (Net::5)+34 (Net::9)+Short");
    EXPECT_EQ(Form1->AddButton->Hint.get(), "12+34");
    EXPECT_TRUE(Form1->ShortCheckBox->Checked.get());   // handed over as typed in the window
    // The flag marks a query as coming from the window while it is being located. It has to be
    // back at 0 afterwards, or the next located line would count as typed.
    EXPECT_EQ(window->KeyInFromDialog, 0);
    EXPECT_EQ(Form1->DisplayUnit, 0);
}

TEST_F(KeyInStep, CancelRunsNothingAndAnEmptyOkOnlyEmptiesTheCurrentQuery) {
    // The button's hint holds the current query. A known text in it shows the difference between
    // the two ways out: Cancel keeps "before", while OK on an empty entry replaces it with
    // nothing.
    Form1->AddButton->Hint = "before";
    Script::expectModal("KeyInForm", [](TForm&) { KeyInForm->CancelBtn->Click(); });
    window->ShowKeyInDialog("5");
    EXPECT_EQ(Status(), "-");
    EXPECT_EQ(Form1->AddButton->Hint.get(), "before");

    Script::expectModal("KeyInForm", [](TForm&) { KeyInForm->OKBtn->Click(); });
    window->ShowKeyInDialog("");
    EXPECT_EQ(Status(), "-");
    EXPECT_EQ(Form1->AddButton->Hint.get(), "");
}

// A mode stepped in the window is checked in the main window's mode menu,
// whether or not the window runs its entry.
TEST_F(KeyInStep, AModeChangedInTheWindowIsCheckedInTheModeMenu) {
    TMenuItem* items = Form1->ApsModePopupMenu->Items;
    auto checkedMode = [items] {
        // Gives the Tag of the first checked item, or -1 when none is checked, so a menu that lost
        // its check mark fails the comparison too.
        for (int i = 0; i < items->Count; ++i)
            if (items->Items[i]->Checked) return items->Items[i]->Tag;
        return -1;
    };
    Form1->CheckApsModeItem(KeyInModes::Dedicated);
    // A first pass without a mode change shows that opening and closing the window leaves the
    // menu's mode alone.
    Script::expectModal("KeyInForm", [](TForm&) { KeyInForm->CancelBtn->Click(); });
    window->ShowKeyInDialog("");
    EXPECT_EQ(checkedMode(), KeyInModes::Dedicated);
    Script::expectModal("KeyInForm", [](TForm&) {
        // One click on the mode label moves from Dedicated to Universal. The window is then
        // cancelled, so the menu must follow the label and not the OK button.
        KeyInForm->Label1Click(KeyInForm->Label1);
        KeyInForm->CancelBtn->Click();
    });
    window->ShowKeyInDialog("");
    EXPECT_EQ(checkedMode(), KeyInModes::Universal);
}

TEST_F(KeyInStep, AQueryTheEngineCannotReadLeavesNoHandOverBehind) {
    // Read mode is what turns the number after B into a channel. Eleven digits do not fit in 32
    // bits, so the conversion throws while the query is being located, after the window has closed
    // with OK.
    KeyInForm->Label1->Tag = KeyInModes::Read;
    Script::expectModal("KeyInForm", [](TForm&) {
        KeyInForm->Edit1->Text = "B99999999999";
        KeyInForm->OKBtn->Click();
    });
    EXPECT_THROW(window->ShowKeyInDialog(""), EConvertError);
    // The exception passes out of ShowKeyInDialog, and the flag must be cleared on that path as
    // well.
    EXPECT_EQ(window->KeyInFromDialog, 0);
}

TEST_F(KeyInStep, UpDownAndSpaceStepTheListAndLocateEachLine) {
    KeyInForm->RichEdit1->Lines->Add("12+34");
    KeyInForm->RichEdit1->Lines->Add("56+34");
    // With the caret on the first line, the first step down lands on the second line, 56+34.
    KeyInForm->RichEdit1->SelStart = 0;
    const struct {
        int tag;
        const char* status;
    } steps[] = {
        {1, "56 (Net::5)+34 (Net::9)+Short"},
        {1, "12 (Net::5)+34 (Net::9)+Short"},   // past the last line: the first
        {-1, "12 (Net::5)+34 (Net::9)+Short"},
        {1, "56 (Net::5)+34 (Net::9)+Short"},
    };
    for (const auto& s : steps) {
        window->ShiftUp2Click(Key(s.tag));
        EXPECT_EQ(Status(), s.status);
    }
    EXPECT_FALSE(Form1->ShortCheckBox->Checked.get());   // stepping is no typed query
}

TEST_F(KeyInStep, WhileTheNotePanelIsShownTheKeysStepTheNotes) {
    // This line is there to be left alone: if the keys stepped the list and not the notes, it
    // would turn up in the entry box.
    KeyInForm->RichEdit1->Lines->Add("56+56");
    Form1->SetupKeyInNoteGrid();
    TStringGrid* grid = Form1->KeyinNoteStringGrid;
    // The blanks around the query are deliberate. The located text is the same as for "12+34"
    // without them.
    grid->Cells[1][1] = " 12+34 ";
    grid->Cells[1][2] = "56";
    grid->Row = 1;
    Form1->ShowKeyinNote3->Checked = true;
    Form1->KeyinNotePanel->Visible = true;
    // A flag left over from an earlier entry. Stepping a note must clear it and must not treat the
    // note as a typed query, which would check the Short box.
    window->KeyInFromDialog = 1;
    const struct {
        // Row 3 is empty, so a step down from row 2 goes back to row 1. A step up from row 1 stays
        // there and locates the same note again.
        int tag;
        int row;
        const char* status;
    } steps[] = {
        {1, 2, "56 (Net::5)+56 (Net::5)+Open"},
        {1, 1, "12 (Net::5)+34 (Net::9)+Short"},   // the next row holds no query
        {-1, 1, "12 (Net::5)+34 (Net::9)+Short"},
    };
    for (const auto& s : steps) {
        window->ShiftUp2Click(Key(s.tag));
        EXPECT_EQ(grid->Row.get(), s.row);
        EXPECT_EQ(Status(), s.status);
    }
    EXPECT_EQ(window->KeyInFromDialog, 0);
    EXPECT_FALSE(Form1->ShortCheckBox->Checked.get());
    EXPECT_EQ(KeyInForm->Edit1->Text.get(), "");   // the list did not move
}

TEST_F(KeyInStep, AfterAClickInTheLayerListTheKeysStepTheShownLayer) {
    TCheckListBox* layers = Form1->CheckListBox1;
    layers->Items->Add("TOP  ---  SIGNAL TOP");
    layers->Items->Add("BOT  ---  SIGNAL BOT");
    // Only the second layer is shown at the start, so a step up has to move the check mark to the
    // first.
    layers->Checked[1] = true;
    layers->Visible = true;
    // Stands for the click in the layer list. It sends the keys to the layers although the key-in
    // list below has a line that could be stepped.
    Form1->LayerListActive = 1;
    KeyInForm->RichEdit1->Lines->Add("12+34");
    window->ShiftUp2Click(Key(-1));
    EXPECT_TRUE(layers->Checked[0]);
    EXPECT_FALSE(layers->Checked[1]);
    EXPECT_EQ((*window->LayerList)[0], "TOP");
    window->ShiftUp2Click(Key(1));
    EXPECT_TRUE(layers->Checked[1]);
    EXPECT_EQ(Status(), "-");   // nothing located
}

}  // namespace
