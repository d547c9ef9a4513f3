/*
 * Shows a table of texts drawn on an off-screen bitmap, and edits one cell at a time in a single
 * line edit laid over it. State changes end in Changed, which places the editor and schedules a
 * drawing; a timer then runs DrawCells, and paintEvent copies the bitmap to the viewport. Keys and
 * clicks reach MoveCurrent or the scroll setters, and ScrollChanged keeps the scroll bars in step.
 * Walks over columns or rows take the fixed ones first, then jump to LeftCol or TopRow. Event
 * handlers can begin the grid's destruction, so Destroying is checked after several of them.
 */
#include "platform/forms/StringGrid.h"

#include "platform/forms/KeyTranslation.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/forms/WidgetHost.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace Platform::Forms {

// The grid's window: a scroll area whose viewport shows the grid's surface.
// Scrolling is by whole rows and columns, as the class library scrolls.
class GridView : public QAbstractScrollArea {
public:
    GridView() {
        setFocusPolicy(Qt::StrongFocus);
        // paintEvent covers the viewport from the bitmap, so Qt need not erase it first.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        // Bar values count from the first scrollable row: with one fixed row, value 4 means TopRow
        // 5. While syncing_ is set the grid itself is moving the bar, and the change must not come
        // back to it.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (!syncing_ && grid_) grid_->SetTopRow(grid_->fixedRows_ + v);
        });
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (!syncing_ && grid_) grid_->SetLeftCol(grid_->fixedCols_ + v);
        });
        editor_ = new QLineEdit(viewport());
        editor_->setFrame(false);
        editor_->hide();
        // Lets eventFilter see the editor's keys before the line edit handles them.
        editor_->installEventFilter(this);
        // Qt sends textEdited for the user's edits but not for setText, so code that sets the text
        // itself must call EditorTextChanged where the cell should follow.
        connect(editor_, &QLineEdit::textEdited, this, [this](const QString&) {
            if (grid_) grid_->EditorTextChanged();
        });
    }

    // Draws the cells at the next turn of the event loop.
    void ScheduleDraw() {
        // Many changes in one turn of the event loop share one drawing.
        if (drawPending_) return;
        drawPending_ = true;
        QPointer<GridView> guard(this);
        QTimer::singleShot(0, this, [this, guard] {
            if (!guard || !grid_ || grid_->Destroying()) return;
            // Cleared before drawing, so that a change made by a draw handler can schedule the
            // next one.
            drawPending_ = false;
            grid_->DrawCells();
            viewport()->update();
        });
    }

    // Changing the range or the value can emit valueChanged; syncing_ keeps that from scrolling
    // the grid. Qt limits the value to the range, so a TopRow beyond the last bar position stays
    // as it is while the bar stands at its end.
    void SetScrollRange(QScrollBar* bar, int maximum, int value, int page) {
        syncing_ = true;
        bar->setRange(0, std::max(0, maximum));
        bar->setPageStep(std::max(1, page));
        bar->setValue(value);
        syncing_ = false;
    }

    QLineEdit* Editor() const { return editor_; }
    // Set once the grid is built, cleared when it goes.
    TStringGrid* grid_ = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        if (!grid_) return;
        const QImage* image = grid_->surface_->Image();
        // After a resize the bitmap still has the old size: the uncovered part gets the
        // background, the old picture is shown for now, and a new drawing is scheduled.
        if (image->size() != viewport()->size()) {
            painter.fillRect(viewport()->rect(), palette().base());
            ScheduleDraw();
        }
        painter.drawImage(0, 0, *image);
    }

    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        // Resizes that come before the grid is attached, or after it has gone, are ignored.
        if (!grid_) return;
        grid_->ScrollChanged();
        grid_->Changed();
    }

    // No pixels are moved: a scroll changes TopRow or LeftCol, and the cells are drawn again from
    // there.
    void scrollContentsBy(int, int) override {}

    void keyPressEvent(QKeyEvent* event) override {
        if (!grid_) return;
        if (editor_->isVisible()) {
            // Keys sent to the grid while it edits belong to the editor; the
            // grid's OnKeyDown has seen them already.
            forwarding_ = true;
            // sendEvent returns after the editor has handled the key, so forwarding_ covers just
            // this one pass through eventFilter and keeps OnKeyDown from seeing the key twice.
            QCoreApplication::sendEvent(editor_, event);
            forwarding_ = false;
            return;
        }
        const WORD key = VirtualKeyOf(*event);
        if (key != 0 && IsGridKey(key)) {
            grid_->GridKey(key, ShiftFromQt(event->modifiers(), Qt::NoButton));
            return;
        }
        const QString text = event->text();
        // Typing a printable character starts editing and replaces the cell's text with it.
        if (!text.isEmpty() && text[0].isPrint() && grid_->options_.Contains(goEditing) &&
            !grid_->options_.Contains(goRowSelect)) {
            // ShowEditor comes first because it loads the old text and remembers it for Escape;
            // setText then puts the typed character in its place. If ShowEditor declines,
            // EditorTextChanged finds no edited cell and does nothing.
            grid_->ShowEditor(false);
            editor_->setText(text);
            grid_->EditorTextChanged();
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
    }

    // Returning true swallows the key; false passes it on to the line edit.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!grid_ || watched != editor_ || event->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        WORD key = VirtualKeyOf(*ke);
        if (key == 0) return false;
        // The editor's keys reach the grid's OnKeyDown first, as in the class library.
        if (!forwarding_ && grid_->KeyDown(key, ShiftFromQt(ke->modifiers(), Qt::NoButton))) return true;
        if (grid_->Destroying()) return true;
        // Keys that move between rows or cells go to the grid even while editing. Left, Right,
        // Home and End fall to the default and move the caret in the text.
        switch (key) {
        case VK_ESCAPE: grid_->HideEditor(false); return true;
        case VK_RETURN: grid_->HideEditor(true); return true;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_TAB:
            grid_->GridKey(key, ShiftFromQt(ke->modifiers(), Qt::NoButton));
            return true;
        default:
            return false;
        }
    }

