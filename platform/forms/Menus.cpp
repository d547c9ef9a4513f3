/*
 * Ties a tree of menu items to Qt actions, menus and menu bars, and routes shortcuts and MDI
 * merging through that tree. An item pushes its state to its action in ShowLook, and a trigger
 * comes back through Click to OnClick. The items of a menu hang under a hidden root whose rootOf_
 * names the menu, so a change among the top items reaches TopItemsChanged and rebuilds the bar. A
 * frame's menu and the active child's menu point at each other through merged_ and mergedInto_,
 * and these two links must change together.
 */
#include "platform/forms/Menus.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/MenuHost.h"
#include "platform/system/types/SysErrors.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

using Platform::Forms::FormHostOf;
using Platform::Forms::ToQt;


using Platform::Forms::MainMenuHost;
using Platform::Forms::MenuItemHost;

namespace {

// The frame that lists the child, if it is an active MDI child.
TForm* FrameShowing(TForm* child) {
    for (int i = 0; i < Screen->FormCount; ++i) {
        TForm* f = Screen->Forms[i];
        if (f->FormStyle == fsMDIForm && f->ActiveMDIChild == child) return f;
    }
    return nullptr;
}

// A null child, one being destroyed or one without a menu gives Merge a null, which puts the
// frame's own items back.
void MdiChildActivated(TForm* frame, TForm* child) {
    if (TMainMenu* menu = frame->Menu) menu->Merge(child && !child->Destroying() ? child->Menu.get() : nullptr);
}

void ShowPopupMenu(TPopupMenu* menu, TControl* control, int x, int y) {
    if (!menu->AutoPopup) return;
    // Set before Popup, so that an OnPopup handler can tell which control the menu was opened for.
    menu->PopupComponent = control;
    menu->Popup(x, y);
}

// With click false this only asks whether an item has the shortcut, and a disabled item counts
// too.
bool OfferShortCut(TMenu* menu, TShortCut shortCut, bool click) {
    return click ? menu->IsShortCut(shortCut) : menu->FindShortCutItem(shortCut) != nullptr;
}

// The order of the class library: the pop-up menus of the control and its
// parents, the form's main menu, the main form's main menu.
bool DispatchShortCut(TWinControl* control, WORD key, TShiftState shift, bool click) {
    const TShortCut shortCut = ShortCut(key, shift);
    if (shortCut == scNone) return false;
    for (TControl* c = control; c; c = c->Parent)
        if (c->PopupMenu && OfferShortCut(c->PopupMenu, shortCut, click)) return true;
    TForm* form = control->ParentForm();
    // A child's menu is merged into the frame's while the child is active.
    if (form && form->FormStyle != fsMDIChild && form->Menu && OfferShortCut(form->Menu, shortCut, click)) return true;
    TForm* main = Application->MainForm;
    // The main form's menu is left out when it was already tried as the form's own, and while a
    // modal form has the keys.
    if (!main || main == form || !main->Menu || (form && form->IsModal())) return false;
    return OfferShortCut(main->Menu, shortCut, click);
}

void InstallMenuHooks() {
    Platform::Forms::SetPopupMenuHandler(&ShowPopupMenu);
    Platform::Forms::SetShortCutHandler(&DispatchShortCut);
    Platform::Forms::SetMdiChildActivatedHook(&MdiChildActivated);
}

// Lists the frame's MDI children below its window menu's own items.
void RefreshWindowList(TMenuItem* item) {
    MenuItemHost& host = item->Host();
    // Deleting an action also takes it out of the menu. This comes before the tests below, so an
    // item that is no longer the window menu loses its old entries.
    for (QAction* a : host.windowList) delete a;
    host.windowList.clear();
    auto* menu = dynamic_cast<TMainMenu*>(item->GetMenu());
    TForm* frame = menu ? menu->GetForm() : nullptr;
    if (!frame || frame->WindowMenu != item || !host.submenu) return;
    QMdiArea* area = FormHostOf(*frame).MdiArea();
    if (!area) return;
    int number = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        TForm* child = Platform::Forms::FormHost::FormOfSubWindow(sub);
        if (!child || child->Destroying() || !child->Visible) continue;
        if (number == 0) {
            auto* separator = new QAction(host.submenu);
            separator->setSeparator(true);
            host.submenu->addAction(separator);
            host.windowList.push_back(separator);
        }
        // The ampersand makes the digit the access key: a first child captioned Letter shows as
        // "&1 Letter".
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(ToQt(child->Caption)), host.submenu);
        // Only the active child's entry is checkable, so the others draw no empty box.
        entry->setCheckable(sub == area->activeSubWindow());
        entry->setChecked(entry->isCheckable());
        // A child window may be destroyed while its entry is still listed; the guarded pointer
        // then makes the entry do nothing.
        QPointer<QMdiSubWindow> target(sub);
        QObject::connect(entry, &QAction::triggered, entry, [area, target] {
            if (target) area->setActiveSubWindow(target);
        });
        host.submenu->addAction(entry);
        host.windowList.push_back(entry);
    }
}

}  // namespace

