/*
 * Shows a list of items as icons, a list or a report through two Qt views that share one model and
 * one selection model. The model keeps no copy: it reads the items and columns directly, so
 * changes to them have to be announced through it. Selection lives in Qt, and SelectionChanged
 * turns its changes into events by comparing with the last selection it saw. While syncing_ is
 * set, selection and header signals caused by the list itself are ignored.
 */
#include "platform/forms/ListView.h"

#include "platform/forms/WidgetHost.h"
#include "platform/system/types/SysErrors.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QListView>
#include <QPixmap>
#include <QStackedWidget>
#include <QTreeView>

#include <algorithm>

namespace Platform::Forms {

// The items as rows, the report's columns as columns.
class ListViewModel : public QAbstractTableModel {
public:
    ListViewModel(TListView* list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : list_->Items->GetCount();
    }
    int columnCount(const QModelIndex& parent) const override {
        // At least one column even when the report has none, or the views would have no cell for
        // the caption.
        return parent.isValid() ? 0 : std::max(1, list_->Columns->GetCount());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        TListItem* item = ItemOf(index);
        if (!item) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            if (index.column() == 0) return ToQt(item->GetCaption());
            // Column 0 is the caption, so column 1 shows SubItems[0]. An item may have fewer
            // sub-items than there are columns; the cells left over are empty.
            const int sub = index.column() - 1;
            return sub < item->SubItems->Count ? ToQt((*static_cast<const TStringList*>(item->SubItems))[sub])
                                               : QString();
        }
        if (role == Qt::DecorationRole && index.column() == 0) {
            // An index the image list does not have yields null from ImageAt, and the item is then
            // shown without a picture.
            const TImageList* images = list_->viewStyle_ == vsIcon ? list_->largeImages_ : list_->smallImages_;
            if (const QImage* image = images ? images->ImageAt(item->GetImageIndex()) : nullptr)
                return QPixmap::fromImage(*image);
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!ItemOf(index)) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (index.column() == 0 && !list_->readOnly_) f |= Qt::ItemIsEditable;
        return f;
    }

    // The editor closed with a new caption: OnEdited may change or refuse it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        TListItem* item = ItemOf(index);
        if (!item || role != Qt::EditRole || index.column() != 0) return false;
        AnsiString s = FromQt(value.toString());
        if (list_->OnEdited) list_->OnEdited(list_, item, s);
        // The handler may have deleted the item or begun to destroy the list. IndexOf only
        // compares addresses, so it can be asked before the item is touched.
        if (list_->Destroying() || list_->Items->IndexOf(item) < 0) return true;
        // Goes through ItemChanged, which announces the new data to the views, raises OnChange and
        // may sort again.
        item->SetCaption(s);
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // With no report columns the model still claims one, so a section without a TListColumn
        // can be asked for.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= list_->Columns->GetCount())
            return {};
        return ToQt(list_->Columns->GetItem(section)->GetCaption());
    }

    TListItem* ItemOf(const QModelIndex& index) const {
        if (!index.isValid() || index.row() >= list_->Items->GetCount()) return nullptr;
        return list_->Items->GetItem(index.row());
    }

    // The begin and end calls have to enclose the change to the items: Qt adjusts its indexes and
    // the selection from them.
    void RowsAboutToBeInserted(int row) { beginInsertRows({}, row, row); }
    void RowsInserted() { endInsertRows(); }
    void RowsAboutToBeRemoved(int row) { beginRemoveRows({}, row, row); }
    void RowsRemoved() { endRemoveRows(); }
    // A reset makes the selection model forget the selection and the current item without a
    // signal. Callers that want to keep them wrap the call in KeepSelection.
    void Reset(const std::function<void()>& change) {
        beginResetModel();
        change();
        endResetModel();
    }
    void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount({}) - 1)); }
    void AllRowsChanged() {
        // Without rows the last index would be row -1, so nothing is announced.
        if (rowCount({}) > 0) emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
    }