private:
    static bool IsGridKey(WORD key) {
        switch (key) {
        case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_PRIOR: case VK_NEXT:
        case VK_HOME: case VK_END: case VK_F2: case VK_RETURN: case VK_TAB:
            return true;
        default:
            return false;
        }
    }

    QLineEdit* editor_ = nullptr;
    bool drawPending_ = false;
    bool syncing_ = false;
    bool forwarding_ = false;
};

namespace {
class GridHost : public WidgetHost {
public:
    explicit GridHost(GridView* view) : WidgetHost(view), view_(view) {}
    // Client sizes and mouse positions are those of the viewport, without the scroll bars.
    QWidget* Client() const override { return view_->viewport(); }

private:
    GridView* view_;
};

// Stands in for cells that have no storage yet, so DrawCell can bind a reference without creating
// them.
const AnsiString kNoText;
}  // namespace

}  // namespace Platform::Forms

using Platform::Forms::FromQt;
using Platform::Forms::GridView;
using Platform::Forms::ToQt;

namespace {
void OutOfRange() { throw EGridError("Grid index out of range"); }
}  // namespace

TStringGrid::TStringGrid(TComponent* owner)
    : TWinControl(owner, new Platform::Forms::GridHost(new GridView)),
      surface_(std::make_unique<TBitmap>()),
      Canvas(surface_->Canvas) {
    // From here on the view's events reach the grid; before this its handlers return early.
    View()->grid_ = this;
    HostOf(*this).Watch(View()->viewport());
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
    ResizeStore();
    Changed();
}

TStringGrid::~TStringGrid() {
    MarkDestroying();
    // Events and timers that still reach the view find no grid and do nothing.
    View()->grid_ = nullptr;
}

// The cast holds because the constructor gives the host a GridView.
GridView* TStringGrid::View() const { return static_cast<GridView*>(HostOf(*this).Widget()); }

// Cells -------------------------------------------------------------------

AnsiString& TStringGrid::CellAt(int col, int row) {
    // Storage grows on demand, also past the current counts; just negative indices throw. Use the
    // reference at once, since lowering a count can remove the cell it refers to.
    if (col < 0 || row < 0) OutOfRange();
    if (static_cast<size_t>(row) >= cells_.size()) cells_.resize(row + 1);
    auto& line = cells_[row];
    // A row gets all its columns at once: rows are filled a cell at a time.
    if (static_cast<size_t>(col) >= line.size()) line.resize(std::max(col + 1, colCount_));
    // Owner drawing reads cells through here; a draw scheduled by its own
    // reads would draw again and again while the program is idle.
    if (row < rowCount_ && col < colCount_ && !drawingCells_) View()->ScheduleDraw();
    // The drawing scheduled above runs later from the event loop, so it already shows a text the
    // caller assigns through this reference.
    return line[col];
}

// Texts outside the new counts are dropped, while missing ones wait for CellAt to create them.
// Sizes are kept complete: going from 3 to 5 columns keeps three widths and adds two default ones.
void TStringGrid::ResizeStore() {
    if (cells_.size() > static_cast<size_t>(rowCount_)) cells_.resize(rowCount_);
    for (auto& line : cells_)
        if (line.size() > static_cast<size_t>(colCount_)) line.resize(colCount_);
    colWidths_.resize(colCount_, defaultColWidth_);
    rowHeights_.resize(rowCount_, defaultRowHeight_);
}

int TStringGrid::SizeOf(bool cols, int i) const {
    const auto& sizes = cols ? colWidths_ : rowHeights_;
    // Unlike SetSizeOf this does not throw, so layout code can ask before the size lists are
    // filled.
    if (i < 0 || static_cast<size_t>(i) >= sizes.size()) return cols ? defaultColWidth_ : defaultRowHeight_;
    return sizes[i];
}

