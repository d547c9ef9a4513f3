/*
 * Lets other code show, hide and query the main window's bars by a MainBar value instead of the
 * form's fields. Bar turns the value into a control for both the query and the setter, so a
 * missing form or control reads as hidden and ignores changes.
 */
#include "station/common/MainWindowBars.h"

#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Splitter.h"
#include "platform/forms/StatusBar.h"
#include "station/shell/Form1.h"

namespace {

TControl* Bar(MainBar bar) {
    if (!Form1) return nullptr;
    switch (bar) {
    case MainBar::Tool: return Form1->CoolBar1;
    case MainBar::Function: return Form1->Notebook2;
    case MainBar::View: return Form1->PanelBar1;
    case MainBar::Status: return Form1->StatusBar1;
    case MainBar::Colour: return Form1->ColorPanel1;
    }
    return nullptr;
}

}  // namespace

bool MainBarShown(MainBar bar) {
    const TControl* control = Bar(bar);
    return control && control->Visible;
}

void ShowMainBar(MainBar bar, bool shown) {
    if (TControl* control = Bar(bar)) control->Visible = shown;
}

// ShowMainBar does not touch the splitter, so this has to be called after the view bar is shown or
// hidden.
void FollowViewBarSplitter() {
    if (Form1 && Form1->Splitter1 && Form1->PanelBar1) Form1->Splitter1->Visible = Form1->PanelBar1->Visible.get();
}

void UpdateMainBarMenus() {
    if (Form1) Form1->UpdateBarMenus();
}

int FunctionBarPage() { return Form1 && Form1->Notebook2 ? Form1->Notebook2->PageIndex.get() : 0; }

void SetFunctionBarPage(int page) {
    if (Form1 && Form1->Notebook2) Form1->Notebook2->PageIndex = page;
}

void SwitchMainToolPage() {
    if (Form1) Form1->SwitchToolPage();
}
