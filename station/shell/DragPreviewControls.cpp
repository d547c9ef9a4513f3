/*
 * Reads the main window's ImageFromScreen item and switches its drawing timer; without them the
 * answer is false and the switch does nothing.
 */
#include "station/common/DragPreviewControls.h"

#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "station/shell/Form1.h"

bool PreviewFromScreen() { return Form1 && Form1->ImageFromScreen && Form1->ImageFromScreen->Checked; }

void SetDrawingTimer(bool running) {
    if (Form1 && Form1->DrawImageTimer) Form1->DrawImageTimer->Enabled = running;
}
