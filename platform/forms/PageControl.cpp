/*
 * Two paged controls that keep their page order in a vector and show one page at a time. In the
 * notebook the string list leads: each change to the names reaches PagesChanged, which makes,
 * moves or frees pages to match and then sets their visibility. In the page control the sheets
 * lead: a sheet enters or leaves through SetPageControl or its destructor, and the tab row is
 * rebuilt from the sheets after each change. Both keep a syncing_ flag that mutes the notices
 * their own updates raise. A user's tab change goes through TabClicked, which asks OnChanging
 * first.
 */
#include "platform/forms/PageControl.h"

#include "platform/forms/WidgetHost.h"
#include "platform/system/types/SysErrors.h"

#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

using Platform::Forms::MakeHost;
using Platform::Forms::ToQt;

// Page ------------------------------------------------------------------------

TPage::TPage(TComponent* owner) : TWinControl(owner, MakeHost(new QWidget)) {
    BecomeContainer();
    SetAlign(alClient);
}

// Notebook ----------------------------------------------------------------------

// A new notebook has one page, "Default", as in the class library.
TNotebook::TNotebook(TComponent* owner) : TWinControl(owner, MakeHost(new QWidget)), Pages(new TStringList) {
    BecomeContainer();
    Pages->SetListener([this](TStringList::Change change, int index, int other) {
        PagesChanged(change, index, other);
    });
    SetBounds(0, 0, 150, 150);
    // The listener is already in place, so the Inserted case makes this page like one added later.
    Pages->Add("Default");
}

TNotebook::~TNotebook() {
    MarkDestroying();
    // Without its listener the list cannot call PagesChanged on a notebook that is going away.
    // Clearing pages_ drops only the pointers.
    Pages->SetListener({});
    pages_.clear();
    delete Pages;
}

