// The Key In window's show and activation, its mode and unit labels, its
// scaling boxes and the edit mode of its list.
#include "station/repair/KeyInForm.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "station/common/MessageRows.h"
#include "station/view/ChannelRangePanel.h"

// The board window tests this pointer before it uses the window, and the destructor resets it, so
// a destroyed window is not reached through it.
TKeyInForm* KeyInForm = nullptr;

namespace {

// Indexed by the key-in mode kept in Label1's Tag, so the order must follow the mode numbers:
// entry 5 is "Read".
const char* const kModeNames[TKeyInForm::ModeCount] = {
    "Dedicated", "Universal", "Real Distance", "Parts ID", "DownU/UpD", "Read", "Panel Distance", "Aps Net",
};

constexpr int kUnitMils = 0;
constexpr int kUnitMillimetres = 1;

}  // namespace

// BuildLayout has to come first: the Clear Buffer click called after it writes to RichEdit1 and
// Edit1, which are null until the layout creates them.
TKeyInForm::TKeyInForm(TComponent* owner) : TForm(owner) {
    BuildLayout();
    SpeedButton13Click(this);
    BoardFolder = "";
    SearchPos = 0;
}

TKeyInForm::~TKeyInForm() {
    if (KeyInForm == this) KeyInForm = nullptr;
}

// Any value outside 0..7 falls back to entry 0, so a stray Tag such as 8 or -1 never indexes past
// the table.
const char* TKeyInForm::ModeName(int mode) {
    if (mode < 0 || mode >= ModeCount) return kModeNames[0];
    return kModeNames[mode];
}

// Tag starts at -1 and OK sets it to 1, so a cancelled show leaves -1 and ShowKeyInDialog runs no
// query. EntryTyped starts true so that an entry passed in by the caller is added to the list on
// OK like a typed one.
void TKeyInForm::FormShow(TObject*) {
    ActiveControl = Edit1;
    Edit1->SelStart = Edit1->Text.get().Length();
    Tag = -1;
    EntryTyped = true;
    // Edit mode off: the click turns the checked item off and the list read-only.
    Modify1->Checked = true;
    Modify1Click(Modify1);
    // Clears the list alone; the Clear Buffer click would also wipe the entry that ShowKeyInDialog
    // has just filled in.
    if (CheckBox2->Checked) RichEdit1->Clear();
    ShowMode();
    ShowUnit();
    EnableFactorControls();
    SetCaptions();
}

void TKeyInForm::FormActivate(TObject*) { SearchPos = RichEdit1->SelStart; }

void TKeyInForm::SetCaptions() {
    constexpr int kCaptionRow = 1066;
    constexpr int kRealTimeRow = 1070;
    constexpr int kAutoClearRow = 1071;
    constexpr int kBoardRow = 1063;
    constexpr int kPartsIdRow = 1072;
    constexpr int kNetRow = 326;
    constexpr int kClearRow = 888;
    Caption = MessageText(kCaptionRow) + "...";
    CheckBox1->Caption = MessageText(kRealTimeRow);
    CheckBox2->Caption = MessageText(kAutoClearRow);
    CheckBox3->Caption = MessageText(kBoardRow);
    PartsIdCkBox->Caption = MessageText(kPartsIdRow);
    CheckBox4->Caption = MessageText(kNetRow);
    OKBtn->Caption = MessageText(MessageRow::Ok);
    CancelBtn->Caption = MessageText(MessageRow::Cancel);
    SpeedButton11->Hint = MessageText(MessageRow::Load);
    SpeedButton12->Hint = MessageText(MessageRow::Save);
    SpeedButton13->Hint = MessageText(kClearRow);
}

// Mode 7 steps to 8, which is out of range and becomes 0; a negative Tag below -1 also lands on 0.
void TKeyInForm::Label1Click(TObject*) {
    int mode = Label1->Tag + 1;
    if (mode < 0 || mode >= ModeCount) mode = 0;
    Label1->Tag = mode;
    ShowMode();
    EnableFactorControls();
}

void TKeyInForm::ShowMode() {
    const int mode = Label1->Tag;
    // The panel is hidden first for every mode, then shown again only for the two that use it, so
    // a mode change leaves no stale panel.
    ShowChannelRangePanel(false);
    Label1->Caption = MessageText(MessageRow::Mode) + " : " + ModeName(mode);
    Label1->Hint = ModeName(mode);
    if (mode == KeyInModes::Dedicated || mode == KeyInModes::Read) ShowChannelRangePanel(true);
}

void TKeyInForm::Label2Click(TObject*) {
    // Any Tag other than mils turns to mils, so an unexpected value is back in range after one
    // click.
    Label2->Tag = Label2->Tag == kUnitMils ? kUnitMillimetres : kUnitMils;
    ShowUnit();
}

void TKeyInForm::ShowUnit() { Label2->Caption = Label2->Tag == kUnitMillimetres ? "mm" : "mils"; }

// Only the Enabled state changes: a checked scaling box stays checked while its mode has it greyed
// out.
void TKeyInForm::EnableFactorControls() {
    const int mode = Label1->Tag;
    const bool enabled = mode == KeyInModes::Universal || mode == KeyInModes::RealDistance ||
                         mode == KeyInModes::DownUpD || mode == KeyInModes::PanelDistance;
    MultiplicatorCkBox->Enabled = enabled;
    DivisorCkBox->Enabled = enabled;
    NumericalComboBox->Enabled = enabled;
}

// The menu item's check mark is the edit state itself, and RichEdit1KeyDown reads it too: while it
// is set, Enter in the list does not close the window.
void TKeyInForm::Modify1Click(TObject*) {
    const bool editable = !Modify1->Checked;
    Modify1->Checked = editable;
    RichEdit1->ReadOnly = !editable;
    RichEdit1->Color = editable ? clWindow : clMenu;
    Replace1->Enabled = editable;
}

void TKeyInForm::Div1000Click(TObject*) { KeepOnlyScalingBox(Div1000); }

void TKeyInForm::MultiplicatorCkBoxClick(TObject*) { KeepOnlyScalingBox(MultiplicatorCkBox); }

void TKeyInForm::DivisorCkBoxClick(TObject*) { KeepOnlyScalingBox(DivisorCkBox); }

// Unchecking a box fires its click as well; that click finds its box clear
// and changes nothing, so the boxes never chase each other.
void TKeyInForm::KeepOnlyScalingBox(TCheckBox* box) {
    if (!box->Checked) return;
    for (TCheckBox* other : {Div1000, MultiplicatorCkBox, DivisorCkBox})
        if (other != box) other->Checked = false;
}
