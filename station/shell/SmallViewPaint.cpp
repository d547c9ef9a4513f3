// The main window's overview and zoom windows redraw themselves from the
// active board window whenever they are exposed.
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/view/KeyInState.h"
#include "station/view/SmallViews.h"

void TForm1::ViewPaintBox1Paint(TObject*) {
    auto* board = dynamic_cast<TForm2*>(ActiveMDIChild.get());
    if (board) DrawOverview(board, -1, -1, KeyInWholeBoard());
}

void TForm1::PaintBox1Paint(TObject* Sender) {
    auto* board = dynamic_cast<TForm2*>(ActiveMDIChild.get());
    const auto* box = dynamic_cast<TPaintBox*>(Sender);
    if (board && box) DrawZoomWindow(board, 1, box->Tag, 0, 0);
}