private:
    TListView* list_;
};

// Asks OnEditing before a caption editor opens. The click on a selected item
// first arms a timer and then edits with AllEditTriggers: asked once, then.
// Not in an unnamed namespace: the stack below, named in the header, holds
// its views.
template <class View>
class ListEditingView : public View {
public:
    // Returning false keeps the editor closed; while no function is set, nothing is refused.
    std::function<bool(int row)> mayEdit;

    // The view's state is protected in Qt, so it is made readable here.
    bool Editing() const { return this->state() == QAbstractItemView::EditingState; }

    // Commits before closing, since closing alone would lose the typed text. The commit arrives in
    // the model's setData and so raises OnEdited. The editor is found through the current index;
    // without one nothing happens.
    void FinishEdit() {
        QWidget* editor = this->indexWidget(this->currentIndex());
        if (!editor) return;
        this->commitData(editor);
        this->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

protected:
    bool edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event) override {
        // Qt's edit(index), which StartEdit calls, also comes with AllEditTriggers, so OnEditing
        // is asked for edits begun by the program as well. An editor that is already open is not
        // asked about again.
        const bool opening = index.isValid() && this->state() != QAbstractItemView::EditingState &&
                             (trigger == QAbstractItemView::AllEditTriggers ||
                              (trigger != QAbstractItemView::SelectedClicked && (this->editTriggers() & trigger)));
        if (opening && mayEdit && !mayEdit(index.row())) return false;
        // Only column 0 can be edited, so a click on another report column is directed to the
        // caption.
        return View::edit(index.siblingAtColumn(0), trigger, event);
    }
};

using ListReportView = ListEditingView<QTreeView>;
using ListIconView = ListEditingView<QListView>;

// The report view and the icon/list view share one model and one selection;
// the stack shows the one the view style asks for.
class ListViewStack : public QStackedWidget {
public:
    ListViewStack() {
        report = new ListReportView;
        icons = new ListIconView;
        // The first widget added becomes the current one, which agrees with the focus proxy set
        // below.
        addWidget(icons);
        addWidget(report);
        report->setRootIsDecorated(false);
        report->setItemsExpandable(false);
        report->setUniformRowHeights(true);
        report->header()->setStretchLastSection(false);
        report->header()->setSectionsMovable(false);
        for (QAbstractItemView* v : Views()) {
            v->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
            // Whole rows are selected in both views, as the selection is shared and IsSelected
            // tests complete rows.
            v->setSelectionBehavior(QAbstractItemView::SelectRows);
        }
        icons->setResizeMode(QListView::Adjust);
        icons->setWrapping(true);
        setFocusProxy(icons);
    }

    std::vector<QAbstractItemView*> Views() const { return {report, icons}; }
    // The cast holds because only the two views are ever added to the stack.
    QAbstractItemView* Current() const { return static_cast<QAbstractItemView*>(currentWidget()); }
    bool Editing() const { return Current() == report ? report->Editing() : icons->Editing(); }

    void FinishEdit() {
        if (Current() == report) report->FinishEdit();
        else icons->FinishEdit();
    }

    ListReportView* report;
    ListIconView* icons;

protected:
    // Keys sent to the list (a script's) go where a user's would: to the
    // caption editor while it is open, else to the shown view.
    void keyPressEvent(QKeyEvent* event) override { Forward(event); }
    void keyReleaseEvent(QKeyEvent* event) override { Forward(event); }

private:
    void Forward(QKeyEvent* event) {
        // A key the view leaves unused comes back up to here: it stops.
        if (forwarding_) return;
        forwarding_ = true;
        QAbstractItemView* view = Current();
        QWidget* target = view;
        if (Editing())
            if (QWidget* editor = view->indexWidget(view->currentIndex())) target = editor;
        QCoreApplication::sendEvent(target, event);
        forwarding_ = false;
        // Accepted whatever the target did with it, so that the key does not travel on to the
        // stack's parents.
        event->accept();
    }
    bool forwarding_ = false;
};

