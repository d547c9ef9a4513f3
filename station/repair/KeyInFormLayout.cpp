// The Key In window's design: the mode and unit labels, the entry, the
// key-in list with its edit menu, the boxes that tell the key-in engine how
// to read a query, the list's file buttons and dialogs, and OK and Cancel
// (Enter in the entry is OK, Esc is Cancel).
#include "station/repair/KeyInForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/MenuDesign.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "station/common/KeyInModeMenu.h"
#include "station/repair/KeyInFormGlyphs.h"

namespace {

constexpr MenuItemDesign kListMenu[] = {
    {0, "Modify1", "Edit", 0, "", 0, 0},
    {0, "N1", "-", 0, "", 0, 0},
    {0, "Search1", "Search", 0, "", 0, 0},
    {0, "Replace1", "Replace", 0, "", MenuDisabled, 0},
};

constexpr int kEntryFontHeight = -13;

}  // namespace

void TKeyInForm::BuildLayout() {
    Name = "KeyInForm";
    Caption = "Key In...";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 290;
    ClientHeight = 351;

    // The mode: a click steps it, the right button offers the main window's mode menu.
    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(8, 8, 200, 16);
    Label1->Font->Color = clPurple;
    Label1->Cursor = crHandPoint;
    Label1->ShowHint = true;
    Label1->PopupMenu = KeyInModeMenu();
    Label1->OnClick = [this](TObject* s) { Label1Click(s); };

    Label2 = new TLabel(this);
    Label2->Name = "Label2";
    Label2->SetBounds(240, 8, 42, 16);
    Label2->Caption = "mils";
    Label2->Cursor = crHandPoint;
    Label2->OnClick = [this](TObject* s) { Label2Click(s); };

    Edit1 = new TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->SetBounds(8, 28, 274, 21);
    Edit1->Font->Height = kEntryFontHeight;
    Edit1->OnKeyPress = [this](TObject* s, char& key) { Edit1KeyPress(s, key); };

    PopupMenu1 = MakePopupMenu(this, "PopupMenu1", kListMenu);
    Modify1 = dynamic_cast<TMenuItem*>(FindComponent("Modify1"));
    N1 = dynamic_cast<TMenuItem*>(FindComponent("N1"));
    Search1 = dynamic_cast<TMenuItem*>(FindComponent("Search1"));
    Replace1 = dynamic_cast<TMenuItem*>(FindComponent("Replace1"));
    Modify1->OnClick = [this](TObject* s) { Modify1Click(s); };
    Search1->OnClick = [this](TObject* s) { Search1Click(s); };
    Replace1->OnClick = [this](TObject* s) { Replace1Click(s); };

    RichEdit1 = new TRichEdit(this);
    RichEdit1->Name = "RichEdit1";
    RichEdit1->SetBounds(8, 56, 274, 176);
    RichEdit1->Font->Name = "MS Sans Serif";
    RichEdit1->Font->Height = kEntryFontHeight;
    RichEdit1->Font->Color = clBlue;
    RichEdit1->ReadOnly = true;
    RichEdit1->WordWrap = false;
    RichEdit1->ScrollBars = ssBoth;
    RichEdit1->PopupMenu = PopupMenu1;
    RichEdit1->OnKeyUp = [this](TObject* s, WORD& key, TShiftState shift) { RichEdit1KeyDown(s, key, shift); };
    RichEdit1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
        RichEdit1MouseDown(s, b, shift, x, y);
    };

    auto addBox = [this](TCheckBox*& box, const char* name, const char* caption, const char* hint, int left,
                         int top, int width) {
        box = new TCheckBox(this);
        box->Name = name;
        box->SetBounds(left, top, width, 17);
        box->Caption = caption;
        box->Hint = hint;
        box->ShowHint = *hint != '\0';
    };
    // OK runs the entry at once; clear, OK only collects it in the list.
    addBox(CheckBox1, "CheckBox1", "Real Time", "", 8, 240, 88);
    CheckBox1->Checked = true;
    addBox(CheckBox2, "CheckBox2", "Auto Clear", "Auto Clear Buffer", 100, 240, 88);
    // The entry is a board number; a typed letter in the board view also opens the window.
    addBox(CheckBox3, "CheckBox3", "Board", "Key In Board Number", 192, 240, 90);
    // The view frames the marked nets; the overview shows the whole board.
    addBox(CheckBox4, "CheckBox4", "Net", "Zoom In Net", 8, 262, 88);
    // In mode 3 a located part is framed in the view.
    addBox(PartsIdCkBox, "PartsIdCkBox", "Parts ID", "Zoom In Parts ID", 100, 262, 88);
    // Numbers typed in thousandths; never shown, only its stored state sets it.
    addBox(Div1000, "Div1000", "/1000", "", 192, 262, 60);
    Div1000->Visible = false;
    Div1000->OnClick = [this](TObject* s) { Div1000Click(s); };

    // The factor of modes 1, 2, 4 and 6: multiplied or divided by the combo's value.
    addBox(MultiplicatorCkBox, "MultiplicatorCkBox", "* ", "Multiplicator", 8, 288, 36);
    MultiplicatorCkBox->OnClick = [this](TObject* s) { MultiplicatorCkBoxClick(s); };
    addBox(DivisorCkBox, "DivisorCkBox", "/ ", "Divisor", 48, 288, 36);
    DivisorCkBox->OnClick = [this](TObject* s) { DivisorCkBoxClick(s); };

    NumericalComboBox = new TComboBox(this);
    NumericalComboBox->Name = "NumericalComboBox";
    NumericalComboBox->SetBounds(88, 286, 72, 21);
    for (const char* factor : {"10", "100", "1000", "10000"}) NumericalComboBox->Items->Add(factor);
    NumericalComboBox->Text = "10";
    NumericalComboBox->Hint = "Multiple";
    NumericalComboBox->ShowHint = true;

    auto addButton = [this](TSpeedButton*& button, const char* name, const char* hint, int left) {
        button = new TSpeedButton(this);
        button->Name = name;
        button->SetBounds(left, 285, 25, 25);
        button->Hint = hint;
        button->ShowHint = true;
    };
    addButton(SpeedButton11, "SpeedButton11", "Load", 196);
    SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
    addButton(SpeedButton12, "SpeedButton12", "Save", 226);
    SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
    addButton(SpeedButton13, "SpeedButton13", "Clear Buffer", 256);
    SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
    DrawListFileGlyphs(SpeedButton11->Glyph, SpeedButton12->Glyph, SpeedButton13->Glyph);

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(118, 318, 80, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->SetBounds(202, 318, 80, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";
    OpenDialog1->Filter =
        "Error Data (*.ner)|*.ner|L&M Error Data (*.*)|*.*|Sink Error Data (*.dft)|*.dft|"
        "ATG Error Data (*.fgf)|*.fgf|Circuit Line Data (*.asc)|*.asc|OS Error Data (*.erp)|*.erp";

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Name = "SaveDialog1";
    SaveDialog1->Filter = "Error Data (*.ner)|*.ner";
    SaveDialog1->DefaultExt = "ner";
    SaveDialog1->Options << ofOverwritePrompt;

    const TFindOptions searchDownOnly{frDown, frHideMatchCase, frHideWholeWord, frDisableMatchCase,
                                      frDisableWholeWord};
    FindDialog1 = new TFindDialog(this);
    FindDialog1->Name = "FindDialog1";
    FindDialog1->Options = searchDownOnly;
    FindDialog1->OnFind = [this](TObject* s) { FindDialog1Find(s); };

    ReplaceDialog1 = new TReplaceDialog(this);
    ReplaceDialog1->Name = "ReplaceDialog1";
    ReplaceDialog1->Options = searchDownOnly;
    ReplaceDialog1->OnFind = [this](TObject* s) { FindDialog1Find(s); };
    ReplaceDialog1->OnReplace = [this](TObject* s) { ReplaceDialog1Replace(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}
