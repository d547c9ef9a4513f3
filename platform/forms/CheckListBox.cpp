/*
 * A list box with a check box on each row, shown by a QListView. The strings and their state bits
 * live in Items alone; the model reads them from there and keeps no copy. A change to Items
 * reaches the listener, which first lets the model tell the view and then moves itemIndex_ along.
 * In the other direction, a toggled box arrives through the model's setData and ends in
 * OnClickCheck, and a current row chosen in the view is copied to itemIndex_. The showing_ flag
 * keeps the view's signals from overwriting itemIndex_ while the program itself is changing the
 * view.
 */
#include "platform/forms/CheckListBox.h"

#include "platform/forms/ItemListModel.h"
#include "platform/forms/WidgetHost.h"

#include <QListView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace Platform::Forms {

// The list's rows with a check box each, from the item state kept with the
// item: the low bits the check (0 unchecked, 1 checked, 2 grayed), bit 2 a
// disabled item.
class CheckListModel : public ItemListModel {
public:
    // The two parts combine in one number: 5 is a checked row that is disabled, as 5 & 3 is 1 and
    // 5 & 4 is set. Code that changes one part must keep the other bits.
    static constexpr std::uint32_t kStateMask = 3;
    static constexpr std::uint32_t kDisabled = 4;

    CheckListModel(TStringList* items, QObject* parent) : ItemListModel(items, parent), items_(items) {}

    // A row's check box was toggled by the user.
    std::function<void(int)> userChecked;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::CheckStateRole) return ItemListModel::data(index, role);
        if (!Valid(index)) return {};
        switch (items_->ItemState(index.row()) & kStateMask) {
        case 1: return Qt::Checked;
        case 2: return Qt::PartiallyChecked;
        default: return Qt::Unchecked;
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!Valid(index)) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
        // Without this flag the view draws the row gray and ignores clicks on it. The program can
        // still change its check through SetState.
        if (!(items_->ItemState(index.row()) & kDisabled)) f |= Qt::ItemIsEnabled;
        return f;
    }

    // A user's click goes from unchecked to checked and back (grayed counts as checked).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::CheckStateRole || !Valid(index)) return false;
        const int row = index.row();
        // Whatever is not unchecked is stored as 1, so toggling a box here never leaves it grayed;
        // that state is set by the program.
        const std::uint32_t check = value.toInt() == Qt::Unchecked ? 0 : 1;
        items_->SetItemState(row, (items_->ItemState(row) & ~kStateMask) | check);
        emit dataChanged(index, index);
        // Called last, so that the handler finds the new state already stored.
        if (userChecked) userChecked(row);
        return true;
    }

    // Repaints a row the program changed. It leaves userChecked alone, so OnClickCheck stays
    // silent for such changes.
    void RowChanged(int row) { emit dataChanged(index(row), index(row)); }
    // Cuts the model off from the strings before they are deleted. Valid then refuses every index,
    // so a late request from the view reads nothing.
    void Detach() {
        items_ = nullptr;
        ItemListModel::Detach();
    }

private:
    bool Valid(const QModelIndex& index) const { return items_ && index.isValid() && index.row() < items_->Count; }
    TStringList* items_;
};

}  // namespace Platform::Forms

using Platform::Forms::CheckListModel;

namespace {

// Rows as high as the list's ItemHeight.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    // Keeps a pointer to the list's itemHeight_, not its value, so a new height counts as soon as
    // the view asks for sizes again.
    RowHeightDelegate(const int* height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), *height_};
    }

private:
    const int* height_;
};

class ListHost : public Platform::Forms::WidgetHost {
public:
    explicit ListHost(QListView* view) : WidgetHost(view), view_(view) {}
    // A list view draws its rows in the viewport and gets its mouse events there, so positions are
    // counted from the viewport's corner.
    QWidget* Client() const override { return view_->viewport(); }

private:
    QListView* view_;
};

// While a drag runs, the mouse belongs to it: the list does not select
// under the moving mouse.
class DragMoveFilter : public QObject {
public:
    DragMoveFilter(std::function<bool(QMouseEvent*)> take, QObject* parent) : QObject(parent), take_(std::move(take)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning true stops the event before the view sees it, so take_ must itself pass the
        // move to the control.
        return event->type() == QEvent::MouseMove && take_(static_cast<QMouseEvent*>(event));
    }

private:
    std::function<bool(QMouseEvent*)> take_;
};

