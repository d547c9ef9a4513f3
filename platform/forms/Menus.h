#pragma once
// Menus: a form's main menu, pop-up menus and their items.
//
// As in the class library:
//  * A caption "-" makes a separator; "&" marks the access key.
//  * Opening an item's sub-menu fires that item's OnClick first, so that the
//    handler can enable, check or hide the items before they show.
//  * Shortcuts are the form's: a key goes to the pop-up menus of the focused
//    control and its parents, then to the form's main menu, then to the main
//    form's, before the control sees it. The first item with that shortcut
//    takes it, visible or not; its parents are clicked from the top as if
//    opened, and it is clicked only when it and they are enabled.
//  * While an MDI child is active, its main menu merges into the frame's menu
//    bar: a child item replaces the frame's items of its GroupIndex, other
//    child items go in by GroupIndex order.
#include "platform/forms/Component.h"
#include "platform/forms/Control.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/types/WinTypes.h"

#include <memory>
#include <vector>

namespace Platform::Forms {
class MenuItemHost;
class MainMenuHost;
}  // namespace Platform::Forms

class TMenu;
class TMainMenu;

class EMenuError : public Exception {
    using Exception::Exception;
};

// A key with its shift state: the key's virtual code in the low byte.
using TShortCut = WORD;
constexpr TShortCut scNone = 0;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(WORD key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift);
// "Ctrl+O", "Shift+Ctrl+F2", "Alt+X", "PgDn", "Del"; scNone when it names no key.
TShortCut TextToShortCut(const AnsiString& text);
AnsiString ShortCutToText(TShortCut shortCut);

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    // Frees the sub-items and leaves the parent.
    ~TMenuItem() override;

    Property<AnsiString> Caption = BindProperty<&TMenuItem::GetCaption, &TMenuItem::SetCaption>(this);
    Property<bool> Checked = BindProperty<&TMenuItem::GetChecked, &TMenuItem::SetChecked>(this);
    Property<bool> Enabled = BindProperty<&TMenuItem::GetEnabled, &TMenuItem::SetEnabled>(this);
    Property<bool> Visible = BindProperty<&TMenuItem::GetVisible, &TMenuItem::SetVisible>(this);
    // Checking a radio item clears the radio items of its GroupIndex among its siblings.
    Property<bool> RadioItem = BindProperty<&TMenuItem::GetRadioItem, &TMenuItem::SetRadioItem>(this);
    Property<int> GroupIndex = BindProperty<&TMenuItem::GetGroupIndex, &TMenuItem::SetGroupIndex>(this);
    Property<TShortCut> ShortCut = BindProperty<&TMenuItem::GetShortCut, &TMenuItem::SetShortCut>(this);
    AnsiString Hint;
    TNotifyEvent OnClick;

    ReadOnlyProperty<int> Count = BindReadOnly<&TMenuItem::GetCount>(this);
    IndexedProperty<TMenuItem*> Items = BindIndexed<&TMenuItem::GetItem>(this);
    ReadOnlyProperty<TMenuItem*> Parent = BindReadOnly<&TMenuItem::GetParent>(this);
    ReadOnlyProperty<int> MenuIndex = BindReadOnly<&TMenuItem::GetMenuIndex>(this);

    // Add and Insert take an item that has no parent; Delete and Remove take
    // it out without freeing it; Clear frees the sub-items.
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Delete(int index);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    void Clear();
    // Fires OnClick when the item is enabled.
    virtual void Click();
    // What a design gives an item not yet in a menu (else EMenuError), shown
    // once: as the properties set one by one would leave it.
    void TakeDesign(const AnsiString& caption, TShortCut shortCut, bool visible, bool enabled, bool radioItem,
                    int groupIndex, bool checked);

    AnsiString GetCaption() const { return caption_; }
    void SetCaption(const AnsiString& value);
    bool GetChecked() const { return checked_; }
    void SetChecked(const bool& value);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(const bool& value);
    bool GetVisible() const { return visible_; }
    void SetVisible(const bool& value);
    bool GetRadioItem() const { return radioItem_; }
    void SetRadioItem(const bool& value);
    int GetGroupIndex() const { return groupIndex_; }
    void SetGroupIndex(const int& value);
    TShortCut GetShortCut() const { return shortCut_; }
    void SetShortCut(const TShortCut& value);
    int GetCount() const { return static_cast<int>(items_.size()); }
    TMenuItem* GetItem(int index) const;
    TMenuItem* GetParent() const { return parent_; }
    int GetMenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

    // --- For the layer ---
    Platform::Forms::MenuItemHost& Host() const { return *host_; }
    // The menu whose tree holds this item; null when none.
    TMenu* GetMenu() const;
    // The first item of this tree (this one included) with the shortcut.
    TMenuItem* FindShortCut(TShortCut shortCut);

private:
    friend class TMenu;
    void ShowLook();
    void ItemsChanged();

    std::unique_ptr<Platform::Forms::MenuItemHost> host_;
    TMenuItem* parent_ = nullptr;
    TMenu* rootOf_ = nullptr;   // set on a menu's root item
    std::vector<TMenuItem*> items_;
    AnsiString caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    TShortCut shortCut_ = scNone;
};

class TMenu : public TComponent {
public:
    ~TMenu() override;

    // The root item: its sub-items are the menu's items.
    TMenuItem* const Items;

    // --- For the layer ---
    // Clicks the item with the shortcut (see the top); true when there is one.
    bool IsShortCut(TShortCut shortCut);
    TMenuItem* FindShortCutItem(TShortCut shortCut) const;
    // The root's items changed (main menus rebuild their bar).
    virtual void TopItemsChanged() {}

protected:
    explicit TMenu(TComponent* owner);
    // The items the shortcut search walks, in order.
    virtual std::vector<TMenuItem*> TopItems() const;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    // --- For the layer ---
    Platform::Forms::MainMenuHost& Host() const { return *host_; }
    void TopItemsChanged() override;
    // The frame's items with the merged child menu's, as the bar shows them.
    std::vector<TMenuItem*> TopItems() const override;
    // Shows the form's bar (or none for an MDI child, whose menu merges).
    void AttachTo(TForm* form);
    void DetachFrom(TForm* form);
    // The child menu merged into this one, or null.
    void Merge(TMainMenu* child);
    // A top item was shown or hidden: a menu whose top items are all hidden
    // only lends its shortcuts, and its form shows no bar.
    void TopItemShownChanged();
    TForm* GetForm() const { return form_; }

private:
    void RebuildBar();
    bool AnyItemShown() const;

    std::unique_ptr<Platform::Forms::MainMenuHost> host_;
    TForm* form_ = nullptr;
    TMainMenu* merged_ = nullptr;
    TMainMenu* mergedInto_ = nullptr;
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* owner);

    // Shown on a right click of a control whose PopupMenu it is.
    bool AutoPopup = true;
    // The control last right-clicked for this menu.
    TComponent* PopupComponent = nullptr;
    // Fires before the menu shows, so that the handler can set its items.
    TNotifyEvent OnPopup;

    // Shows the menu at a point of the screen.
    virtual void Popup(int x, int y);
    // --- For the layer: whether it is open ---
    bool Showing() const;
};