TPage* TNotebook::Page(int index) const {
    // An index out of range gives null here, where TPageControl::GetPage throws.
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void TNotebook::PagesChanged(TStringList::Change change, int index, int other) {
    // Set while the Reset case writes the list's objects, so that write cannot start a second pass
    // over pages_.
    if (syncing_) return;
    using C = TStringList::Change;
    switch (change) {
    case C::Inserted: {
        auto* page = new TPage(this);
        page->Caption = (*static_cast<const TStringList*>(Pages))[index];
        pages_.insert(pages_.begin() + index, page);
        Pages->Objects[index] = page;
        // The shown page stays shown when one goes in at or before it: with page 2 shown, an
        // insertion at 1 makes it page 3. The next line covers the first page of an empty
        // notebook.
        if (pageIndex_ >= index) ++pageIndex_;
        if (pageIndex_ < 0) pageIndex_ = 0;
        break;
    }
    case C::Deleted: {
        TPage* doomed = pages_[static_cast<std::size_t>(index)];
        pages_.erase(pages_.begin() + index);
        doomed->Free();
        // Deleting the shown last page of three (index 2) leaves two, so the index falls to 1;
        // deleting the only page gives -1, no page.
        if (pageIndex_ >= static_cast<int>(pages_.size())) pageIndex_ = static_cast<int>(pages_.size()) - 1;
        break;
    }
    case C::Moved: {
        TPage* page = pages_[static_cast<std::size_t>(index)];
        // The target index counts the list without the moved page, hence erase before insert.
        // Moving 0 to 2 turns A B C into B C A; if B was shown, its index goes from 1 to 0.
        pages_.erase(pages_.begin() + index);
        pages_.insert(pages_.begin() + other, page);
        // The shown page stays shown.
        if (pageIndex_ == index) pageIndex_ = other;
        else if (index < pageIndex_ && pageIndex_ <= other) --pageIndex_;
        else if (other <= pageIndex_ && pageIndex_ < index) ++pageIndex_;
        break;
    }
    case C::Text:
        return;
    case C::Reset: {
        // Sorted, exchanged, cleared or assigned: the list's objects say which
        // page each name keeps; names without one get a new page.
        std::vector<TPage*> kept;
        for (int i = 0; i < Pages->Count; ++i) {
            auto* page = static_cast<TPage*>(Pages->Objects[i]);
            // The object is only compared, not used, until it proves to be a page of this notebook
            // that no earlier name has taken. A foreign object or a second use of one page
            // therefore leads to a new page.
            const bool ours = std::find(pages_.begin(), pages_.end(), page) != pages_.end() &&
                              std::find(kept.begin(), kept.end(), page) == kept.end();
            if (!ours) {
                page = new TPage(this);
                syncing_ = true;
                Pages->Objects[i] = page;
                syncing_ = false;
            }
            page->Caption = (*static_cast<const TStringList*>(Pages))[i];
            kept.push_back(page);
        }
        // Pages are freed only now, when the whole list has been walked and no later name can
        // still claim them.
        for (TPage* page : pages_)
            if (std::find(kept.begin(), kept.end(), page) == kept.end()) page->Free();
        pages_ = kept;
        // The position is kept as far as it exists: 4 becomes 2 when three pages are left, and -1
        // becomes 0 once there is a page.
        pageIndex_ = pages_.empty() ? -1 : std::min(std::max(pageIndex_, 0), static_cast<int>(pages_.size()) - 1);
        break;
    }
    }
    ShowPage();
}

void TNotebook::ShowPage() {
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->Visible = static_cast<int>(i) == pageIndex_;
}

void TNotebook::SetPageIndex(const int& value) {
    // The same or an impossible index is ignored without an event. PagesChanged sets pageIndex_
    // directly, so changes to the list do not fire OnPageChanged.
    if (value == pageIndex_ || value < 0 || value >= static_cast<int>(pages_.size())) return;
    pageIndex_ = value;
    ShowPage();
    if (OnPageChanged) OnPageChanged(this);
}

AnsiString TNotebook::GetActivePage() const {
    return pageIndex_ >= 0 ? (*static_cast<const TStringList*>(Pages))[pageIndex_] : AnsiString();
}

void TNotebook::SetActivePage(const AnsiString& value) {
    // An unknown name leaves the shown page as it is.
    const int index = Pages->IndexOf(value);
    if (index >= 0) SetPageIndex(index);
}

// Tab sheet ---------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, MakeHost(new QWidget)) { BecomeContainer(); }

TTabSheet::~TTabSheet() {
    // The control must forget the sheet before it is gone. A control destroyed first has already
    // cleared this pointer.
    if (pageControl_) pageControl_->RemoveSheet(this);
}

void TTabSheet::SetPageControl(TPageControl* const& value) {
    if (value == pageControl_) return;
    if (pageControl_) pageControl_->RemoveSheet(this);
    // Set before InsertSheet, whose UpdateTabs asks the active sheet for its tab index; without a
    // control that would be -1.
    pageControl_ = value;
    if (!value) return;
    SetParent(value);
    SetAlign(alClient);
    value->InsertSheet(this);
}

void TTabSheet::SetTabVisible(const bool& value) {
    if (value == tabVisible_) return;
    tabVisible_ = value;
    if (!pageControl_) return;
    // tabVisible_ is already false here, so the search passes over this sheet and gives null when
    // no other tab is visible.
    if (!value && pageControl_->active_ == this) {
        // The page of a hidden tab is not shown: the next visible one is.
        TTabSheet* next = pageControl_->FindNextPage(this, true, true);
        pageControl_->SetActivePage(next == this ? nullptr : next);
    }
    pageControl_->UpdateTabs();
}

int TTabSheet::GetPageIndex() const {
    if (!pageControl_) return -1;
    const auto& sheets = pageControl_->sheets_;
    return static_cast<int>(std::find(sheets.begin(), sheets.end(), this) - sheets.begin());
}

void TTabSheet::SetPageIndex(const int& value) {
    if (pageControl_) pageControl_->MoveSheet(this, value);
}

// Counts only the visible sheets in front: with A, hidden B and C, sheet C has page index 2 but
// tab index 1, and B has -1.
int TTabSheet::GetTabIndex() const {
    if (!pageControl_ || !tabVisible_) return -1;
    int tab = 0;
    for (TTabSheet* sheet : pageControl_->sheets_) {
        if (sheet == this) return tab;
        if (sheet->tabVisible_) ++tab;
    }
    return -1;
}

void TTabSheet::TextChanged() {
    if (pageControl_) pageControl_->UpdateTabs();
}

// Page control ------------------------------------------------------------------

namespace {

// Tabs above, the sheets' area below.
class TabbedWidget : public QWidget {
public:
    TabbedWidget() {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        tabs = new QTabBar;
        tabs->setDrawBase(true);
        tabs->setExpanding(false);
        area = new QWidget;
        layout->addWidget(tabs);
        layout->addWidget(area, 1);
        // The control's focus is its tabs', where the arrow keys turn the pages.
        setFocusProxy(tabs);
    }
    QTabBar* tabs;
    QWidget* area;
};

class TabbedHost : public Platform::Forms::WidgetHost {
public:
    explicit TabbedHost(TabbedWidget* widget) : WidgetHost(widget), widget_(widget) {}
    QWidget* Client() const override { return widget_->area; }

private:
    TabbedWidget* widget_;
};

// The cast holds only for a TPageControl, whose constructor always makes a TabbedWidget.
TabbedWidget* TabbedOf(const TControl& c) { return static_cast<TabbedWidget*>(HostOf(c).Widget()); }

}  // namespace

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new TabbedHost(new TabbedWidget)) {
    TabbedWidget* w = TabbedOf(*this);
    HostOf(*this).Watch(w->area);
    HostOf(*this).Watch(w->tabs);
    // Qt also emits this signal when code adds, removes or selects tabs; syncing_ lets only
    // changes made outside UpdateTabs through.
    QObject::connect(w->tabs, &QTabBar::currentChanged, w, [this](int index) {
        if (!syncing_ && !Destroying()) TabClicked(index);
    });
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    MarkDestroying();
    // Sheets destroyed after this must not call RemoveSheet on a control that is gone.
    for (TTabSheet* sheet : sheets_) sheet->pageControl_ = nullptr;
    sheets_.clear();
}

