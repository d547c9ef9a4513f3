#include "station/output/TPForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/ListView.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"

#include <string>
#include <utility>
#include <vector>

TTPForm* TPForm = nullptr;

namespace {

// Which controls a brand enables.
struct BrandControls {
    bool channelList;   // ListView2
    bool pickButton;    // SpeedButton2
    bool pinCode;       // ComboBox2
    bool tcrEdit;       // Edit3
    bool autoView;      // AutoView1
    bool format;        // ComboBox3
};

constexpr BrandControls kBrandControls[DedicatedBrandCount] = {
    {false, false, false, false, true, true},    // CORVANE
    {true, true, true, true, false, false},      // SINK
    {true, true, false, true, false, true},      // UTRON
    {false, false, false, false, true, false},   // KYOEI
    {false, false, false, false, true, false},   // TAIYO
    {false, false, true, false, false, true},    // FOREVER
    {false, false, false, false, true, false},   // MASON
    {false, false, false, false, true, false},   // TTI
    {false, false, false, false, true, false},   // PANTECH
    {false, false, false, false, true, true},    // READ
};

// The insulation resistances a test voltage offers; the lower voltages
// test none.
struct VoltImpeds {
    const char* volt;
    std::vector<const char*> impeds;
};

const VoltImpeds kVoltImpeds[] = {
    {"150V", {"500K", "1M", "2M", "3M", "4M"}},
    {"200V", {"1M", "2M", "3M", "4M", "5M"}},
    {"250V", {"1M", "2M", "3M", "4M", "5M", "6M", "7M", "8M", "9M", "10M", "20M"}},
};

// The resistance shown after the voltage's list was filled.
constexpr int kShownImped = 3;
// The open resistance whose value differs between UTRON and FOREVER.
constexpr int kBrandOpenImped = 1;
// A channel-map path shorter than this names no file.
constexpr int kShortestTcrPath = 4;

constexpr char kNoForeverFile[] = " Forever File not selected ... ";
constexpr char kStartChannelOutOfRange[] = "Start Chnb No. out of range";

// The index of the first entry that equals the text exactly; -1 when none.
int EntryOf(const TComboBox* list, const AnsiString& text) {
    for (int i = 0; i < list->Items->Count; ++i)
        if ((*list->Items)[i] == text) return i;
    return -1;
}

int EntryOf(const TComboBox* list) { return EntryOf(list, list->Text.get()); }

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool EnabledAndChecked(const TCheckBox* box) { return box->Enabled.get() && box->Checked.get(); }

}  // namespace

TTPForm::TTPForm(TComponent* owner) : TForm(owner) {
    BuildLayout();
    ErrorCaption = "Error Message";
    InfoCaption = "Message";
    NoTcrText = "TCR File not selected.";
}

TTPForm::~TTPForm() {
    if (TPForm == this) TPForm = nullptr;
}

void TTPForm::PutListText(TComboBox* list, const AnsiString& text) {
    const int entry = EntryOf(list, text);
    if (entry >= 0) {
        list->ItemIndex = entry;
        return;
    }
    list->ItemIndex = -1;
    TNotifyEvent handler = std::move(list->OnChange);
    list->OnChange = nullptr;
    list->Text = text;
    list->OnChange = std::move(handler);
}

bool TTPForm::StartChannel(const AnsiString& digits, int& channel) {
    int value = 0;
    if (!TryStrToInt(digits, value) || value < 0) return false;
    channel = value;
    return true;
}

void TTPForm::FormShow(TObject*) {
    ComboBox1Change(ComboBox1);
    for (TComboBox* list : {ComboBox3, ComboBox2, ComboBox4, ComboBox5, ComboBox6}) ComboBox2Change(list);
    Tag = -1;
    FilledEmptyBoxClick(FilledEmptyBox);
    SideGroup->ItemIndex = SideBoth;
    BoardNameEdit->Text = ExtractFileName(ExcludeTrailingBackslash(BoardFolder));
    BoardNameEdit->ReadOnly = true;

    LoadSaveSettings(true);
    const AnsiString loadedImped = ComboBox5->Text;
    ComboBox1Change(ComboBox1);
    if (const int pinCode = EntryOf(ComboBox2); pinCode >= 0) {
        ComboBox2->ItemIndex = pinCode;
        PinCodeIndex = pinCode;
    }
    FollowLoadedTexts(loadedImped);
}

