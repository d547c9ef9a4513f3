// The file dialog of the work window: twelve kinds of file, set up from the
// last choice stored in the settings. A CAD export is shown and waits for the
// convert command; the parts point file entries load the board's parts into
// the grid (the BOM entries then open the BOM window). Cancelled while the
// window is being shown, the window closes at its first paint.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/FileKinds.h"
#include "cadreader/work/WorkSettings.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"

#include <algorithm>

using QzRdCad::BomAtFirstPaint;
using QzRdCad::CellSelectCount;
using QzRdCad::CloseAtFirstPaint;
namespace FileKind = QzRdCad::FileKind;
using QzRdCad::FileKindCaption;
using QzRdCad::FileKindFilter;
using QzRdCad::FirstChosenFolder;
using QzRdCad::FirstPaint;
using QzRdCad::kPartsFileCaption;
using QzRdCad::LoadsPartsFile;
namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;
using QzRdCad::PartsFilePath;
using QzRdCad::TmpDatPath;

namespace {

constexpr int kSecondFileTitleRow = 675;   // "Load Parts data (2)"
constexpr char kPairGap[] = "    ";
// The grid's share of the width while a CAD export waits.
constexpr double kWaitingGridShare = 0.3;

struct SplitPath {
    AnsiString folder;   // with its last separator
    AnsiString name;
};

// A path from the dialog is a Windows path, or a native one when the file
// lies outside the drive roots.
SplitPath Split(const AnsiString& path) {
    const int at = path.LastDelimiter("\\/");
    return {path.SubString(1, at), path.SubString(at + 1, path.Length() - at)};
}

// The pane shows the file as text, each line up to the longest a pane
// shows (Data Trans reads the file itself); one that cannot be read leaves
// it empty.
void LoadPane(TRichEdit* pane, const AnsiString& file) {
    try {
        pane->Lines->LoadFromFile(file, TRichEditStrings::LongLines::Cut);
    } catch (const Exception&) {
        pane->Lines->Clear();
    }
}

// The settings key, opened (created when missing) for the dialogs' last
// choices; null when it cannot be opened, and nothing is stored then.
TRegistry* OpenSettings(TRegistry& registry) {
    registry.RootKey = HKEY_LOCAL_MACHINE;
    try {
        if (registry.OpenKey(kWorkSettingsKey, true)) return &registry;
    } catch (const ERegistryException&) {
    }
    return nullptr;
}

// A dialog set up from the last choice stored under the names with the
// suffix ("" for the first dialog, "2" for the second).
void StartFromLastChoice(TOpenDialog* dialog, TRegistry* settings, const AnsiString& suffix) {
    int filterIndex = FileKind::PartsFile;
    ReadSetting(settings, ("FilterIndex" + suffix).c_str(), filterIndex);
    AnsiString folder;
    ReadSetting(settings, ("OpenFilePath" + suffix).c_str(), folder);
    AnsiString name;
    ReadSetting(settings, ("OpenFileName" + suffix).c_str(), name);
    dialog->FilterIndex = filterIndex;
    dialog->InitialDir = folder;
    dialog->FileName = name;
}

void StoreChoice(TRegistry* settings, const AnsiString& suffix, int filterIndex, const SplitPath& chosen) {
    if (!settings) return;
    settings->WriteInteger("FilterIndex" + suffix, filterIndex);
    settings->WriteString("OpenFilePath" + suffix, chosen.folder);
    settings->WriteString("OpenFileName" + suffix, chosen.name);
}

}  // namespace

