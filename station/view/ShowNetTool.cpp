// Show Net: a click names the net of the copper under it and highlights the
// whole net, keeping the last two nets shown to compare, view or merge them;
// View Net frames them and Close Show Net takes them away.
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/text/SysText.h"
#include "station/common/SmallViewShared.h"
#include "station/common/StatusPanels.h"
#include "station/document/Form2.h"
#include "station/view/MouseTools.h"
#include "station/view/Renderer.h"
#include "station/view/ShowNetItems.h"
#include "station/view/ShowNetSearch.h"
#include "station/view/SmallViews.h"

namespace {

// MarkedNets[2..3] hold the Show Net pair; [0..1] the pair key-in located.
constexpr int kShowNetPair = 2;
constexpr int kStatusTextWidth = 300;

// The first empty entry of the pair takes the net; a full pair drops its
// older net.
void StoreShowNet(TForm2& form, int net) {
    int* pair = form.MarkedNets + kShowNetPair;
    if (pair[0] <= 0) {
        pair[0] = net;
    } else if (pair[1] <= 0) {
        pair[1] = net;
    } else {
        pair[0] = pair[1];
        pair[1] = net;
    }
    form.ShowNetPairIndex = kShowNetPair;
}

// Marked nets of both pairs, in order, each counted when it differs from the
// marked net before it.
int ChangingMarkedNets(const TForm2& form) {
    int count = 0;
    int previous = 0;
    for (const int net : form.MarkedNets) {
        if (net <= 0) continue;
        if (net != previous) ++count;
        previous = net;
    }
    return count;
}

bool AnyNetMarked(const TForm2& form) {
    for (const int net : form.MarkedNets)
        if (net > 0) return true;
    return false;
}

void ClearZoomWindows(TForm2& form) {
    form.ClearPaintBox(ZoomWindowBox(0));
    form.ClearPaintBox(ZoomWindowBox(1));
}

}  // namespace

void ShowNetAt(TForm2* form) {
    HourGlass busy;
    int net = 0;
    const bool found = FindShowNet(*form, net);
    busy.Restore();
    if (!found) return;

    // The copy of the back buffer takes the earlier highlight away.
    form->Fresh2Click(form->Fresh1);
    ClearZoomWindows(*form);
    StoreShowNet(*form, net);
    form->SetStatusText("Show Net := " + IntToStr(net));
    if (form->PaintBox1) DrawNets(form, kShowNetPair, form->PaintBox1->Canvas, false);
    SetShowNetItems(*form, AnyNetMarked(*form), ChangingMarkedNets(*form) > 1);
}

void TForm2::ViewNet2Click(TObject*) {
    if (ShowNetPairIndex < 0 || ShowNetPairIndex > kShowNetPair) return;
    const int netA = MarkedNets[ShowNetPairIndex];
    const int netB = MarkedNets[ShowNetPairIndex + 1];
    if (netA <= 0 && netB <= 0) return;
    ZoomToNets(netA, netB);
    DrawBoard(this);
}

void TForm2::CloseShowNet1Click(TObject*) {
    ClearZoomMarks(this);
    Fresh2Click(Fresh1);
    SetShowNetItems(*this, false, false);
    ClearZoomWindows(*this);
    SetStatusText("");
    SetStatusPanelWidth(kStatusTextPanel, kStatusTextWidth);
    SetStatusPanelText(kRenderTimePanel, "");
}