void TStringGrid::SetSizeOf(bool cols, int i, int value) {
    auto& sizes = cols ? colWidths_ : rowHeights_;
    if (i < 0 || static_cast<size_t>(i) >= sizes.size()) OutOfRange();
    // Size 0 hides a column or row: its cells get an empty rectangle, which DrawCell skips.
    sizes[i] = std::max(0, value);
    ScrollChanged();
    Changed();
}

// Counts ------------------------------------------------------------------

void TStringGrid::SetColCount(const int& value) {
    if (value < 1) OutOfRange();
    if (value == colCount_) return;
    // At least one column stays scrollable: with 2 fixed columns, a count of 2 leaves 1 fixed. The
    // clamping in ClampCurrent relies on this.
    if (fixedCols_ >= value) fixedCols_ = value - 1;
    colCount_ = value;
    ResizeStore();
    ClampCurrent();
}

void TStringGrid::SetRowCount(const int& value) {
    if (value < 1) OutOfRange();
    if (value == rowCount_) return;
    if (fixedRows_ >= value) fixedRows_ = value - 1;
    rowCount_ = value;
    ResizeStore();
    ClampCurrent();
}

void TStringGrid::SetFixedCols(const int& value) {
    if (value < 0 || value >= colCount_) throw EGridError("Fixed column count must be less than column count");
    if (value == fixedCols_) return;
    fixedCols_ = value;
    StartAtFirstCell();
}

void TStringGrid::SetFixedRows(const int& value) {
    if (value < 0 || value >= rowCount_) throw EGridError("Fixed row count must be less than row count");
    if (value == fixedRows_) return;
    fixedRows_ = value;
    StartAtFirstCell();
}

// A change of the fixed counts shows the grid from its first scrollable cell,
// which becomes the current one, as the class library does.
void TStringGrid::StartAtFirstCell() {
    // Closed before the current cell moves; its text is already in the cell it was typed into.
    HideEditor(true);
    leftCol_ = col_ = anchorCol_ = fixedCols_;
    topRow_ = row_ = anchorRow_ = fixedRows_;
    ClampCurrent();
}

void TStringGrid::SetDefaultColWidth(const int& value) {
    defaultColWidth_ = std::max(0, value);
    // Widths set for single columns are overwritten as well.
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    ScrollChanged();
    Changed();
}

void TStringGrid::SetDefaultRowHeight(const int& value) {
    defaultRowHeight_ = std::max(0, value);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    ScrollChanged();
    Changed();
}

void TStringGrid::SetGridLineWidth(const int& value) {
    gridLineWidth_ = std::max(0, value);
    ScrollChanged();
    Changed();
}

// The current cell stays on a scrollable cell; the class library moves it
// there without asking OnSelectCell.
void TStringGrid::ClampCurrent() {
    auto clamp = [](int v, int low, int high) { return std::max(low, std::min(v, high)); };
    col_ = clamp(col_, fixedCols_, colCount_ - 1);
    row_ = clamp(row_, fixedRows_, rowCount_ - 1);
    anchorCol_ = clamp(anchorCol_, fixedCols_, colCount_ - 1);
    anchorRow_ = clamp(anchorRow_, fixedRows_, rowCount_ - 1);
    topRow_ = clamp(topRow_, fixedRows_, rowCount_ - 1);
    leftCol_ = clamp(leftCol_, fixedCols_, colCount_ - 1);
    // The edited cell no longer exists. Keeping the text writes nothing here, so the removed cell
    // is not created again.
    if (editCol_ >= colCount_ || editRow_ >= rowCount_) HideEditor(true);
    ScrollChanged();
    Changed();
}

// Current cell and selection --------------------------------------------------

bool TStringGrid::SelectCell(int col, int row) {
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(this, col, row, canSelect);
    return canSelect;
}

// Extending moves the anchor and leaves the current cell where it is, without asking OnSelectCell.
// With the current cell at column 1, row 2, extending to column 3, row 5 selects columns 1 to 3
// and rows 2 to 5.
bool TStringGrid::MoveCurrent(int col, int row, bool extend) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) OutOfRange();
    if (extend && options_.Contains(goRangeSelect)) {
        anchorCol_ = col;
        anchorRow_ = row;
        ScrollInView(col, row);
        Changed();
        return true;
    }
    // Asked before anything changes, so a refusal leaves cell, selection and editor as they were.
    // The handler may also have begun destroying the grid.
    if (!SelectCell(col, row) || Destroying()) return false;
    if (editCol_ >= 0 && (col != col_ || row != row_)) HideEditor(true);
    col_ = anchorCol_ = col;
    row_ = anchorRow_ = row;
    ScrollInView(col, row);
    // ShowEditor works on the current cell, so this must follow the assignments above.
    if (options_.Contains(goAlwaysShowEditor) && options_.Contains(goEditing)) ShowEditor(true);
    Changed();
    return true;
}

void TStringGrid::SetCol(const int& value) {
    if (value != col_) MoveCurrent(value, row_, false);
}

void TStringGrid::SetRow(const int& value) {
    if (value != row_) MoveCurrent(col_, value, false);
}

