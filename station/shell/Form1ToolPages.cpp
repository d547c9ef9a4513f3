// The function bar beyond its buttons' tool modes: one mode kept per page,
// the two Check Parts ID toggles, and the menus of its buttons.
#include "station/shell/Form1.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/view/ToolModes.h"

int ToolPageShown = 0;
int ToolModePage0 = ToolMode::ZoomIn;
int ToolModePage1 = ToolMode::ZoomIn2;

void TForm1::SwitchToolPage() {
    const int page = Notebook2->PageIndex;
    if (page == ToolPageShown) return;
    const int mode = Tag;
    ToolPageShown = page;
    if (page != 0) ToolModePage0 = mode;
    else Tag = ToolModePage0;
    if (page == 1) Tag = ToolModePage1;
    else ToolModePage1 = mode;
}

void TForm1::SpeedWire2Click(TObject* Sender) {
    // The part points show the check's colours: they are drawn again.
    if (TForm2* board = ActiveBoardWindow()) {
        board->CachesStale = true;
        board->Fresh2Click(board->Fresh2);
        board->CachesStale = false;
    }
    auto* button = dynamic_cast<TSpeedButton*>(Sender);
    if (!button || button->Tag != ToolMode::CheckPartsId) return;
    TSpeedButton* other = button == CheckPartsId ? SpeedWire2 : CheckPartsId;
    other->Down = button->Down.get();
}

void TForm1::PopupMenu8Popup(TObject*) {
    DeleteNoPartId1->Enabled = ShowPartData1->Checked && ShowPartData1->Enabled;
}

void TForm1::RotMirFixture1Popup(TObject*) {
    const bool apsShown = ShowAPSData1->Checked && ShowAPSData1->Enabled;
    RotateFixture1->Enabled = apsShown;
    MirrorFixture1->Enabled = apsShown;
}

void TForm1::DeleteNoPartId1Click(TObject* Sender) {
    if (TForm2* board = ActiveBoardWindow()) board->DeleteNoPartIdPoint1Click(Sender);
}
