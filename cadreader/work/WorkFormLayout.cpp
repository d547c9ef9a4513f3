// The work window's design: the grid on the left, the text panes on the
// right with the control panel under them, the hidden test-point and progress
// panels, the status bar, and the dialogs. Sizes here are design values;
// showing the window lays it out for the screen.
#include "cadreader/work/WorkForm.h"

#include "cadreader/work/MakeControl.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"

#include <utility>

namespace {

// Builds the window in code: BuildLayout creates the menus first, then the controls from left to
// right, then the dialogs, and connects the events last. Controls are created through Make, which
// fills the form's member pointer and takes a component name and a parent. Child positions are
// relative to that parent, so those on a panel start again from its corner. The names matter
// beyond this code, since ApplyCaptions finds components by them and replaces many of the captions
// set here.
constexpr int kButtonWidth = 107;
constexpr int kButtonHeight = 25;
// The buttons of the control panel, two to a row.
constexpr int kButtonColumns[] = {4, 115};
// Each step is 29, a button's 25 plus a gap of 4. The last row ends at 91 + 25 = 116, inside
// PanelBtn's height of 122.
constexpr int kButtonRows[] = {4, 33, 62, 91};
constexpr int kButtonFontSize = 10;

using QzRdCad::Make;

// Takes the member by reference, because the pointer is set here and used straight after. The same
// holds for MakeButton.
TLabel* MakeLabel(TfrmWork* form, TLabel*& member, const char* name, TWinControl* parent, int left, int top,
                  const char* caption) {
    Make(form, member, name, parent);
    member->SetBounds(left, top, 40, 16);
    member->Caption = caption;
    return member;
}

// Gives buttons one common size; callers that need another width change it afterwards.
TButton* MakeButton(TfrmWork* form, TButton*& member, const char* name, TWinControl* parent, int left, int top,
                    const char* caption) {
    Make(form, member, name, parent);
    member->SetBounds(left, top, kButtonWidth, kButtonHeight);
    member->Caption = caption;
    return member;
}

}  // namespace

