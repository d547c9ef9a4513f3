// The BOM window's smaller commands: the grid's modes, row deletion, sorts,
// fonts and colours, the field-number checks, the Esc undo of a cell, the
// grid's keys, and finding and marking with the work window's routines.
#include "cadreader/bom/BomConversion.h"
#include "cadreader/bom/BomForm.h"

#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/FindPlacement.h"
#include "cadreader/work/GridRowDelete.h"
#include "cadreader/work/GridSort.h"
#include "cadreader/work/TextSearch.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/VirtualKeys.h"

#include <algorithm>

using QzRdCad::DeleteSelectedRows;
using QzRdCad::FindInGrid;
using QzRdCad::FindInPane;
using QzRdCad::GridFindDialogPlace;
using QzRdCad::kPinsColumn;
using QzRdCad::kRecNoColumn;
using QzRdCad::MarkStringInPane;
using QzRdCad::MessageText;
using QzRdCad::PaneRank;
using QzRdCad::SortWorkGrid;
using QzRdCad::UnMarkPane;

namespace {

constexpr int kNumeralErrorRow = 717;   // " Numeral Error"
constexpr int kTransSetupRow = 806;     // "[ Trans Setup ]"
// Sorting by column 0, the Item column, is how the grid gets its load order back.
constexpr int kBomLoadOrderColumn = 0;

TRect ScreenBounds(const TForm* window) { return Bounds(window->Left, window->Top, window->Width, window->Height); }

void PlaceDialog(TFindDialog* dialog, TPoint place) {
    dialog->Left = place.x;
    dialog->Top = place.y;
}

// True for an empty text as well, so a blank field counts as a number here and CheckFieldNumber
// gives it the fallback.
bool AllDigits(const AnsiString& text) {
    return std::all_of(text.str().begin(), text.str().end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void TfrmBom::SortBomGrid(int column) { SortWorkGrid(StrGridBom, column); }

void TfrmBom::popBomRdBomClick(TObject* sender) { btnBomReadClick(sender); }
void TfrmBom::popBomRTranClick(TObject* sender) { btnBomTranClick(sender); }

// Modify and Delete exclude each other: each handler checks its own menu item, unchecks the other
// and switches the grid options to match. The Enabled flags set here also steer StrGridBomKeyDown,
// so a command greyed in the menu is dead on the keyboard too. A conversion ends by calling this
// handler, which brings the grid out of Delete mode.
void TfrmBom::popBomModifyClick(TObject*) {
    popBomModify->Checked = true;
    popBomDelete->Checked = false;
    popBomDelRow->Enabled = false;
    StrGridBom->Options = StrGridBom->Options.get() >> goRowSelect << goEditing << goAlwaysShowEditor;
    StrGridBom->EditorMode = true;
    popBomGSort->Enabled = true;
    popBomGFind->Enabled = true;
}

// Whole rows are selected and cells cannot be edited. Sort and Find stay disabled until Modify is
// chosen again or a new conversion enables them.
void TfrmBom::popBomDeleteClick(TObject*) {
    popBomDelete->Checked = true;
    popBomModify->Checked = false;
    popBomDelRow->Enabled = true;
    StrGridBom->Options = StrGridBom->Options.get() << goRowSelect >> goEditing >> goAlwaysShowEditor;
    StrGridBom->EditorMode = false;
    popBomGSort->Enabled = false;
    popBomGFind->Enabled = false;
}

// Deleting a row changes this grid alone. WriteBackToWorkGrid collects the rows still present, so
// the work-grid rows a deleted line stood for keep their name and contents on OK.
void TfrmBom::popBomDelRowClick(TObject*) {
    if (!popBomDelete->Checked) return;
    DeleteSelectedRows(StrGridBom);
    selectCount_ = 0;   // the cell Esc would restore has moved
}

void TfrmBom::popBomGSortClick(TObject*) {
    SortBomGrid(StrGridBom->Col);
    selectCount_ = 0;   // the cell Esc would restore has moved
    popBomGUnSort->Enabled = true;
}

// Also called by btnBomTranClick after filling the grid, so a new conversion starts in load order
// with Unsort disabled.
void TfrmBom::popBomGUnSortClick(TObject*) {
    SortBomGrid(kBomLoadOrderColumn);
    selectCount_ = 0;
    popBomGUnSort->Enabled = false;
}

void TfrmBom::popBomGFontClick(TObject*) {
    // The one FontDialog serves both the grid and the text pane, so it is loaded with the current
    // font before each use.
    FontDialog->Font->Assign(StrGridBom->Font);
    if (FontDialog->Execute()) {
        // Read before the new height is set below, because the column widths are scaled from the
        // old one.
        const int oldRowHeight = StrGridBom->DefaultRowHeight;
        StrGridBom->Font->Assign(FontDialog->Font);
        const int size = StrGridBom->Font->Size;
        // A conversion sets the row height to twice the font size, so new size * 2 / old height is
        // the ratio of the font sizes. Going from size 10 to 12 gives 24 / 20 = 1.2, and a column
        // of 100 becomes 120. The hidden columns have width 0 and stay hidden. The test keeps a
        // zero height out of the division.
        if (oldRowHeight > 0)
            for (int col = 0; col < StrGridBom->ColCount; ++col)
                StrGridBom->ColWidths[col] =
                    static_cast<int>(StrGridBom->ColWidths[col] * (size * 2.0 / oldRowHeight));
        StrGridBom->DefaultRowHeight = size * 2;
    }
    if (CanFocus()) SetFocus();
}

void TfrmBom::popBomRFontClick(TObject*) {
    FontDialog->Font->Assign(RichEditBom->Font);
    if (FontDialog->Execute()) RichEditBom->Font->Assign(FontDialog->Font);
    if (CanFocus()) SetFocus();
}

void TfrmBom::popBomGColorClick(TObject*) {
    ColorDialog->Color = StrGridBom->Color;
    if (ColorDialog->Execute()) StrGridBom->Color = ColorDialog->Color;
    if (CanFocus()) SetFocus();
}

void TfrmBom::popBomRColorClick(TObject*) {
    ColorDialog->Color = RichEditBom->Color;
    if (ColorDialog->Execute()) RichEditBom->Color = ColorDialog->Color;
    if (CanFocus()) SetFocus();
}

// Tidies a field number when its edit box is left. Text with anything but digits brings a message
// and the focus back, and stays as typed. Otherwise the number is written back in plain form:
// "007" becomes "7", while an empty text or "0" becomes whenZero.
void TfrmBom::CheckFieldNumber(TEdit* edit, const char* whenZero) {
    const AnsiString text = edit->Text.get().Trim();
    if (!AllDigits(text)) {
        Application->MessageBox(MessageText(kNumeralErrorRow).c_str(), MessageText(kTransSetupRow).c_str(), MB_OK);
        if (edit->CanFocus()) edit->SetFocus();
        return;
    }
    // Only digits: the value may still be too long for a number.
    int value = 0;
    // The cap is applied at every digit, so the product cannot overflow: at most 99999999 * 10 + 9
    // = 999999999, which fits an int. "123456789" ends as 99999999.
    for (char c : text.str()) value = std::min(value * 10 + (c - '0'), 99999999);
    edit->Text = value > 0 ? AnsiString(value) : AnsiString(whenZero);
}

// The fallbacks 1 and 2 equal the defaults of partsField and contentsField in
// BomConversionSettings.
void TfrmBom::edtPartExit(TObject*) { CheckFieldNumber(edtPart, "1"); }
void TfrmBom::edtContExit(TObject*) { CheckFieldNumber(edtCont, "2"); }

void TfrmBom::StrGridBomSelectCell(TObject*, int col, int row, bool& canSelect) {
    // The write-back trusts the hidden row numbers and pin suffixes.
    if (col == kRecNoColumn || col == kPinsColumn) {
        canSelect = false;
        return;
    }
    // Serves as a flag: above zero means selectedText_ belongs to the cell at selectedCol_ and
    // selectedRow_. Whatever moves or replaces cells must set it back to 0, or Esc would put the
    // old text into another cell.
    ++selectCount_;
    selectedCol_ = col;
    selectedRow_ = row;
    // Taken on entering the cell, before any typing, so this is the text Esc brings back.
    selectedText_ = StrGridBom->Cells[col][row];
}

void TfrmBom::StrGridBomKeyDown(TObject*, WORD& key, TShiftState shift) {
    if (key == VK_ESCAPE) {
        // Column 0 and row 0 are the fixed cells and are never restored. The upper bounds are
        // tested because the grid may have fewer rows than when the cell was selected.
        if (selectCount_ > 0 && selectedCol_ > 0 && selectedRow_ > 0 && selectedCol_ < StrGridBom->ColCount &&
            selectedRow_ < StrGridBom->RowCount)
            StrGridBom->Cells[selectedCol_][selectedRow_] = selectedText_;
        return;
    }
    if (!shift.Contains(ssCtrl)) return;
    // Letter keys arrive as virtual key codes, which equal the capital letters, so 'F' matches
    // with or without Shift. The Enabled tests keep the shortcuts to the current mode: Ctrl+Delete
    // in Delete mode, Ctrl+F and Ctrl+S in Modify mode.
    if (key == VK_DELETE && popBomDelRow->Enabled) popBomDelRowClick(this);
    else if (key == 'F' && popBomGFind->Enabled) popBomGFindClick(this);
    else if (key == 'S' && popBomGSort->Enabled) popBomGSortClick(this);
}

// Ends cell editing, places the dialog by the window and the grid, then opens it. The search
// itself is done in popBomGFindDialogFind.
void TfrmBom::popBomGFindClick(TObject*) {
    StrGridBom->EditorMode = false;
    PlaceDialog(popBomGFindDialog, GridFindDialogPlace(ScreenBounds(this), StrGridBom->BoundsRect()));
    popBomGFindDialog->Execute();
}

void TfrmBom::popBomGFindDialogFind(TObject*) { FindInGrid(StrGridBom, popBomGFindDialog); }

void TfrmBom::popBomRFindClick(TObject*) {
    PlaceDialog(popBomRFindDialog, PaneFindDialogPlace(ScreenBounds(this), StrGridBom->BoundsRect(),
                                                       RichEditBom->BoundsRect(), PaneRank::First));
    popBomRFindDialog->Execute();
}

void TfrmBom::popBomRFindDialogFind(TObject*) { FindInPane(RichEditBom, popBomRFindDialog, popBomUnMkStr); }

// The place of the progress panel is worked out first and handed over together with its labels and
// bar. The popBomUnMkStr item goes to the marking, the unmarking and the pane search alike, so the
// three work on the same menu item.
void TfrmBom::popBomRMkStrClick(TObject*) {
    const TPoint place = ProgressPanelPlace(StrGridBom->BoundsRect(), RichEditBom->BoundsRect(),
                                            PaneProg->BoundsRect(), PaneRank::First, RichEditBom->Height);
    MarkStringInPane(RichEditBom, popBomUnMkStr, {PaneProg, statTxtL, statText, ProgBar}, place);
}

void TfrmBom::popBomUnMkStrClick(TObject*) { UnMarkPane(RichEditBom, popBomUnMkStr); }
