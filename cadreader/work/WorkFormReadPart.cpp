// The file dialog of the work window: twelve kinds of file, set up from the
// last choice stored in the settings. Cancelled while the window is being
// shown, the window closes at its first paint; a chosen file is read by the
// readers of the library.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/WorkSettings.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "platform/system/Registry.h"
#include "platform/system/SysErrors.h"

using namespace QzRdCad;

namespace {

// The kinds of file in filter order: the filter index (from 1) decides what
// a choice does.
struct FileKind {
    const char* description;
    const char* pattern;
};

constexpr FileKind kFileKinds[] = {
    {"PARTSW.QRN", "PARTSW.QRN"},
    {"IPC-D-356 (*.IPC)", "*.IPC"},
    {"P-CAD (*.PDF)", "*.PDF"},
    {"PADS (*.ASC)", "*.ASC"},
    {"PROTEL (*.PCB)", "*.PCB"},
    {"MEMTOR GRA (*.FIL)", "*.FIL"},
    {"ZUKEN (*.TKY,*.PRT)", "*.TKY;*.PRT"},
    {"FABMASTER (*.ASC)", "*.ASC"},
    {"CADENCE (*.ICT)", "*.ICT"},
    {"ALLEGRO Data (*.RPT)", "*.RPT"},
    {"BOM Data (*.BOM,*.TXT)", "*.BOM;*.TXT"},
    {"EXCEL BOM Data (*.XLS)", "*.XLS"},
};

AnsiString FileKindFilter() {
    AnsiString filter;
    for (const FileKind& kind : kFileKinds) {
        if (!filter.IsEmpty()) filter += "|";
        filter += AnsiString(kind.description) + "|" + kind.pattern;
    }
    return filter;
}

}  // namespace

void TfrmWork::btnReadPartClick(TObject*) {
    OpenFile1->Filter = FileKindFilter();
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    TRegistry* settings = nullptr;
    try {
        if (registry.OpenKey(kWorkSettingsKey, true)) settings = &registry;
    } catch (const ERegistryException&) {
        // Without the key the dialog starts from its defaults.
    }
    int filterIndex = 1;
    ReadSetting(settings, "FilterIndex", filterIndex);
    AnsiString folder;
    ReadSetting(settings, "OpenFilePath", folder);
    AnsiString name;
    ReadSetting(settings, "OpenFileName", name);
    OpenFile1->FilterIndex = filterIndex;
    OpenFile1->InitialDir = folder;
    OpenFile1->FileName = name;
    OpenFile2->FileName = AnsiString();
    OpenFile1->Title = MessageText(MessageRow::LoadPartsData);

    if (!OpenFile1->Execute() && FirstPaint) CloseAtFirstPaint = true;

    Caption = MessageText(MessageRow::LoadPartsData) + " - [ " + labPathCap->Caption + " ] - [ " +
              labFileCap->Caption + " ]";
    StatusBar1->Panels[1]->Text = labExt->Caption + " " + labExtCap->Caption;
    registry.CloseKey();
    CellSelectCount = 0;
    if (RichEdit1->CanFocus()) RichEdit1->SetFocus();
}
