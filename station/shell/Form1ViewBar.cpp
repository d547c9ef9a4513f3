// The view bar's layout: one of its three panels (Window 1, Window 2 or the
// overview) may show the layer check list or the key-in note panel in place
// of, or over, its paint box. Where is the list's Tag, a paint box's Tag.
#include "station/shell/Form1.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/types/Clock.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"

bool LayoutSwitchBusy = false;

namespace {

// The Tags of the Layer Switch items.
enum LayoutTag { kShowImage, kShowLayerName, kShowKeyinNote };

constexpr int kLayoutSwitchPause = 50;

}  // namespace

void TForm1::ArrangeViews(int placement) {
    if (placement < 0) placement = CheckListBox1->Tag;
    else CheckListBox1->Tag = placement;

    const bool titles = ShowTitle1->Checked;
    for (TPaintBox* view : {ViewPaintBox1, PaintBox2, PaintBox1}) view->Visible = true;
    if (titles) {
        Label2->Visible = true;
        Label1->Visible = true;
    }

    const bool image = ShowImage3->Checked;
    TPanel* panel = Panel3;
    if (placement == kPlaceWindow1) {
        panel = Panel4;
        PaintBox1->Visible = image;
        if (titles) Label1->Visible = image;
    } else if (placement == kPlaceWindow2) {
        panel = Panel2;
        PaintBox2->Visible = image;
        if (titles) Label2->Visible = image;
    } else {
        ViewPaintBox1->Visible = image;
    }

    const bool layers = ShowLayerName3->Checked;
    const bool notes = ShowKeyinNote3->Checked;
    TWinControl* placed = layers ? static_cast<TWinControl*>(CheckListBox1) : notes ? KeyinNotePanel : nullptr;
    if (placed) {
        placed->Parent = panel;
        placed->Align = alClient;
    }
    CheckListBox1->Visible = layers;
    KeyinNotePanel->Visible = notes;
    KeyinNotePanel->Enabled = ActiveBoardWindow() && notes;
    if (notes && KeyinNotePanel->Visible) LocateSelectedKeyInNote();
}

void TForm1::ShowImage3Click(TObject* Sender) {
    const auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item || LayoutSwitchBusy) return;
    LayoutSwitchBusy = true;
    const int tag = item->Tag;
    if (tag == kShowImage || tag == kShowLayerName || tag == kShowKeyinNote) {
        ShowImage3->Checked = tag == kShowImage;
        ShowLayerName3->Checked = tag == kShowLayerName;
        ShowKeyinNote3->Checked = tag == kShowKeyinNote;
    }
    if (TForm2* board = ActiveBoardWindow()) {
        // The board window's own Layer Switch items show the same choice.
        board->ShowImage1->Checked = ShowImage3->Checked.get();
        board->ShowLayerName1->Checked = ShowLayerName3->Checked.get();
        board->ShowKeyinNote1->Checked = ShowKeyinNote3->Checked.get();
    }
    ArrangeViews(-1);
    Sleep(kLayoutSwitchPause);
    LayoutSwitchBusy = false;
}

void TForm1::PaintBox2DragOver(TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
    Accept = dynamic_cast<TCheckListBox*>(Source) != nullptr;
}

void TForm1::PaintBox2DragDrop(TObject* Sender, TObject*, int, int) {
    const auto* box = dynamic_cast<TPaintBox*>(Sender);
    if (!box) return;
    ArrangeViews(box->Tag);
    CheckListBox1->SetFocus();
}

void TForm1::Panel2Resize(TObject*) {
    if (TForm2* board = ActiveBoardWindow()) board->Fresh2Click(board->Fresh3);
}
