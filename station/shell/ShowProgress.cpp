/*
 * Prepares the main form's progress bar for a run, or disables and hides it; without the bar
 * nothing happens.
 */
#include "station/shell/Form1.h"

#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"

void TForm1::ShowProgress(bool show, int maximum) {
    if (!ProgressBar1) return;
    if (!show) {
        ProgressBar1->Enabled = false;
        ProgressBar1->Visible = false;
        return;
    }
    if (StatusBar1) {
        ProgressBar1->Parent = StatusBar1;
        // The height loses the 2 of the top offset: 20 gives 18.
        ProgressBar1->SetBounds(0, 2, StatusBar1->Width, StatusBar1->Height - 2);
    }
    ProgressBar1->Position = 0;
    ProgressBar1->Min = 0;
    ProgressBar1->Max = maximum;
    ProgressBar1->Smooth = false;
    ProgressBar1->Enabled = true;
    ProgressBar1->Visible = true;
}
