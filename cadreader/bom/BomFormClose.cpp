// Leaving the BOM window: OK writes the grid back into the work grid,
// Cancel and the close box ask first while a conversion waits, and closing
// stores the settings and puts the work grid back in its load order.
#include "cadreader/bom/BomForm.h"

#include "cadreader/bom/BomSettings.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/FontSet.h"
#include "cadreader/work/GridSort.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/text/SysText.h"

using QzRdCad::DataModified;
using QzRdCad::MessageText;
using QzRdCad::SortWorkGrid;
namespace MessageRow = QzRdCad::MessageRow;

namespace {

constexpr int kPendingQuestionRow = 716;   // "Data has not transform to Parts data, Do transform (Y/N)? "
constexpr int kWorkLoadOrderColumn = 0;

}  // namespace

void TfrmBom::btnBomOkClick(TObject*) {
    {
        HourGlass hourglass;
        WriteBackToWorkGrid();
        if (FullName == 0 && frmWork) SortWorkGrid(frmWork->StrGrid, kWorkLoadOrderColumn);
        DataModified = true;
    }
    ConversionPending = false;
    ModalResult = mrCancel;
}

bool TfrmBom::SettlePendingConversion() {
    if (!ConversionPending) return true;
    const int answer =
        Application->MessageBox(MessageText(kPendingQuestionRow).c_str(), MessageText(MessageRow::Exit).c_str(),
                                MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) btnBomOkClick(this);
    ConversionPending = false;   // written back, or discarded
    return true;
}

void TfrmBom::btnBomCancelClick(TObject*) {
    if (!SettlePendingConversion()) return;
    ConversionPending = false;
    ModalResult = mrCancel;
}

void TfrmBom::FormCloseQuery(TObject*, bool& canClose) {
    if (ConversionPending) {
        SettlePendingConversion();
        canClose = !ConversionPending;
    }
}

void TfrmBom::StoreBomSettings() {
    TRegistry settings;
    settings.RootKey = HKEY_LOCAL_MACHINE;
    if (!settings.OpenKey(kBomSettingsKey, true)) return;
    settings.WriteInteger("FormLeft", Left);
    settings.WriteInteger("FormTop", Top);
    settings.WriteInteger("FormWidth", Width);
    settings.WriteInteger("FormHeight", Height);
    StoreFont(settings, "GridFontSet", "GridFontName", *StrGridBom);
    StoreFont(settings, "RichFontSet", "RichFontName", *RichEditBom);
    BomSetParameter stored{};
    stored.PartsField = StrToIntDef(edtPart->Text, 0);
    stored.ContentsField = StrToIntDef(edtCont->Text, 0);
    stored.CaseDistinct = chkBoxUpCase->Checked ? 1 : 0;
    stored.DeleteOriginal = static_cast<std::uint8_t>(DeleteOriginal);
    stored.FullName = static_cast<std::uint8_t>(FullName);
    stored.UseFileTransform = 0;
    settings.WriteBinaryData("BomSetParameter", &stored, sizeof stored);
    settings.WriteString("BomTranMuchStr", edtMuchStr->Text);
    settings.WriteString("BomTranPartStr", edtPartStr->Text);
    settings.WriteString("BomTranTabName", TranTabName);
    settings.CloseKey();
}

void TfrmBom::FormClose(TObject*, TCloseAction&) {
    StoreBomSettings();
    // The work grid goes back to its load order whoever sorted it: Unsort is
    // about to be disabled, and nothing else would give that order back.
    if (frmWork && (WorkGridSorted || frmWork->pop1UnSort->Enabled))
        SortWorkGrid(frmWork->StrGrid, kWorkLoadOrderColumn);
    WorkGridSorted = false;
    if (frmWork) frmWork->pop1UnSort->Enabled = false;
}
