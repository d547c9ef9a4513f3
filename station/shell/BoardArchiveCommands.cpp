// The commands around board archives: the Unpack menu item and tool button
// (a right release packs the active board), the folder deletion that pack
// and unpack use, and the layer list set to a board's parts-frame layers.
#include "station/shell/Form1.h"

#include "messages/MessageTables.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Bars.h"
#include "platform/forms/PendingPopupMenu.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "records/BoardRecords.h"
#include "station/common/CopyStringList.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/MessageRows.h"

namespace {

constexpr int kPackCaptionRow = 509;    // "Pack"

struct FrameLayer {
    const char* folder;
    const char* tail;
};
constexpr FrameLayer kFrameLayers[] = {{"PartsFrame.Top", "SILK_TOP"}, {"PartsFrame.Bot", "SILK_BOT"}};
constexpr char kLayerSeparator[] = "  ---  ";

}  // namespace

void TForm1::UnPack2Click(TObject*) { UnpackBoard(); }

void TForm1::UnPack1MouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
    if (Button == mbLeft) {
        UnpackBoard();
    } else if (Button == mbRight) {
        TForm2* board = ActiveBoardWindow();
        if (!board) return;
        // The click is Pack's own: the tool bar's pop-up menu does not open
        // after it to take the keys meant for what follows.
        Platform::Forms::DropPendingPopupMenu();
        UnPack1->Caption = MessageText(kPackCaptionRow);
        board->PackData();
        UnPack1->Caption = MessageText(MessageRow::UnPack);
    }
}

void TForm1::AddPartsFrameLayers() {
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    const AnsiString folder = board->Caption;
    LayerList->Clear();
    CheckListBox1->Items->Clear();
    int rows = 0;
    for (const FrameLayer& layer : kFrameLayers) {
        if (!FileExists(folder + "\\" + layer.folder + "\\" + BoardRecords::LayerImageFileName)) continue;
        const AnsiString name = AnsiString(layer.folder).UpperCase();
        LayerList->Add(name);
        CheckListBox1->Items->Add(name + kLayerSeparator + layer.tail);
        CheckListBox1->Checked[rows++] = true;
    }
    CopyStringList(board->LayerList, LayerList);
    SetupLayerColors(rows);
}
