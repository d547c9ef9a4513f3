/*
 * Sends the window's status text to its fixed status bar panel.
 */
#include "station/document/Form2.h"

#include "station/common/StatusPanels.h"

void TForm2::SetStatusText(const AnsiString& text) { SetStatusPanelText(kStatusTextPanel, text); }
