#pragma once
// Group boxes, and the radio group: a group box whose radio buttons are made
// from its Items.
#include "platform/forms/Control.h"
#include "platform/system/text/StringList.h"

#include <memory>

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

protected:
    TGroupBox(TComponent* owner, Platform::Forms::WidgetHost* host);
    void TextChanged() override;
};

class TRadioGroup : public TGroupBox {
    std::unique_ptr<TStringList> items_ = std::make_unique<TStringList>();   // first: Items is bound to it

public:
    explicit TRadioGroup(TComponent* owner);
    ~TRadioGroup() override;

    // One button per item, in columns filled from the top.
    TStringList* const Items = items_.get();
    // The checked button, -1 for none. Setting it fires OnClick as a user's
    // click does; -1 fires nothing.
    Property<int> ItemIndex = BindProperty<&TRadioGroup::GetItemIndex, &TRadioGroup::SetItemIndex>(this);
    Property<int> Columns = BindProperty<&TRadioGroup::GetColumns, &TRadioGroup::SetColumns>(this);

    int GetItemIndex() const { return itemIndex_; }
    void SetItemIndex(const int& value);
    int GetColumns() const { return columns_; }
    void SetColumns(const int& value);

    // For the layer: lays the buttons out in the client area.
    void ArrangeButtons();

private:
    void RebuildButtons();
    void ButtonClicked(int index);

    int itemIndex_ = -1;
    int columns_ = 1;
    bool rebuildPending_ = false;
};