// The action belongs to this host whichever menu or bar shows it. The window list entries are
// children of submenu and are deleted with it.
MenuItemHost::~MenuItemHost() {
    delete action;
    delete submenu;
    delete radio;
}

QMenu* MenuItemHost::Submenu(TMenuItem* item) {
    if (submenu) return submenu;
    submenu = new QMenu;
    // Opening the sub-menu clicks its item first, as the class library does.
    QObject::connect(submenu, &QMenu::aboutToShow, submenu, [item] {
        // An item without a parent is the hidden root of a menu. Opening a pop-up menu goes
        // through its root's sub-menu and must not count as a click.
        if (item->Destroying() || item->GetMenu() == nullptr || item->GetParent() == nullptr) return;
        // The click may free the item. Its sub-menu is deleted with it, so the guard tells whether
        // the item can still be used.
        QPointer<QMenu> alive(item->Host().submenu);
        item->Click();
        if (alive) RefreshWindowList(item);
    });
    return submenu;
}

// Item ------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), host_(std::make_unique<MenuItemHost>()) {
    QAction* action = host_->action;
    QObject::connect(action, &QAction::triggered, action, [this] {
        if (Destroying()) return;
        ShowLook();   // the action stepped its own check; the item decides
        Click();
    });
    ShowLook();
}

TMenuItem::~TMenuItem() {
    // Marked first, so that the children, which remove themselves from this item as they are
    // freed, do not make Delete call ItemsChanged here.
    MarkDestroying();
    while (!items_.empty()) items_.back()->Free();
    // Must come before the item leaves its parent, since GetMenu climbs the parent links to find
    // the menu.
    if (auto* menu = dynamic_cast<TMainMenu*>(GetMenu()); menu && menu->GetForm() && menu->GetForm()->WindowMenu == this)
        menu->GetForm()->WindowMenu = nullptr;
    if (parent_) parent_->Remove(this);
}

TMenuItem* TMenuItem::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) throw EMenuError("Menu index out of range");
    return items_[static_cast<std::size_t>(index)];
}