void TfrmWork::BuildLayout() {
    Name = "frmWork";
    Caption = "Load Parts data";
    SetBounds(0, 0, 800, 560);
    Position = poDesigned;

    // Comes first because the popup menus are attached to the grid, the panes and the test-point
    // panel below.
    BuildMenus();

    Make(this, StrGrid, "StrGrid", this);
    StrGrid->SetBounds(0, 0, 560, 480);
    // No fixed cells while the grid is empty; StartGridFill fixes the title row and the first
    // column.
    StrGrid->FixedCols = 0;
    StrGrid->FixedRows = 0;
    StrGrid->DefaultRowHeight = 16;
    // Adds to the default options. Letting the user move columns is why StrGridColumnMoved has to
    // renew the edit cell.
    StrGrid->Options = StrGrid->Options.get() << goColSizing << goColMoving;
    StrGrid->PopupMenu = popMenu1;

    Make(this, PanelMove, "PanelMove", this);
    // Starts at the grid's right edge, 560, and is 5 wide, so it overlaps the panes, which start
    // at 564, by one pixel.
    PanelMove->SetBounds(560, 0, 5, 480);
    PanelMove->Cursor = crHSplit;

    Make(this, RichEdit1, "RichEdit1", this);
    RichEdit1->SetBounds(564, 0, 227, 200);
    Make(this, PanelHMove, "PanelHMove", this);
    PanelHMove->SetBounds(564, 200, 227, 5);
    PanelHMove->Cursor = crVSplit;
    Make(this, RichEdit2, "RichEdit2", this);
    // The right side stacks to the grid's height: this pane ends at 204 + 148 = 352, where
    // PanelCtrl starts, and that ends at 352 + 128 = 480.
    RichEdit2->SetBounds(564, 204, 227, 148);
    for (TRichEdit* pane : {RichEdit1, RichEdit2}) {
        pane->ReadOnly = true;
        // Without wrapping, each line of text stays on one row and the horizontal scroll bar has
        // something to scroll.
        pane->WordWrap = false;
        pane->ScrollBars = ssBoth;
    }
    RichEdit1->PopupMenu = popRich1;
    RichEdit2->PopupMenu = popRich2;

    Make(this, PanelCtrl, "PanelCtrl", this);
    PanelCtrl->SetBounds(565, 352, 226, 128);

    // Shares the area of PanelBtn, which is created later at nearly the same place; ApplyCaptions
    // hides this panel once the status bar has copied its labels.
    Make(this, PanelLab, "PanelLab", PanelCtrl);
    PanelLab->SetBounds(0, 0, 226, 72);
    PanelLab->BevelOuter = bvNone;
    MakeLabel(this, labPath, "labPath", PanelLab, 8, 4, "Path:");
    MakeLabel(this, labFile, "labFile", PanelLab, 8, 20, "File:");
    MakeLabel(this, labExt, "labExt", PanelLab, 8, 36, "Type:");
    MakeLabel(this, labUnit, "labUnit", PanelLab, 8, 52, "Unit:");
    MakeLabel(this, labPathCap, "labPathCap", PanelLab, 48, 4, "");
    MakeLabel(this, labFileCap, "labFileCap", PanelLab, 48, 20, "");
    MakeLabel(this, labExtCap, "labExtCap", PanelLab, 48, 36, "");
    MakeLabel(this, labUnitCap, "labUnitCap", PanelLab, 48, 52, "");
    for (TLabel* value : {labPathCap, labFileCap, labExtCap, labUnitCap}) {
        // Must be off, or a label would shrink or grow with its text and lose the width set next.
        // The value column then runs from 48 to 194 within the panel's 226.
        value->AutoSize = false;
        value->Width = 146;
    }

    Make(this, PanelBtn, "PanelBtn", PanelCtrl);
    PanelBtn->SetBounds(0, 2, 226, 122);
    PanelBtn->BevelOuter = bvNone;
    MakeButton(this, btnReadPart, "btnReadPart", PanelBtn, kButtonColumns[0], kButtonRows[0], "Load Parts");
    MakeButton(this, btnTran, "btnTran", PanelBtn, kButtonColumns[1], kButtonRows[0], "Data Trans");
    MakeButton(this, btnSave, "btnSave", PanelBtn, kButtonColumns[0], kButtonRows[1], "Save QRN");
    MakeButton(this, btnExit, "btnExit", PanelBtn, kButtonColumns[1], kButtonRows[1], "EXIT");
    MakeButton(this, btnReadBom, "btnReadBom", PanelBtn, kButtonColumns[0], kButtonRows[2], "Load BOM");
    MakeButton(this, btnReplPart, "btnReplPart", PanelBtn, kButtonColumns[1], kButtonRows[2], "Change ...");
    MakeButton(this, btnFindStr, "btnFindStr", PanelBtn, kButtonColumns[0], kButtonRows[3], "Search ...");
    MakeButton(this, btnMarkTP, "btnMarkTP", PanelBtn, kButtonColumns[1], kButtonRows[3], "Mark TP");
    for (TButton* button : {btnReadPart, btnTran, btnSave, btnExit, btnReadBom, btnReplPart, btnFindStr, btnMarkTP})
        button->Font->Size = kButtonFontSize;

    MakeButton(this, btnRepl, "btnRepl", PanelCtrl, 4, 96, "Repl");
    MakeButton(this, btnCanc, "btnCanc", PanelCtrl, 115, 96, "Canc");
    // Hidden from the start; they lie over the bottom row of the ordinary buttons.
    btnRepl->Visible = false;
    btnCanc->Visible = false;

    Make(this, PanelTP, "PanelTP", this);
    // Covers almost the same area as PanelCtrl, from 354 to 478, so the two are meant to be shown
    // in turn.
    PanelTP->SetBounds(565, 354, 226, 124);
    PanelTP->Visible = false;
    PanelTP->PopupMenu = popTestPoint;
    MakeLabel(this, labTestedPoint, "labTestedPoint", PanelTP, 8, 6, "Tested Point Identifier");
    Make(this, edtTestPoint, "edtTestPoint", PanelTP);
    edtTestPoint->SetBounds(8, 24, 120, 21);
    MakeButton(this, btnExtract, "btnExtract", PanelTP, 136, 22, "Extract");
    MakeLabel(this, labTpCount, "labTpCount", PanelTP, 8, 52, "TP. Count");
    Make(this, edtTpCount, "edtTpCount", PanelTP);
    edtTpCount->SetBounds(8, 70, 120, 21);
    MakeButton(this, btnSaveAsQzf, "btnSaveAsQzf", PanelTP, 136, 68, "SAVE as QZF");
    MakeButton(this, btnTpExit, "btnTpExit", PanelTP, 136, 96, "EXIT");
    // Narrower than the common width: 136 + 82 = 218 fits the panel's 226, while 136 + 107 = 243
    // would not.
    for (TButton* button : {btnExtract, btnSaveAsQzf, btnTpExit}) button->Width = 82;

    Make(this, PaneProg, "PaneProg", this);
    // A child of the form, not of a pane, so it can lie across both. The Mark String commands pass
    // a computed place for it.
    PaneProg->SetBounds(120, 200, 320, 66);
    PaneProg->Visible = false;
    MakeLabel(this, statTxtL, "statTxtL", PaneProg, 8, 6, "Title: ");
    MakeLabel(this, statText, "statText", PaneProg, 8, 24, "Percentage: ");
    Make(this, ProgBar, "ProgBar", PaneProg);
    ProgBar->SetBounds(8, 44, 304, 14);

    Make(this, StatusBar1, "StatusBar1", this);
    // Creates the four panels that ApplyCaptions expects, so its own loop adds none. The fourth
    // width, 50, is the one it leaves alone.
    for (int width : {100, 150, 200, 50}) StatusBar1->Panels->Add()->Width = width;

    OpenFile1 = new TOpenDialog(this);
    OpenFile1->Name = "OpenFile1";
    // Read, extended and assigned back, so the dialog's default options stay in force.
    OpenFile1->Options = OpenFile1->Options << ofFileMustExist;
    OpenFile2 = new TOpenDialog(this);
    OpenFile2->Name = "OpenFile2";
    OpenFile2->Filter = "*.*|*.*";
    OpenFile2->Options = OpenFile2->Options << ofFileMustExist;
    FontDialog1 = new TFontDialog(this);
    FontDialog1->Name = "FontDialog1";
    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->Name = "ColorDialog1";
    // The pairs hold addresses of the members, so one loop can create each dialog and store it in
    // the right pointer.
    for (auto [dialog, name] : {std::pair{&FindDialog1, "FindDialog1"}, std::pair{&FindDialog2, "FindDialog2"},
                                std::pair{&FindDiaGrid, "FindDiaGrid"}}) {
        *dialog = new TFindDialog(this);
        (*dialog)->Name = name;
        (*dialog)->Options = TFindOptions{frDown, frHideWholeWord};
    }

    // Connected after the controls exist, because handlers use several of them: selecting a cell,
    // for one, writes to edtTestPoint.
    OnShow = [this](TObject* s) { FormShow(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    // Press, move and release are separate events, so a splitter drag needs its three handlers
    // together.
    PanelMove->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PanelMoveMouseDown(s, b, sh, x, y);
    };
    PanelMove->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { PanelMoveMouseMove(s, sh, x, y); };
    PanelMove->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PanelMoveMouseUp(s, b, sh, x, y);
    };
    PanelHMove->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PanelHMoveMouseDown(s, b, sh, x, y);
    };
    PanelHMove->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { PanelHMoveMouseMove(s, sh, x, y); };
    PanelHMove->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PanelHMoveMouseUp(s, b, sh, x, y);
    };
    btnReadPart->OnClick = [this](TObject* s) { btnReadPartClick(s); };
    btnTran->OnClick = [this](TObject* s) { btnTranClick(s); };
    btnSave->OnClick = [this](TObject* s) { btnSaveClick(s); };
    btnExit->OnClick = [this](TObject* s) { btnExitClick(s); };
    btnFindStr->OnClick = [this](TObject* s) { btnFindStrClick(s); };
    btnReadBom->OnClick = [this](TObject* s) { btnReadBomClick(s); };
    btnReplPart->OnClick = [this](TObject* s) { btnReplPartClick(s); };
    btnMarkTP->OnClick = [this](TObject* s) { btnMarkTPClick(s); };
    btnExtract->OnClick = [this](TObject* s) { btnExtractClick(s); };
    btnSaveAsQzf->OnClick = [this](TObject* s) { btnSaveAsQzfClick(s); };
    btnTpExit->OnClick = [this](TObject* s) { btnTpExitClick(s); };
    FindDiaGrid->OnFind = [this](TObject* s) { FindDiaGridFind(s); };
    FindDialog1->OnFind = [this](TObject* s) { FindDialog1Find(s); };
    FindDialog2->OnFind = [this](TObject* s) { FindDialog2Find(s); };

    // These two work as a pair: the selection records the cell's text, and the edit event compares
    // new text with it.
    StrGrid->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { StrGridSelectCell(s, c, r, can); };
    StrGrid->OnSetEditText = [this](TObject* s, int c, int r, const AnsiString& v) { StrGridSetEditText(s, c, r, v); };
    StrGrid->OnColumnMoved = [this](TObject* s, int from, int to) { StrGridColumnMoved(s, from, to); };
    // Runs for each cell drawn; the handler returns early for columns that keep the grid's own
    // drawing.
    StrGrid->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState state) {
        StrGridDrawCell(s, c, r, rect, state);
    };
    StrGrid->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { StrGridKeyDown(s, key, shift); };
    StrGrid->OnEnter = [this](TObject* s) { StrGridEnter(s); };
    // RichEdit2 gets only the focus handler here, so the first pane's key commands do not run from
    // it.
    RichEdit1->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { RichEdit1KeyDown(s, key, shift); };
    RichEdit1->OnEnter = [this](TObject* s) { RichEdit1Enter(s); };
    RichEdit2->OnEnter = [this](TObject* s) { RichEdit2Enter(s); };
}
