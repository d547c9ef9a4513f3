// The BOM window's design: the part/contents grid on the left, the splitter,
// the BOM text on the right with the command and settings panel under it,
// the hidden "Contents Transform" group and progress panel, and the dialogs.
// Sizes are design values; showing the window lays it out.
#include "cadreader/bom/BomForm.h"

#include "cadreader/work/MakeControl.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/RichEdit.h"

#include <utility>

namespace {

// The constructor calls BuildLayout once to create the window's controls, place them and bind
// their events to form methods. Popup menus come first and each parent before its children,
// because later calls take those pointers. Small helpers create a control through Make, store it
// in the form's own field and give it the name by which ApplyCaptions later finds it. The numbers
// agree with the arithmetic of ArrangeBomControls, which recomputes the main panes when the window
// is shown or resized.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// The step of 80 is a button's 75 plus a gap of 5; the last button ends at 244 + 75 = 319, inside
// the 330 of the control panel.
constexpr int kButtonLefts[] = {4, 84, 164, 244};
constexpr int kControlPanelWidth = 330;
constexpr int kEditHeight = 21;
constexpr int kFieldEditWidth = 40;
// Two radio buttons to a row, each wide enough for "Delete Original Contents".
constexpr int kRadioWidth = 156;
// A row spans 8 + 2 * 156 = 320, just inside the 322 of Panel1.
constexpr int kRadioRowLeft = 8;

using QzRdCad::Make;

// The pointer is passed by reference, so the form's own field receives the new label. A text
// needing more than the 110 given here must be widened by the caller, as the two mode headings
// are.
TLabel* MakeLabel(TfrmBom* form, TLabel*& member, const char* name, TWinControl* parent, int left, int top,
                  const char* caption) {
    Make(form, member, name, parent);
    member->SetBounds(left, top, 110, 16);
    member->Caption = caption;
    return member;
}

// The text is only a starting value: ReadBomSettings may overwrite it with a stored one each time
// the window is shown.
TEdit* MakeEdit(TfrmBom* form, TEdit*& member, const char* name, TWinControl* parent, int left, int top,
                const char* text) {
    Make(form, member, name, parent);
    member->SetBounds(left, top, kFieldEditWidth, kEditHeight);
    member->Text = text;
    return member;
}

// All command buttons share one size, so a caller gives just the position; the English caption
// stands until ApplyCaptions replaces it.
TButton* MakeButton(TfrmBom* form, TButton*& member, const char* name, TWinControl* parent, int left, int top,
                    const char* caption) {
    Make(form, member, name, parent);
    member->SetBounds(left, top, kButtonWidth, kButtonHeight);
    member->Caption = caption;
    return member;
}

// The left edge counts from the row panel, not from the settings panel: 0 for the first button of
// a pair and kRadioWidth for the second.
TRadioButton* MakeRadio(TfrmBom* form, TRadioButton*& member, const char* name, TWinControl* parent, int left,
                        const char* caption) {
    Make(form, member, name, parent);
    member->SetBounds(left, 0, kRadioWidth, 18);
    member->Caption = caption;
    return member;
}

// Radio buttons choose among those of their own panel.
TPanel* MakeRadioRow(TfrmBom* form, const char* name, TWinControl* parent, int top) {
    // No field keeps the row. The form owns it, and the caller needs the pointer only as the
    // parent of its two buttons.
    auto* row = new TPanel(form);
    row->Name = name;
    row->Parent = parent;
    row->SetBounds(kRadioRowLeft, top, 2 * kRadioWidth, 18);
    row->BevelOuter = bvNone;
    return row;
}

}  // namespace

