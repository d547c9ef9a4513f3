#pragma once
// A list box whose items carry check boxes. The check state lives with its
// item, so it moves when Items->Move, Exchange or Sort move the item. A
// program change of Checked or State fires nothing; a user's click on a box
// fires OnClickCheck. As in the class library, a left press selects its row
// before OnMouseDown runs, and the release that ends a drag is the drop: it
// fires no OnMouseUp.
#include "platform/forms/Checks.h"
#include "platform/forms/Control.h"
#include "platform/forms/DragDrop.h"
#include "platform/system/text/StringList.h"

namespace Platform::Forms {
class CheckListModel;
}

class TCheckListBox : public TWinControl {
    template <class T, T (TCheckListBox::*Get)(int) const, void (TCheckListBox::*Set)(int, T)>
    class ItemProperty {
    public:
        class Ref {
        public:
            Ref(TCheckListBox& o, int i) : o_(o), i_(i) {}
            operator T() const { return (o_.*Get)(i_); }
            Ref& operator=(T v) { (o_.*Set)(i_, v); return *this; }
            Ref& operator=(const Ref& r) { return *this = static_cast<T>(r); }
        private:
            TCheckListBox& o_;
            int i_;
        };
        explicit ItemProperty(TCheckListBox& o) : o_(o) {}
        Ref operator[](int i) const { return {o_, i}; }
    private:
        TCheckListBox& o_;
    };

public:
    explicit TCheckListBox(TComponent* owner);
    ~TCheckListBox() override;

    bool GetChecked(int index) const;
    void SetChecked(int index, bool value);
    TCheckBoxState GetState(int index) const;
    void SetState(int index, TCheckBoxState value);
    bool GetItemEnabled(int index) const;
    void SetItemEnabled(int index, bool value);


    TStringList* const Items;
    ItemProperty<bool, &TCheckListBox::GetChecked, &TCheckListBox::SetChecked> Checked{*this};
    ItemProperty<TCheckBoxState, &TCheckListBox::GetState, &TCheckListBox::SetState> State{*this};
    ItemProperty<bool, &TCheckListBox::GetItemEnabled, &TCheckListBox::SetItemEnabled> ItemEnabled{*this};
    Property<int> ItemIndex = BindProperty<&TCheckListBox::GetItemIndex, &TCheckListBox::SetItemIndex>(this);
    Property<int> ItemHeight = BindProperty<&TCheckListBox::GetItemHeight, &TCheckListBox::SetItemHeight>(this);
    Property<bool> Sorted = BindProperty<&TCheckListBox::GetSorted, &TCheckListBox::SetSorted>(this);
    TDragMode DragMode = dmManual;

    TNotifyEvent OnClickCheck;

    // The item at a client point; with Existing false a point below the last
    // item gives Items->Count, with Existing true it gives -1.
    int ItemAtPos(const TPoint& pos, bool Existing) const;
    TRect ItemRect(int index) const;
    void Clear() { Items->Clear(); }

    // Drag and drop, as the class library's controls offer it.
    void BeginDrag(bool Immediate);
    void EndDrag(bool Drop);
    bool Dragging() const { return drag_.Dragging(); }
    // Fires OnDragDrop (a drop on this control).
    void DragDrop(TObject* Source, int X, int Y);

    int GetItemIndex() const { return itemIndex_; }
    void SetItemIndex(const int& value);
    int GetItemHeight() const { return itemHeight_; }
    void SetItemHeight(const int& value);
    bool GetSorted() const { return Items->Sorted; }
    void SetSorted(const bool& value);

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void ItemsChanged(TStringList::Change change, int index, int other);
    void ShowItemIndex();
    void UserChecked(int row);

    Platform::Forms::CheckListModel* model_ = nullptr;
    Platform::Forms::DragTracker drag_;
    int itemIndex_ = -1;
    int itemHeight_ = 16;
    bool showing_ = false;
    TPoint lastMouse_;
};
