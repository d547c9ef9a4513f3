// From File > Open to a loaded board window: the board picker, the check of
// the folder, the hand-over of the previous board's layer list, the layer
// dialog, and the creation or reuse of the one board window.
#include "station/shell/Form1.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "records/BoardRecords.h"
#include "records/PointFileIO.h"
#include "station/common/CopyStringList.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"
#include "station/common/SmallViewShared.h"
#include "station/document/BoardViewState.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/ParaForm.h"
#include "station/shell/SelBoardName.h"

#include <string>

void TForm1::BindBoardOpeningItems() {
    auto find = [this](TMenuItem*& member, const char* name) {
        if (!member) member = dynamic_cast<TMenuItem*>(FindComponent(name));
    };
    find(OpenFile1, "OpenFile1");
    find(ReopenFile1, "ReopenFile1");
    find(N4, "N4");
    TMenuItem** recent[] = {&Reopen1, &Reopen2, &Reopen3, &Reopen4, &Reopen5, &Reopen6};
    for (int i = 0; i < 6; ++i) {
        find(*recent[i], ("Reopen" + std::to_string(i + 1)).c_str());
        if (*recent[i]) (*recent[i])->OnClick = [this](TObject* s) { Reopen1Click(s); };
    }
    if (OpenFile1) OpenFile1->OnClick = [this](TObject* s) { OpenFile1Click(s); };
}

void TForm1::OpenFile1Click(TObject*) {
    SelBoardName = new TSelBoardName(nullptr);
    if (OpenFile1) SelBoardName->Caption = OpenFile1->Caption;
    SelBoardName->DataFolder = DataFolder;
    SelBoardName->BoardName = "";
    SelBoardName->BaseEdition = BaseEdition;
    if (!SelBoardName->Execute()) {
        delete SelBoardName;
        SelBoardName = nullptr;
        return;
    }
    DataFolder = SelBoardName->DataFolder;
    BoardName = SelBoardName->BoardName;
    delete SelBoardName;
    SelBoardName = nullptr;
    BoardPath = (DataFolder + "\\" + BoardName).UpperCase();
    OpenBoard();
}

void TForm1::OpenBoard() {
    if (!DirectoryExists(BoardPath)) {
        ShowFileErrorBox(Handle, BoardPath);
        return;
    }
    const AnsiString previousListFile = LayerListFile;
    if (ChildCount > 0 && Form2) {
        // The window takes the new board's notes: the old board keeps its
        // own, or stays open with them when they cannot be written.
        if (!SaveChangedKeyInNotes(Form2)) return;
        // Point data that cannot be written keeps its board open with it.
        if (!Form2->SaveAllPointFiles()) return;
        Form2->SwapLayerOrder();
        Form2->SaveLayerListFile(previousListFile);
    }
    LayerListFile = BoardPath + "\\" + BoardRecords::LayerListFileName;
    if (FileExists(LayerListFile)) {
        try {
            LayerList->LoadFromFile(LayerListFile);
        } catch (const std::exception&) {
            LayerList->Clear();
        }
    } else {
        LayerList->Clear();
    }
    if (SelectLayerFiles(BoardPath, LayerList, true, false)) LoadBoard();
    else LayerListFile = previousListFile;
}

bool TForm1::SelectLayerFiles(const AnsiString& folder, TStringList* list, bool fillCheckList, bool allLayers) {
    auto* dialog = new TSelLayerFile(this);
    dialog->Caption = MessageText(MessageRow::SelectLayer);
    dialog->BoardFolder = folder;
    dialog->FullMode = fillCheckList;
    dialog->AllLayersMode = allLayers;
    CopyStringList(dialog->LayerList, list);
    for (int i = 0; i < LayerColorCount; ++i) dialog->Colors[i] = LayerColors[i];
    TColorDialog* customColors = ParaForm ? ParaForm->ColorDialog1 : nullptr;
    if (customColors) dialog->ColorDialog1->CustomColors->Assign(customColors->CustomColors);
    if (!dialog->Execute()) {
        delete dialog;
        return false;
    }
    CopyStringList(list, dialog->LayerList);
    if (fillCheckList && CheckListBox1) {
        CheckListBox1->Items->Clear();
        for (int i = 0; i < dialog->CheckListBox1->Items->Count; ++i) {
            CheckListBox1->Items->Add((*dialog->CheckListBox1->Items)[i]);
            CheckListBox1->Checked[i] = dialog->CheckListBox1->Checked[i];
        }
    }
    for (int i = 0; i < LayerColorCount; ++i) LayerColors[i] = dialog->Colors[i];
    if (customColors) customColors->CustomColors->Assign(dialog->ColorDialog1->CustomColors);
    MaxNetNumber = dialog->MaxNetNumber;
    NoConvertedLayers = dialog->NoConvertedLayers ? 1 : 0;
    const int layers = dialog->CheckedCount;
    delete dialog;
    SetupLayerColors(layers);
    return true;
}

void TForm1::LoadBoard() {
    HourGlass busy;
    if (ChildCount <= 0 || !Form2) {
        Form2 = new TForm2(this);
        ChildCount = 0;
    }
    // A reused window keeps nothing of the board before in its view and tools.
    StartFreshBoardView(*Form2);
    Form2->Caption = BoardPath;
    Form2->BoardFolder = BoardPath;
    for (const char* name : {"ApsW.QRN", "PartsW.QRN", "PartsFrameW.QRN"})
        PointFiles::UpgradePointFile(BoardPath + "\\" + name);
    CopyStringList(Form2->LayerList, LayerList);
    Form2->ApplyLayerColors();
    Form2->MaxNetNumber = MaxNetNumber;
    UpdateReopenList();

    const bool firstLoad = ChildCount == 0;
    ++ChildCount;
    if (firstLoad) {
        for (TToolButton* tool : {UnPack1, ZoomIn1, ZoomOut1, GoHome1, Input1, Output1, KeyIn1, Layer1, Reverse1})
            if (tool) tool->Enabled = true;
        if (Notebook2) Notebook2->Enabled = true;
        if (ArrangeIcons1) ArrangeIcons1->Enabled = true;
        if (MinimizeAll1) MinimizeAll1->Enabled = true;
        if (DedicatedRange1) DedicatedRange1->Enabled = true;
        if (CheckListBox1) CheckListBox1->DragMode = dmManual;
        if (KeyInForm) {
            KeyInForm->Label1->Tag = KeyInForm->Label1->Tag - 1;
            KeyInForm->Label1Click(KeyInForm->Label1);
        }
        if (DosApsDataConvertforMania1) DosApsDataConvertforMania1->Visible = true;
    }
    // The object-file flag and the layer counts decide how the board is
    // drawn, so a reused window takes the new board's before it draws.
    Form2->UpdateLayerMenu();
    Form2->LoadSaveLayerCount(false);
    Form2->SideHome(firstLoad ? TForm2::SideHomeMode::NewWindow : TForm2::SideHomeMode::Reload, true);
    // Nothing of the board before stays on show until the mouse moves: the
    // readout is that of no cursor over the board, and the zoom windows,
    // their marks gone, carry their titles again.
    Form2->ShowCursorAtRest();
    ShowZoomWindowTitles();
    busy.Restore();

    Form2->LoadFrameNames();
    LoadSaveSettings(true);
    if (KeyinNotePanel) SetKeyInNotesChanged(false);
    LoadSaveKeyInNotes(false);
    UpdateCheckStateList();
    // The board just opened takes the keys: a new window takes them as it
    // is shown, a reused one from wherever the open's dialogs left them.
    if (!Form2->Focused()) Form2->SetFocus();
}