// Runs before FormCreate, so nothing here may depend on the state flags set there. The events are
// bound last, so the SetBounds calls on the form cannot reach FormResize before the controls it
// uses exist.
void TfrmBom::BuildLayout() {
    Name = "frmBom";
    Caption = "Load BOM Data";
    SetBounds(100, 80, 800, 560);
    Position = poDesigned;

    // Must precede the grid and the text pane, which take popBomGrid and popBomRich as their
    // PopupMenu below.
    BuildMenus();

    Make(this, StrGridBom, "StrGridBom", this);
    StrGridBom->SetBounds(0, 0, 440, 515);
    StrGridBom->RowCount = 1;
    StrGridBom->FixedCols = 0;
    // A string grid needs fewer fixed rows than rows, so a grid that goes down to one row can have
    // none.
    StrGridBom->FixedRows = 0;
    StrGridBom->DefaultRowHeight = 20;
    // Adds to the options the grid already has; assigning a fresh set would drop the default ones.
    StrGridBom->Options = StrGridBom->Options.get() << goRangeSelect << goColSizing;
    StrGridBom->PopupMenu = popBomGrid;

    Make(this, PanelMoveBom, "PanelMoveBom", this);
    PanelMoveBom->SetBounds(440, 0, 5, 515);
    PanelMoveBom->Cursor = crHSplit;

    Make(this, RichEditBom, "RichEditBom", this);
    // The pane starts one pixel inside the splitter, 440 + 5 - 1 = 444, the same overlap
    // ArrangeBomControls keeps.
    RichEditBom->SetBounds(444, 0, 347, 270);
    RichEditBom->WordWrap = false;
    RichEditBom->ScrollBars = ssBoth;
    RichEditBom->PopupMenu = popBomRich;

    Make(this, PanelBomBtn, "PanelBomBtn", this);
    PanelBomBtn->SetBounds(445, 270, 346, 245);
    Make(this, PanelBomCtl, "PanelBomCtl", PanelBomBtn);
    // Right-aligned in its parent: 346 - 330 = 16.
    PanelBomCtl->SetBounds(16, 0, kControlPanelWidth, 245);
    PanelBomCtl->BevelOuter = bvNone;
    MakeButton(this, btnBomRead, "btnBomRead", PanelBomCtl, kButtonLefts[0], 6, "Load BOM");
    MakeButton(this, btnBomTran, "btnBomTran", PanelBomCtl, kButtonLefts[1], 6, "Data Trans");
    MakeButton(this, btnBomOk, "btnBomOk", PanelBomCtl, kButtonLefts[2], 6, "OK");
    MakeButton(this, btnBomCancel, "btnBomCancel", PanelBomCtl, kButtonLefts[3], 6, "Cancel");
    // Needs PanelBomCtl, the parent of what it builds.
    BuildSettingsPanel();

    Make(this, PaneProg, "PaneProg", this);
    // Parented to the form and placed over the grid, ending at 120 + 320 = 440, the grid's right
    // edge.
    PaneProg->SetBounds(120, 200, 320, 66);
    PaneProg->Visible = false;
    MakeLabel(this, statTxtL, "statTxtL", PaneProg, 8, 6, "Title: ");
    MakeLabel(this, statText, "statText", PaneProg, 8, 24, "Percentage: ");
    Make(this, ProgBar, "ProgBar", PaneProg);
    ProgBar->SetBounds(8, 44, 304, 14);

    OpenFileBom = new TOpenDialog(this);
    OpenFileBom->Name = "OpenFileBom";
    FontDialog = new TFontDialog(this);
    FontDialog->Name = "FontDialog";
    ColorDialog = new TColorDialog(this);
    ColorDialog->Name = "ColorDialog";
    // Each pair holds the address of a form field, so the loop can store the new dialog in it.
    for (auto [dialog, name] : {std::pair{&popBomGFindDialog, "popBomGFindDialog"},
                                std::pair{&popBomRFindDialog, "popBomRFindDialog"}}) {
        *dialog = new TFindDialog(this);
        (*dialog)->Name = name;
        (*dialog)->Options = TFindOptions{frDown, frHideWholeWord};
    }

    OnShow = [this](TObject* s) { FormShow(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    // canClose and action go by reference, so the handlers can refuse the close or change what it
    // does.
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    // The three mouse handlers form one drag: press records the start, move shifts the splitter,
    // release lays out the panes.
    PanelMoveBom->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PanelMoveBomMouseDown(s, b, sh, x, y);
    };
    PanelMoveBom->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
        PanelMoveBomMouseMove(s, sh, x, y);
    };
    PanelMoveBom->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PanelMoveBomMouseUp(s, b, sh, x, y);
    };
    btnBomRead->OnClick = [this](TObject* s) { btnBomReadClick(s); };
    btnBomTran->OnClick = [this](TObject* s) { btnBomTranClick(s); };
    btnBomOk->OnClick = [this](TObject* s) { btnBomOkClick(s); };
    btnBomCancel->OnClick = [this](TObject* s) { btnBomCancelClick(s); };
    edtPart->OnExit = [this](TObject* s) { edtPartExit(s); };
    edtCont->OnExit = [this](TObject* s) { edtContExit(s); };
    popBomGFindDialog->OnFind = [this](TObject* s) { popBomGFindDialogFind(s); };
    popBomRFindDialog->OnFind = [this](TObject* s) { popBomRFindDialogFind(s); };
    // The handler answers through the reference, and can so refuse the selection of a cell.
    StrGridBom->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { StrGridBomSelectCell(s, c, r, can); };
    StrGridBom->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { StrGridBomKeyDown(s, key, shift); };
    // StrGridBomDrawCell returns at once for cells other than the contents warning, which leaves
    // them as the grid drew them.
    StrGridBom->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState state) {
        StrGridBomDrawCell(s, c, r, rect, state);
    };
}

