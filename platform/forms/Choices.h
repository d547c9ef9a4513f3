#pragma once
// Combo boxes and list boxes. Their Items are a TStringList that the widget
// shows as it is: adding, inserting, deleting or sorting items shows at once,
// and the control reads its items from the list, never from a copy.
#include "platform/forms/Control.h"
#include "platform/system/text/StringList.h"

#include <memory>

namespace Platform::Forms {
class ItemListModel;
}

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TWinControl {
    std::unique_ptr<TStringList> items_ = std::make_unique<TStringList>();   // first: Items is bound to it

public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    TStringList* const Items = items_.get();
    Property<int> ItemIndex = BindProperty<&TComboBox::GetItemIndex, &TComboBox::SetItemIndex>(this);
    Property<TComboBoxStyle> Style = BindProperty<&TComboBox::GetStyle, &TComboBox::SetStyle>(this);
    Property<int> DropDownCount = BindProperty<&TComboBox::GetDropDownCount, &TComboBox::SetDropDownCount>(this);
    Property<bool> Sorted = BindProperty<&TComboBox::GetSorted, &TComboBox::SetSorted>(this);

    // The user's pick from the list fires OnClick, then OnChange; typing in
    // the edit and setting Text fire OnChange. Setting ItemIndex fires nothing.
    TNotifyEvent OnChange;

    void Clear();

    // The edit's text; with csDropDownList the chosen item's.
    AnsiString GetText() const override;
    // csDropDownList chooses the item of that text, if there is one.
    void SetText(const AnsiString& value) override;
    int GetItemIndex() const;
    void SetItemIndex(const int& value);
    TComboBoxStyle GetStyle() const { return style_; }
    void SetStyle(const TComboBoxStyle& value);
    int GetDropDownCount() const;
    void SetDropDownCount(const int& value);
    bool GetSorted() const { return Items->Sorted; }
    void SetSorted(const bool& value) { Items->Sorted = value; }

protected:
    virtual void Change();

private:
    void UserPicked();
    void ItemsChanged(TStringList::Change change, int index, int other);

    Platform::Forms::ItemListModel* model_;
    TComboBoxStyle style_ = csDropDown;
    bool programChange_ = false;
};

class TListBox : public TWinControl {
    std::unique_ptr<TStringList> items_ = std::make_unique<TStringList>();

    struct SelectedRef {
        TListBox* box;
        int index;
        operator bool() const { return box->GetSelected(index); }
        SelectedRef& operator=(bool value) { box->SetSelected(index, value); return *this; }
    };
    struct SelectedProperty {
        TListBox* box;
        SelectedRef operator[](int index) const { return SelectedRef{box, index}; }
    };

public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;

    TStringList* const Items = items_.get();
    // The chosen item; with MultiSelect the item that has the focus. -1 for none.
    Property<int> ItemIndex = BindProperty<&TListBox::GetItemIndex, &TListBox::SetItemIndex>(this);
    Property<bool> MultiSelect = BindProperty<&TListBox::GetMultiSelect, &TListBox::SetMultiSelect>(this);
    Property<bool> Sorted = BindProperty<&TListBox::GetSorted, &TListBox::SetSorted>(this);
    // The first item in view.
    Property<int> TopIndex = BindProperty<&TListBox::GetTopIndex, &TListBox::SetTopIndex>(this);
    // Selected[i], read and written; EStringListError outside the items.
    SelectedProperty Selected{this};
    ReadOnlyProperty<int> SelCount = BindReadOnly<&TListBox::GetSelCount>(this);

    // OnClick fires when the user changes the selection, not when the program does.
    void Clear();

    int GetItemIndex() const;
    void SetItemIndex(const int& value);
    bool GetMultiSelect() const { return multiSelect_; }
    void SetMultiSelect(const bool& value);
    bool GetSorted() const { return Items->Sorted; }
    void SetSorted(const bool& value) { Items->Sorted = value; }
    int GetTopIndex() const;
    void SetTopIndex(const int& value);
    bool GetSelected(int index) const;
    void SetSelected(int index, bool value);
    // -1 unless MultiSelect, as in the class library.
    int GetSelCount() const;

private:
    void ItemsChanged(TStringList::Change change, int index, int other);
    void CheckIndex(int index) const;

    Platform::Forms::ItemListModel* model_;
    bool multiSelect_ = false;
    bool programChange_ = false;
};
