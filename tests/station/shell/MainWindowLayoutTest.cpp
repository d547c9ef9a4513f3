// The main window's design: its controls are found by their names with the
// design values that the board window, the renderer and the settings read.
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/Splitter.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/text/StringList.h"
#include "station/shell/Form1.h"
#include "station/shell/SelectNetForm.h"
#include "tests/station/support/FindControl.h"
#include "tests/station/support/MainWindow.h"

#include <gtest/gtest.h>

using StationTest::Find;
using StationTest::MainWindow;

// Compares the built main window with its design: controls are looked up by component name, and
// their parent, alignment, size, Tag, caption and popup are checked against small tables. A lookup
// whose result is dereferenced is guarded by ASSERT_NE, so a renamed control ends that test with a
// message and not with a crash. The tests read the windows and change nothing in them. The last
// test works on the net chooser, which it creates itself.
TEST(MainWindowLayout, StatusBarHasSevenPanelsOfTheDesignWidths) {
    TForm1* form = MainWindow();
    auto* bar = Find<TStatusBar>(form, "StatusBar1");
    ASSERT_NE(bar, nullptr);
    // The bar can be reached by its name and through the form's field, so both ways must lead to
    // the same object.
    EXPECT_EQ(bar, form->StatusBar1);
    EXPECT_EQ(bar->Align.get(), alBottom);
    const struct { int width; TStatusPanelStyle style; } panels[] = {
        {85, psText}, {85, psText}, {80, psText}, {150, psOwnerDraw}, {30, psOwnerDraw}, {300, psText}, {50, psText},
    };
    // The count is an ASSERT because the loop below indexes panels 0 to 6, which a shorter list
    // would not have.
    ASSERT_EQ(bar->Panels->Count.get(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar->Panels[i]->Width.get(), panels[i].width);
        EXPECT_EQ(bar->Panels[i]->Style.get(), panels[i].style);
    }
    // Panel 4 is owner-drawn, yet its Text is set: for such a panel the text is data, and what
    // appears is up to the draw handler.
    EXPECT_EQ(bar->Panels[4]->Text.get(), "mils") << "the display unit starts in mils";

    auto* progress = Find<TProgressBar>(form, "ProgressBar1");
    ASSERT_NE(progress, nullptr);
    // As a child of the status bar, the progress bar is placed in the bar's coordinates and
    // disappears together with it.
    EXPECT_EQ(progress->Parent.get(), bar);
    EXPECT_FALSE(progress->Visible.get()) << "only a running full render shows it";
}

