// Select Show Net: a net typed by number becomes the Show Net pair's net,
// framed in the view and turned towards when it lies mostly on the other
// side.
#include "messages/MessageTables.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/text/SysText.h"
#include "station/common/KeyInSettings.h"
#include "station/common/SmallViewShared.h"
#include "station/common/ValueText.h"
#include "station/document/Form2.h"
#include "station/view/GetDataInput.h"
#include "station/view/Renderer.h"
#include "station/view/ShowNetItems.h"
#include "station/view/SmallViews.h"

namespace {

constexpr int kShowNetRow = 276;          // "Show Net"
constexpr int kNetDigits = 8;
constexpr int kHighestNet = 99'999'999;
constexpr int kShowNetPair = 2;

AnsiString DigitsOf(const AnsiString& text) {
    AnsiString digits;
    for (const char c : std::string(text.c_str()))
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// Points of the net on the first side and on the second (side 1 or more).
struct SideCounts {
    int first = 0;
    int second = 0;
};

SideCounts CountNetSides(const TForm2& form, int net) {
    SideCounts counts;
    for (int i = 0; i < form.PartsCount; ++i) {
        if (form.PartsPoints[i].Net != net) continue;
        if (form.PartsPoints[i].Side >= 1) ++counts.second;
        else ++counts.first;
    }
    return counts;
}

// The Auto Reverse choice turns the view when the net lies mostly on the
// side not shown; true when it turned (which draws the board).
bool TurnTowardsNet(TForm2& form, const SideCounts& counts) {
    const bool hidden = (counts.first > counts.second && form.Side < 0) ||
                        (counts.second > counts.first && form.Side > 0);
    if (!hidden) return false;
    const AutoReverse choice = ReadKeyInSettings().autoReverse;
    TMenuItem* turn = choice == AutoReverse::Horizontal ? form.RSideX1
                      : choice == AutoReverse::Vertical ? form.RSideY1
                                                        : nullptr;
    if (!turn) return false;
    form.RSideY1Click(turn);
    return true;
}

}  // namespace

void TForm2::SelectShowNetClick(TObject*) {
    const AnsiString label = MessageText(kShowNetRow);
    AnsiString entry, unused2, unused3;
    if (GetDataInput(SelectShowNet->Caption.get(), label, "", "", entry, unused2, unused3, kNetDigits, 0, 0) != 1)
        return;
    const AnsiString digits = DigitsOf(entry);
    if (digits.IsEmpty()) return;
    const int net = TextToInt(digits);
    if (net < 1 || net > kHighestNet) return;

    ClearZoomMarks(this);
    ShowNetPairIndex = kShowNetPair;
    MarkedNets[kShowNetPair] = net;
    SetStatusText(label + " := " + IntToStr(net));
    const int* pair = MarkedNets + kShowNetPair;
    SetShowNetItems(*this, true, pair[0] >= 1 && pair[1] >= 1 && pair[0] != pair[1]);

    if (!PartsPoints || PartsCount == 0) {
        if (PaintBox1) PaintBox1->Invalidate();
        return;
    }
    SideCounts counts = CountNetSides(*this, net);
    bool found = counts.first + counts.second > 0;
    if (!found) {
        int frameSide = 0;
        if (FindFrameNetSide(net, &frameSide)) {
            found = true;
            if (frameSide > 0) counts.second = counts.first + 1;
            else counts.first = counts.second + 1;
        }
    }
    if (found) {
        found = ZoomToNets(net, net);
    } else {
        DeferRedraw = true;
        RedrawView();
        DeferRedraw = false;
    }
    if (!(found && TurnTowardsNet(*this, counts))) DrawBoard(this);
    ClearPaintBox(ZoomWindowBox(0));
    ClearPaintBox(ZoomWindowBox(1));
}
