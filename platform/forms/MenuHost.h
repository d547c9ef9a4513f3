#pragma once
// The Qt side of menus. Only the layer's .cpp files include this header.
#include "platform/forms/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <string>
#include <vector>

class QActionGroup;

namespace Platform::Forms {

// The Qt side of an item: its action in the parent's menu (or a bar), the
// menu of its sub-items, and the window list a frame's window menu shows.
class MenuItemHost {
public:
    MenuItemHost() : action(new QAction) {}
    ~MenuItemHost();
    MenuItemHost(const MenuItemHost&) = delete;
    MenuItemHost& operator=(const MenuItemHost&) = delete;

    QMenu* Submenu(TMenuItem* item);

    QAction* const action;
    QMenu* submenu = nullptr;
    // A group of one: it only makes the checked item draw a radio mark.
    QActionGroup* radio = nullptr;
    std::vector<QAction*> windowList;
};

class MainMenuHost {
public:
    ~MainMenuHost() { delete bar.data(); }
    QPointer<QMenuBar> bar;
};

}  // namespace Platform::Forms