// Only a menu's root carries rootOf_, so an item that hangs in no menu gives null.
TMenu* TMenuItem::GetMenu() const {
    const TMenuItem* top = this;
    while (top->parent_) top = top->parent_;
    return top->rootOf_;
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(GetCount(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    if (item->parent_) throw EMenuError("Menu inserted twice");
    if (index < 0 || index > GetCount()) throw EMenuError("Menu index out of range");
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    QMenu* menu = host_->Submenu(this);
    // The new item is already in items_, so its right neighbour is at index + 1. Inserting at 1
    // moves the old item 1 to 2, and the new action goes before that one's; a null appends.
    QAction* before = index + 1 < GetCount() ? items_[static_cast<std::size_t>(index) + 1]->host_->action : nullptr;
    menu->insertAction(before, item->host_->action);
    ItemsChanged();
}

// Takes the item out without freeing it, and GetItem throws for an index out of range. The
// sub-menu exists here, because Insert made it for the first item.
void TMenuItem::Delete(int index) {
    TMenuItem* item = GetItem(index);
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
    host_->submenu->removeAction(item->host_->action);
    // An item going away takes its sub-menu along: nothing of it is shown again.
    if (!Destroying()) ItemsChanged();
}

void TMenuItem::Remove(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0) throw EMenuError("Sub-menu is not in menu");
    Delete(index);
}

// Frees the items, unlike Delete. A freed item removes itself from items_ in its destructor, which
// is what ends the loop.
void TMenuItem::Clear() {
    while (!items_.empty()) items_.back()->Free();
}

void TMenuItem::ItemsChanged() {
    // An item that lost its last child becomes a plain entry again. The host keeps the empty QMenu
    // for later children.
    host_->action->setMenu(items_.empty() ? nullptr : host_->Submenu(this));
    if (rootOf_) rootOf_->TopItemsChanged();
}

void TMenuItem::Click() {
    if (enabled_ && OnClick) OnClick(this);
}

// Searches depth first, the item before its children, and returns the first match even if it is
// disabled or hidden. The root is passed over, as it is no entry of the menu.
TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
    if (shortCut == scNone) return nullptr;
    if (shortCut_ == shortCut && !rootOf_) return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
    return nullptr;
}

// Writes the whole state to the action each time, so it can be called after a change to any field.
void TMenuItem::ShowLook() {
    QAction* a = host_->action;
    const bool separator = caption_ == "-";
    a->setSeparator(separator);
    // A separator with a text would show as a section heading.
    QString text = separator ? QString() : ToQt(caption_);
    // Shown beside the caption only: the form dispatches the shortcuts.
    if (shortCut_ != scNone) text += QLatin1Char('\t') + ToQt(ShortCutToText(shortCut_));
    a->setText(text);
    a->setEnabled(enabled_);
    a->setVisible(visible_);
    if (radioItem_) {
        if (!host_->radio) host_->radio = new QActionGroup(nullptr);
        host_->radio->addAction(a);
    } else if (host_->radio) {
        host_->radio->removeAction(a);
    }
    // A mark only while checked: an unchecked item draws no empty box.
    if (checked_) {
        a->setCheckable(true);
        a->setChecked(true);
    } else {
        a->setChecked(false);
        a->setCheckable(false);
    }
}

void TMenuItem::TakeDesign(const AnsiString& caption, TShortCut shortCut, bool visible, bool enabled,
                           bool radioItem, int groupIndex, bool checked) {
    // In a menu, the siblings and the menu would have to hear of each change.
    if (parent_) throw EMenuError("Design given to an item in a menu");
    caption_ = caption;
    shortCut_ = shortCut;
    visible_ = visible;
    enabled_ = enabled;
    radioItem_ = radioItem;
    groupIndex_ = groupIndex;
    checked_ = checked;
    // One update of the action serves all the fields; the separate setters would make one each.
    ShowLook();
}

void TMenuItem::SetCaption(const AnsiString& value) {
    caption_ = value;
    ShowLook();
}

// Radio items of one group index under one parent: one is checked at a time.
void TMenuItem::SetChecked(const bool& value) {
    if (value == checked_) return;
    checked_ = value;
    ShowLook();
    // Unchecking stops here, which ends the recursion from the loop below. It also means that a
    // group may be left with no item checked.
    if (!value || !radioItem_ || !parent_) return;
    for (TMenuItem* sibling : parent_->items_)
        if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->SetChecked(false);
}

void TMenuItem::SetEnabled(const bool& value) {
    enabled_ = value;
    ShowLook();
}

void TMenuItem::SetVisible(const bool& value) {
    const bool changed = value != visible_;
    visible_ = value;
    ShowLook();
    if (!changed || !parent_) return;
    // Only a top item's visibility can decide whether the bar has anything to show, and only a
    // main menu has a bar.
    if (auto* menu = dynamic_cast<TMainMenu*>(parent_->rootOf_)) menu->TopItemShownChanged();
}

void TMenuItem::SetRadioItem(const bool& value) {
    radioItem_ = value;
    ShowLook();
    if (value && checked_) {
        // Cleared so that SetChecked(true) gets past its test for an unchanged value and unchecks
        // the siblings of the group.
        checked_ = false;
        SetChecked(true);
    }
}