void TfrmBom::BuildSettingsPanel() {
    Make(this, Panel1, "Panel1", PanelBomCtl);
    // Starts below the buttons, which end at 6 + 25 = 31, and ends at 38 + 192 = 230; FormShow
    // derives the control panel's height from that.
    Panel1->SetBounds(4, 38, 322, 192);
    MakeLabel(this, labSetTitle, "labSetTitle", Panel1, 8, 4, "[ Trans Setup ]");
    MakeLabel(this, labPart, "labPart", Panel1, 8, 28, "Parts/Pins Field:");
    MakeEdit(this, edtPart, "edtPart", Panel1, 120, 24, "1");
    MakeLabel(this, labCont, "labCont", Panel1, 168, 28, "Contents Field:");
    MakeEdit(this, edtCont, "edtCont", Panel1, 276, 24, "2");
    MakeLabel(this, labMuchStr, "labMuchStr", Panel1, 8, 56, "In Data Between:");
    MakeEdit(this, edtMuchStr, "edtMuchStr", Panel1, 120, 52, ",");
    MakeLabel(this, labPartStr, "labPartStr", Panel1, 168, 56, "In Part Between:");
    MakeEdit(this, edtPartStr, "edtPartStr", Panel1, 276, 52, "-");
    Make(this, chkBoxUpCase, "chkBoxUpCase", Panel1);
    chkBoxUpCase->SetBounds(8, 80, 200, 18);
    chkBoxUpCase->Caption = "Disable UpperCase:";
    MakeLabel(this, labPartDispMode, "labPartDispMode", Panel1, 8, 104, "Parts Data Display Mode:");
    labPartDispMode->Width = 200;
    TPanel* displayRow = MakeRadioRow(this, "PanelPartDisp", Panel1, 122);
    MakeRadio(this, RBtnFullPart, "RBtnFullPart", displayRow, 0, "Display Full Name");
    MakeRadio(this, RBtnMainPart, "RBtnMainPart", displayRow, kRadioWidth, "Display Main Name");
    // Agrees with FullName = 1 in FormCreate; FormShow sets the pair again from the field once the
    // settings are read.
    RBtnFullPart->Checked = true;
    MakeLabel(this, labBomNotSetData, "labBomNotSetData", Panel1, 8, 146, "BOM File Not Set Data:");
    labBomNotSetData->Width = 200;
    TPanel* contentsRow = MakeRadioRow(this, "PanelNotSet", Panel1, 164);
    MakeRadio(this, RBtnNoReplCont, "RBtnNoReplCont", contentsRow, 0, "Retain Original Contents");
    MakeRadio(this, RBtnReplCont, "RBtnReplCont", contentsRow, kRadioWidth, "Delete Original Contents");
    // Agrees with DeleteOriginal = 0 in FormCreate.
    RBtnNoReplCont->Checked = true;

    // FormShow hides and disables this group, yet its controls must exist, because FormShow still
    // writes to the button and the file name box.
    Make(this, UseFileTranPanel, "UseFileTranPanel", PanelBomCtl);
    UseFileTranPanel->SetBounds(4, 232, 322, 60);
    UseFileTranPanel->Visible = false;
    MakeLabel(this, labContTrans, "labContTrans", UseFileTranPanel, 8, 4, "Contents Transform");
    // Made directly, since MakeRadio would put it at the top edge, over the group's label.
    Make(this, RBtnUseTranTab, "RBtnUseTranTab", UseFileTranPanel);
    RBtnUseTranTab->SetBounds(8, 20, 150, 18);
    RBtnUseTranTab->Caption = "Use File Transform";
    MakeLabel(this, labBomTranTab, "labBomTranTab", UseFileTranPanel, 8, 40, "File Name:");
    Make(this, editBomTranTab, "editBomTranTab", UseFileTranPanel);
    editBomTranTab->SetBounds(80, 36, 160, kEditHeight);
    MakeButton(this, RBtnOpenFile, "RBtnOpenFile", UseFileTranPanel, 244, 34, "Browse");
    Make(this, StrGridTranTab, "StrGridTranTab", UseFileTranPanel);
    StrGridTranTab->Visible = false;
    Make(this, RichTmpDat, "RichTmpDat", UseFileTranPanel);
    RichTmpDat->Visible = false;
}
