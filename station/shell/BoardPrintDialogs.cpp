/*
 * Runs the print dialogs held by Form1, once it exists.
 */
#include "station/common/BoardPrintDialogs.h"

#include "platform/dialogs/PrintDialogs.h"
#include "station/shell/Form1.h"

// False also when there is no dialog to show.
bool ExecutePrintDialog() { return Form1 && Form1->PrintDialog1 && Form1->PrintDialog1->Execute(); }

// Does not report a cancel.
void ExecutePrinterSetupDialog() {
    if (Form1 && Form1->PrinterSetupDialog1) Form1->PrinterSetupDialog1->Execute();
}
