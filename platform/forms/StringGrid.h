#pragma once
// The string grid: a table of texts with fixed (title) rows and columns, one
// current cell, a selected range, in-place editing and owner drawing on the
// grid's Canvas. Cells are drawn from the event loop, never inside the window
// system's paint, so OnDrawCell runs after Application->ProcessMessages.
#include "platform/forms/Control.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/system/types/SysErrors.h"

#include <memory>
#include <vector>

enum TGridOption {
    goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
    goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect,
    goAlwaysShowEditor, goThumbTracking
};
using TGridOptions = EnumSet<TGridOption>;

enum TGridDrawStateFlag { gdSelected, gdFocused, gdFixed };
using TGridDrawState = EnumSet<TGridDrawStateFlag>;

struct TGridCoord {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// Left/Right are columns, Top/Bottom rows, both ends inside.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

class EGridError : public Exception { using Exception::Exception; };

using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TDrawCellEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TGetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, AnsiString& Value)>;
using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const AnsiString& Value)>;
using TMovedEvent = std::function<void(TObject* Sender, int FromIndex, int ToIndex)>;

namespace Platform::Forms {
class GridView;
}

class TStringGrid : public TWinControl {
    // Declared first: Canvas below is bound to it.
    std::unique_ptr<TBitmap> surface_;

    // Cells[col][row]: a reference to the stored text; writing outside the
    // row and column counts stores the text for when they grow.
    class CellColumn {
    public:
        CellColumn(TStringGrid& g, int col) : g_(g), col_(col) {}
        AnsiString& operator[](int row) const { return g_.CellAt(col_, row); }
    private:
        TStringGrid& g_;
        int col_;
    };
    class CellsProperty {
    public:
        explicit CellsProperty(TStringGrid& g) : g_(g) {}
        CellColumn operator[](int col) const { return {g_, col}; }
    private:
        TStringGrid& g_;
    };
    class SizesProperty {
    public:
        SizesProperty(TStringGrid& g, bool cols) : g_(g), cols_(cols) {}
        class Ref {
        public:
            Ref(TStringGrid& g, bool cols, int i) : g_(g), cols_(cols), i_(i) {}
            operator int() const { return g_.SizeOf(cols_, i_); }
            Ref& operator=(int v) { g_.SetSizeOf(cols_, i_, v); return *this; }
            Ref& operator=(const Ref& o) { return *this = static_cast<int>(o); }
        private:
            TStringGrid& g_;
            bool cols_;
            int i_;
        };
        Ref operator[](int i) const { return {g_, cols_, i}; }
    private:
        TStringGrid& g_;
        bool cols_;
    };

public:
    explicit TStringGrid(TComponent* owner);
    ~TStringGrid() override;

    Property<int> ColCount = BindProperty<&TStringGrid::GetColCount, &TStringGrid::SetColCount>(this);
    Property<int> RowCount = BindProperty<&TStringGrid::GetRowCount, &TStringGrid::SetRowCount>(this);
    Property<int> FixedCols = BindProperty<&TStringGrid::GetFixedCols, &TStringGrid::SetFixedCols>(this);
    Property<int> FixedRows = BindProperty<&TStringGrid::GetFixedRows, &TStringGrid::SetFixedRows>(this);
    Property<int> DefaultColWidth =
        BindProperty<&TStringGrid::GetDefaultColWidth, &TStringGrid::SetDefaultColWidth>(this);
    Property<int> DefaultRowHeight =
        BindProperty<&TStringGrid::GetDefaultRowHeight, &TStringGrid::SetDefaultRowHeight>(this);
    Property<int> GridLineWidth = BindProperty<&TStringGrid::GetGridLineWidth, &TStringGrid::SetGridLineWidth>(this);
    Property<int> Col = BindProperty<&TStringGrid::GetCol, &TStringGrid::SetCol>(this);
    Property<int> Row = BindProperty<&TStringGrid::GetRow, &TStringGrid::SetRow>(this);
    Property<int> TopRow = BindProperty<&TStringGrid::GetTopRow, &TStringGrid::SetTopRow>(this);
    Property<int> LeftCol = BindProperty<&TStringGrid::GetLeftCol, &TStringGrid::SetLeftCol>(this);
    ReadOnlyProperty<int> VisibleRowCount = BindReadOnly<&TStringGrid::GetVisibleRowCount>(this);
    ReadOnlyProperty<int> VisibleColCount = BindReadOnly<&TStringGrid::GetVisibleColCount>(this);
    Property<TGridRect> Selection = BindProperty<&TStringGrid::GetSelection, &TStringGrid::SetSelection>(this);
    Property<TGridOptions> Options = BindProperty<&TStringGrid::GetOptions, &TStringGrid::SetOptions>(this);
    Property<bool> EditorMode = BindProperty<&TStringGrid::GetEditorMode, &TStringGrid::SetEditorMode>(this);
    Property<TColor> FixedColor = BindProperty<&TStringGrid::GetFixedColor, &TStringGrid::SetFixedColor>(this);