QListView* ViewOf(const TControl& c) { return static_cast<QListView*>(HostOf(c).Widget()); }

}  // namespace

TCheckListBox::TCheckListBox(TComponent* owner)
    : TWinControl(owner, new ListHost(new QListView)), Items(new TStringList) {
    QListView* view = ViewOf(*this);
    HostOf(*this).Watch(view->viewport());
    // The view may measure one row and use its size for the others, which fits since the delegate
    // gives them the same height.
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setItemDelegate(new RowHeightDelegate(&itemHeight_, view));
    model_ = new CheckListModel(Items, view);
    // The model hears of the change first, because ItemsChanged then asks it for an index among
    // the new rows.
    Items->SetListener([this](TStringList::Change change, int index, int other) {
        // The view's own idea of the current row during the change is not the program's.
        showing_ = true;
        model_->ListChanged(change, index, other);
        showing_ = false;
        ItemsChanged(change, index, other);
    });
    model_->userChecked = [this](int row) { UserChecked(row); };
    view->setModel(model_);
    // Connected after setModel, which gives the view a new selection model; a connection made
    // earlier would be to the old one.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [this](const QModelIndex& current, const QModelIndex&) {
                         if (!showing_ && !Destroying()) itemIndex_ = current.isValid() ? current.row() : -1;
                     });
    view->viewport()->installEventFilter(new DragMoveFilter(
        [this](QMouseEvent* e) {
            // With no drag running the event goes on to the view as usual.
            if (!drag_.Dragging() || Destroying()) return false;
            const QPoint p = e->position().toPoint();
            MouseMove(Platform::Forms::ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
            return true;
        },
        view));
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

TCheckListBox::~TCheckListBox() {
    // The order counts: callbacks are silenced first, then the model lets go of Items, and only
    // then is Items deleted, while the view still exists.
    MarkDestroying();
    model_->Detach();
    delete Items;
}

// Items -----------------------------------------------------------------------

void TCheckListBox::ItemsChanged(TStringList::Change change, int index, int other) {
    using C = TStringList::Change;
    switch (change) {
    case C::Inserted:
        // An insertion at or above the selected row pushes it down: with row 2 selected, inserting
        // at 2 makes it 3. With nothing selected, -1 stays -1.
        if (itemIndex_ >= index) ++itemIndex_;
        break;
    case C::Deleted:
        // Deleting the selected row selects nothing, not its neighbour.
        if (itemIndex_ == index) itemIndex_ = -1;
        else if (itemIndex_ > index) --itemIndex_;
        break;
    // The item went from index to other, and the rows between close up. After a move from 1 to 4,
    // a selection on 1 becomes 4 and one on 3 becomes 2; after a move from 4 to 1, one on 3
    // becomes 4.
    case C::Moved:
        // The selection stays on its item.
        if (itemIndex_ == index) itemIndex_ = other;
        else if (index < itemIndex_ && itemIndex_ <= other) --itemIndex_;
        else if (other <= itemIndex_ && itemIndex_ < index) ++itemIndex_;
        break;
    case C::Reset:
        itemIndex_ = -1;
        break;
    case C::Text:
        // A new text moves no row, so the selection needs no refresh.
        return;
    }
    // The view may have picked another current row during the change; this puts it back on
    // itemIndex_.
    ShowItemIndex();
}

void TCheckListBox::ShowItemIndex() {
    QListView* view = ViewOf(*this);
    showing_ = true;
    if (itemIndex_ >= 0) view->setCurrentIndex(model_->index(itemIndex_));
    else {
        view->selectionModel()->clearSelection();
        // clearSelection leaves the current row in place, so that is cleared as well; NoUpdate
        // keeps this from touching the selection.
        view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    showing_ = false;
}

void TCheckListBox::SetItemIndex(const int& value) {
    // An index out of range means no selection and is no error: in a list of 3 items, 3 gives -1.
    itemIndex_ = value >= 0 && value < Items->Count ? value : -1;
    ShowItemIndex();
}

void TCheckListBox::SetItemHeight(const int& value) {
    itemHeight_ = std::max(1, value);
    // Makes the view lay out its rows again and so ask the delegate for the new height. The height
    // is at least 1.
    model_->layoutChanged();
}

void TCheckListBox::SetSorted(const bool& value) { Items->Sorted = value; }

// Grayed counts as checked here, so copying Checked from one row to another turns a grayed box
// into a checked one. Use the State methods to keep it.
bool TCheckListBox::GetChecked(int index) const { return GetState(index) != cbUnchecked; }

void TCheckListBox::SetChecked(int index, bool value) { SetState(index, value ? cbChecked : cbUnchecked); }

TCheckBoxState TCheckListBox::GetState(int index) const {
    switch (Items->ItemState(index) & CheckListModel::kStateMask) {
    case 1: return cbChecked;
    case 2: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckListBox::SetState(int index, TCheckBoxState value) {
    const std::uint32_t bits = value == cbChecked ? 1 : value == cbGrayed ? 2 : 0;
    // Only the check bits change. Checking a grayed, disabled row goes from 6 to 5, so it stays
    // disabled.
    Items->SetItemState(index, (Items->ItemState(index) & ~CheckListModel::kStateMask) | bits);
    model_->RowChanged(index);
}

bool TCheckListBox::GetItemEnabled(int index) const {
    return (Items->ItemState(index) & CheckListModel::kDisabled) == 0;
}

void TCheckListBox::SetItemEnabled(int index, bool value) {
    const std::uint32_t state = Items->ItemState(index);
    // The check survives: a checked row goes from 1 to 5 when disabled and back to 1 when enabled.
    Items->SetItemState(index, value ? state & ~CheckListModel::kDisabled : state | CheckListModel::kDisabled);
    model_->RowChanged(index);
}

void TCheckListBox::UserChecked(int) {
    if (!Destroying() && OnClickCheck) OnClickCheck(this);
}

// Positions -------------------------------------------------------------------

int TCheckListBox::ItemAtPos(const TPoint& pos, bool Existing) const {
    QListView* view = ViewOf(*this);
    const QModelIndex index = view->indexAt(QPoint(pos.x, pos.y));
    if (index.isValid()) return index.row();
    // Below the last row the answer is -1, or the item count if Existing is false, which serves as
    // the place to append a dropped item.
    return Existing ? -1 : static_cast<int>(Items->Count);
}

TRect TCheckListBox::ItemRect(int index) const {
    if (index < 0 || index >= Items->Count) return {};
    const QRect r = ViewOf(*this)->visualRect(model_->index(index));
    // Right and bottom lie just outside the row. QRect's own bottom() is the last pixel inside: a
    // row at 16 that is 16 high gives 32 here, not 31.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Mouse and dragging ----------------------------------------------------------

void TCheckListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Kept because BeginDrag and EndDrag are given no position of their own.
    lastMouse_ = Point(x, y);
    if (button == mbLeft) {
        // Selected before the inherited MouseDown runs, so code called from there finds the
        // pressed row in itemIndex_. A press on empty space keeps the selection.
        if (const int row = ItemAtPos(lastMouse_, true); row >= 0 && row != itemIndex_) SetItemIndex(row);
        if (DragMode == dmAutomatic) drag_.Press(x, y);
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TCheckListBox::MouseMove(TShiftState shift, int x, int y) {
    lastMouse_ = Point(x, y);
    if (shift.Contains(ssLeft)) drag_.Move(this, x, y);
    TWinControl::MouseMove(shift, x, y);
}

void TCheckListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    lastMouse_ = Point(x, y);
    if (button == mbLeft) {
        // Read before Release, which ends the drag.
        const bool dropped = drag_.Dragging();
        drag_.Release(this, x, y);
        // A release that ended a drag is not passed on as a mouse up. The drop may also have begun
        // to destroy the list, so nothing more is done then.
        if (dropped || Destroying()) return;
    }
    TWinControl::MouseUp(button, shift, x, y);
}

void TCheckListBox::BeginDrag(bool Immediate) {
    // An immediate drag begins at the last known mouse position; otherwise that point is only
    // noted as a press, and later moves decide.
    if (Immediate) drag_.Begin(this, lastMouse_.x, lastMouse_.y);
    else drag_.Press(lastMouse_.x, lastMouse_.y);
}

void TCheckListBox::EndDrag(bool Drop) {
    if (Drop) drag_.Release(this, lastMouse_.x, lastMouse_.y);
    else drag_.Cancel();
}

void TCheckListBox::DragDrop(TObject* Source, int X, int Y) {
    // The list moves no items itself on a drop; that is left to the handler.
    if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}
