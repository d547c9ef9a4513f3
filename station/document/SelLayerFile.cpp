/*
 * Runs a modal choice of layers and colours. The constructor builds the controls, the two string
 * lists and the default colours; showing the form fills the check list from the board folder, and
 * OK cuts the layer list down to the checked rows and takes the swatch colours over. Row i of the
 * check list and entry i of LayerList stand for the same layer, so a step that moves one has to
 * move the other. BoardFolder, LayerList and the mode flags have to be set between construction
 * and Execute, because FormShow reads them.
 */
#include "station/document/SelLayerFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "station/common/MessageRows.h"

TSelLayerFile::TSelLayerFile(TComponent* owner) : TForm(owner) {
    BuildLayout();
    FormCreate(this);
    // Fills Colors only; the swatches are made in FormShow, so a caller can still put its own
    // colours in before Execute.
    ColorCommand(-1);
}

// The swatch array is global and outlives the form, and the next dialog to be shown deletes
// whatever the array still holds. A pointer left in it would be deleted a second time.
TSelLayerFile::~TSelLayerFile() {
    FormDestroy(this);
    // The swatches go with the dialog.
    for (TShape*& swatch : SelLayerSwatches) swatch = nullptr;
}

bool TSelLayerFile::Execute() {
    ShowModal();
    // FormShow sets Tag to -1 and only OKBtnClick raises it to 1, so Cancel and closing the window
    // both give false.
    return Tag >= 1;
}

void TSelLayerFile::FormCreate(TObject*) {
    TypeList = new TStringList;
    LayerList = new TStringList;
}

void TSelLayerFile::FormDestroy(TObject*) {
    delete TypeList;
    TypeList = nullptr;
    delete LayerList;
    LayerList = nullptr;
}

void TSelLayerFile::FormShow(TObject*) {
    // Reset on each show, because reading the headers only raises MaxNetNumber and only clears
    // NoConvertedLayers.
    Tag = -1;
    MaxNetNumber = -999;
    NoConvertedLayers = true;
    CheckListBox1->Color = clWindow;
    // The trailing backslash goes first, as a path that ends in one has an empty file name:
    // "C:\JOBS\B1\" gives "B1".
    BoardName = ExtractFileName(ExcludeTrailingBackslash(BoardFolder));
    Label1->Caption = MessageText(MessageRow::BoardName) + " : " + BoardName;
    BuildLayerList();
    // Comes after the list is built: long rows widen the check list, and the swatches are placed
    // from its right edge.
    ColorCommand(99);
    Panel2->Visible = FullMode;
    // Has to follow BuildLayerList, which checks the stored layers only.
    if (AllLayersMode) {
        for (int i = 0; i < CheckListBox1->Items->Count; ++i) CheckListBox1->Checked[i] = true;
        CheckListBox1->Color = static_cast<TColor>(0x808080);
    }
    OKBtn->Caption = MessageText(MessageRow::Ok);
    CancelBtn->Caption = MessageText(MessageRow::Cancel);
    AllEnable1->Caption = MessageText(MessageRow::AllEnable);
    AllDisable1->Caption = MessageText(MessageRow::AllDisable);
    Invert1->Caption = MessageText(MessageRow::AllInvert);
    SpeedButton1->Hint = MessageText(MessageRow::Load);
    SpeedButton2->Hint = MessageText(MessageRow::Save);
    SpeedButton3->Hint = MessageText(MessageRow::Default);
}