TGridRect TStringGrid::GetSelection() const {
    // The anchor may lie on either side of the current cell, so the corners are sorted.
    TGridRect r{std::min(col_, anchorCol_), std::min(row_, anchorRow_), std::max(col_, anchorCol_),
                std::max(row_, anchorRow_)};
    if (options_.Contains(goRowSelect)) {
        r.Left = fixedCols_;
        r.Right = colCount_ - 1;
    }
    return r;
}

// The bottom right corner becomes the current cell and the top left one the anchor. OnSelectCell
// is not asked, and the view does not scroll.
void TStringGrid::SetSelection(const TGridRect& value) {
    if (value.Left < 0 || value.Top < 0 || value.Right >= colCount_ || value.Bottom >= rowCount_) OutOfRange();
    anchorCol_ = value.Left;
    anchorRow_ = value.Top;
    col_ = value.Right;
    row_ = value.Bottom;
    Changed();
}

void TStringGrid::SetOptions(const TGridOptions& value) {
    options_ = value;
    if (!options_.Contains(goEditing)) HideEditor(true);
    // Without range selection the anchor must sit on the current cell, or GetSelection would still
    // report the old range.
    if (!options_.Contains(goRangeSelect)) {
        anchorCol_ = col_;
        anchorRow_ = row_;
    }
    Changed();
}

void TStringGrid::SetFixedColor(const TColor& value) {
    fixedColor_ = value;
    Changed();
}

// Scrolling -----------------------------------------------------------------

int TStringGrid::ClientW() const { return View()->viewport()->width(); }
int TStringGrid::ClientH() const { return View()->viewport()->height(); }

// The last scrollable row (column) that is wholly in view from TopRow (LeftCol).
int TStringGrid::LastFullyVisible(bool cols) const {
    const int count = cols ? colCount_ : rowCount_;
    const int fixed = cols ? fixedCols_ : fixedRows_;
    const int first = cols ? leftCol_ : topRow_;
    const int extent = cols ? ClientW() : ClientH();
    int pos = 0;
    for (int i = 0; i < fixed; ++i) pos += SizeOf(cols, i) + gridLineWidth_;
    // If not even the first one fits, the result is first - 1 and the visible count comes out as
    // 0.
    int last = first - 1;
    for (int i = first; i < count; ++i) {
        // The grid line after a row counts as part of it. In a view 100 high with rows of 24,
        // lines of 1 and one fixed row, a TopRow of 5 gives rows 5 to 7, ending exactly at 100.
        pos += SizeOf(cols, i) + gridLineWidth_;
        if (pos > extent) break;
        last = i;
    }
    return last;
}

int TStringGrid::GetVisibleRowCount() const { return std::max(0, LastFullyVisible(false) - topRow_ + 1); }
int TStringGrid::GetVisibleColCount() const { return std::max(0, LastFullyVisible(true) - leftCol_ + 1); }

void TStringGrid::SetTopRow(const int& value) {
    // Positions outside the scrollable rows are limited, not rejected, unlike the cell indices in
    // MoveCurrent.
    const int v = std::max(fixedRows_, std::min(value, rowCount_ - 1));
    if (v == topRow_) return;
    topRow_ = v;
    ScrollChanged();
    Changed();
}

void TStringGrid::SetLeftCol(const int& value) {
    const int v = std::max(fixedCols_, std::min(value, colCount_ - 1));
    if (v == leftCol_) return;
    leftCol_ = v;
    ScrollChanged();
    Changed();
}

// Scrolls no further than needed: up to the cell, or down until it is wholly in view. The loops
// stop when the cell comes first, so one larger than the view ends at its start. With row
// selection the columns stay put, because the whole row is selected anyway.
void TStringGrid::ScrollInView(int col, int row) {
    if (row >= fixedRows_) {
        if (row < topRow_) topRow_ = row;
        while (topRow_ < row && LastFullyVisible(false) < row) ++topRow_;
    }
    if (col >= fixedCols_ && !options_.Contains(goRowSelect)) {
        if (col < leftCol_) leftCol_ = col;
        while (leftCol_ < col && LastFullyVisible(true) < col) ++leftCol_;
    }
    ScrollChanged();
}

// The scroll bars run over the first scrollable index that can be at the top
// (left): the last one still fills the view to its end.
void TStringGrid::ScrollChanged() {
    // Fits rows from the end backwards. With 10 rows of 24, lines of 1, one fixed row and a height
    // of 110, 85 remain: rows 9, 8 and 7 fit, row 6 does not, and the bar runs to 7 - 1 = 6. If
    // not even the last row fits, it can still be scrolled to the top.
    auto range = [this](bool cols) {
        const int count = cols ? colCount_ : rowCount_;
        const int fixed = cols ? fixedCols_ : fixedRows_;
        int room = cols ? ClientW() : ClientH();
        for (int i = 0; i < fixed; ++i) room -= SizeOf(cols, i) + gridLineWidth_;
        int first = count;
        for (int i = count - 1; i >= fixed; --i) {
            room -= SizeOf(cols, i) + gridLineWidth_;
            if (room < 0) break;
            first = i;
        }
        return std::max(0, std::min(first, count - 1) - fixed);
    };
    GridView* view = View();
    view->SetScrollRange(view->verticalScrollBar(), range(false), topRow_ - fixedRows_, GetVisibleRowCount());
    view->SetScrollRange(view->horizontalScrollBar(), range(true), leftCol_ - fixedCols_, GetVisibleColCount());
}

