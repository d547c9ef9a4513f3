/*
 * Joins a TStringList to a Qt combo box or list view through an ItemListModel. Changes to the list
 * come to ItemsChanged, which passes them to the model and then corrects the selection or edit
 * text Qt would leave. User input comes the other way, through Qt signals that end in Click or
 * Change. Since Qt sends some of those signals for program changes too, the setters and
 * ItemsChanged raise programChange_ while they touch the widget, and the signal handlers do
 * nothing while it is set.
 */
#include "platform/forms/Choices.h"

#include "platform/forms/ComboWidget.h"
#include "platform/forms/ItemListModel.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/types/SysErrors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

using Platform::Forms::ComboOf;
using Platform::Forms::FromQt;
using Platform::Forms::ItemListModel;
using Platform::Forms::MakeHost;
using Platform::Forms::ToQt;
using ListChange = TStringList::Change;

namespace {
QListView* ListOf(const TControl& c) { return static_cast<QListView*>(HostOf(c).Widget()); }

// Sets a flag for as long as the program itself changes the widget, so that
// the widget's signals are not taken for the user's doing.
class ProgramChange {
public:
    // The former value is kept so guards can nest: when ItemsChanged calls SetItemIndex, the inner
    // guard ends by restoring true, and the outer one still holds.
    explicit ProgramChange(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~ProgramChange() { flag_ = was_; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    bool& flag_;
    bool was_;
};
}  // namespace

// Combo box -------------------------------------------------------------------

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, MakeHost(new QComboBox)) {
    QComboBox* box = ComboOf(*this);
    model_ = new ItemListModel(Items, box);
    box->setModel(model_);
    // Otherwise Return in the edit would make Qt add the typed text to the model as a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
    HostOf(*this).Bridge()->synthesizeClick = false;
    Items->SetListener([this](ListChange c, int i, int o) { ItemsChanged(c, i, o); });
    // This signal also comes when the program moves the index, hence the flag test.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [this](int) {
        if (!programChange_ && !Destroying()) UserPicked();
    });
    // style_ already has this value; the call is needed to make the widget editable and connect
    // its edit.
    SetStyle(csDropDown);
}

TComboBox::~TComboBox() {
    MarkDestroying();   // the reset below must not reach the handlers
    // items_ is destroyed before the base class part, so the model lets go while the list still
    // exists.
    model_->Detach();
}

void TComboBox::SetStyle(const TComboBoxStyle& value) {
    style_ = value;
    QComboBox* box = ComboOf(*this);
    ProgramChange guard(programChange_);
    const bool editable = value != csDropDownList;
    // Going between two styles that both have an edit, such as csDropDown to csSimple, changes
    // only style_. Going on would connect textEdited a second time to the same edit.
    if (editable == box->isEditable() && (box->lineEdit() || !editable)) return;
    box->setEditable(editable);
    if (!editable) return;
    // Qt gives an editable combo box a completer that would fill in text the user did not type.
    box->setCompleter(nullptr);
    QLineEdit* edit = box->lineEdit();
    edit->setText(ToQt(text_));
    // Keys go to the edit inside: the control must see them too.
    HostOf(*this).Watch(edit);
    // textEdited comes from the user's typing and not from setText. Each new edit needs its own
    // connection, as Qt deletes the old edit when the box stops being editable.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& typed) {
        if (programChange_ || Destroying()) return;
        text_ = FromQt(typed);
        Change();
    });
}

AnsiString TComboBox::GetText() const {
    // Without an edit the text is derived from the chosen item, and text_ is not consulted.
    if (style_ != csDropDownList) return text_;
    const int i = GetItemIndex();
    return i >= 0 ? (*Items)[i] : AnsiString();
}

void TComboBox::SetText(const AnsiString& value) {
    if (style_ == csDropDownList) {
        const int i = Items->IndexOf(value);
        // An unknown text leaves the choice as it was, and neither case fires OnChange.
        if (i < 0 || i == GetItemIndex()) return;
        SetItemIndex(i);
        Change();
        return;
    }
    if (value == text_) return;
    text_ = value;
    {
        // The inner block ends the guard before Change, so the handler runs with the flag back at
        // its former value.
        ProgramChange guard(programChange_);
        ComboOf(*this)->setEditText(ToQt(value));
    }
    Change();
}

int TComboBox::GetItemIndex() const { return ComboOf(*this)->currentIndex(); }

void TComboBox::SetItemIndex(const int& value) {
    // Out of range means no choice: with 3 items, both 3 and -5 become -1.
    const int index = value >= 0 && value < Items->Count ? value : -1;
    ProgramChange guard(programChange_);
    ComboOf(*this)->setCurrentIndex(index);
    if (style_ != csDropDownList) {
        text_ = index >= 0 ? (*Items)[index] : AnsiString();
        ComboOf(*this)->setEditText(ToQt(text_));
    }
}

int TComboBox::GetDropDownCount() const { return ComboOf(*this)->maxVisibleItems(); }

// Values below 1 are raised to 1.
void TComboBox::SetDropDownCount(const int& value) { ComboOf(*this)->setMaxVisibleItems(std::max(value, 1)); }

