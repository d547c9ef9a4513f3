#pragma once
// The print dialog and the printer set-up dialog. Both work on the program's
// printer (platform/graphics/Printer.h): a confirmed dialog gives it the
// printer and orientation that were chosen ("print to file" prints the next
// jobs to that PDF file).
#include "platform/dialogs/CommonDialog.h"
#include "platform/system/types/EnumSet.h"

enum TPrintRange { prAllPages, prSelection, prPageNums };
enum TPrintDialogOption { poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile };
using TPrintDialogOptions = EnumSet<TPrintDialogOption>;

class TPrintDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;

    int Copies = 1;
    int MinPage = 0;
    int MaxPage = 0;
    int FromPage = 0;
    int ToPage = 0;
    TPrintRange PrintRange = prAllPages;
    TPrintDialogOptions Options;

    bool Execute() override;
};

class TPrinterSetupDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    bool Execute() override;
};