void TStringGrid::Changed() {
    // The editor follows its cell when the grid scrolls or a column is resized. Out of view it is
    // just hidden; editCol_ stays set, so it comes back with the cell.
    if (editCol_ >= 0) {
        const TRect r = CellRect(editCol_, editRow_);
        QLineEdit* editor = View()->Editor();
        if (r.IsEmpty()) editor->hide();
        else {
            editor->setGeometry(r.Left, r.Top, r.Width(), r.Height());
            editor->show();
        }
    }
    View()->ScheduleDraw();
}

// Geometry --------------------------------------------------------------------

int TStringGrid::IndexAt(bool cols, int pos) const {
    const int count = cols ? colCount_ : rowCount_;
    const int fixed = cols ? fixedCols_ : fixedRows_;
    const int first = cols ? leftCol_ : topRow_;
    const int extent = cols ? ClientW() : ClientH();
    if (pos < 0 || pos >= extent) return -1;
    int start = 0;
    for (int i = 0; i < count; ++i) {
        // Leaves out what is scrolled away: with 1 fixed column and LeftCol 5 the walk visits 0,
        // 5, 6 and so on.
        if (i == fixed) i = first;
        if (i >= count) break;
        const int end = start + SizeOf(cols, i) + gridLineWidth_;
        if (pos < end) return i;
        start = end;
        if (start >= extent) break;
    }
    return -1;
}

void TStringGrid::MouseToCell(int x, int y, int& ACol, int& ARow) const {
    const TGridCoord c = MouseCoord(x, y);
    ACol = c.X;
    ARow = c.Y;
}

TGridCoord TStringGrid::MouseCoord(int x, int y) const {
    const int col = IndexAt(true, x);
    const int row = IndexAt(false, y);
    // A point beside the cells in one direction counts as outside in both.
    if (col < 0 || row < 0) return {-1, -1};
    return {col, row};
}

// Gives the cell without its grid lines, and in full even where it runs past the edge of the view.
// Cells that are scrolled away, lie beyond the view or do not exist give an empty rectangle.
TRect TStringGrid::CellRect(int ACol, int ARow) const {
    auto span = [this](bool cols, int index, int& start, int& end) {
        const int fixed = cols ? fixedCols_ : fixedRows_;
        const int first = cols ? leftCol_ : topRow_;
        const int extent = cols ? ClientW() : ClientH();
        // Scrolled away between the fixed part and the first visible one.
        if (index >= fixed && index < first) return false;
        int pos = 0;
        for (int i = 0; i < index; ++i) {
            if (i == fixed) i = first;
            if (i >= index) break;
            pos += SizeOf(cols, i) + gridLineWidth_;
            if (pos >= extent) return false;
        }
        start = pos;
        end = pos + SizeOf(cols, index);
        return true;
    };
    if (ACol < 0 || ARow < 0 || ACol >= colCount_ || ARow >= rowCount_) return {};
    int left = 0, right = 0, top = 0, bottom = 0;
    if (!span(true, ACol, left, right) || !span(false, ARow, top, bottom)) return {};
    return {left, top, right, bottom};
}

// Drawing ---------------------------------------------------------------------

void TStringGrid::Invalidate() { Changed(); }

// Draws the bitmap at once instead of waiting for the timer; the window itself still repaints from
// the event loop.
void TStringGrid::Repaint() {
    DrawCells();
    View()->viewport()->update();
}

void TStringGrid::DrawCells() {
    // Cleared on every way out: a handler that throws must not leave the grid
    // without its automatic redraws.
    struct DrawingScope {
        TStringGrid& grid;
        // True for the outermost drawing alone. If a draw handler calls Repaint, the inner pass
        // leaves the flag set for the one still running.
        const bool outer;
        ~DrawingScope() {
            if (outer && !grid.Destroying()) grid.drawingCells_ = false;
        }
    } scope{*this, !drawingCells_};
    drawingCells_ = true;
    DrawVisibleCells();
}