namespace {
class ListViewHost : public WidgetHost {
public:
    explicit ListViewHost(ListViewStack* stack) : WidgetHost(stack), stack_(stack) {}
    // Looked up at each call, because the shown view changes with the view style.
    QWidget* Client() const override { return stack_->Current()->viewport(); }

private:
    ListViewStack* stack_;
};
}  // namespace

}  // namespace Platform::Forms

using Platform::Forms::ListViewModel;
using Platform::Forms::ListViewStack;

// Items -------------------------------------------------------------------------

TListItem::TListItem(TListItems* owner) : SubItems(new TStringList), owner_(owner) {
    // A changed sub-item redraws its row. An item that is not in the list, as during its removal,
    // has index -1 and announces nothing.
    SubItems->SetListener([this](TStringList::Change, int, int) {
        if (TListView* lv = ListView(); lv && GetIndex() >= 0) lv->model_->RowChanged(GetIndex());
    });
}

TListItem::~TListItem() {
    // Unhooked first, so that deleting the strings cannot call into the model, which the list
    // view's destructor has already deleted by then.
    SubItems->SetListener({});
    delete SubItems;
}

TListView* TListItem::ListView() const { return owner_->Owner(); }

int TListItem::GetIndex() const { return owner_->IndexOf(this); }

void TListItem::SetCaption(const AnsiString& value) {
    if (value == caption_) return;
    caption_ = value;
    // With sorting by text this may move the item, so an index read earlier may no longer be its
    // own.
    ListView()->ItemChanged(this, ctText);
}

void TListItem::SetImageIndex(const int& value) {
    if (value == imageIndex_) return;
    imageIndex_ = value;
    ListView()->ItemChanged(this, ctImage);
}

bool TListItem::GetSelected() const { return ListView()->IsSelected(this); }

void TListItem::SetSelected(const bool& value) { ListView()->Select(this, value); }

bool TListItem::GetFocused() const { return ListView()->GetItemFocused() == this; }

// Taking the focus away only acts when this item has it; another item's focus is left alone.
void TListItem::SetFocused(const bool& value) {
    if (value) ListView()->SetItemFocused(this);
    else if (GetFocused()) ListView()->SetItemFocused(nullptr);
}

// Destroys this item, so neither it nor pointers to it may be used afterwards.
void TListItem::Delete() { owner_->Delete(GetIndex()); }

void TListItem::MakeVisible(bool) {
    TListView* lv = ListView();
    lv->Stack()->Current()->scrollTo(lv->model_->index(GetIndex(), 0));
}

bool TListItem::EditCaption() { return ListView()->StartEdit(this); }

TListItems::~TListItems() = default;

TListItem* TListItems::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)].get();
}

// Compares addresses and never reads the item, which lets callers ask about one that may be gone
// already.
int TListItems::IndexOf(const TListItem* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

TListItem* TListItems::Add() { return Insert(GetCount()); }

TListItem* TListItems::Insert(int index) {
    // Out-of-range positions are clamped, not refused: with three items, 10 appends and -1 inserts
    // at the front.
    index = std::max(0, std::min(index, GetCount()));
    owner_->model_->RowsAboutToBeInserted(index);
    items_.insert(items_.begin() + index, std::make_unique<TListItem>(this));
    owner_->model_->RowsInserted();
    return items_[static_cast<std::size_t>(index)].get();
}

void TListItems::Delete(int index) {
    // Throws on a bad index before the views are told anything, which leaves model and list in
    // step.
    GetItem(index);
    owner_->model_->RowsAboutToBeRemoved(index);
    // Keeps the item alive until the function returns, after the views have given up its row and
    // SelectionChanged has run.
    std::unique_ptr<TListItem> doomed = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    owner_->model_->RowsRemoved();
    owner_->SelectionChanged();
}

void TListItems::Clear() {
    owner_->model_->Reset([this] { items_.clear(); });
    // The reset gave no selection signal, so this is called by hand. The former items are no
    // longer found in the list and get no deselection events.
    owner_->SelectionChanged();
}

// Columns -----------------------------------------------------------------------

int TListColumn::GetIndex() const {
    // Found by search, as columns do not store their position; a column that has left the list
    // gives -1.
    const auto& columns = owner_->Columns->columns_;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].get() == this) return static_cast<int>(i);
    return -1;
}

