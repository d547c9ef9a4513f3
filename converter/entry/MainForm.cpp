#include "converter/entry/MainForm.h"

#include "converter/entry/ConverterState.h"
#include "converter/job/Converters.h"
#include "converter/job/ImportJob.h"
#include "converter/job/TypeKeys.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/HeaderControl.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/files/SysFiles.h"

TMainForm* MainForm = nullptr;

namespace {

// Room the window leaves below itself, and what the log leaves below it.
constexpr int kBottomMargin = 28;
constexpr int kLogRightMargin = 8;

// The open dialog's filters, in this order, with the type key of each.
struct InputFilter {
    const char* filter;
    const char* key;
};
constexpr InputFilter kInputFilters[] = {
    {"LM-OBJ Data (*.OBJ)|*.OBJ|", kKeyLmObj},
    {"GC-CAM Data (*.IPC/*.NTD)|*.IPC;*.NTD|", kKeyGcCam},
    {"PAR-CAM Data (*.IPC/*.NTD)|*.IPC;*.NTD|", kKeyIgi},
    {"U-CAM Data (*.IPC/*.NTD)|*.IPC;*.NTD|", kKeyUCam},
    {"IPC-D-356A Data (*.356),(*.IPC)|*.356;*.IPC|", kKeyIpc356},
    {"Fabmaster Parts Data (*.ASC)|*.ASC|", kKeyFabmaster},
};

}  // namespace

TMainForm::TMainForm(TComponent* owner) : TForm(owner) {
    BuildLayout();
    DoCreate();
}

void TMainForm::FormCreate(TObject*) {
    StatusBanner = " Ext2QrnD  External image and netlist data to QRN board folders ";
    BlankStatusText = " ";
    PaintedFlag = false;
    StartedFlag = false;
    CancelledFlag = false;
    ExportResult = kNothingConverted;
    // A current folder outside the drive roots counts as drive C:.
    AnsiString drive = SplitFileName(GetCurrentDir()).Drive;
    if (drive.IsEmpty()) drive = "C:";
    if (!ArgText5.IsEmpty()) {
        const AnsiString named = SplitFileName(ArgText5).Drive;
        if (!named.IsEmpty()) drive = named;
    }
    BaseFolder = drive + "\\MERVEL\\PCB\\";
    if (!DirectoryExists(BaseFolder)) BaseFolder = "C:\\MERVEL\\PCB\\";
}

void TMainForm::FormShow(TObject*) {
    const int w = Screen->Width;
    const int h = Screen->Height;
    SetBounds(w / 10, h / 10, w - 2 * (w / 10), h - 2 * (h / 10) - kBottomMargin);
    PaneTop->Top = HeadCont1->Height + HeadCont2->Height - 2;
    Rich1->Left = 0;
    Rich1->Top = HeadCont2->Height + HeadCont1->Height + PaneTop->Height;
    Rich1->Width = Width - kLogRightMargin;
    Rich1->Height = Height - PaneBott->Height - Rich1->Top - kBottomMargin;

    AnsiString filter;
    FilterTypeKeys.clear();
    for (const InputFilter& f : kInputFilters) {
        filter += f.filter;
        FilterTypeKeys.push_back(f.key);
    }
    filter.SetLength(filter.Length() - 1);   // the trailing bar
    OpenDialog1->Filter = filter;

    Converters().ResetLmObj();
}

void TMainForm::FormPaint(TObject*) {
    // The job runs once, inside the first paint; the console's repaints do nothing more.
    if (!PaintedFlag && !StartedFlag) {
        StartedFlag = true;
        RunImportJob();
    }
    PaintedFlag = true;
}
