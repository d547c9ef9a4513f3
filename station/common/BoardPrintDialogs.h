#pragma once
// The main window's print dialogs, which the board window's File > Print and
// Print Setup run. Without the main window there is no dialog to run.

// The print dialog; true when the user confirmed the print.
bool ExecutePrintDialog();
void ExecutePrinterSetupDialog();
