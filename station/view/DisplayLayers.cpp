// Which layers the board view shows, and the first layer's dimmed colour.
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Component.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/text/StringList.h"
#include "station/common/MainWindow.h"
#include "station/common/MainWindowLists.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/ViewCaches.h"

#include <algorithm>

namespace {

constexpr TColor kDimmedFirstLayer = static_cast<TColor>(0x00808080);

// "TOP  ---  SIGNAL TOP" names the layer folder "TOP".
AnsiString LayerFolderOf(const AnsiString& item) {
    // Pos counts from 1 and gives 0 when there is no blank: in "TOP  ---" it finds 4, so three
    // characters are kept; a text without a blank is returned whole.
    const AnsiString text = item.Trim();
    const int blank = text.Pos(" ");
    return blank > 0 ? text.SubString(1, blank - 1) : text;
}

}  // namespace

// The common end of both layer commands, which settle LayerList before they call it.
void TForm2::ShowAllLayers() {
    ApplyLayerColors();
    std::fill(std::begin(LayerFlag), std::end(LayerFlag), std::uint8_t{1});
    OpenGerberImage();
    Fresh2Click(Fresh2);
}

void TForm2::DisplayLayer1Click(TObject*) {
    MainWindowSeam* mainWindow = TheMainWindow();
    if (!mainWindow) return;
    SwapLayerOrder();
    const bool confirmed = mainWindow->SelectLayerFiles(BoardFolder, LayerList, true, false);
    // Runs after a cancelled dialog too, so that the swap made before it is matched on both
    // outcomes.
    SwapLayerOrder();
    if (LayerList->Count == 0) {
        PaintBox1->Repaint();
        ClearPaintBox(PaintBox1);
    }
    if (confirmed) ShowAllLayers();
}

// Ctrl+Page Up (Tag 0) and Ctrl+Page Down (Tag 1) leave exactly one layer of
// the main window's check list shown, one step up or down from the shown one.
void TForm2::CtrlPgUp1Click(TObject* Sender) {
    TCheckListBox* list = LayerCheckList();
    if (!list || list->Items->Count == 0) return;
    const int count = list->Items->Count;
    int first = -1;
    int last = -1;
    int checked = 0;
    for (int i = 0; i < count; ++i) {
        if (!list->Checked[i]) continue;
        if (first < 0) first = i;
        last = i;
        ++checked;
    }
    // With nothing checked, down starts at the top of the list and up at its bottom.
    if (first < 0) first = 0;
    if (last < 0) last = count - 1;
    const auto* item = dynamic_cast<TComponent*>(Sender);
    const bool down = item && item->Tag == 1;
    int shown = down ? first : last;
    // Steps only from a single shown layer: with just layer 2 shown, down goes to 3 and up to 1.
    // With 1 and 3 shown, down leaves 1 and up leaves 3.
    if (checked == 1) shown += down ? 1 : -1;
    // At either end the shown layer stays; the list does not wrap around.
    shown = std::clamp(shown, 0, count - 1);

    for (int i = 0; i < count; ++i) list->Checked[i] = false;
    list->Checked[shown] = true;
    const AnsiString name = LayerFolderOf((*list->Items)[shown]);
    LayerList->Clear();
    LayerList->Add(name);
    // The shared list, where there is one, gets the same single name, so that both lists agree.
    if (TStringList* kept = TheMainWindow()->SharedLayerList()) {
        kept->Clear();
        kept->Add(name);
    }
    SwapSideLayers();
    ShowAllLayers();
}

void TForm2::OldLight1Click(TObject*) {
    // The cached pictures hold the old colour, and at the home view DrawBoard would copy one of
    // them instead of rendering.
    DropAllViewCaches(this);
    // Toggles: the layer's own colour turns grey, and anything else turns back to the layer's own
    // colour.
    if (LayerCount >= 1) FirstLayerColor = FirstLayerColor == LayerColor[0] ? kDimmedFirstLayer : LayerColor[0];
    DrawBoard(this);
}