TEST(MainWindowLayout, ViewBarHoldsTheTwoZoomWindowsAndTheOverview) {
    TForm1* form = MainWindow();
    auto* bar = Find<TPanel>(form, "PanelBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Align.get(), alRight);
    EXPECT_EQ(bar->Width.get(), 152);
    EXPECT_EQ(bar->Color.get(), clPurple);

    // The paint boxes' Tags are the placement codes of the layer list.
    const struct { const char* panel; TAlign align; const char* box; int tag; const char* title; } views[] = {
        {"Panel4", alTop, "PaintBox1", 0, "Window 1"},
        {"Panel2", alBottom, "PaintBox2", 1, "Window 2"},
        {"Panel3", alClient, "ViewPaintBox1", 2, nullptr},
    };
    // Panel4 and Panel2 take the top and bottom edges of the view bar, and Panel3, being alClient,
    // gets the height left between them. Each paint box fills its panel, so resizing a panel
    // resizes its view as well.
    for (const auto& v : views) {
        SCOPED_TRACE(v.box);
        auto* panel = Find<TPanel>(form, v.panel);
        auto* box = Find<TPaintBox>(form, v.box);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(panel->Parent.get(), bar);
        EXPECT_EQ(panel->Align.get(), v.align);
        EXPECT_EQ(box->Parent.get(), panel);
        EXPECT_EQ(box->Align.get(), alClient);
        EXPECT_EQ(box->Tag, v.tag);
    }
    EXPECT_EQ(form->Label1->Caption.get(), "Window 1");
    EXPECT_EQ(form->Label1->Parent.get(), form->Panel4);
    EXPECT_EQ(form->Label2->Caption.get(), "Window 2");
    EXPECT_EQ(form->Label2->Parent.get(), form->Panel2);
}

TEST(MainWindowLayout, ColourBarAndKeyInNotePanel) {
    TForm1* form = MainWindow();
    auto* colours = Find<TPanel>(form, "ColorPanel1");
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->Align.get(), alLeft);
    EXPECT_EQ(colours->Width.get(), 20);

    auto* notes = Find<TPanel>(form, "KeyinNotePanel");
    ASSERT_NE(notes, nullptr);
    // Visible and Enabled are independent properties, so the start state of the panel needs both
    // checks.
    EXPECT_FALSE(notes->Visible.get());
    EXPECT_FALSE(notes->Enabled.get()) << "enabled only with a board and Show Keyin Note";
    auto* grid = Find<TStringGrid>(form, "KeyinNoteStringGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Parent.get(), notes);
    const struct { const char* name; const char* caption; } buttons[] = {
        {"AddButton", "Add"}, {"ModifyButton", "Modify"}, {"DeleteButton", "Delete"},
    };
    const struct { const char* name; const char* caption; } boxes[] = {
        {"OpenCheckBox", "Open"}, {"ShortCheckBox", "Short"}, {"RepairCheckBox", "Repair"}, {"ScrapCheckBox", "Scrap"},
    };
    for (const auto& b : boxes) {
        auto* box = Find<TCheckBox>(form, b.name);
        ASSERT_NE(box, nullptr) << b.name;
        // A box parented to the form instead of to this panel would stay on screen while the panel
        // is hidden.
        EXPECT_EQ(box->Parent.get(), notes);
        EXPECT_EQ(box->Caption.get(), b.caption);
    }
    auto* state = Find<TComboBox>(form, "CheckState");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Parent.get(), notes);
    // Options is a set and one member of it is tested, so other grid options may change without
    // failing here.
    EXPECT_TRUE(grid->Options.get().Contains(goRowSelect));
    EXPECT_EQ(notes->PopupMenu, form->KeyinNotePopupMenu);
    for (const auto& b : buttons) {
        auto* button = Find<TButton>(form, b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->Parent.get(), notes);
        EXPECT_EQ(button->Caption.get(), b.caption);
    }
}

TEST(MainWindowLayout, ToolBarButtonsInOrderInTheCoolBar) {
    TForm1* form = MainWindow();
    auto* cool = Find<TCoolBar>(form, "CoolBar1");
    auto* bar = Find<TToolBar>(form, "ToolBar2");
    ASSERT_NE(cool, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(cool->Align.get(), alTop);
    // The band must exist before Items[0] is read below, hence the ASSERT.
    ASSERT_EQ(cool->Bands->Count.get(), 1);
    EXPECT_EQ(cool->Bands->Items[0]->Control.get(), bar);
    EXPECT_EQ(bar->ButtonWidth.get(), 60);
    EXPECT_EQ(bar->ButtonHeight.get(), 48);
    EXPECT_TRUE(bar->ShowCaptions.get());
    EXPECT_EQ(bar->PopupMenu, form->PopupMenu1);
    // As the constructor leaves them: Load and Output hidden in this edition,
    // UnPack and Open usable without a board.
    const struct { const char* name; const char* caption; int tag; TToolButtonStyle style; bool visible; bool enabled; } buttons[] = {
        {"UnPack1", "UnPack", 0, tbsButton, true, true},
        {"Open1", "Open", 0, tbsButton, true, true},
        {"ToolButton1", "", 0, tbsSeparator, true, true},
        {"ZoomIn1", "Zoom In", 1, tbsButton, true, false},
        {"ZoomOut1", "Zoom Out", 0, tbsButton, true, false},
        {"GoHome1", "Home", 0, tbsButton, true, false},
        {"ToolButton2", "", 0, tbsSeparator, true, true},
        {"Input1", "Load", 0, tbsDropDown, false, false},
        {"Output1", "Output", 0, tbsButton, false, false},
        {"KeyIn1", "Key In", 0, tbsButton, true, false},
        {"ToolButton3", "", 0, tbsSeparator, false, true},
        {"Layer1", "Layer", 0, tbsDropDown, true, false},
        {"Reverse1", "Reverse", 0, tbsButton, true, false},
    };
    ASSERT_EQ(bar->ButtonCount.get(), 13);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(buttons[i].name);
        TToolButton* button = bar->Buttons[i];
        // Ties the position to the name: two buttons that changed places would fail here even if
        // each kept its own caption and Tag.
        EXPECT_EQ(button, Find<TToolButton>(form, buttons[i].name));
        EXPECT_EQ(button->Caption.get(), buttons[i].caption);
        EXPECT_EQ(button->Tag, buttons[i].tag);
        EXPECT_EQ(button->Style.get(), buttons[i].style);
        EXPECT_EQ(button->Visible.get(), buttons[i].visible);
        // Enabled is not compared for separators, so the last column of their rows has no effect.
        // Their Visible is compared: ToolButton3 must be hidden.
        if (buttons[i].style != tbsSeparator) {
            EXPECT_EQ(button->Enabled.get(), buttons[i].enabled);
        }
    }
    // Layer1 and Input1 are the two tbsDropDown rows of the table. That style gives a button an
    // arrow, and DropdownMenu is what the arrow opens.
    EXPECT_EQ(form->Layer1->DropdownMenu, form->PopupMenu2);
    EXPECT_EQ(form->Input1->DropdownMenu, form->PopupMenu4);
    EXPECT_EQ(form->Layer1->Hint.get(), "Display Layer Select");
}