// Every index follows the text its list shows, so that no choice is used or
// stored that the user cannot see. A stored resistance survives the refill
// of its list when the stored voltage offers it.
void TTPForm::FollowLoadedTexts(const AnsiString& loadedImped) {
    ComboBox2Change(ComboBox3);   // the format, and through it the voltage
    if (ComboBox5->Enabled) {
        if (EntryOf(ComboBox5, loadedImped) >= 0) PutListText(ComboBox5, loadedImped);
        ComboBox2Change(ComboBox5);
    }
    ComboBox2Change(ComboBox6);
}

void TTPForm::ComboBox1Change(TObject*) {
    if (!ComboBox1->Enabled) return;
    const int brand = EntryOf(ComboBox1);
    BrandIndex = brand < 0 ? BrandCorvane : brand;
    if (brand < 0) PutListText(ComboBox1, (*ComboBox1->Items)[BrandCorvane]);
    ForeverCheckBox->Enabled = brand == BrandForever;
    UpdateForeverOptions();

    // A text that names no brand enables what KYOEI and TAIYO enable.
    const BrandControls& row = kBrandControls[brand < 0 ? BrandKyoei : brand];
    ListView2->Enabled = row.channelList;
    SpeedButton2->Enabled = row.pickButton;
    ComboBox2->Enabled = row.pinCode;
    Edit3->Enabled = row.tcrEdit;
    AutoView1->Enabled = row.autoView;
    ComboBox3->Enabled = row.format;

    if (brand == BrandUtron || brand == BrandForever) {
        RelabelOpenImped(brand == BrandUtron ? "20" : "25");
        ComboBox2Change(ComboBox3);
        return;
    }
    ListView2->Visible = true;
    Panel2->Visible = false;
}

// The entry is replaced, not renamed in place, as the list's edit keeps its
// text; a shown entry shows its new value.
void TTPForm::RelabelOpenImped(const AnsiString& value) {
    const AnsiString old = (*ComboBox6->Items)[kBrandOpenImped];
    if (old == value) return;
    const bool shown = ComboBox6->Text.get() == old;
    ComboBox6->Items->Delete(kBrandOpenImped);
    ComboBox6->Items->Insert(kBrandOpenImped, value);
    if (shown) PutListText(ComboBox6, value);
}

void TTPForm::ComboBox2Change(TObject* Sender) {
    auto* list = static_cast<TComboBox*>(Sender);
    const int tag = list->Tag;
    if (tag < ListPinCode || tag > ListOpenImped) return;
    int* const indexes[] = {&PinCodeIndex, &FormatIndex, &VoltIndex, &ImpedIndex, &OpenImpedIndex};
    const int entry = EntryOf(list);
    *indexes[tag] = entry;
    if (tag == ListFormat) {
        if (BrandIndex == BrandUtron || BrandIndex == BrandForever) ShowFormatControls(entry == Format2);
        ComboBox2Change(ComboBox4);
    } else if (tag == ListVolt) {
        ShowVoltImpeds();
    }
    if (entry >= 0 || list->Items->Count == 0) return;
    PutListText(list, (*list->Items)[0]);
    *indexes[tag] = 0;
    if (tag == ListFormat) ComboBox2Change(list);
}

// UTRON and FOREVER: the second format takes its voltages from the Volt
// panel and a pin code; the first reads a channel-map file.
void TTPForm::ShowFormatControls(bool secondFormat) {
    AutoView1->Enabled = secondFormat;
    ComboBox2->Enabled = secondFormat;
    Edit3->Enabled = !secondFormat;
    SpeedButton2->Enabled = !secondFormat;
    ListView2->Visible = !secondFormat;
    Panel2->Visible = secondFormat;
}

