// The point information text of a located net in status panel 6: the channel
// and contents of its first point, then the names of the part pins on it.
#include "station/document/Form2.h"

#include "records/FieldCopy.h"
#include "station/common/KeyInState.h"
#include "station/common/StatusPanels.h"
#include "station/repair/KeyInForm.h"

namespace {

using KeyInModes::ApsNet;
using KeyInModes::Dedicated;
using KeyInModes::PartsId;

constexpr int kStatusWidth = 300;
constexpr int kMostListedPins = 9;

template <std::size_t N>
AnsiString Trimmed(const char (&field)[N]) { return AnsiString(FieldText(field)).Trim(); }

bool NamesNothing(const AnsiString& text) { return text.IsEmpty() || text == "-" || text == "."; }

}  // namespace

void TForm2::PointInfoText(int net, int index) {
    const int mode = KeyInMode();
    const bool parts = mode == PartsId;
    const POINT_DATA* points = parts ? PartsPoints : ApsPoints;
    const int count = parts ? PartsCount : ApsCount;
    if ((mode != Dedicated && mode != PartsId && mode != ApsNet) || !points || index < 0 || index >= count) {
        SetStatusPanelWidth(kStatusTextPanel, kStatusWidth);
        SetStatusPanelText(kRenderTimePanel, "");
        return;
    }
    // The channel and contents of the net's first point in the searched set.
    const POINT_DATA* first = &points[index];
    for (int i = 0; i < count; ++i) {
        if (points[i].Net == net) {
            first = &points[i];
            break;
        }
    }

    AnsiString text;
    bool headed = false;
    int listed = 0;
    const int pins = PartsPoints ? PartsCount : 0;
    for (int i = 0; i < pins; ++i) {
        const POINT_DATA& pin = PartsPoints[i];
        if (pin.Net != net) continue;
        if (!headed) {
            headed = true;
            text = "$" + AnsiString(first->Chnb) + ", Net#" + AnsiString(points[index].Net);
            const AnsiString contents = Trimmed(first->Contents);
            if (!NamesNothing(contents)) text += "  " + contents;
            text += ", %";
            continue;
        }
        if (listed == kMostListedPins) {
            text += " .....";
            break;
        }
        const AnsiString name = Trimmed(pin.PartsId);
        if (NamesNothing(name)) continue;
        if (listed > 0) text += ", ";
        text += name;
        ++listed;
    }
    SetStatusPanelText(kRenderTimePanel, text);
}
