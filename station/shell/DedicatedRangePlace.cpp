// Where the channel-range panel stands. The board window keeps its title bar
// inside the main window even when maximised, so the corner of its picture
// lies below that bar; the panel goes there and never covers the window's
// caption or buttons.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Images.h"
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

#include <algorithm>

void TForm1::PlaceDedicatedRange() {
    if (!DedicatedRange1 || !DedicatedRange1->Enabled) return;
    int left = Image1->Left + 1;
    int top = Image1->Top + 1;
    auto* board = dynamic_cast<TForm2*>(ActiveMDIChild.get());
    if (board && board->PaintBox1 && board->WindowState != wsMinimized) {
        const TPoint picture = ScreenToClient(board->PaintBox1->ClientToScreen(TPoint(0, 0)));
        left = std::max(left, picture.x + 1);
        top = std::max(top, picture.y + 1);
    }
    DedicatedRange1->Left = left;
    DedicatedRange1->Top = top;
}
