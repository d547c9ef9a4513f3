// The hand palette as the parts-ID tools ask it for a numbering direction.
#include "platform/forms/Buttons.h"
#include "platform/forms/BasicControls.h"
#include "station/document/Form2.h"
#include "station/common/MainWindow.h"
#include "station/view/GesturePlacement.h"
#include "station/view/PartsIdTools.h"
#include "station/view/WireHand.h"

namespace {

// Pixels between the selection and the palette where they share no edge.
constexpr int kPaletteGap = 5;

bool HasOneButtonRow(int page) { return page == TWireHand::PageDefault || page == TWireHand::PageCopyRotate; }

}  // namespace

TPoint NumberingPaletteSize(int page) {
    const int buttonWidth = WireHand->SpeedButton11->Width;
    const int buttonHeight = WireHand->SpeedButton11->Height;
    int height = buttonHeight + WireHand->SpeedButton10->Height + WireHand->Panel1->Height;
    if (!HasOneButtonRow(page)) height += buttonHeight;
    return {4 * buttonWidth, height};
}

TPoint PlaceNumberingPalette(TForm2* form, int page) {
    const TPoint size = NumberingPaletteSize(page);
    return PlaceBesideGesture(GesturePixelBox(form), size.x, size.y, kPaletteGap, form->ClientToScreen(TPoint(0, 0)),
                              TheMainWindow()->WindowBounds());
}

int AskNumberingDirection(TForm2* form, int page) {
    // The selection stays visible while the palette is open; a repaint
    // meanwhile draws it again.
    form->RubberRectShown = true;
    form->DrawXorRect(form->DragStartX, form->DragStartY, form->DragEndX, form->DragEndY);

    WireHand->Tag = page;
    const TPoint at = PlaceNumberingPalette(form, page);
    WireHand->Left = at.x;
    WireHand->Top = at.y;
    WireHand->Edit1->Text = form->NumberingPartsId;
    WireHand->Edit2->Text = form->NumberingContents;
    WireHand->ShowModal();

    form->DrawXorRect(form->DragStartX, form->DragStartY, form->DragEndX, form->DragEndY);
    form->RubberRectShown = false;

    const int direction = WireHand->Tag;
    if (direction >= 0) {
        form->NumberingPartsId = WireHand->Edit1->Text;
        form->NumberingContents = WireHand->Edit2->Text;
    }
    return direction;
}
