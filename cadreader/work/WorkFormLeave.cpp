// Leaving the work window: the unsaved-data question of Exit and of every
// other close, and on close the settings and fonts stored, the part-name
// dialog freed and the temporary files removed (kept in DEBUG mode).
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/FontSet.h"
#include "cadreader/work/WorkSettings.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/SysFiles.h"

using QzRdCad::DataModified;
using QzRdCad::DebugMode;
using QzRdCad::MessageText;
using QzRdCad::RdCadResult;
using QzRdCad::SaveFromExit;
using QzRdCad::TmpDatPath;
using QzRdCad::TmpEdtPath;
namespace MessageRow = QzRdCad::MessageRow;

namespace {

constexpr int kUnsavedQuestionRow = 682;   // "Data has not save,   Save To QRN (Y/N) ?"

}  // namespace

void TfrmWork::btnExitClick(TObject*) {
    if (AskToLeave()) Close();
    if (CanFocus()) SetFocus();
}

bool TfrmWork::AskToLeave() {
    if (!DataModified) return true;
    const int answer = Application->MessageBox(MessageText(kUnsavedQuestionRow).c_str(),
                                               MessageText(MessageRow::Exit).c_str(), MB_YESNOCANCEL | MB_DEFBUTTON3);
    if (answer == IDYES) {
        SaveFromExit = true;
        btnSaveClick(this);
    } else if (answer == IDNO) {
        RdCadResult = 0;
    }
    SaveFromExit = false;
    if (answer != IDYES && answer != IDNO) return false;
    // A save that left the data unsaved keeps the window open, as Cancel does.
    if (answer == IDYES && DataModified) return false;
    DataModified = false;
    return true;
}

void TfrmWork::FormCloseQuery(TObject*, bool& canClose) {
    if (DataModified) canClose = AskToLeave();
}

void TfrmWork::FormClose(TObject*, TCloseAction&) {
    StoreSettings();
    FreeAndNil(frmReplName);
    labOldName = labNewName = nullptr;
    edtOldName = edtNewName = nullptr;
    chkUpperCase = nullptr;
    btnReplOk = btnReplExit = nullptr;
    if (DebugMode()) return;
    for (const AnsiString& path : {TmpDatPath(), TmpEdtPath()})
        if (FileExists(path)) DeleteFile(path);
}

void TfrmWork::StoreSettings() {
    try {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        if (!registry.OpenKey(kWorkSettingsKey, true)) return;
        registry.WriteInteger("FormLeft", Left);
        registry.WriteInteger("FormTop", Top);
        registry.WriteInteger("FormWidth", Width);
        registry.WriteInteger("FormHeight", Height);
        StoreFont(registry, "GridFontSet", "GridFontName", *StrGrid);
        StoreFont(registry, "Red1FontSet", "Red1FontName", *RichEdit1);
        StoreFont(registry, "Red2FontSet", "Red2FontName", *RichEdit2);
    } catch (const ERegistryException&) {
        // Settings that cannot be written leave the window's defaults for the next call.
    }
}