void TfrmWork::btnReadPartClick(TObject*) {
    OpenFile1->Filter = FileKindFilter();
    TRegistry registry;
    TRegistry* settings = OpenSettings(registry);
    StartFromLastChoice(OpenFile1, settings, "");
    OpenFile2->FileName = AnsiString();
    OpenFile1->Title = MessageText(MessageRow::LoadPartsData);

    if (!OpenFile1->Execute()) {
        if (FirstPaint) CloseAtFirstPaint = true;
    } else {
        CloseAtFirstPaint = false;
        if (RichEdit1->CanFocus()) RichEdit1->SetFocus();
        const SplitPath chosen = Split(OpenFile1->FileName);
        ShowChosenFile(chosen.folder, chosen.name);
        FirstChosenFolder = chosen.folder;
        const int chosenIndex = OpenFile1->FilterIndex;
        StoreChoice(settings, "", chosenIndex, chosen);
        RichEdit2->Visible = false;
        PanelHMove->Visible = false;

        labExtCap->Caption = FileKindCaption(chosenIndex);
        if (chosenIndex == FileKind::Zuken) {
            ChooseSecondFile(chosen.folder, chosen.name);
        } else if (LoadsPartsFile(chosenIndex)) {
            const SplitPath parts = Split(PartsFilePath);
            ShowChosenFile(parts.folder, parts.name);
            FirstChosenFolder = parts.folder;
            ConvertPartsFileToText(PartsFilePath, TmpDatPath());
            RichEdit1->Lines->Clear();
            RichEdit1->Lines->Add("\n Data Load From:\n\n " + PartsFilePath);
            BomAtFirstPaint = chosenIndex != FileKind::PartsFile;
            if (BomAtFirstPaint && !FirstPaint) pop1RdBomClick(this);
        }

        if (labExtCap->Caption != kPartsFileCaption) {
            PanelMove->Left = static_cast<int>((Width - 12) * kWaitingGridShare);
            ArrangeControls();
            LoadPane(RichEdit1, OpenFile1->FileName);
            StrGrid->RowCount = 1;
            SetOutcomeCommands(GridOutcome::ExportChosen);
            labUnit->Visible = false;
            labUnitCap->Caption = AnsiString();
            StatusBar1->Panels[0]->Text = labUnit->Caption + " " + labUnitCap->Caption;
            edtTestPoint->Text = AnsiString();
        }
    }

    Caption = MessageText(MessageRow::LoadPartsData) + " - [ " + labPathCap->Caption + " ] - [ " +
              labFileCap->Caption + " ]";
    StatusBar1->Panels[1]->Text = labExt->Caption + " " + labExtCap->Caption;
    registry.CloseKey();
    CellSelectCount = 0;
    if (RichEdit1->CanFocus()) RichEdit1->SetFocus();
}

void TfrmWork::ChooseSecondFile(const AnsiString& firstFolder, const AnsiString& firstName) {
    TRegistry registry;
    TRegistry* settings = OpenSettings(registry);
    StartFromLastChoice(OpenFile2, settings, "2");
    OpenFile2->Title = MessageText(kSecondFileTitleRow);
    if (!OpenFile2->Execute()) {
        OpenFile2->FileName = AnsiString();
        return;
    }
    const SplitPath second = Split(OpenFile2->FileName);
    ShowChosenFile(second.folder == firstFolder ? firstFolder : firstFolder + kPairGap + second.folder,
                   firstName + kPairGap + second.name);
    StoreChoice(settings, "2", OpenFile2->FilterIndex, second);
    LoadPane(RichEdit2, OpenFile2->FileName);
    PanelHMove->Top = static_cast<int>((StrGrid->Height - PanelCtrl->Height - 3) * 0.5);
    RichEdit2->Visible = true;
    PanelHMove->Visible = true;
}

void TfrmWork::ShowChosenFile(const AnsiString& folder, const AnsiString& name) {
    labPathCap->Caption = folder;
    labFileCap->Caption = name;
    StatusBar1->Panels[3]->Text = labPath->Caption + " " + labPathCap->Caption;
    TStatusPanel* filePanel = StatusBar1->Panels[2];
    filePanel->Text = labFile->Caption + " " + labFileCap->Caption;
    // A long name widens its panel; the path's panel takes what is left.
    filePanel->Width = std::max(filePanel->Width.get(), StatusBar1->TextPanelWidth(filePanel->Text));
}
