/*
 * Handles the parameter dialog from show to close. FormShow notes the layer counts and clears the
 * change marks; the handlers then write straight into the controls and raise ViewChanged,
 * RunRequest or a mark kept in a control's Tag; FormClose tidies the key-in lists. Nothing here
 * restores earlier values, so an edit stays in its control however the dialog is closed.
 * ViewChanged and RunRequest have to be read before the next show resets them.
 */
#include "station/shell/ParaForm.h"

#include "platform/dialogs/ColorDialog.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Shapes.h"
#include "platform/system/text/Blanks.h"
#include "platform/system/text/StringList.h"
#include "platform/system/text/SysText.h"
#include "station/common/ParaFormColours.h"

#include <limits>
#include <optional>

TParaForm* ParaForm = nullptr;

namespace {

constexpr char kBackspace = 8;
// A line count this long is no number a user meant.
constexpr int kLongestLineCount = 59;
constexpr int kLowestActiveLayer = 1;
// The colour buttons' Tags: 0 to 7 draw on the board, 10 is the print colour.
constexpr int kLastViewColourTag = 7;
constexpr int kPrintColourTag = 10;
constexpr char kZeroShift[] = "0";

// The integer at the start of a text, after blanks and with one sign: 0
// when no digit follows; none when it does not fit in an int, which the
// callers treat as no number.
std::optional<int> LeadingInteger(const AnsiString& text) {
    const std::string& s = text.str();
    std::size_t at = 0;
    while (at < s.size() && Platform::IsScanSpace(s[at])) ++at;
    bool negative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
    long long value = 0;
    // One above the largest int, because the sign is applied last: "-2147483648" has to get
    // through the loop, while "2147483648" is refused by the range test after it.
    constexpr long long kBeyond = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at) {
        value = value * 10 + (s[at] - '0');
        // Tested after each digit, so value cannot overflow however many digits follow.
        if (value > kBeyond) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
    return static_cast<int>(value);
}

// The swatch beside each colour button, by the button's Tag.
TShape* SwatchOf(const TParaForm& form, int tag) {
    switch (tag) {
    case 0: return form.Shape1;
    case 1: return form.Shape2;
    case 2: return form.Shape3;
    case 3: return form.Shape12;
    case 4: return form.Shape13;
    case 5: return form.Shape14;
    case 6: return form.Shape15;
    case 7: return form.DrawMarkShape;
    case kPrintColourTag: return form.Shape11;
    default: return nullptr;
    }
}

// Leading and trailing blanks and control characters off each line, last
// line first; a line left empty goes.
void CleanItemLines(TStringList* lines) {
    // Going backwards keeps the indexes still to be visited valid after a Delete.
    for (int i = lines->Count - 1; i >= 0; --i) {
        const AnsiString line = (*lines)[i];
        const AnsiString trimmed = line.Trim();
        if (trimmed.IsEmpty()) lines->Delete(i);
        else if (trimmed != line) (*lines)[i] = trimmed;
    }
}

}  // namespace

TParaForm::TParaForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

TParaForm::~TParaForm() {
    // The global is cleared only if it points to this form, so destroying another instance leaves
    // it alone.
    if (ParaForm == this) ParaForm = nullptr;
}

void TParaForm::FormShow(TObject*) {
    SetCaptions();
    // A count box's text at show time, kept to tell a changed count.
    for (TComboBox* box : {TopLayerCount, BotLayerCount, TopLayerCbBox2, BotLayerCbBox2}) box->Hint = box->Text.get();
    SetLayerCountChanged(false);
    // A nonzero Tag on the form keeps the page that is already active.
    if (Tag == 0) PageControl1->ActivePage = TabSheet1;
    // Cleared at show and not at close, so that both results can still be read once the dialog has
    // closed.
    ViewChanged = 0;
    RunRequest = ParaRunRequests::None;
}

void TParaForm::FormClose(TObject*, TCloseAction&) {
    // The mark stays: once the lists were touched they are cleaned at every close.
    if (!KeyInListsTouched()) return;
    CleanItemLines(OpenItemMemo->Lines);
    CleanItemLines(ShortItemMemo->Lines);
}

// The sender's Tag picks the swatch, for example 3 leads to Shape12, so one handler can serve
// several buttons. Cancelling the colour dialog leaves the swatch and ViewChanged as they were.
void TParaForm::SpeedButton4Click(TObject* Sender) {
    const auto* button = dynamic_cast<TSpeedButton*>(Sender);
    if (!button) return;
    TShape* swatch = SwatchOf(*this, button->Tag);
    if (!swatch) return;
    ColorDialog1->Color = swatch->Brush->Color;
    if (!ColorDialog1->Execute()) return;
    swatch->Brush->Color = ColorDialog1->Color;
    if (button->Tag <= kLastViewColourTag) ViewChanged = 1;
}

