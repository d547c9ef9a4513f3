/*
 * Ties rows and columns to one control so that a change made on any of them can reach the screen.
 * An item points to its list and the list to the view, while a column points to the view directly;
 * the friend declarations let these classes call the view's private change methods. Captions,
 * image indexes and widths are stored in the items and columns, but selection and focus have no
 * field there and have to be asked for through the view. Public names such as Caption are property
 * objects bound to getter and setter pairs, so an assignment runs the setter.
 */
#pragma once
// The list view: items with a caption, sub-items, an image and a data
// pointer, shown as a report with columns or as icons or a list. With
// ReadOnly false the user renames an item's caption in place: OnEditing may
// refuse to start, OnEdited may change the new caption or refuse it by
// putting back the old one.
#include "platform/forms/Control.h"
#include "platform/forms/ImageList.h"
#include "platform/system/text/StringList.h"

#include <memory>
#include <vector>

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
// Passed with an item to ItemChanged and to OnChange handlers, so a receiver can tell a new text
// from a new image or state without comparing old values.
enum TItemChange { ctText, ctImage, ctState };
enum TSortType { stNone, stData, stText, stBoth };

class TListView;
class TListItems;

// Cannot be copied: the property members are bound to this object's address, and a copy's
// properties would go on reading and writing the original.
class TListItem {
public:
    TListItem(TListItems* owner);
    ~TListItem();
    TListItem(const TListItem&) = delete;
    TListItem& operator=(const TListItem&) = delete;

    // The bindings name methods declared further down, which a default member initializer may do.
    // They are set up before caption_ and imageIndex_ exist, so nothing may read a property until
    // construction is past those fields.
    Property<AnsiString> Caption = BindProperty<&TListItem::GetCaption, &TListItem::SetCaption>(this);
    Property<int> ImageIndex = BindProperty<&TListItem::GetImageIndex, &TListItem::SetImageIndex>(this);
    Property<bool> Selected = BindProperty<&TListItem::GetSelected, &TListItem::SetSelected>(this);
    Property<bool> Focused = BindProperty<&TListItem::GetFocused, &TListItem::SetFocused>(this);
    ReadOnlyProperty<int> Index = BindReadOnly<&TListItem::GetIndex>(this);
    // The texts of the report's second and later columns.
    TStringList* const SubItems;
    // Being void, it carries no type: an item cannot destroy what it points to, and the reader
    // must cast back to the type that was stored.
    void* Data = nullptr;

    // The list holds its items by unique_ptr, so taking one out destroys it. Callers must not use
    // the item or a saved pointer to it afterwards.
    void Delete();
    void MakeVisible(bool PartialOK);
    // Opens the caption editor (false when ReadOnly or OnEditing refuses).
    bool EditCaption();
    TListView* ListView() const;

    AnsiString GetCaption() const { return caption_; }
    void SetCaption(const AnsiString& value);
    int GetImageIndex() const { return imageIndex_; }
    void SetImageIndex(const int& value);
    // No field backs this or GetFocused, so an item has no copy of its state that could disagree
    // with the view's.
    bool GetSelected() const;
    void SetSelected(const bool& value);
    bool GetFocused() const;
    void SetFocused(const bool& value);
    // Derived from the position in the list, since no index is stored. With three items, deleting
    // item 0 turns index 2 into 1, so keep the item pointer rather than the number across changes.
    int GetIndex() const;

private:
    TListItems* owner_;
    AnsiString caption_;
    // A new item starts outside the zero-based range, so it does not name image 0 by accident.
    int imageIndex_ = -1;
};

class TListItems {
public:
    // Only stores the pointer. The view is still being built when it creates its lists, so calling
    // it from here would meet fields not yet set.
    explicit TListItems(TListView* owner) : owner_(owner) {}
    ~TListItems();
    TListItems(const TListItems&) = delete;
    TListItems& operator=(const TListItems&) = delete;

    ReadOnlyProperty<int> Count = BindReadOnly<&TListItems::GetCount>(this);
    IndexedProperty<TListItem*> Item = BindIndexed<&TListItems::GetItem>(this);
    TListItem* operator[](int index) const { return GetItem(index); }

    TListItem* Add();
    TListItem* Insert(int index);
    void Delete(int index);
    void Clear();
    // Both calls are empty: changes made between them are handled like any others, and an unpaired
    // call has no effect.
    void BeginUpdate() {}
    void EndUpdate() {}
    int IndexOf(const TListItem* item) const;

