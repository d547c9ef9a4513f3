// File > Print Setup of the board window.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/graphics/Printer.h"
#include "station/document/Form2.h"
#include "station/view/BoardPrintDialogs.h"
#include "station/common/MessageRows.h"

void TForm2::PrintSetup1Click(TObject*) {
    if (Platform::InstalledPrinters().empty()) {
        // Print jobs still go to PDF files; there is just no printer to set up.
        MessageBox(Handle, "Printer not found  ...   ", MessageText(MessageRow::PrintSetup).c_str(),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    ExecutePrinterSetupDialog();
}
