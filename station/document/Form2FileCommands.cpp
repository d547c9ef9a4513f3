// The board window's own File commands.
#include "station/document/Form2.h"

#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "station/common/MainWindow.h"
#include "station/common/MainWindowLists.h"

void TForm2::SaveFile1Click(TObject*) {
    const HourGlass busy;
    SaveAllPointFiles();
}

void TForm2::CloseFile1Click(TObject*) { Close(); }

void TForm2::UnPack1Click(TObject*) {
    if (MainWindowSeam* mainWindow = TheMainWindow()) mainWindow->UnpackBoard();
}

void TForm2::PackData() {
    // An archive of the old point files would leave out the edits on screen;
    // the save has said why it failed.
    if (!SaveAllPointFiles()) return;
    // The archive holds the layer list in stored order, whichever side the
    // view shows.
    SwapLayerOrder();
    if (MainWindowSeam* mainWindow = TheMainWindow()) mainWindow->PackBoard(BoardFolder);
    SwapLayerOrder();
}

void TForm2::SyncReopenMenu() {
    const ReopenItems main = MainReopenItems();
    if (!main.menu) return;
    ReopenFile1->Enabled = main.menu->Enabled.get();
    TMenuItem* const own[] = {Reopen1, Reopen2, Reopen3, Reopen4, Reopen5, Reopen6};
    for (int i = 0; i < 6; ++i) {
        if (!main.entries[i]) continue;
        own[i]->Caption = main.entries[i]->Caption.get();
        own[i]->Visible = main.entries[i]->Visible.get();
    }
    if (main.separator) N10->Visible = main.separator->Visible.get();
}