    // Signed on purpose of use with int indexes: Count - 1 on an empty list is -1, where the
    // vector's unsigned size would wrap to a huge number.
    int GetCount() const { return static_cast<int>(items_.size()); }
    TListItem* GetItem(int index) const;
    TListView* Owner() const { return owner_; }

private:
    friend class TListView;
    TListView* owner_;
    // Owns the items. Growing or reordering the vector moves only the owning pointers, so a
    // TListItem address stays valid until that item itself is removed.
    std::vector<std::unique_ptr<TListItem>> items_;
};

class TListColumn {
public:
    explicit TListColumn(TListView* owner) : owner_(owner) {}
    TListColumn(const TListColumn&) = delete;
    TListColumn& operator=(const TListColumn&) = delete;

    Property<AnsiString> Caption = BindProperty<&TListColumn::GetCaption, &TListColumn::SetCaption>(this);
    Property<int> Width = BindProperty<&TListColumn::GetWidth, &TListColumn::SetWidth>(this);
    ReadOnlyProperty<int> Index = BindReadOnly<&TListColumn::GetIndex>(this);

    AnsiString GetCaption() const { return caption_; }
    void SetCaption(const AnsiString& value);
    int GetWidth() const { return width_; }
    void SetWidth(const int& value);
    int GetIndex() const;

private:
    friend class TListView;
    TListView* owner_;
    AnsiString caption_;
    int width_ = 50;
};

class TListColumns {
public:
    explicit TListColumns(TListView* owner) : owner_(owner) {}
    TListColumns(const TListColumns&) = delete;
    TListColumns& operator=(const TListColumns&) = delete;

    ReadOnlyProperty<int> Count = BindReadOnly<&TListColumns::GetCount>(this);
    IndexedProperty<TListColumn*> Items = BindIndexed<&TListColumns::GetItem>(this);
    TListColumn* operator[](int index) const { return GetItem(index); }

    TListColumn* Add();
    void Clear();
    int GetCount() const { return static_cast<int>(columns_.size()); }
    TListColumn* GetItem(int index) const;

private:
    // Lets a column search columns_ for itself, as it stores no index of its own.
    friend class TListColumn;
    friend class TListView;
    TListView* owner_;
    std::vector<std::unique_ptr<TListColumn>> columns_;
};

using TLVEditingEvent = std::function<void(TObject* Sender, TListItem* Item, bool& AllowEdit)>;
using TLVEditedEvent = std::function<void(TObject* Sender, TListItem* Item, AnsiString& S)>;
using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVChangeEvent = std::function<void(TObject* Sender, TListItem* Item, TItemChange Change)>;
using TLVColumnClickEvent = std::function<void(TObject* Sender, TListColumn* Column)>;
using TLVCompareEvent =
    std::function<void(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare)>;
// CustomSort's compare function: negative, 0 or positive like strcmp.
using TLVCompare = int (*)(TListItem* Item1, TListItem* Item2, long lParam);

namespace Platform::Forms {
// Declared only, because pointers are all this header needs; code that uses their members must
// include the full definitions.
class ListViewModel;
class ListViewStack;
}

class TListView : public TWinControl {
public:
    explicit TListView(TComponent* owner);
    ~TListView() override;

    // Both pointers are const, so they are set in the constructor's initializer list, before
    // model_ and the other private fields. The lists can change their contents but cannot be
    // replaced.
    TListColumns* const Columns;
    TListItems* const Items;

    Property<TViewStyle> ViewStyle = BindProperty<&TListView::GetViewStyle, &TListView::SetViewStyle>(this);
    Property<TListItem*> Selected = BindProperty<&TListView::GetSelected, &TListView::SetSelected>(this);
    Property<TListItem*> ItemFocused = BindProperty<&TListView::GetItemFocused, &TListView::SetItemFocused>(this);
    Property<int> ItemIndex = BindProperty<&TListView::GetItemIndex, &TListView::SetItemIndex>(this);
    ReadOnlyProperty<int> SelCount = BindReadOnly<&TListView::GetSelCount>(this);
    Property<bool> ReadOnly = BindProperty<&TListView::GetReadOnly, &TListView::SetReadOnly>(this);
    Property<bool> MultiSelect = BindProperty<&TListView::GetMultiSelect, &TListView::SetMultiSelect>(this);
    Property<bool> RowSelect = BindProperty<&TListView::GetRowSelect, &TListView::SetRowSelect>(this);
    Property<bool> ShowColumnHeaders =
        BindProperty<&TListView::GetShowColumnHeaders, &TListView::SetShowColumnHeaders>(this);
    Property<TSortType> SortType = BindProperty<&TListView::GetSortType, &TListView::SetSortType>(this);
    Property<TImageList*> LargeImages = BindProperty<&TListView::GetLargeImages, &TListView::SetLargeImages>(this);
    Property<TImageList*> SmallImages = BindProperty<&TListView::GetSmallImages, &TListView::SetSmallImages>(this);

