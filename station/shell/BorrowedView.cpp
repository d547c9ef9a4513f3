/*
 * Lets another view draw through a board form for a limited time. The constructor saves the form's
 * view record and the main window's four check marks, sets the form's surface to the size of the
 * given box and copies the view's own marks onto the main items; the destructor puts both back.
 * The main items are shared state, so nested borrowings must end in reverse order.
 */
#include "station/common/BorrowedView.h"

#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/view/ViewRecord.h"

namespace {

// The main window's items that the renderer reads.
SmallViewItems MainItems() {
    if (!Form1) return {};
    return {Form1->LineSwitch1, Form1->ShowAPSData1, Form1->ShowNet1, Form1->DrawMark1};
}

bool CheckOf(const TMenuItem* item) { return item && item->GetChecked(); }

// Neither helper needs the item to exist: a missing one reads as unchecked and is skipped on
// writing.
void SetCheck(TMenuItem* item, bool checked) {
    if (item) item->Checked = checked;
}

}  // namespace

SmallViewItems OverviewItems() {
    if (!Form1) return {};
    return {Form1->LineSwitch2, Form1->ShowAPSData2, Form1->ShowNet2, Form1->DrawMark2};
}

SmallViewItems ZoomWindowItems() {
    if (!Form1) return {};
    return {Form1->LineSwitch3, Form1->ShowAPSData3, Form1->ShowNet3, Form1->DrawMark3};
}

BorrowedView::BorrowedView(TForm2& form, const TPaintBox& box, const SmallViewItems& own)
    : form_(form), record_(SaveViewRecord(form)) {
    // The marks are read before any is overwritten, so the destructor returns the main window's
    // state and not the borrower's.
    const SmallViewItems main = MainItems();
    lines_ = CheckOf(main.lines);
    aps_ = CheckOf(main.aps);
    nets_ = CheckOf(main.nets);
    mark_ = CheckOf(main.mark);

    SetViewSurface(form, box.Width, box.Height);
    SetCheck(main.lines, CheckOf(own.lines));
    SetCheck(main.aps, CheckOf(own.aps));
    SetCheck(main.nets, CheckOf(own.nets));
    SetCheck(main.mark, CheckOf(own.mark));
}

BorrowedView::~BorrowedView() {
    RestoreViewRecord(form_, record_);
    const SmallViewItems main = MainItems();
    SetCheck(main.lines, lines_);
    SetCheck(main.aps, aps_);
    SetCheck(main.nets, nets_);
    SetCheck(main.mark, mark_);
}
