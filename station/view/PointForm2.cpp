/*
 * Moves one point record between PointData and the dialog's fields. FormShow fills the fields with
 * the panels disabled, EditClick enables them and fills again, and each fill also records the Orig
 * values and the texts in filled_. MaskEdit1Change then decides which shift boxes may be ticked.
 * OKBtnClick reads the fields back, and FormClose works out the channel shift afterwards, still
 * against the last fill, so nothing may refill the fields between the two.
 */
#include "station/view/PointForm2.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "records/FieldCopy.h"
#include "station/common/DigitChar.h"
#include "station/common/MessageRows.h"
#include "station/view/NumberField.h"
#include "station/view/ValueUnitMenu.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

TPointForm2* PointForm2 = nullptr;

namespace {

constexpr int kChnbRow = 325;
constexpr int kPartsIdRow = 1072;
constexpr int kShiftAllRow = 1102;
constexpr int kContentsRow = 1103;

// A coordinate read back closer than this to its old value has not moved.
constexpr float kLeastShift = 0.1f;

// A parts ID or contents holding this is not yet named.
constexpr char kUnnamed[] = "==";

// The mark counts anywhere in the text, so "R5==" is as unnamed as an empty text.
bool IsNamed(const AnsiString& text) { return !text.IsEmpty() && text.Pos(kUnnamed) == 0; }

// The decimal number at the start of a digit field, its leading blanks
// skipped; 0 when it starts with no digit. The field holds six digits; more
// than nine are never read, so the number stays within an int.
int LeadingNumber(const AnsiString& text) {
    const std::string& s = text.str();
    int value = 0;
    // On an all-blank text find_first_not_of gives npos, which is not below the size, so the loop
    // is skipped and the result is 0.
    for (std::size_t i = s.find_first_not_of(' '), n = 0; i < s.size() && IsDigit(s[i]) && n < 9; ++i, ++n)
        value = value * 10 + (s[i] - '0');
    return value;
}

}  // namespace

TPointForm2::TPointForm2(TComponent* owner) : TPointInspector(owner) { BuildLayout(); }

// Another instance being destroyed leaves the global pointer alone.
TPointForm2::~TPointForm2() {
    if (PointForm2 == this) PointForm2 = nullptr;
}

void TPointForm2::FormShow(TObject*) {
    PrepareShow();
    ChnbLabel->Caption = MessageText(kChnbRow);
    EditMode1->Caption = MessageText(MessageRow::Edit) + " " + MessageText(MessageRow::Mode);
    PartsIdLabel->Caption = MessageText(kPartsIdRow);
    ShiftAllBox->Caption = MessageText(kShiftAllRow);
    ContentsLabel->Caption = MessageText(kContentsRow);

    ShiftAllBox->Checked = false;
    ShiftAllBox->Enabled = false;
    ShiftAll = false;
    // OKBtnClick reads back only after a change, so offsets left from the previous point would
    // otherwise survive an unchanged OK.
    DeltaX = DeltaY = DeltaUX = DeltaUY = 0;

    Tag = 0;
    Panel2->Enabled = false;
    Panel3->Enabled = false;
    OKBtn->SetFocus();
    // EditClick disables this button, so each showing has to enable it again.
    Edit->Enabled = true;
    TransferFields(true);
    // Filling the fields fired their change events.
    Modified = false;

    // With Edit Mode still ticked from the last point, the dialog goes straight into editing;
    // otherwise this returns at once.
    EditMode1Click(EditMode1);
}

void TPointForm2::EditClick(TObject*) {
    Panel2->Enabled = true;
    Panel3->Enabled = true;
    Edit->Enabled = false;
    TransferFields(true);
    // The panel has to be enabled by now, because a field in a disabled panel cannot take the
    // focus.
    MaskEdit2->SetFocus();
}