void TListColumn::SetCaption(const AnsiString& value) {
    caption_ = value;
    owner_->ColumnsChanged();
}

void TListColumn::SetWidth(const int& value) {
    // Stored before the call, because ColumnsChanged copies the widths into the header.
    width_ = value;
    owner_->ColumnsChanged();
}

TListColumn* TListColumns::Add() {
    columns_.push_back(std::make_unique<TListColumn>(owner_));
    owner_->ColumnsChanged();
    return columns_.back().get();
}

void TListColumns::Clear() {
    columns_.clear();
    owner_->ColumnsChanged();
}

TListColumn* TListColumns::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return columns_[static_cast<std::size_t>(index)].get();
}

// The view --------------------------------------------------------------------------

TListView::TListView(TComponent* owner)
    : TWinControl(owner, new Platform::Forms::ListViewHost(new ListViewStack)),
      Columns(new TListColumns(this)),
      Items(new TListItems(this)) {
    ListViewStack* stack = Stack();
    // Made after Columns and Items, which it reads from the moment a view asks for its size.
    model_ = new ListViewModel(this, stack);
    stack->report->setModel(model_);
    stack->icons->setModel(model_);
    // After both setModel calls, as each of them gives its view a new selection model. Sharing one
    // keeps selection and focus when the view style changes.
    stack->icons->setSelectionModel(stack->report->selectionModel());
    for (QAbstractItemView* v : stack->Views()) {
        // Qt delivers keys to a view and mouse events to its viewport, so the host is given both.
        HostOf(*this).Watch(v);
        HostOf(*this).Watch(v->viewport());
    }
    auto mayEdit = [this](int row) { return row < Items->GetCount() && StartEditAllowed(Items->GetItem(row)); };
    stack->report->mayEdit = mayEdit;
    stack->icons->mayEdit = mayEdit;
    // One connection serves both views, since they share this selection model.
    QObject::connect(stack->report->selectionModel(), &QItemSelectionModel::selectionChanged, stack,
                     [this] { SelectionChanged(); });
    QObject::connect(stack->report->header(), &QHeaderView::sectionClicked, stack, [this](int section) {
        if (!Destroying() && OnColumnClick && section < Columns->GetCount())
            OnColumnClick(this, Columns->GetItem(section));
    });
    QObject::connect(stack->report->header(), &QHeaderView::sectionResized, stack,
                     [this](int section, int, int size) {
                         // A width dragged by the user is stored directly; SetWidth would reset
                         // the model. The syncing_ test keeps sizes that the header reports during
                         // a reset from overwriting the stored ones.
                         if (!syncing_ && section < Columns->GetCount())
                             Columns->columns_[static_cast<std::size_t>(section)]->width_ = size;
                     });
    SetColor(clWindow);
    SetViewStyle(vsIcon);
    SetBounds(0, 0, 250, 150);
}

void TListView::ColorChanged() {
    TWinControl::ColorChanged();
    const QColor color = Platform::Forms::ToQColor(GetColor());
    for (QAbstractItemView* v : Stack()->Views()) {
        QPalette pal = v->palette();
        // Item views paint their background with the Base colour.
        pal.setColor(QPalette::Base, color);
        v->setPalette(pal);
    }
}

