#pragma once
// A small view draws through the board window's view record and the main
// window's view options. For one drawing it points the record at its own
// paint box and puts its own options into the main items, which the renderer
// reads; when the borrow ends both are as they were.
#include "station/common/SavedViewRecord.h"

class TForm2;
class TMenuItem;
class TPaintBox;

// A small view's own Line Switch, Show APS Data, Show Net and Draw Mark items.
struct SmallViewItems {
    TMenuItem* lines = nullptr;
    TMenuItem* aps = nullptr;
    TMenuItem* nets = nullptr;
    TMenuItem* mark = nullptr;
};
SmallViewItems OverviewItems();
SmallViewItems ZoomWindowItems();

class BorrowedView {
public:
    BorrowedView(TForm2& form, const TPaintBox& box, const SmallViewItems& own);
    ~BorrowedView();
    BorrowedView(const BorrowedView&) = delete;
    BorrowedView& operator=(const BorrowedView&) = delete;

private:
    TForm2& form_;
    SavedViewRecord record_;
    bool lines_, aps_, nets_, mark_;
};