    // Handlers start empty, and calling an empty std::function throws, so each must be tested
    // before it is called.
    TLVEditingEvent OnEditing;
    TLVEditedEvent OnEdited;
    TLVSelectItemEvent OnSelectItem;
    TLVChangeEvent OnChange;
    TLVColumnClickEvent OnColumnClick;
    TLVCompareEvent OnCompare;

    // Sorts by caption (or through OnCompare when it is set).
    bool AlphaSort();
    // Takes a plain function pointer, so a lambda with captures does not fit; context travels in
    // lParam. A long has 32 bits on 64-bit Windows, too few for a pointer.
    bool CustomSort(TLVCompare compare, long lParam);
    TListItem* GetItemAt(int X, int Y) const;
    // Empties the item list only; the columns stay.
    void Clear() { Items->Clear(); }
    // Ends an open caption edit, keeping the typed text.
    void EndEdit();
    bool IsEditing() const;

    TViewStyle GetViewStyle() const { return viewStyle_; }
    void SetViewStyle(const TViewStyle& value);
    TListItem* GetSelected() const;
    // The property hands its setter a const reference to the value type, which for a pointer is
    // spelled this way. The item itself stays modifiable.
    void SetSelected(TListItem* const& item);
    TListItem* GetItemFocused() const;
    void SetItemFocused(TListItem* const& item);
    int GetItemIndex() const;
    void SetItemIndex(const int& value);
    int GetSelCount() const;
    bool GetReadOnly() const { return readOnly_; }
    // Stores the flag and nothing more, so an editor that is already open stays open; call EndEdit
    // first if it must close.
    void SetReadOnly(const bool& value) { readOnly_ = value; }
    bool GetMultiSelect() const { return multiSelect_; }
    void SetMultiSelect(const bool& value);
    bool GetRowSelect() const { return rowSelect_; }
    void SetRowSelect(const bool& value);
    bool GetShowColumnHeaders() const { return showColumnHeaders_; }
    void SetShowColumnHeaders(const bool& value);
    TSortType GetSortType() const { return sortType_; }
    void SetSortType(const TSortType& value);
    TImageList* GetLargeImages() const { return largeImages_; }
    void SetLargeImages(TImageList* const& value);
    TImageList* GetSmallImages() const { return smallImages_; }
    void SetSmallImages(TImageList* const& value);

protected:
    // The colour fills the item area, enabled or not, as a list view's does.
    void ColorChanged() override;

private:
    friend class TListItem;
    friend class TListItems;
    friend class TListColumn;
    friend class TListColumns;
    friend class Platform::Forms::ListViewModel;
    friend class Platform::Forms::ListViewStack;

    // Calls from the items and columns.
    void ItemsChanged();
    void ItemChanged(TListItem* item, TItemChange change);
    void ColumnsChanged();
    bool IsSelected(const TListItem* item) const;
    void Select(const TListItem* item, bool selected);
    bool StartEdit(TListItem* item);
    bool StartEditAllowed(TListItem* item);
    // The user's selection changed: OnSelectItem for each item that changed.
    void SelectionChanged();
    void ApplySort();
    // The change comes as a callback so that work can be done on both sides of it, before the
    // items move and after.
    void KeepSelection(const std::function<void()>& change);

    Platform::Forms::ListViewStack* Stack() const;

    Platform::Forms::ListViewModel* model_ = nullptr;
    TViewStyle viewStyle_ = vsIcon;
    bool readOnly_ = false;
    bool multiSelect_ = false;
    bool rowSelect_ = false;
    bool showColumnHeaders_ = true;
    TSortType sortType_ = stNone;
    TImageList* largeImages_ = nullptr;
    TImageList* smallImages_ = nullptr;
    // Plain pointers that own nothing: destroying an item does not remove its entry, so an entry
    // must not be followed once its item is gone.
    std::vector<const TListItem*> shownSelection_;
    bool syncing_ = false;
};
