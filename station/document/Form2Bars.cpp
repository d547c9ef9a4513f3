// The board window's Option menu over the main window's bars: each bar by
// its item, all but the function bar at once, the hints, and the function
// bar's page switch. The bars belong to the main window; these items follow
// them, and the main window's own items follow after every command.
#include "station/document/Form2.h"

#include "platform/forms/Menus.h"
#include "station/common/HintPauses.h"
#include "station/common/MainOptionItems.h"
#include "station/common/MainWindowBars.h"

namespace {

constexpr const char* kIctPartsIdHint = "For ICT Parts ID Edit";
constexpr int kFirstPage = 0;
constexpr int kSecondPage = 1;
constexpr int kEnableAllTag = 0;

// While the view bar comes or goes the board window's size changes; the
// board view is not refitted for that change.
class ResizeDetached {
public:
    explicit ResizeDetached(TForm2& form) : form_(form), handler_(form.OnResize) { form_.OnResize = nullptr; }
    ~ResizeDetached() { form_.OnResize = handler_; }
    ResizeDetached(const ResizeDetached&) = delete;
    ResizeDetached& operator=(const ResizeDetached&) = delete;

private:
    TForm2& form_;
    TNotifyEvent handler_;
};

}  // namespace

void TForm2::SwitchBar1Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    item->Checked = !item->Checked.get();
    switch (static_cast<MainBar>(item->Tag)) {
    case MainBar::Tool: ShowMainBar(MainBar::Tool, ToolBar1->Checked); break;
    case MainBar::Function: ShowMainBar(MainBar::Function, FunctionBar1->Checked); break;
    case MainBar::View: {
        {
            const ResizeDetached detached(*this);
            ShowMainBar(MainBar::View, ViewBar1->Checked);
        }
        FollowViewBarSplitter();
        break;
    }
    case MainBar::Status: ShowMainBar(MainBar::Status, StatusBar1->Checked); break;
    case MainBar::Colour: ShowMainBar(MainBar::Colour, ColorBar1->Checked); break;
    default: break;
    }
    UpdateAllBarItems();
    UpdateMainBarMenus();
}

void TForm2::UpdateAllBarItems() {
    bool anyChecked = false;
    bool anyUnchecked = false;
    for (const TMenuItem* item : {ToolBar1, ViewBar1, StatusBar1, ColorBar1}) {
        if (item->Checked) anyChecked = true;
        else anyUnchecked = true;
    }
    Disable1->Enabled = anyChecked;
    Enable1->Enabled = anyUnchecked;
}

void TForm2::SyncBarItems() {
    ToolBar1->Checked = MainBarShown(MainBar::Tool);
    FunctionBar1->Checked = MainBarShown(MainBar::Function);
    StatusBar1->Checked = MainBarShown(MainBar::Status);
    ViewBar1->Checked = MainBarShown(MainBar::View);
    ColorBar1->Checked = MainBarShown(MainBar::Colour);
    UpdateAllBarItems();
}

void TForm2::Enable1Click(TObject* Sender) {
    const auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    const bool shown = item->Tag == kEnableAllTag;
    {
        const ResizeDetached detached(*this);
        Disable1->Enabled = shown;
        Enable1->Enabled = !shown;
        for (TMenuItem* bar : {ToolBar1, StatusBar1, ViewBar1}) bar->Checked = shown;
        for (MainBar bar : {MainBar::Tool, MainBar::Status, MainBar::View}) ShowMainBar(bar, shown);
    }
    FollowViewBarSplitter();
    ColorBar1->Checked = shown;
    ShowMainBar(MainBar::Colour, shown);
    UpdateMainBarMenus();
}

void TForm2::HintText1Click(TObject*) {
    const bool shown = !HintText1->Checked.get();
    SetHintsShown(shown);
    HintText1->Checked = shown;
    if (TMenuItem* main = MainOptionItems().hintText) main->Checked = shown;
}

void TForm2::SwitchFunction1Click(TObject*) {
    if (FunctionBarPage() == kSecondPage) {
        SetFunctionBarPage(kFirstPage);
        SwitchFunction1->Hint = kIctPartsIdHint;
    } else {
        SetFunctionBarPage(kSecondPage);
        SwitchFunction1->Hint = "";
    }
    SwitchMainToolPage();
}
