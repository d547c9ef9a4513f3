// The reverse-side views: one axis mirrored shows the board from below, with
// the outer layers exchanged so that the viewed side is drawn last.
#include "platform/forms/Menus.h"
#include "platform/system/text/StringList.h"
#include "station/common/KeyInState.h"
#include "station/common/StatusPanels.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/SideColour.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewCaches.h"
#include "station/view/ViewTransform.h"

#include <utility>

namespace {

constexpr TColor kBottomSideColour = static_cast<TColor>(0x0000FFFF);

// Table entry, file, list row and outer buffer move together, so index 0 and TopImage keep naming
// the same layer. The list is guarded by its own count.
void ExchangeOuterLayers(TForm2& form) {
    const int last = form.LayerCount - 1;
    std::swap(form.LayerTable[0], form.LayerTable[last]);
    std::swap(form.LayerFile[0], form.LayerFile[last]);
    if (form.LayerList->Count >= 2) form.LayerList->Exchange(0, form.LayerList->Count - 1);
    std::swap(form.TopImage, form.BottomImage);
    std::swap(form.TopImageHandle, form.BottomImageHandle);
    std::swap(form.TopImageCount, form.BottomImageCount);
}

}  // namespace

void ShowViewedSide(const TForm2* form) { SetStatusBarColour(form->Side <= 0 ? kBottomSideColour : clBtnFace); }

// Hands the main item on, so that its check mark is the one toggled and then copied back to the
// twin.
void TForm2::RSideX2Click(TObject* Sender) {
    const auto* item = dynamic_cast<TMenuItem*>(Sender);
    RSideY1Click(item && item->Tag == 1 ? RSideY1 : RSideX1);
}

// Serves both axes, told apart by Tag. Each click negates Side and exchanges the outer layers
// again, so mirroring both axes ends on the side it began with, as a half turn should.
void TForm2::RSideY1Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    item->Checked = !item->Checked.get();
    if (item->Tag == 1) {
        ViewFlipY = -ViewFlipY;
        if (RSideY2) RSideY2->Checked = item->Checked.get();
    } else {
        ViewFlipX = -ViewFlipX;
        if (RSideX2) RSideX2->Checked = item->Checked.get();
    }
    if (LayerCount > 1) ExchangeOuterLayers(*this);
    Side = -Side;
    ShowViewedSide(this);
    if (item == RSideX1 || item == RSideY1) DropAllViewCaches(this);

    FitViewScale(this);
    DrawBoard(this);
    RedrawSmallViews(this);
}

// Commands that read or write the layer list want it in stored order.
void TForm2::SwapLayerOrder() {
    // Opposite flips, 1 and -1, sum to 0 and leave the list alone; equal ones exchange its ends. A
    // second call under the same flips undoes the first.
    if (ViewFlipX + ViewFlipY != 0 || LayerCount < 2 || LayerList->Count < 2) return;
    LayerList->Exchange(0, LayerList->Count - 1);
}