TListView::~TListView() {
    // Set before the teardown, whose signals would otherwise raise events on a half-destroyed
    // list.
    MarkDestroying();
    // The views let go of the model before the items go.
    for (QAbstractItemView* v : Stack()->Views()) v->setModel(nullptr);
    // Before Items and Columns, which the model reads.
    delete model_;
    delete Items;
    delete Columns;
}

ListViewStack* TListView::Stack() const { return static_cast<ListViewStack*>(HostOf(*this).Widget()); }

// Does all its work even when the style stays the same: the image list setters call it to apply a
// new icon size, and the constructor to set up the views.
void TListView::SetViewStyle(const TViewStyle& value) {
    viewStyle_ = value;
    ListViewStack* stack = Stack();
    QListView* icons = stack->icons;
    switch (value) {
    case vsReport:
        stack->setCurrentWidget(stack->report);
        break;
    case vsIcon:
        icons->setViewMode(QListView::IconMode);
        // Icon mode by itself lets the user drag items about; this keeps them in place.
        icons->setMovement(QListView::Static);
        icons->setFlow(QListView::LeftToRight);
        stack->setCurrentWidget(icons);
        break;
    case vsSmallIcon:
        icons->setViewMode(QListView::ListMode);
        // Small icons and the list share Qt's list mode and differ in flow: with wrapping, one
        // fills rows from left to right, the other columns from top to bottom.
        icons->setFlow(QListView::LeftToRight);
        stack->setCurrentWidget(icons);
        break;
    case vsList:
        icons->setViewMode(QListView::ListMode);
        icons->setFlow(QListView::TopToBottom);
        stack->setCurrentWidget(icons);
        break;
    }
    icons->setWrapping(true);
    // Keyboard focus given to the stack has to follow to the view now shown.
    stack->setFocusProxy(stack->Current());
    const TImageList* images = value == vsIcon ? largeImages_ : smallImages_;
    // Without an image list the view keeps the icon size it had.
    if (images) stack->Current()->setIconSize(QSize(images->Width, images->Height));
    model_->AllRowsChanged();
    ColumnsChanged();
}

void TListView::SetLargeImages(TImageList* const& value) {
    // Only pointed to and not deleted by the destructor. The model reads it whenever an icon is
    // drawn, so it must stay alive while it is set here.
    largeImages_ = value;
    SetViewStyle(viewStyle_);
}

void TListView::SetSmallImages(TImageList* const& value) {
    smallImages_ = value;
    SetViewStyle(viewStyle_);
}