void TMenuItem::SetGroupIndex(const int& value) {
    groupIndex_ = value;
    if (radioItem_ && checked_) {
        checked_ = false;
        SetChecked(true);
    }
    // The group index of a top item decides what it replaces and where it stands in a merged bar,
    // so the bar is built again.
    if (parent_ && parent_->rootOf_) parent_->rootOf_->TopItemsChanged();
}

void TMenuItem::SetShortCut(const TShortCut& value) {
    shortCut_ = value;
    ShowLook();
}

// Menus -----------------------------------------------------------------------

TMenu::TMenu(TComponent* owner) : TComponent(owner), Items(new TMenuItem(nullptr)) {
    // The root has no owner, so the menu frees it itself. Through this link the root reports
    // changes of the top items.
    Items->rootOf_ = this;
    InstallMenuHooks();
}

TMenu::~TMenu() {
    // Cut first, so that items freed below do not reach a half-destroyed menu through GetMenu.
    Items->rootOf_ = nullptr;
    Items->Free();
}

std::vector<TMenuItem*> TMenu::TopItems() const { return Items->items_; }

TMenuItem* TMenu::FindShortCutItem(TShortCut shortCut) const {
    for (TMenuItem* top : TopItems())
        if (TMenuItem* found = top->FindShortCut(shortCut)) return found;
    return nullptr;
}

bool TMenu::IsShortCut(TShortCut shortCut) {
    TMenuItem* found = FindShortCutItem(shortCut);
    if (!found) return false;
    // From the top item down, each clicked as if its menu opened; a handler
    // may free items, so each step checks that the next one is still there.
    std::vector<QPointer<QAction>> chain;
    std::vector<TMenuItem*> items;
    // Stops short of the root. For Save under File the list becomes File, Save, and both are
    // clicked in that order; if File is disabled, neither is.
    for (TMenuItem* x = found; x && x->GetParent(); x = x->GetParent()) {
        items.insert(items.begin(), x);
        chain.insert(chain.begin(), QPointer<QAction>(x->Host().action));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!chain[i] || items[i]->Destroying() || !items[i]->Enabled) break;
        items[i]->Click();
    }
    // True even when a disabled item stopped the chain: the shortcut was found, so
    // DispatchShortCut offers it to no further menu.
    return true;
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner), host_(std::make_unique<MainMenuHost>()) {}

TMainMenu::~TMainMenu() {
    // Goes through the form, so that its own pointer to this menu is cleared as well as form_.
    if (form_) form_->SetMenu(nullptr);
    if (mergedInto_) mergedInto_->Merge(nullptr);
    if (merged_) merged_->mergedInto_ = nullptr;
}

std::vector<TMenuItem*> TMainMenu::TopItems() const {
    std::vector<TMenuItem*> list = TMenu::TopItems();
    if (!merged_) return list;
    const std::vector<TMenuItem*> childItems = merged_->TMenu::TopItems();
    // A child item replaces the frame's items of its group index...
    std::erase_if(list, [&](const TMenuItem* own) {
        return std::any_of(childItems.begin(), childItems.end(),
                           [own](const TMenuItem* c) { return c->GroupIndex == own->GroupIndex; });
    });
    // ...and goes in after the items of lower or equal group index.
    for (TMenuItem* c : childItems) {
        // With File 0, View 2 and Window 9 in the frame and File 0 and Edit 1 in the child, the
        // frame's File is gone by now and the result is the child's File, Edit, View, Window.
        // Child items of equal index keep their order, as each goes in after its equals.
        const auto at = std::find_if(list.begin(), list.end(),
                                     [c](const TMenuItem* x) { return x->GroupIndex > c->GroupIndex; });
        list.insert(at, c);
    }
    return list;
}

void TMainMenu::TopItemsChanged() {
    // While merged, this menu's items stand in the frame's bar, so that bar has to be rebuilt too.
    if (mergedInto_) mergedInto_->RebuildBar();
    RebuildBar();
}