void TPointForm2::MaskEdit1Change(TObject* Sender) {
    Modified = true;
    if (groupX_.Holds(Sender) || groupY_.Holds(Sender) || groupSecondX_.Holds(Sender) || groupSecondY_.Holds(Sender)) {
        // One differing coordinate of the four is enough. The comparison is exact, without the
        // kLeastShift tolerance that ReadBack applies to the deltas.
        ShiftAllBox->Enabled = TypedCoordinate(groupX_.Fields(), Unit) != OrigX ||
                               TypedCoordinate(groupY_.Fields(), Unit) != OrigY ||
                               TypedCoordinate(groupSecondX_.Fields(), Unit) != OrigUX ||
                               TypedCoordinate(groupSecondY_.Fields(), Unit) != OrigUY;
    }
    if (Sender == MaskEdit1) {
        // A point without a channel has nothing to shift from: a shift of
        // every channel from -1 would renumber the whole array.
        const AnsiString typed = MaskEdit1->Text.get().Trim();
        const bool shiftable = OrigChnb >= 0 && !typed.IsEmpty() && !ChannelUnchanged();
        // Unticked before it is disabled, so a tick cannot stay behind on a box the operator can
        // no longer reach.
        if (!shiftable) ShiftChnbBox->Checked = false;
        ShiftChnbBox->Enabled = shiftable;
    }
}

void TPointForm2::OKBtnClick(TObject*) {
    if (Modified) {
        TransferFields(false);
        Tag = 1;
    }
    // Runs after the read-back, so the names remembered are the ones just confirmed, and it runs
    // even when nothing was changed.
    if (EditMode1->Checked && EditMode1->Enabled) {
        LastPartsId = AnsiString(FieldText(PointData.PartsId));
        LastContents = AnsiString(FieldText(PointData.Contents));
    }
}

// Runs on Cancel as well as on OK, so ShiftAll and ChnbDelta alone do not mean the edit was
// confirmed; Tag does. ShiftAll is taken before its box is cleared.
void TPointForm2::FormClose(TObject*, TCloseAction&) {
    ShiftAll = ShiftAllBox->Checked;
    ShiftAllBox->Checked = false;
    ShiftAllBox->Enabled = false;
    // An emptied or untouched channel field shifts no channel.
    const bool typed = !MaskEdit1->Text.get().Trim().IsEmpty() && !ChannelUnchanged();
    // With OrigChnb 12 and 15 typed the shift is 3. It is worked out whether or not ShiftChnbBox
    // is ticked.
    ChnbDelta = typed ? LeadingNumber(MaskEdit1->Text) - OrigChnb : 0;
}

// Proposes names for a point that has none: after "U12.3" was confirmed, a point holding "==" is
// offered "U12.4" and the same contents as before. A point already named keeps its own texts.
// EditClick must come first, since its refill would overwrite the proposals.
void TPointForm2::EditMode1Click(TObject* Sender) {
    if (!EditMode1->Checked || !EditMode1->Enabled) return;
    EditClick(Sender);
    if (IsNamed(LastPartsId) && !IsNamed(AnsiString(FieldText(PointData.PartsId))))
        Edit1->Text = NextPartsId(LastPartsId);
    if (IsNamed(LastContents) && !IsNamed(AnsiString(FieldText(PointData.Contents)))) Edit2->Text = LastContents;
    Edit1->SetFocus();
}

void TPointForm2::ohm1Click(TObject* Sender) { AppendValueUnit(Edit2, Sender); }

