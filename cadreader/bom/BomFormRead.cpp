// Reading a BOM file into the text pane: the file chosen in the work
// window's own dialog, or one from this window's dialog; a workbook, known by
// its content or its name, goes through the spreadsheet BOM loader, and a
// file that cannot be read or holds binary data is refused. The choice is
// kept in the settings.
#include "cadreader/bom/BomForm.h"

#include "cadreader/bom/BomFileKind.h"
#include "cadreader/bom/BomSettings.h"
#include "cadreader/bom/LoadExcelBomForm.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkSettings.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/SysFiles.h"

#include <algorithm>
#include <string>

using QzRdCad::BomAtFirstPaint;
using QzRdCad::BomFileCheck;
using QzRdCad::BomFileKind;
using QzRdCad::CheckBomFile;
namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;

namespace {

constexpr char kBomFilter[] =
    "BOM Data (*.BOM, *.TXT)|*.BOM;*.TXT|EXCEL BOM Data (*.XLS)|*.XLS|ALL Files (*.*)|*.*";
constexpr char kSpreadsheetExtension[] = ".XLS";
constexpr char kPartsFileKind[] = "QRN Data";

// The window's box for a file it cannot read or refuses: the row's text, the
// path, then the reason when there is more to say than that it failed.
void ReportBomFile(int row, const AnsiString& path, const std::string& reason) {
    AnsiString text = MessageText(row) + "\n" + path;
    if (!reason.empty()) text += "\n" + AnsiString(reason);
    Application->MessageBox(text.c_str(), MessageText(MessageRow::LoadBomData).c_str(), MB_OK | MB_ICONERROR);
}

// The workbook through the loader: true when its text was taken.
bool LoadSpreadsheet(const AnsiString& path, TRichEdit* pane) {
    LoadExcelBomForm = new TLoadExcelBomForm(Application);
    LoadExcelBomForm->Tag = 0;
    LoadExcelBomForm->Hint = path;
    LoadExcelBomForm->ShowModal();
    const bool taken = LoadExcelBomForm->Tag == 1;
    if (taken) {
        pane->Lines->BeginUpdate();
        pane->Lines->Assign(LoadExcelBomForm->BomDataRichEdit1->Lines);
        pane->Lines->EndUpdate();
    }
    delete LoadExcelBomForm;
    LoadExcelBomForm = nullptr;
    return taken;
}

}  // namespace

void TfrmBom::btnBomReadClick(TObject*) {
    OpenFileBom->Filter = kBomFilter;
    TRegistry settings;
    settings.RootKey = HKEY_LOCAL_MACHINE;
    TRegistry* key = settings.OpenKey(kBomSettingsKey, true) ? &settings : nullptr;
    int filterIndex = 1;
    AnsiString folder, name;
    ReadSetting(key, "FilterIndex", filterIndex);
    ReadSetting(key, "OpenFilePath", folder);
    ReadSetting(key, "OpenFileName", name);
    OpenFileBom->FilterIndex = filterIndex;
    OpenFileBom->InitialDir = folder;
    OpenFileBom->FileName = name;
    OpenFileBom->Title = MessageText(MessageRow::LoadBomData);

    AnsiString chosen;
    if (frmWork && frmWork->labExtCap->Caption == kPartsFileKind && BomAtFirstPaint) {
        BomAtFirstPaint = false;
        chosen = frmWork->OpenFile1->FileName;
    } else if (OpenFileBom->Execute()) {
        chosen = OpenFileBom->FileName;
        if (RichEditBom->CanFocus()) RichEditBom->SetFocus();
    } else if (autoRead_) {
        closeAtFirstPaint_ = true;
    }
    if (CanFocus()) SetFocus();

    if (!chosen.IsEmpty()) ShowReadFile(chosen);
    if (key) settings.CloseKey();
    selectCount_ = 0;
    if (CanFocus()) SetFocus();
    RichEditBom->SelStart = 0;
    RichEditBom->SelLength = 0;
}

// Steps after a file was chosen: the spreadsheet through its loader, the
// choice stored, the layout, the text, the grid emptied and the caption. A
// workbook the loader did not take (cancelled, or unreadable and told) goes
// the same way with the pane's text kept, and the caption still names the
// file that text came from. A file that cannot be read, or that no text
// pane should show, leaves the window as it was.
void TfrmBom::ShowReadFile(const AnsiString& path) {
    const BomFileCheck check = CheckBomFile(path);
    // A workbook by its name is the spreadsheet program's to read, whatever
    // it holds: the oldest binary workbooks carry no signature.
    const bool spreadsheet =
        check.kind == BomFileKind::Workbook ||
        (check.kind != BomFileKind::Unreadable && ExtractFileExt(path).UpperCase() == kSpreadsheetExtension);
    if (!spreadsheet && check.kind != BomFileKind::Text) {
        // Why a file does not open is the box's own first line.
        ReportBomFile(MessageRow::FileOpenFailure, path, check.kind == BomFileKind::Binary ? check.reason : std::string());
        return;
    }
    bool textTaken = !spreadsheet;
    if (spreadsheet) {
        textTaken = LoadSpreadsheet(path, RichEditBom);
        if (!textTaken && autoRead_) closeAtFirstPaint_ = true;
        if (CanFocus()) SetFocus();
    }
    // A native path, outside the drive folders, separates with "/".
    const int cut = path.LastDelimiter("\\/");
    const AnsiString folder = path.SubString(1, cut);
    const AnsiString name = path.SubString(cut + 1, path.Length());
    TRegistry settings;
    settings.RootKey = HKEY_LOCAL_MACHINE;
    if (settings.OpenKey(kBomSettingsKey, true)) {
        settings.WriteInteger("FilterIndex", OpenFileBom->FilterIndex);
        settings.WriteString("OpenFilePath", folder);
        settings.WriteString("OpenFileName", name);
        settings.CloseKey();
    }
    PanelMoveBom->Left = std::max(Width - PanelBomCtl->Width - kPaneMargin, kLeastSplitterLeft);
    ArrangeBomControls();
    if (!spreadsheet) {
        try {
            RichEditBom->Lines->LoadFromFile(path);
        } catch (const ELineTooLong&) {
            // No BOM holds a line too long to show: the text stays as it was.
            ReportBomFile(MessageRow::FormatError, path, {});
            return;
        } catch (const EFOpenError&) {
            ReportBomFile(MessageRow::FileOpenFailure, path, {});
            return;
        }
    }
    // A conversion waiting to be written back stays waiting: only OK and
    // Cancel's No settle it.
    StrGridBom->RowCount = 1;
    btnBomTran->Enabled = true;
    btnBomOk->Enabled = false;
    for (TMenuItem* item :
         {popBomUnMkStr, popBomModify, popBomDelete, popBomDelRow, popBomGSort, popBomGUnSort, popBomGFind})
        item->Enabled = false;
    // The pane that kept an earlier text must not pass for this file's.
    if (textTaken) Caption = MessageText(MessageRow::LoadBomData) + " - [ " + folder + " ] - [ " + name + " ]";
}
