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
#include "platform/system/Registry.h"
#include "platform/system/SysErrors.h"

using namespace QzRdCad;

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

// The pane shows the file as text; one that cannot be read leaves it empty.
void LoadPane(TRichEdit* pane, const AnsiString& file) {
    try {
        pane->Lines->LoadFromFile(file);
    } catch (const Exception&) {
        pane->Lines->Clear();
    }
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
        // Without the key the dialog starts from its defaults and stores nothing.
    }
    int filterIndex = FileKind::PartsFile;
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

    if (!OpenFile1->Execute()) {
        if (FirstPaint) CloseAtFirstPaint = true;
    } else {
        CloseAtFirstPaint = false;
        if (RichEdit1->CanFocus()) RichEdit1->SetFocus();
        const SplitPath chosen = Split(OpenFile1->FileName);
        labPathCap->Caption = chosen.folder;
        labFileCap->Caption = chosen.name;
        StatusBar1->Panels[3]->Text = labPath->Caption + " " + labPathCap->Caption;
        StatusBar1->Panels[2]->Text = labFile->Caption + " " + labFileCap->Caption;
        const int chosenIndex = OpenFile1->FilterIndex;
        if (settings) {
            registry.WriteInteger("FilterIndex", chosenIndex);
            registry.WriteString("OpenFilePath", chosen.folder);
            registry.WriteString("OpenFileName", chosen.name);
        }
        RichEdit2->Visible = false;
        PanelHMove->Visible = false;

        labExtCap->Caption = FileKindCaption(chosenIndex);
        if (chosenIndex == FileKind::Zuken) {
            ChooseSecondFile(chosen.folder, chosen.name);
        } else if (LoadsPartsFile(chosenIndex)) {
            const SplitPath parts = Split(PartsFilePath);
            labPathCap->Caption = parts.folder;
            labFileCap->Caption = parts.name;
            StatusBar1->Panels[3]->Text = labPath->Caption + " " + labPathCap->Caption;
            StatusBar1->Panels[2]->Text = labFile->Caption + " " + labFileCap->Caption;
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
    registry.RootKey = HKEY_LOCAL_MACHINE;
    TRegistry* settings = nullptr;
    try {
        if (registry.OpenKey(kWorkSettingsKey, true)) settings = &registry;
    } catch (const ERegistryException&) {
    }
    int filterIndex = 1;
    ReadSetting(settings, "FilterIndex2", filterIndex);
    AnsiString folder;
    ReadSetting(settings, "OpenFilePath2", folder);
    AnsiString name;
    ReadSetting(settings, "OpenFileName2", name);
    OpenFile2->FilterIndex = filterIndex;
    OpenFile2->InitialDir = folder;
    OpenFile2->FileName = name;
    OpenFile2->Title = MessageText(kSecondFileTitleRow);
    if (!OpenFile2->Execute()) {
        OpenFile2->FileName = AnsiString();
        return;
    }
    const SplitPath second = Split(OpenFile2->FileName);
    if (second.folder != firstFolder) {
        labPathCap->Caption = firstFolder + kPairGap + second.folder;
        StatusBar1->Panels[3]->Text = labPath->Caption + " " + labPathCap->Caption;
    }
    labFileCap->Caption = firstName + kPairGap + second.name;
    StatusBar1->Panels[2]->Text = labFile->Caption + " " + labFileCap->Caption;
    if (settings) {
        registry.WriteInteger("FilterIndex2", OpenFile2->FilterIndex);
        registry.WriteString("OpenFilePath2", second.folder);
        registry.WriteString("OpenFileName2", second.name);
    }
    LoadPane(RichEdit2, OpenFile2->FileName);
    PanelHMove->Top = static_cast<int>((StrGrid->Height - PanelCtrl->Height - 3) * 0.5);
    RichEdit2->Visible = true;
    PanelHMove->Visible = true;
}