// Reading back leaves the Orig values and filled_ as they were; filling replaces both, so a fill
// discards whatever was typed.
void TPointForm2::TransferFields(bool toFields) {
    if (!toFields) {
        ReadBack(groupX_, filled_.x, OrigX, PointData.X, DeltaX);
        ReadBack(groupY_, filled_.y, OrigY, PointData.Y, DeltaY);
        ReadBack(groupSecondX_, filled_.ux, OrigUX, PointData.FixtureX, DeltaUX);
        ReadBack(groupSecondY_, filled_.uy, OrigUY, PointData.FixtureY, DeltaUY);
        PointData.Net = ReadNumberField(MaskEdit4->Text, filled_.net, PointData.Net);
        PointData.Chnb = ReadNumberField(MaskEdit1->Text, filled_.chnb, PointData.Chnb);
        CopyTextField(PointData.PartsId, Edit1->Text.get().str());
        CopyTextField(PointData.Contents, Edit2->Text.get().str());
        return;
    }
    const int resolution = PointCoordinateStyle(Unit).Resolution;
    OrigX = PointData.X;
    OrigY = PointData.Y;
    groupX_.Show(ShowCoordinate(OrigX, Unit, resolution));
    groupY_.Show(ShowCoordinate(OrigY, Unit, resolution));
    OrigUX = PointData.FixtureX;
    OrigUY = PointData.FixtureY;
    groupSecondX_.Show(ShowCoordinate(OrigUX, Unit, resolution));
    groupSecondY_.Show(ShowCoordinate(OrigUY, Unit, resolution));
    MaskEdit4->Text = NumberFieldText(PointData.Net);
    MaskEdit1->Text = NumberFieldText(PointData.Chnb);
    Edit1->Text = AnsiString(FieldText(PointData.PartsId));
    Edit2->Text = AnsiString(FieldText(PointData.Contents));
    // Setting the texts above can fire MaskEdit1Change while some Orig values and filled_ still
    // belong to the previous fill. Both shift boxes are therefore reset after the fields are set.
    ShiftAllBox->Enabled = false;
    ShiftAllBox->Checked = false;
    OrigChnb = PointData.Chnb;
    ShiftChnbBox->Checked = false;
    ShiftChnbBox->Enabled = false;
    // Taken from the controls rather than from the strings assigned to them, so later comparisons
    // set like against like.
    filled_ = {groupX_.Fields(), groupY_.Fields(), groupSecondX_.Fields(), groupSecondY_.Fields(), MaskEdit4->Text,
               MaskEdit1->Text};
}

// A text that cannot be read leaves the value alone with a delta of 0. With orig 100, reading
// 102.5 stores it with delta 2.5, while reading 100.05 stores it with delta 0.
void TPointForm2::ReadBack(const CoordinateGroup& group, const CoordinateFields& filled, float orig, float& value,
                           float& delta) const {
    delta = 0;
    const CoordinateFields fields = group.Fields();
    // A group left as it was filled keeps the record's value, which its
    // rounded texts would change.
    if (fields == filled) return;
    float read = value;
    if (!ReadCoordinate(fields, Unit, read)) return;
    value = read;
    if (std::fabs(read - orig) >= kLeastShift) delta = read - orig;
}

// Compares texts, not numbers: "12" and " 12" differ, though FormClose then finds a shift of 0.
bool TPointForm2::ChannelUnchanged() const { return MaskEdit1->Text == filled_.chnb; }

// Counts up the digits after the last '.', or after the last '-' when there is no '.' or it stands
// first. Other characters from the first digit on are dropped and leading zeros are lost: "U1.A09"
// gives "U1.A10", "U1.3A5" gives "U1.36". An ID without a usable separator or digit, such as
// "U12", comes back unchanged.
AnsiString TPointForm2::NextPartsId(const AnsiString& partsId) {
    const std::string& s = partsId.str();
    std::size_t separator = s.rfind('.');
    if (separator == std::string::npos || separator == 0) separator = s.rfind('-');
    if (separator == std::string::npos || separator == 0) return partsId;
    const std::size_t firstDigit = s.find_first_of("0123456789", separator + 1);
    if (firstDigit == std::string::npos) return partsId;

    // The digits of the rest, as TextToInt keeps them, counted in 64 bits.
    std::string digits;
    for (std::size_t i = firstDigit; i < s.size(); ++i)
        if (IsDigit(s[i])) digits += s[i];
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A number too long for 64 bits fails to convert, and the largest one would wrap to 0 when
    // counted up; both return the ID as it was.
    if (error != std::errc() || number == std::numeric_limits<std::uint64_t>::max()) return partsId;
    return AnsiString(s.substr(0, firstDigit) + std::to_string(number + 1));
}
