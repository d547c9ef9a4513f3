// The main window's overview and zoom windows redraw themselves from the
// active board window whenever they are exposed.
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/common/KeyInState.h"
#include "station/view/SmallViews.h"

namespace {

// A board window without its document (it gives it back as it closes) has
// nothing to draw from.
TForm2* BoardToDraw(TForm* child) {
    auto* board = dynamic_cast<TForm2*>(child);
    return board && board->LayerTable ? board : nullptr;
}

}  // namespace

void TForm1::ViewPaintBox1Paint(TObject*) {
    if (TForm2* board = BoardToDraw(ActiveMDIChild)) DrawOverview(board, -1, -1, KeyInWholeBoard());
}

void TForm1::PaintBox1Paint(TObject* Sender) {
    TForm2* board = BoardToDraw(ActiveMDIChild);
    const auto* box = dynamic_cast<TPaintBox*>(Sender);
    if (board && box) DrawZoomWindow(board, 1, box->Tag, 0, 0);
}