// Puts the default colours into the swatches and selects the second item of AutoReverse1.
// ViewChanged is set even if nothing differed before.
void TParaForm::BitBtn2Click(TObject*) {
    const struct {
        TShape* swatch;
        TColor colour;
    } defaults[] = {
        {Shape1, ParaFormColours::Aps},          {Shape2, ParaFormColours::Parts},
        {Shape3, ParaFormColours::PartsLocation}, {Shape12, ParaFormColours::Side1Line},
        {Shape13, ParaFormColours::Side2Line},    {Shape14, ParaFormColours::Net1},
        {Shape15, ParaFormColours::Net2},         {DrawMarkShape, ParaFormColours::DrawMark},
        {Shape11, ParaFormColours::Print},
    };
    for (const auto& d : defaults) d.swatch->Brush->Color = d.colour;
    constexpr int kReverseH = 1;
    AutoReverse1->ItemIndex = kReverseH;
    ViewChanged = 1;
}

void TParaForm::Thine1Click(TObject*) {
    Thine1->Checked = !Thine1->Checked;
    ViewChanged = 1;
}

// Only records the request and closes; the run itself is left to whoever reads RunRequest.
void TParaForm::ApsRun1Click(TObject*) {
    RunRequest = ParaRunRequests::Aps;
    Close();
}

void TParaForm::PartsRun1Click(TObject*) {
    RunRequest = ParaRunRequests::Parts;
    Close();
}

void TParaForm::SpeedButton10Click(TObject*) {
    // An empty shift text keeps the dialog open and makes no request.
    if (FixEdit1->Text.get().IsEmpty() || FixEdit2->Text.get().IsEmpty()) return;
    RunRequest = ParaRunRequests::Fixture;
    Close();
}

// Zeroes both shifts, not just the one this label stands beside.
void TParaForm::Label1Click(TObject*) {
    FixEdit1->Text = kZeroShift;
    FixEdit2->Text = kZeroShift;
}

void TParaForm::FixEdit1KeyPress(TObject*, char& Key) {
    const bool passes = Key == kBackspace || Key == '-' || Key == '.' || (Key >= '0' && Key <= '9');
    // A zero Key drops the keystroke; backspace is let through above because it arrives as a
    // character too.
    if (!passes) Key = 0;
}

// Compares all four boxes again each time, so going back to the old value clears the mark: with
// "4" at show time, "6" sets it and "4" removes it.
void TParaForm::TopLayerCountChange(TObject*) {
    bool changed = false;
    for (const TComboBox* box : {TopLayerCount, BotLayerCount, TopLayerCbBox2, BotLayerCbBox2})
        if (box->Text.get() != box->Hint.get()) changed = true;
    SetLayerCountChanged(changed);
}

void TParaForm::LineCountEditChange(TObject*) { ViewChanged = 1; }

void TParaForm::ActionLayerCbBoxChange(TObject*) { ViewChanged = 1; }

// Rewrites the text as a plain number on leaving the box: "12abc" becomes "12", while "abc" or a
// text of 60 characters becomes "0".
void TParaForm::LineCountEditExit(TObject*) {
    const AnsiString text = LineCountEdit->Text;
    const std::optional<int> count = text.Length() > kLongestLineCount ? std::nullopt : LeadingInteger(text);
    LineCountEdit->Text = IntToStr(count.value_or(0));
}

void TParaForm::ActionLayerCbBoxExit(TObject*) {
    const std::optional<int> layer = LeadingInteger(ActionLayerCbBox->Text);
    // No number and numbers below 1 both give 1, so "x", "0" and "-3" become "1" and "07" becomes
    // "7".
    ActionLayerCbBox->Text = IntToStr(layer && *layer >= kLowestActiveLayer ? *layer : kLowestActiveLayer);
}

void TParaForm::OpenItemMemoChange(TObject*) { SetKeyInListsTouched(true); }

void TParaForm::AutoCreateNoteCheckBoxClick(TObject*) { SetKeyInListsTouched(true); }

// Without the page the mark is dropped and KeyInListsTouched answers false. Using this Tag for
// anything else would disturb the cleaning at close.
void TParaForm::SetKeyInListsTouched(bool touched) {
    if (KeyInPage) KeyInPage->Tag = touched ? 1 : 0;
}

bool TParaForm::KeyInListsTouched() const { return KeyInPage && KeyInPage->Tag == 1; }

// There is no null test here, so the group box has to exist before FormShow runs.
void TParaForm::SetLayerCountChanged(bool changed) { MergeImageLayerCount->Tag = changed ? 1 : 0; }

bool TParaForm::LayerCountChanged() const { return MergeImageLayerCount->Tag > 0; }