void TTPForm::ShowVoltImpeds() {
    const AnsiString volt = ComboBox4->Text;
    for (const VoltImpeds& offer : kVoltImpeds) {
        if (volt != offer.volt) continue;
        ComboBox5->Enabled = true;
        ComboBox5->Items->Clear();
        for (const char* imped : offer.impeds) ComboBox5->Items->Add(imped);
        ImpedIndex = kShownImped;
        ComboBox5->ItemIndex = kShownImped;
        return;
    }
    ComboBox5->Enabled = false;
    ImpedIndex = 0;
}

void TTPForm::SpeedButton2Click(TObject*) { PickChannelMap(); }

void TTPForm::ListView2DblClick(TObject*) { PickChannelMap(); }

void TTPForm::PickChannelMap() {
    TListItem* item = ListView2->Selected;
    if (!item) return;
    const AnsiString folder = item->SubItems->Count > 0 ? (*item->SubItems)[0] : AnsiString();
    const AnsiString path = folder + item->Caption.get();
    Edit3->Text = path;
    Edit3->Hint = path;
    if (Edit3->Enabled) Edit3->SetFocus();
}

void TTPForm::FilledEmptyBoxClick(TObject*) { StartChnbNo->Enabled = FilledEmptyBox->Checked.get(); }

void TTPForm::StartChnbNoChange(TObject*) {
    const std::string text = StartChnbNo->Text.get().Trim().str();
    std::size_t digits = 0;
    while (digits < text.size() && IsDecimalDigit(text[digits])) ++digits;
    const AnsiString kept = digits > 0 ? AnsiString(text.substr(0, digits)) : AnsiString("0");
    if (kept != StartChnbNo->Text.get()) StartChnbNo->Text = kept;
}

void TTPForm::SelectButtonClick(TObject*) {
    OpenDialog1->FileName = FileNameEdit->Hint;
    if (!OpenDialog1->Execute()) return;
    FileNameEdit->Hint = OpenDialog1->FileName;
    FileNameEdit->Text = ExtractFileName(OpenDialog1->FileName);
}

void TTPForm::ForeverCheckBoxClick(TObject*) { UpdateForeverOptions(); }

void TTPForm::UseDefFileCheckBoxClick(TObject*) { UpdateForeverOptions(); }

void TTPForm::UpdateForeverOptions() {
    const bool twoPoint = EnabledAndChecked(ForeverCheckBox);
    MirrorCheckBox->Enabled = twoPoint;
    GenAllPointCheckBox->Enabled = twoPoint;
    UseDefFileCheckBox->Enabled = twoPoint;
    const bool definitionFile = EnabledAndChecked(UseDefFileCheckBox);
    FileNameEdit->Enabled = definitionFile;
    SelectButton->Enabled = definitionFile;
}

bool TTPForm::ForeverOptionOn(const TCheckBox* box) const {
    return BrandIndex == BrandForever && EnabledAndChecked(box);
}

// The dialog stays open for the user to mend the choice.
void TTPForm::RefuseOk(const AnsiString& text) {
    MessageBox(Handle, text.c_str(), ErrorCaption.c_str(), MB_OK | MB_ICONERROR);
}

void TTPForm::OKBtnClick(TObject*) {
    const bool readsChannelMap = BrandIndex == BrandSink || (BrandIndex == BrandUtron && FormatIndex == 0);
    if (readsChannelMap && Edit3->Text.get().Length() < kShortestTcrPath) {
        RefuseOk(NoTcrText);
        return;
    }
    // The visible name is set only by "Select": a path restored from the
    // settings is chosen again before it is used.
    if (ForeverOptionOn(UseDefFileCheckBox) && ForeverOptionOn(ForeverCheckBox) &&
        (FileNameEdit->Text.get().IsEmpty() || !FileExists(FileNameEdit->Hint))) {
        RefuseOk(kNoForeverFile);
        return;
    }
    if (int channel = 0; !StartChannel(StartChnbNo->Text, channel)) {
        RefuseOk(kStartChannelOutOfRange);
        return;
    }
    Tag = 1;
    LoadSaveSettings(false);
    ModalResult = mrOk;
}