void TMainMenu::AttachTo(TForm* form) {
    // A menu serves one form at a time. The old form's SetMenu calls DetachFrom, which clears
    // form_ before it is set here.
    if (form_ && form_ != form) form_->SetMenu(nullptr);
    form_ = form;
    // An MDI child gets no bar of its own. If it is active its menu is merged at once, otherwise
    // MdiChildActivated does it later.
    if (form->FormStyle == fsMDIChild) {
        if (TForm* frame = FrameShowing(form); frame && frame->Menu) frame->Menu->Merge(this);
        return;
    }
    if (!host_->bar) host_->bar = new QMenuBar;
    FormHostOf(*form).SetMenuBar(host_->bar);
    RebuildBar();
}

void TMainMenu::DetachFrom(TForm* form) {
    if (form_ != form) return;
    if (mergedInto_) mergedInto_->Merge(nullptr);
    Platform::Forms::FormHost& formHost = FormHostOf(*form);
    if (host_->bar && formHost.MenuBar() == host_->bar) {
        formHost.SetMenuBar(nullptr);
        host_->bar->hide();
        // A Qt parent deletes its children, so the bar is taken out of the form's window; it
        // belongs to this menu and can be attached again.
        host_->bar->setParent(nullptr);
    }
    form_ = nullptr;
}

void TMainMenu::Merge(TMainMenu* child) {
    if (child == this) return;
    if (child != merged_) {
        if (merged_) merged_->mergedInto_ = nullptr;
        // A child menu still merged into another frame's menu leaves that one first. That call
        // clears child->mergedInto_, so the new link must be set after it.
        if (child && child->mergedInto_) child->mergedInto_->Merge(nullptr);
        merged_ = child;
        if (child) child->mergedInto_ = this;
    }
    // Runs for an unchanged child as well, which brings the bar up to date with the current items.
    RebuildBar();
}

void TMainMenu::RebuildBar() {
    QMenuBar* bar = host_->bar;
    if (!bar || !form_ || form_->Destroying()) return;
    // The actions belong to their items, so clearing the bar only takes them off it.
    bar->clear();
    for (TMenuItem* item : TopItems()) bar->addAction(item->Host().action);
    // A bar without a visible item is hidden, and the client area is laid out again because the
    // bar's height may have changed.
    bar->setVisible(AnyItemShown());
    FormHostOf(*form_).LayoutClient();
}

bool TMainMenu::AnyItemShown() const {
    const std::vector<TMenuItem*> items = TopItems();
    return std::any_of(items.begin(), items.end(), [](const TMenuItem* item) { return item->Visible.get(); });
}

void TMainMenu::TopItemShownChanged() {
    if (mergedInto_) mergedInto_->TopItemShownChanged();
    QMenuBar* bar = host_->bar;
    if (!bar || !form_ || form_->Destroying() || form_->FormStyle == fsMDIChild) return;
    const bool shown = AnyItemShown();
    // Unequal means that the bar is already as it should be: not hidden with something to show, or
    // hidden with nothing. isHidden is used because isVisible is also false while the form itself
    // is not on screen.
    if (bar->isHidden() != shown) return;
    bar->setVisible(shown);
    FormHostOf(*form_).LayoutClient();
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

void TPopupMenu::Popup(int x, int y) {
    // Runs before the menu opens, so a handler can still change the items.
    if (OnPopup) OnPopup(this);
    if (Destroying()) return;
    // The position is in screen coordinates. The call returns at once and does not wait for a
    // choice, which arrives later through the item's action.
    Items->Host().Submenu(Items)->popup(QPoint(x, y));
}

bool TPopupMenu::Showing() const { return Items->Host().submenu && Items->Host().submenu->isVisible(); }

// The form's menu -------------------------------------------------------------

void TForm::SetMenu(TMainMenu* const& menu) {
    if (menu == menu_) return;
    TMainMenu* old = menu_;
    // Set before the two calls, as these run code that can read the form's menu. The old menu then
    // gives up its bar or its place in the frame's menu before the new one takes over.
    menu_ = menu;
    if (old) old->DetachFrom(this);
    if (menu) menu->AttachTo(this);
}
