// The board window's menus in this edition, as the window is created: the
// Edit and Test Data menus, the function bar's item and page switch, the
// loads and outputs of the File menu are not offered, and F12 moves from the
// page switch to Side Home.
#include "station/document/Form2.h"

#include "platform/forms/Menus.h"
#include "station/common/RenderOptions.h"

namespace {

void HideAndDisable(TMenuItem* item) {
    item->Visible = false;
    item->Enabled = false;
}

}  // namespace

void TForm2::ApplyEditionMenus() {
    for (TMenuItem* item : {FunctionBar1, Edit1, TestData1, GenerateQz720Data, SwitchFunction1})
        HideAndDisable(item);
    for (TMenuItem* item : {InputFile1, OutputFile1, N19}) item->Visible = false;
    HideAreaGridOption();

    SideHome2->ShortCut = SwitchFunctionPage1->ShortCut.get();
    SwitchFunctionPage1->ShortCut = SideHome3->ShortCut.get();
    SwitchFunction1->ShortCut = SideHome3->ShortCut.get();
}