void TStringGrid::DrawVisibleCells() {
    const int width = ClientW();
    const int height = ClientH();
    // Keeping the bitmap at the viewport's size is what lets paintEvent draw it without a filler.
    if (surface_->Width != width || surface_->Height != height) surface_->SetSize(width, height);
    Canvas->Brush->Color = GetColor();
    Canvas->FillRect(Rect(0, 0, width, height));
    auto visible = [this](bool cols) {
        std::vector<int> indices;
        const int count = cols ? colCount_ : rowCount_;
        const int fixed = cols ? fixedCols_ : fixedRows_;
        const int extent = cols ? ClientW() : ClientH();
        int pos = 0;
        // The position is tested before a cell is added, so one that is cut off at the edge is
        // still drawn.
        for (int i = 0; i < count && pos < extent; ++i) {
            if (i == fixed) i = cols ? leftCol_ : topRow_;
            if (i >= count) break;
            indices.push_back(i);
            pos += SizeOf(cols, i) + gridLineWidth_;
        }
        return indices;
    };
    // Collected before drawing starts, so a handler that scrolls the grid does not change which
    // cells this pass visits.
    const std::vector<int> cols = visible(true);
    const std::vector<int> rows = visible(false);
    int y = 0;
    for (int row : rows) {
        const int h = SizeOf(false, row);
        int x = 0;
        for (int col : cols) {
            const int w = SizeOf(true, col);
            DrawCell(col, row, Rect(x, y, x + w, y + h));
            // OnDrawCell may have begun destroying the grid, so nothing more is drawn.
            if (Destroying()) return;
            // The lines right and below the cell, in the cell's own kind.
            const bool fixed = col < fixedCols_ || row < fixedRows_;
            Canvas->Brush->Color = fixed ? clBlack : clSilver;
            if (gridLineWidth_ > 0) {
                if (options_.Contains(fixed ? goFixedVertLine : goVertLine))
                    Canvas->FillRect(Rect(x + w, y, x + w + gridLineWidth_, y + h + gridLineWidth_));
                if (options_.Contains(fixed ? goFixedHorzLine : goHorzLine))
                    Canvas->FillRect(Rect(x, y + h, x + w + gridLineWidth_, y + h + gridLineWidth_));
            }
            x += w + gridLineWidth_;
        }
        y += h + gridLineWidth_;
    }
}

