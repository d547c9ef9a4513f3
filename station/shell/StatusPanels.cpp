/*
 * Lets other code set the status bar and progress bar without knowing the main form. Calls made
 * while the form or the control is absent are silently dropped.
 */
#include "station/common/StatusPanels.h"

#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "station/shell/Form1.h"

namespace {

TStatusPanel* Panel(int panel) {
    // The pointers are tested before Count is read. With three panels, 0 to 2 are valid.
    if (!Form1 || !Form1->StatusBar1 || panel < 0 || Form1->StatusBar1->Panels->Count <= panel) return nullptr;
    return Form1->StatusBar1->Panels[panel];
}

}  // namespace

void SetStatusPanelText(int panel, const AnsiString& text) {
    if (TStatusPanel* p = Panel(panel)) p->Text = text;
}

void SetStatusPanelWidth(int panel, int width) {
    if (TStatusPanel* p = Panel(panel)) p->Width = width;
}

void SetStatusBarColour(TColor colour) {
    if (Form1 && Form1->StatusBar1) Form1->StatusBar1->Color = colour;
}

void ShowProgressBar(bool show, int steps) {
    if (Form1) Form1->ShowProgress(show, steps);
}

void SetProgressPosition(int step) {
    if (Form1 && Form1->ProgressBar1) Form1->ProgressBar1->Position = step;
}
