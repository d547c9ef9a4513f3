// The board view popup's Draw Mark and Mark Style items. The choice is kept
// by the main window for the next board; the repaint draws the marks anew.
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/common/MainWindow.h"

void TForm2::DrawMark2Click(TObject*) {
    if (!DrawMark2) return;
    DrawMark2->Checked = !DrawMark2->GetChecked();
    if (MainWindowSeam* mainWindow = TheMainWindow()) mainWindow->SetBoardMarkShown(DrawMark2->GetChecked());
    if (PaintBox1) PaintBox1->Invalidate();
}

void TForm2::Style11Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    item->Checked = true;
    MarkStyle = item->Tag % 10;
    if (MainWindowSeam* mainWindow = TheMainWindow()) mainWindow->SetBoardMarkStyle(MarkStyle);
    if (PaintBox1) PaintBox1->Invalidate();
}