void TStringGrid::DrawCell(int col, int row, const TRect& rect) {
    // Hidden columns and rows are skipped here, and OnDrawCell is not called for them.
    if (rect.IsEmpty()) return;
    TGridDrawState state;
    const bool fixed = col < fixedCols_ || row < fixedRows_;
    const TGridRect sel = GetSelection();
    // The current cell of a focused grid shows the focus instead of the
    // selection; without the focus it shows as selected, so that the row a
    // search found stays in sight while its dialog has the focus.
    const bool focusedCurrent = col == col_ && row == row_ && Focused();
    // Fixed cells do not show as selected, even if SetSelection put the range over them.
    if (fixed) state << gdFixed;
    else if (col >= sel.Left && col <= sel.Right && row >= sel.Top && row <= sel.Bottom &&
             (!focusedCurrent || options_.Contains(goDrawFocusSelected) || options_.Contains(goRowSelect)))
        state << gdSelected;
    if (focusedCurrent) state << gdFocused;
    // The canvas is shared by the cells, so the highlight colours or a handler's settings from the
    // previous cell must be replaced.
    Canvas->Font->Assign(Font);
    Canvas->Brush->Style = bsSolid;
    if (state.Contains(gdSelected)) {
        Canvas->Brush->Color = clHighlight;
        Canvas->Font->Color = clHighlightText;
    } else {
        Canvas->Brush->Color = fixed ? fixedColor_ : GetColor();
    }
    if (DefaultDrawing) {
        // Read straight from the store, not through CellAt, so that drawing creates no cells.
        const AnsiString& text =
            static_cast<size_t>(row) < cells_.size() && static_cast<size_t>(col) < cells_[row].size()
                ? cells_[row][col]
                : Platform::Forms::kNoText;
        Canvas->TextRect(rect, rect.Left + TextMargin, rect.Top + TextMargin, text);
    } else {
        Canvas->FillRect(rect);
    }
    // Runs after the default drawing, so a handler can paint over the text or add to it.
    if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

// Leaves a margin on both sides to match DrawCell, which starts the text TextMargin inside the
// cell.
int TStringGrid::TextColumnWidth(const AnsiString& text) {
    SyncFont();
    Canvas->Font->Assign(Font);
    return Canvas->TextWidth(text) + 2 * TextMargin;
}

// Keys, mouse and the editor --------------------------------------------------

void TStringGrid::GridKey(WORD key, TShiftState shift) {
    const bool extend = shift.Contains(ssShift) && options_.Contains(goRangeSelect);
    const int rowSelect = options_.Contains(goRowSelect);
    // Extending continues from the anchor, the end of the range that MoveCurrent moves, so
    // repeated Shift+Down keeps growing the selection.
    int col = extend ? anchorCol_ : col_;
    int row = extend ? anchorRow_ : row_;
    // At least 1, so paging still moves when no row fits wholly.
    const int page = std::max(1, GetVisibleRowCount());
    switch (key) {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_LEFT:
        // With whole rows selected there is no column to move to, so Left and Right scroll the
        // view by one column.
        if (rowSelect) { SetLeftCol(leftCol_ - 1); return; }
        --col;
        break;
    case VK_RIGHT:
        if (rowSelect) { SetLeftCol(leftCol_ + 1); return; }
        ++col;
        break;
    case VK_PRIOR: row -= page; break;
    case VK_NEXT: row += page; break;
    case VK_HOME:
        if (shift.Contains(ssCtrl)) row = fixedRows_;
        else col = fixedCols_;
        break;
    case VK_END:
        if (shift.Contains(ssCtrl)) row = rowCount_ - 1;
        else col = colCount_ - 1;
        break;
    case VK_TAB:
        if (!options_.Contains(goTabs)) return;
        if (shift.Contains(ssShift)) --col;
        else ++col;
        break;
    case VK_F2:
        if (options_.Contains(goEditing)) ShowEditor(false);
        return;
    case VK_RETURN:
        if (!options_.Contains(goEditing)) return;
        // Enter toggles: it closes an open editor, otherwise it opens one with the text selected.
        if (editCol_ >= 0) HideEditor(true);
        else ShowEditor(true);
        return;
    default: return;
    }
    // Steps past the edge stop at the last scrollable cell, so MoveCurrent does not throw for a
    // key. In a grid of 10 rows, a page of 5 from row 7 gives 12 and is cut to 9.
    col = std::max(fixedCols_, std::min(col, colCount_ - 1));
    row = std::max(fixedRows_, std::min(row, rowCount_ - 1));
    MoveCurrent(col, row, extend);
}

int TStringGrid::ColumnEdgeAt(int x, int y) const {
    if (!options_.Contains(goColSizing) || fixedRows_ == 0 || IndexAt(false, y) >= fixedRows_) return -1;
    for (int c = 0; c < colCount_; ++c) {
        // Row 0 is a fixed row here, so vertical scrolling does not take it out of view. Columns
        // scrolled away give an empty rectangle and are skipped.
        const TRect r = CellRect(c, 0);
        if (r.IsEmpty()) continue;
        // The grip reaches a little to both sides of the line: with Right 64 and a line of 1 it
        // covers 62 to 66.
        if (x >= r.Right - 2 && x <= r.Right + gridLineWidth_ + 1) return c;
    }
    return -1;
}

// A column is dragged by its cell in a fixed row, and fixed columns stay where they are.
int TStringGrid::MovableColumnAt(int x, int y) const {
    if (!options_.Contains(goColMoving)) return -1;
    const TGridCoord cell = MouseCoord(x, y);
    if (cell.Y < 0 || cell.Y >= fixedRows_ || cell.X < fixedCols_) return -1;
    return cell.X;
}

void TStringGrid::MoveColumn(int fromIndex, int toIndex) {
    if (fromIndex < 0 || toIndex < 0 || fromIndex >= colCount_ || toIndex >= colCount_) OutOfRange();
    if (fromIndex == toIndex) return;
    // The editor remembers its column by index, which would point at another column after the
    // move.
    HideEditor(true);
    auto move = [fromIndex, toIndex](auto& items) {
        // Rows are filled on demand and may be shorter than the columns moved, so they are
        // extended before the rotation.
        if (static_cast<size_t>(std::max(fromIndex, toIndex)) >= items.size())
            items.resize(static_cast<size_t>(std::max(fromIndex, toIndex)) + 1);
        auto from = items.begin() + fromIndex;
        auto to = items.begin() + toIndex;
        // Shifts the columns in between by one place: moving column 0 to 2 turns A B C D into B C
        // A D.
        if (fromIndex < toIndex) std::rotate(from, from + 1, to + 1);
        else std::rotate(to, from, from + 1);
    };
    for (auto& line : cells_) move(line);
    move(colWidths_);
    // An index between the two shifts by one towards the old place.
    auto follow = [fromIndex, toIndex](int index) {
        // For a move from 0 to 2, index 0 becomes 2, 1 becomes 0, 2 becomes 1, and 3 stays.
        if (index == fromIndex) return toIndex;
        if (fromIndex < toIndex && index > fromIndex && index <= toIndex) return index - 1;
        if (toIndex < fromIndex && index >= toIndex && index < fromIndex) return index + 1;
        return index;
    };
    // The current cell and the anchor stay with the column they were in, not with its old
    // position.
    col_ = follow(col_);
    anchorCol_ = follow(anchorCol_);
    ScrollChanged();
    Changed();
    if (OnColumnMoved) OnColumnMoved(this, fromIndex, toIndex);
}

void TStringGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The column edge is tested first because its grip overlaps the title cells; a press there
    // must size the column and not move it.
    if (button == mbLeft && (sizingCol_ = ColumnEdgeAt(x, y)) >= 0) {
        // Dragging a title line sizes its column.
        sizingStart_ = x;
        sizingWidth_ = SizeOf(true, sizingCol_);
    } else if (button == mbLeft && (movingCol_ = MovableColumnAt(x, y)) >= 0) {
        // Dragging a title cell moves its column.
        moveTarget_ = movingCol_;
    } else if (button == mbLeft) {
        if (CanFocus()) SetFocus();
        const TGridCoord cell = MouseCoord(x, y);
        if (cell.X >= fixedCols_ && cell.Y >= fixedRows_) {
            // Marks a drag that began on a cell, so that MouseMove does not extend the selection
            // from a press elsewhere.
            selecting_ = true;
            MoveCurrent(cell.X, cell.Y, shift.Contains(ssShift));
            if (Destroying()) return;
        }
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TStringGrid::MouseMove(TShiftState shift, int x, int y) {
    if (sizingCol_ >= 0 && shift.Contains(ssLeft)) {
        // Worked out from the width at the press, so rounding or limits do not add up: width 64,
        // pressed at 100 and now at 130, gives 94. SetSizeOf raises a negative result to 0.
        SetSizeOf(true, sizingCol_, sizingWidth_ + x - sizingStart_);
    } else if (movingCol_ >= 0 && shift.Contains(ssLeft)) {
        // The position is held inside the view, so a drag beyond its edge still aims at the
        // outermost column there.
        const int over = IndexAt(true, std::max(0, std::min(x, ClientW() - 1)));
        // Over a fixed column or the empty space after the last one, the previous target stays.
        if (over >= fixedCols_) moveTarget_ = over;
    } else if (options_.Contains(goColSizing)) {
        const TCursor shape = ColumnEdgeAt(x, y) >= 0 ? crHSplit : crDefault;
        if (GetCursor() != shape) SetCursor(shape);
    }
    if (selecting_ && shift.Contains(ssLeft) && options_.Contains(goRangeSelect)) {
        const TGridCoord cell = MouseCoord(x, y);
        // Compared with the anchor, so mouse moves within one cell do not scroll and draw again.
        if (cell.X >= fixedCols_ && cell.Y >= fixedRows_ && (cell.X != anchorCol_ || cell.Y != anchorRow_))
            MoveCurrent(cell.X, cell.Y, true);
    }
    TWinControl::MouseMove(shift, x, y);
}

void TStringGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        selecting_ = false;
        sizingCol_ = -1;
        // Copied and reset before the move, because MoveColumn runs OnColumnMoved and the drag
        // should be over by then.
        const int from = movingCol_;
        movingCol_ = -1;
        if (from >= 0 && moveTarget_ >= 0 && moveTarget_ != from) MoveColumn(from, moveTarget_);
        if (Destroying()) return;
    }
    TWinControl::MouseUp(button, shift, x, y);
}