TEST(MainWindowLayout, SplittersBesideTheViewBarAndBetweenItsPanels) {
    TForm1* form = MainWindow();
    const struct { const char* name; TWinControl* parent; TAlign align; } splitters[] = {
        {"Splitter1", form, alRight},
        {"Splitter2", form->PanelBar1, alTop},
        {"Splitter3", form->PanelBar1, alBottom},
    };
    // A splitter resizes the neighbour on the side it is aligned to, so its Align has to match
    // that neighbour's: Splitter1 is alRight like PanelBar1, Splitter2 alTop like Panel4,
    // Splitter3 alBottom like Panel2.
    for (const auto& s : splitters) {
        auto* splitter = Find<TSplitter>(form, s.name);
        ASSERT_NE(splitter, nullptr) << s.name;
        EXPECT_EQ(splitter->Parent.get(), s.parent) << s.name;
        EXPECT_EQ(splitter->Align.get(), s.align) << s.name;
    }
}

TEST(MainWindowLayout, LayerCheckListSitsInTheOverviewPanel) {
    TForm1* form = MainWindow();
    auto* list = Find<TCheckListBox>(form, "CheckListBox1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Parent.get(), form->Panel3);
    EXPECT_EQ(list->Align.get(), alClient);
    // The same Tag as ViewPaintBox1, which also fills Panel3. Two alClient controls in one panel
    // cover the same area, so one of them at a time can be seen.
    EXPECT_EQ(list->Tag, 2) << "placed in the overview's panel";
    EXPECT_EQ(list->ItemHeight.get(), 16);
    // With dmAutomatic a mouse press on the list starts a drag by itself, without a call to
    // BeginDrag.
    EXPECT_EQ(list->DragMode, dmAutomatic);
    EXPECT_EQ(list->PopupMenu, form->PopupMenu5);
}

TEST(MainWindowLayout, NetChooserListsTheTwoDesignRows) {
    // CreateForm also assigns the global SelectNetForm, which the next lines use. The main window
    // has a CheckListBox1 too, so the form passed to Find decides which list is meant.
    Application->CreateForm(SelectNetForm);
    auto* list = Find<TCheckListBox>(SelectNetForm, "CheckListBox1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, SelectNetForm->CheckListBox1);
    ASSERT_EQ(list->Items->Count, 2);
    EXPECT_EQ(list->Items->Strings[0], "Side0 : Net= 1");
    EXPECT_EQ(list->Items->Strings[1], "Side1 : Net= 2");
}
