// The design of the "Select Layer" dialog.
#include "station/document/SelLayerFile.h"

#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"

// Runs once, first in the constructor. The form owns every control made here and frees them with
// itself. The captions of the buttons and menu items are placeholders in English that FormShow
// replaces from the message tables.
void TSelLayerFile::BuildLayout() {
    Name = "SelLayerFile";
    Caption = "Select Layer";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetBounds(0, 0, 400, 380);
    ShowHint = true;

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(8, 4, 260, 16);
    Label1->ShowHint = true;

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    // The reference fills the member, the call order is the menu order, and the tag tells
    // AllEnable1Click what to do. The separator has tag -1 and so gets no handler.
    auto addItem = [this](TMenuItem*& item, const char* name, const char* caption, int tag) {
        item = new TMenuItem(this);
        item->Name = name;
        item->Caption = caption;
        item->Tag = tag;
        if (tag >= 0) item->OnClick = [this](TObject* s) { AllEnable1Click(s); };
        PopupMenu1->Items->Add(item);
    };
    addItem(AllEnable1, "AllEnable1", "All Enable", 0);
    addItem(AllDisable1, "AllDisable1", "All Disable", 1);
    addItem(N1, "N1", "-", -1);
    addItem(Invert1, "Invert1", "All Invert", 2);

    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->Name = "CheckListBox1";
    // The right edge is 308, so the swatches start at 318, in line with Panel2. Panel2 begins at
    // 290, below the last swatch, which ends at 281. Changing one of these means checking the
    // others.
    CheckListBox1->SetBounds(8, 24, 300, 280);
    CheckListBox1->PopupMenu = PopupMenu1;
    // Press and release together make the drag: the first remembers the row, the second moves it.
    CheckListBox1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        CheckListBox1MouseDown(s, b, sh, x, y);
    };
    CheckListBox1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        CheckListBox1MouseUp(s, b, sh, x, y);
    };

    // Holds both buttons, whose positions count from the panel's corner, so they stay at the
    // bottom whatever the form's height.
    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->Align = alBottom;
    Panel1->Height = 41;
    Panel1->BevelOuter = bvNone;

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->Parent = Panel1;
    OKBtn->SetBounds(110, 8, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    // OK has no ModalResult of its own, because OKBtnClick must be able to keep the dialog open
    // when no layer is checked.
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->Parent = Panel1;
    CancelBtn->SetBounds(200, 8, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    // Cancel needs no handler: the result closes the form and Tag stays at -1.
    CancelBtn->ModalResult = mrCancel;

    Panel2 = new TPanel(this);
    Panel2->Name = "Panel2";
    Panel2->SetBounds(318, 290, 70, 26);
    Panel2->BevelOuter = bvNone;

    // Takes the handler as a member pointer, so one helper serves all three. The buttons are 23
    // wide and start at 0, 23 and 46, which fills 69 of the panel's 70 pixels.
    auto addButton = [this](TSpeedButton*& button, const char* name, const char* caption, int left,
                            void (TSelLayerFile::*handler)(TObject*)) {
        button = new TSpeedButton(this);
        button->Name = name;
        button->Parent = Panel2;
        button->SetBounds(left, 1, 23, 23);
        button->Caption = caption;
        button->ShowHint = true;
        button->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    };
    addButton(SpeedButton1, "SpeedButton1", "L", 0, &TSelLayerFile::SpeedButton1Click);
    addButton(SpeedButton2, "SpeedButton2", "S", 23, &TSelLayerFile::SpeedButton2Click);
    addButton(SpeedButton3, "SpeedButton3", "D", 46, &TSelLayerFile::SpeedButton3Click);

    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->Name = "ColorDialog1";

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";
    OpenDialog1->Filter = "Color File (*.ncl)|*.ncl";

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Name = "SaveDialog1";
    SaveDialog1->Filter = "Color File (*.ncl)|*.ncl";
    SaveDialog1->DefaultExt = "ncl";
    // The overwrite question is asked by the dialog itself; ColorCommand writes to the chosen name
    // without asking again.
    SaveDialog1->Options = TOpenOptions{ofHideReadOnly, ofEnableSizing, ofOverwritePrompt};

    // Only the show step is an event here; the constructor and destructor call FormCreate and
    // FormDestroy themselves.
    OnShow = [this](TObject* s) { FormShow(s); };
}