    CellsProperty Cells{*this};
    SizesProperty ColWidths{*this, true};
    SizesProperty RowHeights{*this, false};
    // When false, OnDrawCell paints the whole cell (the background is filled first).
    bool DefaultDrawing = true;
    // Where the default drawing puts a cell's text, from the cell's top-left corner.
    static constexpr int TextMargin = 2;
    // The surface of the visible cells; OnDrawCell draws here.
    TCanvas* const Canvas;

    TSelectCellEvent OnSelectCell;
    TDrawCellEvent OnDrawCell;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;
    // With goColMoving a title cell dragged onto another column moves its
    // column there (cells and width); the current cell stays with its column.
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;

    // The cell under a client point; -1, -1 outside the cells.
    void MouseToCell(int x, int y, int& ACol, int& ARow) const;
    TGridCoord MouseCoord(int x, int y) const;
    // Cells are drawn again at the next turn of the event loop; Repaint draws them now.
    void Invalidate() override;
    void Repaint() override;
    // The client rectangle of a cell; empty when it is scrolled out of view.
    TRect CellRect(int ACol, int ARow) const;
    // The column width that shows the text whole in the grid's font: the
    // text and the margin on both sides of it.
    int TextColumnWidth(const AnsiString& text);

    int GetColCount() const { return colCount_; }
    void SetColCount(const int& value);
    int GetRowCount() const { return rowCount_; }
    void SetRowCount(const int& value);
    int GetFixedCols() const { return fixedCols_; }
    void SetFixedCols(const int& value);
    int GetFixedRows() const { return fixedRows_; }
    void SetFixedRows(const int& value);
    int GetDefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(const int& value);
    int GetDefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(const int& value);
    int GetGridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(const int& value);
    int GetCol() const { return col_; }
    void SetCol(const int& value);
    int GetRow() const { return row_; }
    void SetRow(const int& value);
    int GetTopRow() const { return topRow_; }
    void SetTopRow(const int& value);
    int GetLeftCol() const { return leftCol_; }
    void SetLeftCol(const int& value);
    int GetVisibleRowCount() const;
    int GetVisibleColCount() const;
    TGridRect GetSelection() const;
    void SetSelection(const TGridRect& value);
    TGridOptions GetOptions() const { return options_; }
    void SetOptions(const TGridOptions& value);
    bool GetEditorMode() const;
    void SetEditorMode(const bool& value);
    TColor GetFixedColor() const { return fixedColor_; }
    void SetFixedColor(const TColor& value);

protected:
    // Moves a column to another index, the columns between shifting by one,
    // then fires OnColumnMoved.
    void MoveColumn(int fromIndex, int toIndex);
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class Platform::Forms::GridView;

    AnsiString& CellAt(int col, int row);
    int SizeOf(bool cols, int i) const;
    void SetSizeOf(bool cols, int i, int value);
    void ResizeStore();
    // Moves the current cell (and the selection) after OnSelectCell agrees;
    // false when it was refused.
    bool MoveCurrent(int col, int row, bool extend);
    bool SelectCell(int col, int row);
    void ClampCurrent();
    void StartAtFirstCell();
    void ScrollInView(int col, int row);
    void ScrollChanged();
    void Changed();
    // The key handling of the grid itself (arrows, pages, editing keys).
    void GridKey(WORD key, TShiftState shift);
    void ShowEditor(bool selectAll);
    void HideEditor(bool keepText);
    void EditorTextChanged();
    void DrawCells();
    void DrawVisibleCells();
    void DrawCell(int col, int row, const TRect& rect);
    int ClientW() const;
    int ClientH() const;
    // Index and start of the column (or row) at a client position; -1 outside.
    int IndexAt(bool cols, int pos) const;
    int LastFullyVisible(bool cols) const;
    // With goColSizing: the column whose right edge in a fixed row is under x; -1 when none.
    int ColumnEdgeAt(int x, int y) const;
    // With goColMoving: the scrollable column whose title cell is under the point; -1 when none.
    int MovableColumnAt(int x, int y) const;

    Platform::Forms::GridView* View() const;

    std::vector<std::vector<AnsiString>> cells_;   // [row][col]
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    int col_ = 1;
    int row_ = 1;
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TColor fixedColor_ = clBtnFace;
    bool selecting_ = false;
    int sizingCol_ = -1;
    int sizingStart_ = 0;
    int sizingWidth_ = 0;
    int movingCol_ = -1;
    int moveTarget_ = -1;
    int editCol_ = -1;
    int editRow_ = -1;
    bool drawingCells_ = false;
};
