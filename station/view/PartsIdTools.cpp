// The Normal and SMD parts-ID tools: the pick, the palette's direction, the
// numbering order and the names written into the picked pins.
#include "station/view/PartsIdTools.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "records/FieldCopy.h"
#include "station/common/MessageRows.h"
#include "station/common/PartsIdOptions.h"
#include "station/common/PointSets.h"
#include "station/document/Form2.h"
#include "station/view/MouseTools.h"
#include "station/view/PartsIdNames.h"
#include "station/view/PartsIdPick.h"
#include "station/view/PartsOrder.h"
#include "station/view/WireHand.h"

#include <string>

namespace {

constexpr int kAreaNoPointRow = 47;  // "Area no Point"
constexpr int kNormalRowTolerance = 10;
constexpr int kLastDirection = 7;
// One transistor is named per run.
constexpr int kTransistorPins = 3;

enum class PartsIdStyle { Normal, Permute, Transistor, Smd };

// Permute wins when both options are set.
PartsIdStyle NormalToolStyle(const PartsIdOptions& options) {
    if (options.permute) return PartsIdStyle::Permute;
    if (options.transistor) return PartsIdStyle::Transistor;
    return PartsIdStyle::Normal;
}

int PalettePage(PartsIdStyle style) {
    switch (style) {
    case PartsIdStyle::Permute: return TWireHand::PagePermuteParts;
    case PartsIdStyle::Transistor: return TWireHand::PageTransistorParts;
    case PartsIdStyle::Smd: return TWireHand::PageSmdWireMap;
    case PartsIdStyle::Normal: break;
    }
    return TWireHand::PageDefault;
}

// The last index to name: the SMD order leaves the pins on no side (a centre
// pad) behind it.
int OrderPicked(TForm2* form, PartsIdStyle style, int last, int direction) {
    // GatherPicked has already moved the picks to index 0 onward, so each order works on 0 to
    // last.
    constexpr int first = 0;
    switch (style) {
    case PartsIdStyle::Permute: OrderPermutePoints(form, first, last, direction, form->PartsPoints); break;
    case PartsIdStyle::Transistor: OrderTransistorPoints(form, first, last, direction, form->PartsPoints); break;
    // With ten pins of which one is a centre pad, last goes in as 9 and comes back as 8.
    case PartsIdStyle::Smd: return OrderSmdPoints(form, first, last, direction);
    case PartsIdStyle::Normal: OrderNormalPoints(form, first, last, direction); break;
    }
    return last;
}

// "-E" starts a transistor's pins, "-1" any other part's, on a bare part name
// for two pins or more.
void AppendPinSuffix(AnsiString& name, PartsIdStyle style, const PartsIdOptions& options, int pins) {
    // U5 becomes U5-1, while U5.3 or U5-A already holds a delimiter and stays as typed.
    const std::string& text = name.str();
    if (IsNoPartName(name) || text.find_first_of(".-") != std::string::npos) return;
    if (!options.insertNumber || pins < 2) return;
    name += style == PartsIdStyle::Transistor ? "-E" : "-1";
}

// Looks through all parts points, the picked ones included, so naming a part again with an ID its
// pins already carry also reports a duplicate. Letter case is ignored, and IDs holding "===" are
// passed over.
bool NameTaken(const TForm2* form, const AnsiString& name) {
    for (int i = 0; i < form->PartsCount; ++i) {
        const AnsiString id(FieldText(form->PartsPoints[i].PartsId));
        if (id.IsEmpty() || id.str().find("===") != std::string::npos) continue;
        if (id.AnsiCompareIC(name) == 0) return true;
    }
    return false;
}

// OK names the pins anyway.
bool ConfirmDuplicate(const AnsiString& name) {
    const AnsiString text = name + "\nDuplicate Parts Name !!";
    TForm* active = Screen->ActiveForm;
    const HWND owner = active ? static_cast<HWND>(active->Handle) : nullptr;
    return MessageBox(owner, text.c_str(), "Warning", MB_OKCANCEL | MB_ICONERROR) == IDOK;
}

// Writes the current name, then counts on. The reference is to the form's own member, so the form
// keeps the name that follows the last one written: three pins from U1-1 get U1-1, U1-2 and U1-3,
// and U1-4 is what the palette shows next time.
void NamePins(TForm2* form, PartsIdStyle style, const PartsIdOptions& options, int first, int last) {
    AnsiString& name = form->NumberingPartsId;
    for (int j = first; j <= last; ++j) {
        const bool counted = !name.IsEmpty() && !IsNoPartName(name);
        // Q1-E, Q1-B and Q1-C are written and the run stops with the name back at Q1-E; an empty
        // or "==" name is not limited and goes to every pin.
        if (style == PartsIdStyle::Transistor && counted && j - first >= kTransistorPins) break;
        TForm2::POINT_DATA& pin = form->PartsPoints[j];
        CopyTextField(pin.PartsId, name.str());
        if (counted) name = NextPartName(name, options.transistor);
        CopyTextField(pin.Contents, form->NumberingContents.str());
    }
}

void NumberPicked(TForm2* form, const PartsIdPick& pick, int count, PartsIdStyle style, int direction,
                  const PartsIdOptions& options) {
    // Cleared before any point moves, so the flag is down even when Cancel below leaves the new
    // order without a refresh.
    if (form->Side > 0) form->TopHomeCached = false;
    else form->BottomHomeCached = false;
    HourGlass wait;

    GatherPicked(form, pick, count);
    constexpr int first = 0;
    const int last = OrderPicked(form, style, count - 1, direction);

    AnsiString& name = form->NumberingPartsId;
    // Capitals and suffix come before the duplicate test, so that it checks the very name the
    // first pin would get.
    if (options.capitalName) name = name.UpperCase();
    AppendPinSuffix(name, style, options, last - first + 1);
    // Cancel keeps the new order: the points were already moved.
    if (!name.IsEmpty() && NameTaken(form, name) && !ConfirmDuplicate(name)) return;

    NamePins(form, style, options, first, last);
    form->SetDataChanged(true, PointSets::Parts);
    // Comes last, when the names are in place and the change is flagged.
    form->Fresh2Click(form->Fresh2);
}

// Pick and count are taken before the palette opens and used again after it closes, so the
// gesture's corners and window stay as they were at the start. A cancelled palette returns before
// any point is moved.
void RunPartsIdTool(TForm2* form, bool smd) {
    if (!form->PartsPoints) return;
    const PartsIdPick pick = ReadPartsIdPick(form);
    const int count = CountPicked(form, pick);
    // A click that hits no pad ends silently; only a dragged region reports that it is empty.
    if (count == 0) {
        if (pick.region)
            Application->MessageBox(MessageText(kAreaNoPointRow).c_str(),
                                    MessageText(MessageRow::MessageCaption).c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    const PartsIdOptions options = ReadPartsIdOptions();
    const PartsIdStyle style = smd ? PartsIdStyle::Smd : NormalToolStyle(options);
    if (!smd) form->NumberingRowTolerance = kNormalRowTolerance;
    const int direction = AskNumberingDirection(form, PalettePage(style));
    if (direction < 0 || direction > kLastDirection) return;
    NumberPicked(form, pick, count, style, direction, options);
}

}  // namespace

void NormalPartsIdTool(TForm2* form) { RunPartsIdTool(form, false); }

void SmdPartsIdTool(TForm2* form) { RunPartsIdTool(form, true); }