void TComboBox::Clear() {
    Items->Clear();
    // Also empties text_ and the edit in the styles that have one; OnChange is not fired.
    SetItemIndex(-1);
}

void TComboBox::UserPicked() {
    const int i = GetItemIndex();
    // Stored before Click and Change, so handlers already read the new text.
    if (i >= 0) text_ = (*Items)[i];
    Click();
    if (!Destroying()) Change();
}

void TComboBox::Change() {
    if (OnChange) OnChange(this);
}

void TComboBox::ItemsChanged(ListChange change, int index, int other) {
    QComboBox* box = ComboOf(*this);
    ProgramChange guard(programChange_);
    // Index and text are read before the model is told, because Qt may alter both while it takes
    // in the change.
    const int chosen = box->currentIndex();
    const QString typed = box->currentText();
    model_->ListChanged(change, index, other);
    if (change == ListChange::Deleted && chosen == index) {
        // The chosen item went: nothing is chosen, and the edit keeps its text.
        box->setCurrentIndex(-1);
        // Must follow setCurrentIndex(-1), which blanks the edit.
        if (style_ != csDropDownList) box->setEditText(typed);
    }
    // After a reset text_ follows whatever the box now shows.
    if (change == ListChange::Reset && style_ != csDropDownList) text_ = FromQt(box->currentText());
    // Qt chooses the first item put into an empty list and shows it in the
    // edit; a text typed or set before the items came stays the one shown,
    // and no item is chosen.
    if (style_ != csDropDownList && change != ListChange::Reset && chosen < 0 && box->currentIndex() >= 0 &&
        !text_.IsEmpty()) {
        box->setCurrentIndex(-1);
        box->setEditText(ToQt(text_));
    }
}

// List box --------------------------------------------------------------------

TListBox::TListBox(TComponent* owner) : TWinControl(owner, MakeHost(new QListView)) {
    QListView* view = ListOf(*this);
    model_ = new ItemListModel(Items, view);
    view->setModel(model_);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one row and use that height for the others.
    view->setUniformItemSizes(true);
    // Mouse input arrives at the viewport; its coordinates are the client's.
    HostOf(*this).Watch(view->viewport());
    HostOf(*this).Bridge()->synthesizeClick = false;
    SetColor(clWindow);
    Items->SetListener([this](ListChange c, int i, int o) { ItemsChanged(c, i, o); });
    // Selection changes made under a guard are dropped here, so Click answers the user only.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this] {
        if (!programChange_ && !Destroying()) Click();
    });
}

TListBox::~TListBox() {
    MarkDestroying();
    model_->Detach();
}

void TListBox::Clear() { Items->Clear(); }

void TListBox::CheckIndex(int index) const {
    if (index < 0 || index >= Items->Count)
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

int TListBox::GetItemIndex() const {
    QListView* view = ListOf(*this);
    // The focused row can differ from the selected ones; an invalid index gives row -1.
    if (multiSelect_) return view->currentIndex().row();
    const QModelIndexList chosen = view->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

void TListBox::SetItemIndex(const int& value) {
    QListView* view = ListOf(*this);
    ProgramChange guard(programChange_);
    const QModelIndex at = value >= 0 && value < Items->Count ? model_->index(value) : QModelIndex();
    if (multiSelect_) {
        // NoUpdate moves the focus and leaves the selected rows as they are.
        view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
        return;
    }
    if (!at.isValid()) {
        // Drops both the selection and the current index.
        view->selectionModel()->clear();
        return;
    }
    view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(at);
}

void TListBox::SetMultiSelect(const bool& value) {
    multiSelect_ = value;
    ListOf(*this)->setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                                          : QAbstractItemView::SingleSelection);
}

bool TListBox::GetSelected(int index) const {
    CheckIndex(index);
    return ListOf(*this)->selectionModel()->isSelected(model_->index(index));
}

void TListBox::SetSelected(int index, bool value) {
    CheckIndex(index);
    if (!multiSelect_) {
        if (value) SetItemIndex(index);
        else if (GetItemIndex() == index) SetItemIndex(-1);
        return;
    }
    ProgramChange guard(programChange_);
    ListOf(*this)->selectionModel()->select(model_->index(index),
                                            value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int TListBox::GetSelCount() const {
    if (!multiSelect_) return -1;
    return static_cast<int>(ListOf(*this)->selectionModel()->selectedIndexes().size());
}

int TListBox::GetTopIndex() const {
    // Asks which row lies just inside the view's top left corner; an empty list gives 0.
    const QModelIndex top = ListOf(*this)->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void TListBox::SetTopIndex(const int& value) {
    // An index outside the items is ignored, unlike in Selected, which throws.
    if (value < 0 || value >= Items->Count) return;
    ListOf(*this)->scrollTo(model_->index(value), QAbstractItemView::PositionAtTop);
}

void TListBox::ItemsChanged(ListChange change, int index, int other) {
    ProgramChange guard(programChange_);
    // Read before the model changes, while the row numbers still match index.
    const int chosen = GetItemIndex();
    model_->ListChanged(change, index, other);
    // The view would choose a neighbour of a deleted chosen item; the list
    // box chooses none.
    if (change == ListChange::Deleted && chosen == index) SetItemIndex(-1);
}
