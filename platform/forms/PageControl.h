#pragma once
// Controls that show one page of several: the notebook (pages by name, no
// tabs) and the page control (tab sheets under a row of tabs). Controls are
// placed on a page by making it their Parent. A notebook fires OnPageChanged
// on every change of its page. A page control fires nothing on a program
// change; a user's tab click (or SelectNextPage) asks OnChanging, then fires
// OnChange.
#include "platform/forms/Control.h"
#include "platform/system/text/StringList.h"

#include <vector>

// One page of a notebook; its Caption is the page's name.
class TPage : public TWinControl {
public:
    explicit TPage(TComponent* owner);
};

class TNotebook : public TWinControl {
public:
    explicit TNotebook(TComponent* owner);
    ~TNotebook() override;

    // The page names; adding a name adds a page (Objects[i] is its TPage).
    TStringList* const Pages;
    Property<int> PageIndex = BindProperty<&TNotebook::GetPageIndex, &TNotebook::SetPageIndex>(this);
    Property<AnsiString> ActivePage = BindProperty<&TNotebook::GetActivePage, &TNotebook::SetActivePage>(this);

    TNotifyEvent OnPageChanged;

    TPage* Page(int index) const;

    int GetPageIndex() const { return pageIndex_; }
    void SetPageIndex(const int& value);
    AnsiString GetActivePage() const;
    void SetActivePage(const AnsiString& value);

private:
    void PagesChanged(TStringList::Change change, int index, int other);
    void ShowPage();
    std::vector<TPage*> pages_;
    int pageIndex_ = -1;
    bool syncing_ = false;
};

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    Property<TPageControl*> PageControl =
        BindProperty<&TTabSheet::GetPageControl, &TTabSheet::SetPageControl>(this);
    Property<bool> TabVisible = BindProperty<&TTabSheet::GetTabVisible, &TTabSheet::SetTabVisible>(this);
    Property<int> PageIndex = BindProperty<&TTabSheet::GetPageIndex, &TTabSheet::SetPageIndex>(this);
    ReadOnlyProperty<int> TabIndex = BindReadOnly<&TTabSheet::GetTabIndex>(this);

    TPageControl* GetPageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* const& value);
    bool GetTabVisible() const { return tabVisible_; }
    void SetTabVisible(const bool& value);
    int GetPageIndex() const;
    void SetPageIndex(const int& value);
    // Among the visible tabs; -1 when its tab is hidden.
    int GetTabIndex() const;

protected:
    void TextChanged() override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    Property<TTabSheet*> ActivePage = BindProperty<&TPageControl::GetActivePage, &TPageControl::SetActivePage>(this);
    Property<int> ActivePageIndex =
        BindProperty<&TPageControl::GetActivePageIndex, &TPageControl::SetActivePageIndex>(this);
    ReadOnlyProperty<int> PageCount = BindReadOnly<&TPageControl::GetPageCount>(this);
    IndexedProperty<TTabSheet*> Pages = BindIndexed<&TPageControl::GetPage>(this);

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    // The next (or previous) sheet whose tab shows, wrapping; null when none.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    void SelectNextPage(bool goForward);

    TTabSheet* GetActivePage() const { return active_; }
    void SetActivePage(TTabSheet* const& value);
    int GetActivePageIndex() const;
    void SetActivePageIndex(const int& value);
    int GetPageCount() const { return static_cast<int>(sheets_.size()); }
    TTabSheet* GetPage(int index) const;

private:
    friend class TTabSheet;
    void InsertSheet(TTabSheet* sheet);
    void RemoveSheet(TTabSheet* sheet);
    void MoveSheet(TTabSheet* sheet, int index);
    void UpdateTabs();
    void ShowActive();
    // A click on a tab: OnChanging may keep the page.
    void TabClicked(int tabIndex);

    std::vector<TTabSheet*> sheets_;
    TTabSheet* active_ = nullptr;
    bool syncing_ = false;
};