void TListView::SetMultiSelect(const bool& value) {
    // Remembered as well, because Select has to know whether to clear the others.
    multiSelect_ = value;
    for (QAbstractItemView* v : Stack()->Views())
        v->setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TListView::SetRowSelect(const bool& value) {
    rowSelect_ = value;
    Stack()->report->setAllColumnsShowFocus(value);
}

void TListView::SetShowColumnHeaders(const bool& value) {
    showColumnHeaders_ = value;
    Stack()->report->header()->setVisible(value);
}

void TListView::SetSortType(const TSortType& value) {
    sortType_ = value;
    ApplySort();
}

void TListView::ColumnsChanged() {
    // The columns have already changed, so there is nothing to do inside the reset; it makes the
    // views ask for them again. It comes before the resizing below, which needs the header's
    // sections to exist.
    KeepSelection([this] { model_->Reset([] {}); });
    syncing_ = true;
    QHeaderView* header = Stack()->report->header();
    for (int i = 0; i < Columns->GetCount(); ++i) header->resizeSection(i, Columns->GetItem(i)->GetWidth());
    syncing_ = false;
}

void TListView::ItemChanged(TListItem* item, TItemChange change) {
    const int row = Items->IndexOf(item);
    if (row < 0) return;
    // The row is redrawn first and sorted last, so OnChange sees the item at its old place. The
    // item is not read after the handler.
    model_->RowChanged(row);
    if (OnChange && !Destroying()) OnChange(this, item, change);
    if (change == ctText && (sortType_ == stText || sortType_ == stBoth)) ApplySort();
}

// Selection -----------------------------------------------------------------------

bool TListView::IsSelected(const TListItem* item) const {
    const int row = Items->IndexOf(item);
    return row >= 0 && Stack()->report->selectionModel()->isRowSelected(row, {});
}

void TListView::Select(const TListItem* item, bool selected) {
    const int row = Items->IndexOf(item);
    if (row < 0) return;
    QItemSelectionModel* sel = Stack()->report->selectionModel();
    // Rows widens the cell in column 0 to its whole row; isRowSelected is true only when every
    // column is selected.
    auto flags = (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                 QItemSelectionModel::Rows;
    // The selection mode binds the user's input, not calls on the selection model, so single
    // selection is enforced here.
    if (selected && !multiSelect_) flags |= QItemSelectionModel::Clear;
    sel->select(model_->index(row, 0), flags);
}

TListItem* TListView::GetSelected() const {
    // With several items selected, the one in the topmost row is returned.
    for (int i = 0; i < Items->GetCount(); ++i)
        if (Stack()->report->selectionModel()->isRowSelected(i, {})) return Items->GetItem(i);
    return nullptr;
}

void TListView::SetSelected(TListItem* const& item) {
    if (!item) {
        Stack()->report->selectionModel()->clearSelection();
        return;
    }
    // With MultiSelect on this adds to the selection; otherwise Select clears the rest.
    Select(item, true);
    SetItemFocused(item);
}

int TListView::GetSelCount() const {
    int count = 0;
    for (int i = 0; i < Items->GetCount(); ++i)
        if (Stack()->report->selectionModel()->isRowSelected(i, {})) ++count;
    return count;
}

TListItem* TListView::GetItemFocused() const {
    const QModelIndex current = Stack()->report->selectionModel()->currentIndex();
    return current.isValid() && current.row() < Items->GetCount() ? Items->GetItem(current.row()) : nullptr;
}

void TListView::SetItemFocused(TListItem* const& item) {
    const int row = item ? Items->IndexOf(item) : -1;
    // NoUpdate moves the focus without touching the selection. Null, or an item of another list,
    // leaves no item focused.
    Stack()->report->selectionModel()->setCurrentIndex(row >= 0 ? model_->index(row, 0) : QModelIndex(),
                                                       QItemSelectionModel::NoUpdate);
}

int TListView::GetItemIndex() const {
    TListItem* item = GetSelected();
    return item ? item->GetIndex() : -1;
}

void TListView::SetItemIndex(const int& value) {
    // An index outside the list, such as -1, clears the selection and does not throw.
    SetSelected(value >= 0 && value < Items->GetCount() ? Items->GetItem(value) : nullptr);
}

void TListView::SelectionChanged() {
    // KeepSelection sets the remembered selection itself when it is done.
    if (syncing_) return;
    // What changed since the last look: deselections first, as the list
    // control reports them.
    std::vector<const TListItem*> now;
    for (int i = 0; i < Items->GetCount(); ++i)
        if (Stack()->report->selectionModel()->isRowSelected(i, {})) now.push_back(Items->GetItem(i));
    const std::vector<const TListItem*> before = shownSelection_;
    // Updated before any handler runs, so that a handler that changes the selection compares with
    // the present state and the same change is not reported twice.
    shownSelection_ = now;
    if (Destroying()) return;
    // If A and B were selected and now B and C are, A is reported as deselected, then C as
    // selected, and B not at all. Items deleted meanwhile are still in the old list, hence the
    // search before one is passed on.
    for (const TListItem* item : before)
        if (std::find(now.begin(), now.end(), item) == now.end() && Items->IndexOf(item) >= 0) {
            auto* changed = const_cast<TListItem*>(item);
            if (OnChange) OnChange(this, changed, ctState);
            if (OnSelectItem) OnSelectItem(this, changed, false);
            // A handler may have started the list's destruction, after which no more events are
            // raised.
            if (Destroying()) return;
        }
    for (const TListItem* item : now)
        if (std::find(before.begin(), before.end(), item) == before.end()) {
            auto* changed = const_cast<TListItem*>(item);
            if (OnChange) OnChange(this, changed, ctState);
            if (OnSelectItem) OnSelectItem(this, changed, true);
            if (Destroying()) return;
        }
}

TListItem* TListView::GetItemAt(int X, int Y) const {
    // The point is in the coordinates of the shown view's viewport.
    const QModelIndex index = Stack()->Current()->indexAt(QPoint(X, Y));
    return index.isValid() && index.row() < Items->GetCount() ? Items->GetItem(index.row()) : nullptr;
}

// Editing ---------------------------------------------------------------------------

bool TListView::StartEditAllowed(TListItem* item) {
    // A read-only list refuses without asking OnEditing.
    if (readOnly_ || Destroying()) return false;
    bool allow = true;
    if (OnEditing) OnEditing(this, item, allow);
    return allow && !Destroying();
}

bool TListView::StartEdit(TListItem* item) {
    const int row = Items->IndexOf(item);
    if (row < 0) return false;
    QAbstractItemView* view = Stack()->Current();
    const QModelIndex index = model_->index(row, 0);
    // Made current first, because FinishEdit and the key forwarding find the editor through the
    // current index.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view->edit(index);
    // This form of edit returns nothing, so the view's state tells whether an editor opened or
    // OnEditing refused.
    return Stack()->Editing();
}

bool TListView::IsEditing() const { return Stack()->Editing(); }

void TListView::EndEdit() { Stack()->FinishEdit(); }

// Sorting -----------------------------------------------------------------------------

void TListView::ApplySort() {
    if (sortType_ == stNone) return;
    AlphaSort();
}

bool TListView::AlphaSort() {
    // Without a function, CustomSort uses OnCompare when it is set and otherwise the captions,
    // ignoring case.
    return CustomSort(nullptr, 0);
}

// Selection and focus stay on their items through a reset of the rows.
void TListView::KeepSelection(const std::function<void()>& change) {
    // Items are remembered by pointer, as their rows may differ afterwards. The change may reorder
    // the items but must not delete any.
    std::vector<TListItem*> selected;
    for (int i = 0; i < Items->GetCount(); ++i)
        if (IsSelected(Items->GetItem(i))) selected.push_back(Items->GetItem(i));
    TListItem* focused = GetItemFocused();
    // The former value is put back at the end, so a call made while syncing_ is already set does
    // not clear it early.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    change();
    for (TListItem* item : selected) Select(item, true);
    SetItemFocused(focused);
    syncing_ = wasSyncing;
    // Selecting the items again was not reported, so the remembered selection is set here;
    // otherwise the next SelectionChanged would compare with an outdated one.
    shownSelection_.assign(selected.begin(), selected.end());
}

bool TListView::CustomSort(TLVCompare compare, long lParam) {
    auto order = [&](const std::unique_ptr<TListItem>& a, const std::unique_ptr<TListItem>& b) {
        // A negative result puts a before b. Zero counts as equal, and the stable sort then keeps
        // the two in their present order.
        if (compare) return compare(a.get(), b.get(), lParam) < 0;
        if (OnCompare) {
            int result = 0;
            OnCompare(this, a.get(), b.get(), static_cast<int>(lParam), result);
            return result < 0;
        }
        return a->GetCaption().AnsiCompareIC(b->GetCaption()) < 0;
    };
    KeepSelection([&] {
        // Comparison handlers run in the middle of the reset, while the vector is being
        // rearranged, so they must not add or delete items.
        model_->Reset([&] { std::stable_sort(Items->items_.begin(), Items->items_.end(), order); });
    });
    return true;
}
