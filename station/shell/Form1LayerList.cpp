// The layer check list of the view bar: a checked row is a shown layer and
// the row order is the layer order. A check, or a row dragged to another
// place, becomes the board window's layer list and the board is drawn again.
#include "station/shell/Form1.h"

#include "platform/forms/CheckListBox.h"
#include "platform/system/text/StringList.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"

#include <algorithm>

int FirstCheckedLayer = 0;

namespace {

// The separator "  ---  " is seven characters long.
constexpr int kSeparatorLength = 7;

}  // namespace

AnsiString LayerNameOfRow(const AnsiString& row) {
    int last = 0;
    for (int i = row.Length(); i >= 1; --i)
        if (row[i] == ' ' || row[i] == '-') {
            last = i;
            break;
        }
    const int length = last - kSeparatorLength;
    return length > 0 ? row.SubString(1, length) : AnsiString();
}

void TForm1::CheckListBox1ClickCheck(TObject*) {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    const int rows = CheckListBox1->Items->Count;
    int checked = 0;
    for (int i = rows - 1; i >= 0; --i)
        if (CheckListBox1->Checked[i]) {
            ++checked;
            FirstCheckedLayer = i;
        }
    if (checked == 0) {
        // At least one layer always stays shown.
        if (rows > 0) CheckListBox1->Checked[std::clamp(FirstCheckedLayer, 0, rows - 1)] = true;
        return;
    }
    SetupLayerColors(checked);
    board->LayerList->Clear();
    for (int i = 0; i < rows; ++i)
        if (CheckListBox1->Checked[i]) board->LayerList->Add(LayerNameOfRow((*CheckListBox1->Items)[i]));
    board->SwapSideLayers();
    board->ShowAllLayers();
}

void TForm1::CheckListBox1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    LayerListActive = 1;
    if (LayerDragActive) return;
    LayerDragIndex = CheckListBox1->ItemIndex;
    LayerDragActive = 1;
}

void TForm1::CheckListBox1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerDragActive = 0;
    const int source = LayerDragIndex;
    const int target = CheckListBox1->ItemAtPos(Point(X, Y), true);
    // A release outside the rows, or a row gone since the press, moves nothing.
    if (source < 0 || target < 0 || source == target || source >= CheckListBox1->Items->Count) return;
    TStringList* rows = CheckListBox1->Items;
    const AnsiString text = (*rows)[source];
    const bool checked = CheckListBox1->Checked[source];
    if (target > source) {
        rows->Insert(target + 1, text);
        CheckListBox1->Checked[target + 1] = checked;
        rows->Delete(source);
    } else {
        rows->Insert(target, text);
        CheckListBox1->Checked[target] = checked;
        rows->Delete(source + 1);
    }
    CheckListBox1ClickCheck(CheckListBox1);
}

void TForm1::CheckListBox1KeyUp(TObject* Sender, WORD& Key, TShiftState Shift) {
    if (TForm2* board = ActiveBoardWindow()) board->FormKeyUp(Sender, Key, Shift);
}