TTabSheet* TPageControl::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return sheets_[static_cast<std::size_t>(index)];
}

void TPageControl::InsertSheet(TTabSheet* sheet) {
    sheets_.push_back(sheet);
    // The first sheet becomes the active one, as a new design shows it.
    if (!active_ && sheet->tabVisible_) active_ = sheet;
    ShowActive();
    UpdateTabs();
}

void TPageControl::RemoveSheet(TTabSheet* sheet) {
    auto it = std::find(sheets_.begin(), sheets_.end(), sheet);
    if (it == sheets_.end()) return;
    // Sought before the erase, since the search starts from the sheet's own place. With A, B and
    // C, removing the active C wraps round to A. A sole visible sheet finds itself, which becomes
    // null below.
    TTabSheet* next = active_ == sheet ? FindNextPage(sheet, true, true) : active_;
    sheets_.erase(it);
    sheet->pageControl_ = nullptr;
    active_ = next == sheet ? nullptr : next;
    if (Destroying()) return;
    ShowActive();
    UpdateTabs();
}

void TPageControl::MoveSheet(TTabSheet* sheet, int index) {
    auto it = std::find(sheets_.begin(), sheets_.end(), sheet);
    if (it == sheets_.end()) return;
    sheets_.erase(it);
    // Clamped after the erase, so with three sheets an index of 9 becomes 2, the end of the row.
    index = std::max(0, std::min(index, GetPageCount()));
    sheets_.insert(sheets_.begin() + index, sheet);
    UpdateTabs();
}

void TPageControl::UpdateTabs() {
    QTabBar* tabs = TabbedOf(*this)->tabs;
    // The row is built anew in the order of sheets_ without the hidden ones, which keeps its
    // positions equal to GetTabIndex.
    syncing_ = true;
    while (tabs->count() > 0) tabs->removeTab(tabs->count() - 1);
    for (TTabSheet* sheet : sheets_)
        if (sheet->tabVisible_) tabs->addTab(ToQt(sheet->Caption.get()));
    tabs->setCurrentIndex(active_ ? active_->GetTabIndex() : -1);
    syncing_ = false;
}

void TPageControl::ShowActive() {
    for (TTabSheet* sheet : sheets_) sheet->Visible = sheet == active_;
}

void TPageControl::SetActivePage(TTabSheet* const& value) {
    // Null is accepted and shows no sheet; another control's sheet is refused. Neither OnChanging
    // nor OnChange fires on this path.
    if (value && value->pageControl_ != this) return;
    active_ = value;
    ShowActive();
    UpdateTabs();
}

int TPageControl::GetActivePageIndex() const { return active_ ? active_->GetPageIndex() : -1; }

void TPageControl::SetActivePageIndex(const int& value) {
    SetActivePage(value >= 0 && value < GetPageCount() ? sheets_[static_cast<std::size_t>(value)] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
    const int count = GetPageCount();
    if (count == 0) return nullptr;
    auto it = std::find(sheets_.begin(), sheets_.end(), current);
    // An unknown or null current starts just outside the row: going forward, the first step lands
    // on 0, going back, on the last sheet.
    int start = it == sheets_.end() ? (goForward ? count - 1 : 0) : static_cast<int>(it - sheets_.begin());
    int i = start;
    for (int step = 0; step < count; ++step) {
        // Adding count - 1 steps back without going negative: of four sheets, 0 leads to 3. The
        // last of the count steps returns to the start, so current itself may be the answer.
        i = (i + (goForward ? 1 : count - 1)) % count;
        TTabSheet* sheet = sheets_[static_cast<std::size_t>(i)];
        if (!checkTabVisible || sheet->tabVisible_) return sheet;
    }
    return nullptr;
}

// Moves to the next visible tab as a user's Ctrl+Tab does: OnChanging may refuse.
void TPageControl::SelectNextPage(bool goForward) {
    TTabSheet* next = FindNextPage(active_, goForward, true);
    if (next && next != active_) TabClicked(next->GetTabIndex());
}

void TPageControl::TabClicked(int tabIndex) {
    TTabSheet* target = nullptr;
    for (TTabSheet* sheet : sheets_)
        if (sheet->GetTabIndex() == tabIndex) target = sheet;
    // The row may already have moved to the clicked tab, so it is set back to match active_.
    if (!target || target == active_) {
        UpdateTabs();
        return;
    }
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (Destroying()) return;
    if (!allow) {
        UpdateTabs();   // the tab row shows the kept page again
        return;
    }
    // The new page is shown before OnChange fires, so the handler already finds it active.
    SetActivePage(target);
    if (OnChange) OnChange(this);
}
