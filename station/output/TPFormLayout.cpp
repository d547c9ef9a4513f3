// The options dialog's design, top to bottom: board name, side, brand,
// format, pin code, channel-map file over the channel-map list (the Volt
// panel lies in the same place), the filling options, the FOREVER panel
// and the two buttons.
#include "station/output/TPForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/ListView.h"

#include <initializer_list>

namespace {

// The owner is the form for every control made here, while the parent may be a panel inside it.
// The bounds count from the parent's corner, so a control moved to another parent needs new ones.
template <typename T>
T* NewControl(TComponent* owner, TWinControl* parent, const char* name, TRect bounds) {
    auto* control = new T(owner);
    control->Name = name;
    control->Parent = parent;
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
}

// Turns a size into the right and bottom edges TRect takes: At(88, 92, 150, 21) gives 88, 92, 238,
// 113, from which NewControl gets back 150 and 21.
TRect At(int left, int top, int width, int height) { return TRect(left, top, left + width, top + height); }

TLabel* NewLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top) {
    auto* label = NewControl<TLabel>(owner, parent, name, At(left, top, 70, 13));
    label->Caption = caption;
    return label;
}

// The tag tells ComboBox2Change which index member the list sets. `text` must equal one of the
// items to be selected at the start.
TComboBox* NewList(TComponent* owner, TWinControl* parent, const char* name, int tag,
                   std::initializer_list<const char*> items, const char* text, TRect bounds) {
    auto* list = NewControl<TComboBox>(owner, parent, name, bounds);
    list->Tag = tag;
    list->DropDownCount = 12;
    for (const char* item : items) list->Items->Add(item);
    // Needs the items in place, as it looks the text up among them: "100" in the open resistance
    // list gives 3.
    list->ItemIndex = list->Items->IndexOf(text);
    return list;
}

TCheckBox* NewCheckBox(TComponent* owner, TWinControl* parent, const char* name, const char* caption, TRect bounds) {
    auto* box = NewControl<TCheckBox>(owner, parent, name, bounds);
    box->Caption = caption;
    return box;
}

// The user cannot type here, but code still sets the text. The hint is switched on because two of
// these edits carry a full path in it, which may be longer than the box.
TEdit* NewReadOnlyEdit(TComponent* owner, TWinControl* parent, const char* name, TRect bounds) {
    auto* edit = NewControl<TEdit>(owner, parent, name, bounds);
    edit->ReadOnly = true;
    edit->ShowHint = true;
    return edit;
}

}  // namespace