void TStringGrid::DblClick() {
    if (options_.Contains(goEditing) && !options_.Contains(goRowSelect)) ShowEditor(true);
    TWinControl::DblClick();
}

void TStringGrid::FontChanged() {
    TWinControl::FontChanged();
    Changed();
}

void TStringGrid::ColorChanged() { Changed(); }

// True also while the edited cell is scrolled out of view and the line edit is hidden.
bool TStringGrid::GetEditorMode() const { return editCol_ >= 0; }

void TStringGrid::SetEditorMode(const bool& value) {
    if (value) ShowEditor(true);
    else HideEditor(true);
}

void TStringGrid::ShowEditor(bool selectAll) {
    // Without editing, or on a fixed cell, this does nothing and reports nothing; callers can see
    // it from editCol_.
    if (!options_.Contains(goEditing) || col_ < fixedCols_ || row_ < fixedRows_) return;
    // A copy: whatever OnGetEditText does to it, the cell keeps its text until an edit is stored.
    AnsiString text = CellAt(col_, row_);
    if (OnGetEditText) OnGetEditText(this, col_, row_, text);
    editCol_ = col_;
    editRow_ = row_;
    QLineEdit* editor = View()->Editor();
    editor->setText(ToQt(text));
    // Kept on the line edit for HideEditor, which restores it on Escape.
    editor->setProperty("original", ToQt(text));
    if (selectAll) editor->selectAll();
    // Places and shows the editor, using editCol_ and editRow_, so that it is visible when it
    // takes the focus.
    Changed();
    editor->setFocus(Qt::OtherFocusReason);
}

// Closes the editor, if one is open. Edits are stored as they are typed, so keeping the text needs
// no work; giving it up means storing the original again.
void TStringGrid::HideEditor(bool keepText) {
    if (editCol_ < 0) return;
    QLineEdit* editor = View()->Editor();
    if (!keepText) {
        // Escape puts back the text the editor started with.
        editor->setText(editor->property("original").toString());
        // Must run while editCol_ is still set. OnSetEditText hears of the restored text like any
        // other edit.
        EditorTextChanged();
    }
    // Cleared before Changed, which would otherwise show the editor again.
    editCol_ = editRow_ = -1;
    // Read before hiding, which takes the focus away. The grid then gets it, so the arrow keys go
    // on working.
    const bool hadFocus = editor->hasFocus();
    editor->hide();
    if (hadFocus) View()->setFocus(Qt::OtherFocusReason);
    Changed();
}

void TStringGrid::EditorTextChanged() {
    if (editCol_ < 0 || Destroying()) return;
    const AnsiString text = FromQt(View()->Editor()->text());
    // Stores to the cell being edited, which need not be the current one after SetSelection.
    CellAt(editCol_, editRow_) = text;
    if (OnSetEditText) OnSetEditText(this, editCol_, editRow_, text);
}