void TSelLayerFile::FillCheckList(int stored) {
    CheckListBox1->Items->Clear();
    for (int i = 0; i < LayerList->Count; ++i) {
        const AnsiString type = i < TypeList->Count ? (*TypeList)[i] : AnsiString();
        const AnsiString text = ((*LayerList)[i] + "  ---  " + type).UpperCase();
        CheckListBox1->Items->Add(text);
        CheckListBox1->Checked[i] = i < stored;
        // Estimates 10 pixels a character less 40. A text of 40 characters in a list 300 wide
        // gives 400 - 40 - 300 = 60, so form and list both grow by 60 and the room beside the list
        // stays the same. Shorter rows never shrink it again.
        const int wider = 10 * text.Length() - 40 - CheckListBox1->Width;
        if (wider > 0) {
            Width = Width + wider;
            CheckListBox1->Width = CheckListBox1->Width + wider;
        }
    }
    Label1->Hint =
        MessageText(MessageRow::TotalLayers) + " : " + IntToStr(static_cast<int>(CheckListBox1->Items->Count));
}

void TSelLayerFile::CheckListBox1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (Dragging) return;
    // A press outside the rows gives -1 and starts no drag.
    DragIndex = CheckListBox1->ItemAtPos(TPoint(X, Y), true);
    Dragging = DragIndex >= 0;
}

void TSelLayerFile::CheckListBox1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (!Dragging) return;
    Dragging = false;
    // A release outside the rows moves nothing.
    const int target = CheckListBox1->ItemAtPos(TPoint(X, Y), true);
    if (target >= 0 && target != DragIndex) MoveLayerItem(DragIndex, target);
    DragIndex = -1;
}

// Both lists take the same move, so row and layer name stay paired. Moving 0 to 2 turns A B C D
// into B C A D; moving 3 to 1 turns it into A D B C.
void TSelLayerFile::MoveLayerItem(int from, int to) {
    const int count = CheckListBox1->Items->Count;
    if (from < 0 || to < 0 || from >= count || to >= count || from == to) return;
    // The check state moves with its item.
    CheckListBox1->Items->Move(from, to);
    if (from < LayerList->Count && to < LayerList->Count) LayerList->Move(from, to);
}

// One handler for three menu items, told apart by the Tag that BuildLayout gives them: 0 checks
// all rows, 1 clears them, 2 inverts each.
void TSelLayerFile::AllEnable1Click(TObject* Sender) {
    const int tag = static_cast<TComponent*>(Sender)->Tag;
    for (int i = 0; i < CheckListBox1->Items->Count; ++i) {
        if (tag == 0) CheckListBox1->Checked[i] = true;
        else if (tag == 1) CheckListBox1->Checked[i] = false;
        else if (tag == 2) CheckListBox1->Checked[i] = !CheckListBox1->Checked[i];
    }
}

void TSelLayerFile::Shape1MouseUp(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (!FullMode) return;
    auto* swatch = static_cast<TShape*>(Sender);
    ColorDialog1->Color = swatch->Brush->Color;
    // The new colour stays in the swatch until OK copies it to Colors, so Cancel discards it.
    if (ColorDialog1->Execute()) swatch->Brush->Color = ColorDialog1->Color;
}

void TSelLayerFile::OKBtnClick(TObject*) {
    CheckedCount = 0;
    for (int i = 0; i < CheckListBox1->Items->Count; ++i)
        if (CheckListBox1->Checked[i]) ++CheckedCount;
    // With nothing checked the dialog stays open, since ModalResult is not set.
    if (CheckedCount == 0) return;
    // Runs from the end because the check list keeps all its rows: deleting entry 1 first would
    // put layer 2's name at index 1 and break the match with the rows still to come.
    for (int i = CheckListBox1->Items->Count - 1; i >= 0; --i)
        if (!CheckListBox1->Checked[i] && i < LayerList->Count) LayerList->Delete(i);
    ColorCommand(1);
    Tag = 1;
    ModalResult = mrOk;
}

// The three buttons pass on a command code: 30 loads a colour file, 20 saves one, 0 puts the
// defaults into the swatches.
void TSelLayerFile::SpeedButton1Click(TObject*) { ColorCommand(30); }
void TSelLayerFile::SpeedButton2Click(TObject*) { ColorCommand(20); }
void TSelLayerFile::SpeedButton3Click(TObject*) { ColorCommand(0); }