// Creates every control first and attaches the handlers last. ComboBox1Change alone reaches the
// channel-map list, the Volt panel and the FOREVER boxes, so a handler that ran earlier would meet
// null pointers.
void TTPForm::BuildLayout() {
    Name = "TPForm";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 394;
    ClientHeight = 471;
    ShowHint = true;

    BoardNameLab = NewLabel(this, this, "BoardNameLab", "Board Name:", 12, 14);
    BoardNameEdit = NewReadOnlyEdit(this, this, "BoardNameEdit", At(88, 10, 294, 21));

    // The captions stand in the order of DedicatedSide. No side is selected here; FormShow selects
    // "Both" before it loads the settings.
    SideGroup = NewControl<TRadioGroup>(this, this, "SideGroup", At(12, 38, 370, 46));
    SideGroup->Caption = " Side ";
    SideGroup->Columns = 3;
    for (const char* side : {"Down Side", "Up Side", "Both"}) SideGroup->Items->Add(side);

    Label1 = NewLabel(this, this, "Label1", "Company", 12, 96);
    // The order must match DedicatedBrand and the rows of kBrandControls, since the position of
    // the shown text becomes BrandIndex. The tag 0 equals ListPinCode but does no harm: this list
    // has its own handler, which does not read it.
    ComboBox1 = NewList(this, this, "ComboBox1", 0,
                        {"CORVANE", "SINK", "UTRON", "KYOEI", "TAIYO", "FOREVER", "MASON", "TTI   ( TTU )",
                         "PANTECH", "READ"},
                        "CORVANE", At(88, 92, 150, 21));
    AutoView1 = NewCheckBox(this, this, "AutoView1", "Auto View", At(256, 94, 126, 17));

    Label2 = NewLabel(this, this, "Label2", "Format", 12, 124);
    // The positions are the values of DedicatedFormat: "Format 2" is 1, which brings up the Volt
    // panel for UTRON and FOREVER.
    ComboBox3 = NewList(this, this, "ComboBox3", ListFormat, {"Format 1", "Format 2"}, "Format 1",
                        At(88, 120, 150, 21));

    Label3 = NewLabel(this, this, "Label3", "Pin Code", 12, 152);
    ComboBox2 = NewList(this, this, "ComboBox2", ListPinCode,
                        {"A code", "B code", "C code", "D code", "E code", "F code", "G code", "H code"}, "A code",
                        At(88, 148, 150, 21));

    BuildChannelMapControls();
    BuildPanel2();

    FilledEmptyBox = NewCheckBox(this, this, "FilledEmptyBox", "Filled Empty Channel", At(12, 324, 160, 17));
    StartChnbNoLab = NewLabel(this, this, "StartChnbNoLab", "Start Chnb No.", 196, 326);
    StartChnbNoLab->Width = 90;
    StartChnbNo = NewControl<TEdit>(this, this, "StartChnbNo", At(292, 322, 90, 21));
    // Set before OnChange is attached, so StartChnbNoChange does not run for it. Later edits are
    // cut to their leading digits: "12a" becomes "12".
    StartChnbNo->Text = "1";

    BuildForeverPanel();

    // Has no ModalResult of its own: OKBtnClick sets the form's only after its checks pass, which
    // keeps the dialog open on a refused choice.
    OKBtn = NewControl<TButton>(this, this, "OKBtn", At(112, 442, 75, 25));
    OKBtn->Caption = "OK";
    OKBtn->Default = true;

    CancelBtn = NewControl<TButton>(this, this, "CancelBtn", At(208, 442, 75, 25));
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    // Closes the dialog without OKBtnClick, so the choices are neither checked nor saved.
    CancelBtn->ModalResult = mrCancel;

    OnShow = [this](TObject* s) { FormShow(s); };
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    // One handler serves the five lists and tells them apart by Tag, so each needs its own value
    // from DedicatedListTag.
    for (TComboBox* list : {ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6})
        list->OnChange = [this](TObject* s) { ComboBox2Change(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    ListView2->OnDblClick = [this](TObject* s) { ListView2DblClick(s); };
    FilledEmptyBox->OnClick = [this](TObject* s) { FilledEmptyBoxClick(s); };
    StartChnbNo->OnChange = [this](TObject* s) { StartChnbNoChange(s); };
    SelectButton->OnClick = [this](TObject* s) { SelectButtonClick(s); };
    ForeverCheckBox->OnClick = [this](TObject* s) { ForeverCheckBoxClick(s); };
    UseDefFileCheckBox->OnClick = [this](TObject* s) { UseDefFileCheckBoxClick(s); };
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };
}

// The chosen channel-map file, the button that takes the list's selection
// into it, and the list of the files found.
void TTPForm::BuildChannelMapControls() {
    Label4 = NewLabel(this, this, "Label4", "TCR", 12, 180);
    Edit3 = NewReadOnlyEdit(this, this, "Edit3", At(88, 176, 264, 21));

    SpeedButton2 = NewControl<TSpeedButton>(this, this, "SpeedButton2", At(356, 175, 26, 23));
    SpeedButton2->Caption = "Set";
    SpeedButton2->Hint = "Take the selected TCR file";
    SpeedButton2->ShowHint = true;

    // PickChannelMap joins an item's first subitem and its caption with nothing between them, so
    // the folder text must end with its separator.
    ListView2 = NewControl<TListView>(this, this, "ListView2", At(12, 204, 370, 110));
    ListView2->ViewStyle = vsList;
    ListView2->ReadOnly = true;
    ListView2->SortType = stText;
    TListColumn* name = ListView2->Columns->Add();
    name->Caption = "Name";
    name->Width = 150;
    TListColumn* path = ListView2->Columns->Add();
    path->Caption = "Path";
    path->Width = 200;
}

// Test voltage, insulation and open resistance: in the channel-map list's
// place, shown instead of it for the second formats of UTRON and FOREVER.
void TTPForm::BuildPanel2() {
    // Has the same bounds as ListView2, and ShowFormatControls shows one and hides the other. Move
    // or resize both together.
    Panel2 = NewControl<TPanel>(this, this, "Panel2", At(12, 204, 370, 110));
    Panel2->BevelOuter = bvLowered;
    Panel2->Visible = false;

    Label5 = NewLabel(this, Panel2, "Label5", "Volt", 16, 16);
    // ShowVoltImpeds compares these texts exactly with its table. "150V", "200V" and "250V" fill
    // and enable the insulation list; the three lower voltages disable it.
    ComboBox4 = NewList(this, Panel2, "ComboBox4", ListVolt, {"5V", "50V", "100V", "150V", "200V", "250V"}, "150V",
                        At(96, 12, 110, 21));
    Label6 = NewLabel(this, Panel2, "Label6", "Imped", 16, 46);
    // The single entry stands only until ShowVoltImpeds refills the list. For "150V" that gives
    // five entries and selects index 3, "3M".
    ComboBox5 = NewList(this, Panel2, "ComboBox5", ListImped, {"500K"}, "500K", At(96, 42, 110, 21));
    Label7 = NewLabel(this, Panel2, "Label7", "Open I.", 16, 76);
    // The second entry must stay at index 1: RelabelOpenImped replaces it with "25" for FOREVER
    // and "20" for UTRON.
    ComboBox6 = NewList(this, Panel2, "ComboBox6", ListOpenImped,
                        {"10", "20", "50", "100", "250", "500", "1K", "2K", "5K", "10K"}, "100", At(96, 72, 110, 21));
    ComboBox6->Hint = "Open imped";
    ComboBox6->ShowHint = true;
}

// The boxes depend on each other in steps, kept by UpdateForeverOptions: the brand enables
// ForeverCheckBox, that box when checked enables the other three, and UseDefFileCheckBox when
// checked enables the file name and its button.
void TTPForm::BuildForeverPanel() {
    ForeverPanel = NewControl<TPanel>(this, this, "ForeverPanel", At(12, 350, 370, 82));
    ForeverPanel->BevelOuter = bvLowered;
    ForeverCheckBox = NewCheckBox(this, ForeverPanel, "ForeverCheckBox", "Forever File ( 2 point )", At(8, 6, 176, 17));
    MirrorCheckBox = NewCheckBox(this, ForeverPanel, "MirrorCheckBox", "X - Mirror", At(192, 6, 170, 17));
    UseDefFileCheckBox =
        NewCheckBox(this, ForeverPanel, "UseDefFileCheckBox", "Use Definition File (*.UGO)", At(8, 28, 176, 17));
    GenAllPointCheckBox =
        NewCheckBox(this, ForeverPanel, "GenAllPointCheckBox", "Generation All Point", At(192, 28, 170, 17));
    // Shows the bare file name while its Hint holds the full path; OKBtnClick tests both.
    FileNameEdit = NewReadOnlyEdit(this, ForeverPanel, "FileNameEdit", At(8, 52, 270, 21));
    SelectButton = NewControl<TButton>(this, ForeverPanel, "SelectButton", At(286, 50, 75, 25));
    SelectButton->Caption = "Select";

    // Made directly, as a dialog has no parent or bounds for NewControl to set; the form still
    // owns it.
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";
    OpenDialog1->Filter = "*.UGO|*.UGO";
    // The file is required to exist only when it is picked, so OKBtnClick looks for it again.
    OpenDialog1->Options = TOpenOptions{ofHideReadOnly, ofFileMustExist, ofEnableSizing};
}
