// The string grid as the system's grids use it: cells that survive count
// changes, a current row that OnSelectCell may refuse, a selection, owner
// drawing of exactly the visible cells and the in-place editor.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Drives a string grid through its properties and through simulated mouse, keyboard and wheel
// input, then compares cells, selection, scroll position and handler calls. Each test gets a fresh
// form and grid from the fixture, and cells filled with their own "col,row" text show where
// content ended up. Handlers record what they are asked in local containers. Tests that count
// draws first show the form and run the event loop, so that the initial paint is over before the
// handler is installed.
AnsiString Label(int col, int row) { return AnsiString(std::to_string(col) + "," + std::to_string(row)); }

struct GridFixture : ::testing::Test {
    TForm form{nullptr};
    TStringGrid* grid = new TStringGrid(&form);

    void SetUp() override {
        form.SetBounds(0, 0, 500, 400);
        grid->SetBounds(0, 0, 400, 200);
        grid->DefaultColWidth = 50;
        grid->DefaultRowHeight = 20;
    }
    // The result depends on the current scroll position and column widths, so take it just before
    // the input that uses it, and only for a cell in view.
    TPoint CenterOf(int col, int row) {
        const TRect r = grid->CellRect(col, row);
        return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

struct CountChange {
    int cols;
    int rows;
};

TEST_F(GridFixture, CellsSurviveCountChangesInsideTheOldAndNewSizes) {
    grid->ColCount = 4;
    grid->RowCount = 4;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) grid->Cells[c][r] = Label(c, r);
    const CountChange changes[] = {{8, 10}, {3, 2}, {6, 6}, {3, 3}};
    // The kept size only ever shrinks, because cells cut off by a smaller count come back empty.
    // After 3x2 the change to 6x6 still keeps 3x2, so cell 2,2 is empty although it was filled at
    // the start.
    int keptCols = 4, keptRows = 4;
    for (const CountChange& change : changes) {
        grid->ColCount = change.cols;
        grid->RowCount = change.rows;
        keptCols = std::min(keptCols, change.cols);
        keptRows = std::min(keptRows, change.rows);
        for (int c = 0; c < change.cols; ++c)
            for (int r = 0; r < change.rows; ++r) {
                const AnsiString expected = c < keptCols && r < keptRows ? Label(c, r) : AnsiString();
                EXPECT_EQ(grid->Cells[c][r], expected) << change.cols << "x" << change.rows << " cell " << c << "," << r;
            }
    }
}

TEST_F(GridFixture, FixedCountsMustStayBelowTheCounts) {
    grid->RowCount = 3;
    // At least one row must stay scrollable, so 3 fixed rows out of 3 are already too many.
    EXPECT_THROW(grid->FixedRows = 3, EGridError);
    grid->ColCount = 2;
    EXPECT_THROW(grid->FixedCols = 2, EGridError);
    EXPECT_THROW(grid->Cells[-1][0], EGridError);
}

TEST_F(GridFixture, ChangingTheFixedCountsShowsTheGridFromItsFirstScrollableCell) {
    grid->Cells[0][0] = "corner";
    form.Show();
    grid->Row = 2;
    // Each change of a fixed count also resets the current cell: Row goes from 2 to 0 here. Fixing
    // column 0 again below pushes Col to 1, since the current cell may not lie in a fixed column.
    grid->FixedCols = 0;
    grid->FixedRows = 0;
    EXPECT_EQ(grid->LeftCol.get(), 0);
    EXPECT_EQ(grid->TopRow.get(), 0);
    EXPECT_EQ(grid->Col.get(), 0);
    EXPECT_EQ(grid->Row.get(), 0);
    EXPECT_EQ(grid->MouseCoord(5, 5), (TGridCoord{0, 0})) << "the first column and row are in view";
    grid->FixedCols = 1;
    EXPECT_EQ(grid->LeftCol.get(), 1);
    EXPECT_EQ(grid->Col.get(), 1);
}

struct RowChangeCase {
    const char* name;
    bool allow;
    int newRow;
    int expectedRow;
};

TEST_F(GridFixture, ChangingRowAsksOnSelectCellAndARefusalKeepsTheOldRow) {
    const RowChangeCase cases[] = {
        {"allowed", true, 7, 7},
        {"refused", false, 7, 3},
        {"same row asks nothing", false, 3, 3},
    };
    for (const RowChangeCase& tc : cases) {
        grid->RowCount = 20;
        grid->Row = 3;
        std::vector<std::pair<int, int>> asked;
        grid->OnSelectCell = [&](TObject* sender, int col, int row, bool& canSelect) {
            EXPECT_EQ(sender, grid);
            asked.emplace_back(col, row);
            canSelect = tc.allow;
        };
        grid->Row = tc.newRow;
        EXPECT_EQ(grid->Row.get(), tc.expectedRow) << tc.name;
        // Assigning Row asks about the whole target cell, so the unchanged column 1 comes along.
        // Assigning the row that is already current asks nothing.
        const std::vector<std::pair<int, int>> expectedAsk =
            tc.newRow == 3 ? std::vector<std::pair<int, int>>{} : std::vector<std::pair<int, int>>{{1, tc.newRow}};
        EXPECT_EQ(asked, expectedAsk) << tc.name;
        const TGridRect sel = grid->Selection;
        EXPECT_EQ(sel, (TGridRect{1, tc.expectedRow, 1, tc.expectedRow})) << tc.name;
        // The handler refers to this pass's list, and the next pass assigns Row before it installs
        // its own handler. Left in place, the old one could write to a destroyed vector.
        grid->OnSelectCell = nullptr;
    }
}

TEST_F(GridFixture, ClicksSelectCellsAndShiftClickExtendsTheRange) {
    grid->ColCount = 6;
    grid->RowCount = 30;
    form.Show();
    Application->ProcessMessages();
    std::vector<std::pair<int, int>> asked;
    // The handler leaves its flag alone and the click still selects, so the flag arrives as true.
    grid->OnSelectCell = [&](TObject*, int col, int row, bool&) { asked.emplace_back(col, row); };

    TPoint p = CenterOf(2, 3);
    Script::clickAt(grid, p.x, p.y);
    EXPECT_EQ(grid->Col.get(), 2);
    EXPECT_EQ(grid->Row.get(), 3);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 3}}));

    // Shift+Down twice and Shift+Left extend from the current cell, which stays.
    Script::pressKey(grid, VK_DOWN, TShiftState{ssShift});
    Script::pressKey(grid, VK_DOWN, TShiftState{ssShift});
    Script::pressKey(grid, VK_LEFT, TShiftState{ssShift});
    // The rectangle reads left, top, right, bottom. The anchor 2,3 stays while the other corner
    // goes down to row 5 and left to column 1.
    EXPECT_EQ(grid->Selection.get(), (TGridRect{1, 3, 2, 5}));
    EXPECT_EQ(grid->Row.get(), 3);

    // A plain key moves the current cell and collapses the range.
    Script::pressKey(grid, VK_DOWN);
    // The move starts from the current row 3, not from row 5 where the range ended.
    EXPECT_EQ(grid->Row.get(), 4);
    EXPECT_EQ(grid->Selection.get(), (TGridRect{2, 4, 2, 4}));

    TGridOptions options = grid->Options;
    grid->Options = options << goRowSelect;
    // Row selection widens the range to all the scrollable columns, 1 to 5, and leaves out fixed
    // column 0.
    EXPECT_EQ(grid->Selection.get(), (TGridRect{1, 4, 5, 4}));
}

struct MouseCase {
    int x;
    int y;
    int col;
    int row;
};

TEST_F(GridFixture, MouseToCellCountsTheGridLinesAndTheScrolledRows) {
    grid->ColCount = 10;
    grid->RowCount = 100;
    grid->ColWidths[0] = 30;
    grid->TopRow = 10;
    // Column 0 covers x 0..30 (with its line), column 1 (the left column) 31..81.
    const MouseCase cases[] = {
        {0, 0, 0, 0}, {30, 20, 0, 0}, {31, 21, 1, 10}, {81, 41, 1, 10}, {82, 42, 2, 11}, {-1, 5, -1, -1},
    };
    // A grid line belongs to the cell before it: row 0 is 20 high and also takes y 20, so y 21 is
    // the first pixel of row 10, the top scrolled row. A point outside gives -1 for both, even
    // when one coordinate would fit. The start values of 99 show that both results are written.
    for (const MouseCase& tc : cases) {
        int col = 99, row = 99;
        grid->MouseToCell(tc.x, tc.y, col, row);
        EXPECT_EQ(col, tc.col) << tc.x << "," << tc.y;
        EXPECT_EQ(row, tc.row) << tc.x << "," << tc.y;
    }
}

TEST_F(GridFixture, OwnerDrawingGetsEachVisibleCellOnceWithItsRectangle) {
    grid->ColCount = 4;
    grid->RowCount = 100000;   // only what shows is drawn
    grid->DefaultDrawing = false;
    form.Show();
    Application->ProcessMessages();
    std::map<std::pair<int, int>, TRect> drawn;
    // The map would hide a cell drawn twice, so the calls are counted separately.
    int calls = 0;
    grid->OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState state) {
        ++calls;
        drawn[{col, row}] = rect;
        EXPECT_EQ(state.Contains(gdFixed), col == 0 || row == 0);
        grid->Canvas->Brush->Color = clRed;
        grid->Canvas->FillRect(rect);
    };
    grid->TopRow = 5000;
    Application->ProcessMessages();

    const int viewHeight = grid->ClientHeight;
    // Each row takes 20 pixels plus a line, and the division rounds up so that a partly visible
    // last row counts. A view 200 high gives 220 / 21 = 10 rows: the fixed one and 5000 to 5008.
    const int shownRows = (viewHeight + 20) / 21;   // rows that start inside the view, the fixed one included
    std::set<std::pair<int, int>> expected;
    for (int c = 0; c < 4; ++c) {
        expected.insert({c, 0});
        for (int r = 5000; r < 5000 + shownRows - 1; ++r) expected.insert({c, r});
    }
    std::set<std::pair<int, int>> got;
    for (const auto& [cell, rect] : drawn) {
        got.insert(cell);
        EXPECT_EQ(rect, grid->CellRect(cell.first, cell.second));
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(calls, static_cast<int>(expected.size()));
    // The handler drew on the grid's own surface.
    const TRect r = grid->CellRect(2, 5001);
    EXPECT_EQ(static_cast<TColor>(grid->Canvas->Pixels[r.Left + 1][r.Top + 1]), clRed);
}

// A handler that reads cells (its column's title, the cell's text) draws the
// grid once per change; an idle grid is not drawn again and again.
TEST_F(GridFixture, OwnerDrawingThatReadsCellsDrawsOncePerChange) {
    grid->ColCount = 3;
    grid->RowCount = 4;
    grid->Cells[1][0] = "Title";
    form.Show();
    Application->ProcessMessages();
    int draws = 0;
    AnsiString seen;
    grid->OnDrawCell = [&](TObject*, int col, int row, TRect, TGridDrawState) {
        if (col == 1 && row == 1) {
            ++draws;
            seen = grid->Cells[col][0] + ":" + grid->Cells[col][row];
        }
    };
    grid->Cells[1][1] = "a";
    Application->ProcessMessages();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(seen, "Title:a");

    // Nothing has changed since the last draw. If reading cells in the handler marked the grid as
    // changed, this pass would draw again.
    Application->ProcessMessages();
    EXPECT_EQ(draws, 1);

    grid->Cells[1][1] = "b";
    Application->ProcessMessages();
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(seen, "Title:b");
}

// An owner-draw handler that throws once leaves the grid drawing later changes.
TEST_F(GridFixture, AThrowingOwnerDrawKeepsLaterChangesDrawn) {
    grid->ColCount = 3;
    grid->RowCount = 4;
    form.Show();
    Application->ProcessMessages();
    int draws = 0;
    bool fail = true;
    grid->OnDrawCell = [&](TObject*, int col, int row, TRect, TGridDrawState) {
        if (col != 1 || row != 1) return;
        ++draws;
        if (fail) {
            // Cleared before the throw, so that only the first draw of this cell fails.
            fail = false;
            throw std::runtime_error("draw failed");
        }
    };
    // Repaint draws before it returns, which is why the handler's exception reaches this caller.
    EXPECT_THROW(grid->Repaint(), std::runtime_error);
    const int before = draws;
    grid->Cells[1][1] = "b";
    Application->ProcessMessages();
    EXPECT_EQ(draws, before + 1);
}

TEST_F(GridFixture, ScrollingKeepsTheCurrentRowInView) {
    grid->RowCount = 5000;
    form.Show();
    Application->ProcessMessages();
    grid->Row = 4000;
    EXPECT_LE(grid->TopRow.get(), 4000);
    // The last fully visible row is the top row plus the visible count minus 1.
    EXPECT_GE(grid->TopRow.get() + grid->VisibleRowCount - 1, 4000);
    grid->Row = 1;
    EXPECT_EQ(grid->TopRow.get(), 1);
}

TEST_F(GridFixture, InPlaceEditorSetsTheCellAndEscapePutsTheTextBack) {
    grid->ColCount = 3;
    grid->RowCount = 3;
    grid->Options = grid->Options.get() + TGridOptions{goEditing};
    grid->Cells[1][1] = "old";
    form.Show();
    Application->ProcessMessages();
    std::vector<AnsiString> set;
    // The editor opens with the handler's text, so "old" becomes "old!" before anything is typed.
    // Each typed character then writes the cell and calls OnSetEditText. Escape returns to the
    // text the editor opened with, not to the cell's earlier "old".
    grid->OnGetEditText = [](TObject*, int, int, AnsiString& value) { value = value + "!"; };
    grid->OnSetEditText = [&](TObject*, int col, int row, const AnsiString& value) {
        set.push_back(Label(col, row) + ":" + value);
    };
    Script::pressKey(grid, VK_F2);
    ASSERT_TRUE(grid->EditorMode.get());
    Script::typeText(grid, "ab");
    EXPECT_EQ(grid->Cells[1][1], AnsiString("old!ab"));
    EXPECT_EQ(set, (std::vector<AnsiString>{"1,1:old!a", "1,1:old!ab"}));
    Script::pressKey(grid, VK_ESCAPE);
    EXPECT_FALSE(grid->EditorMode.get());
    EXPECT_EQ(grid->Cells[1][1], AnsiString("old!"));

    // Typing on a cell starts the editor with the typed character.
    Script::pressKey(grid, VK_DOWN);
    // The typed character replaces the editor's opening text, so the "!" from OnGetEditText does
    // not appear in the result.
    Script::typeText(grid, "x");
    Script::pressKey(grid, VK_RETURN);
    EXPECT_EQ(grid->Cells[1][2], AnsiString("x"));
    EXPECT_FALSE(grid->EditorMode.get());
}

TEST_F(GridFixture, OnKeyDownSeesKeysFirstAndCanSwallowThem) {
    grid->RowCount = 10;
    int downs = 0;
    grid->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        ++downs;
        // A key set to 0 is dropped before the grid acts on it. Page Down passes through and moves
        // the row.
        if (key == VK_DOWN) key = 0;
    };
    Script::pressKey(grid, VK_DOWN);
    EXPECT_EQ(grid->Row.get(), 1);
    Script::pressKey(grid, VK_NEXT);
    EXPECT_GT(grid->Row.get(), 1);
    EXPECT_EQ(downs, 2);
}

}  // namespace

namespace {

TEST_F(GridFixture, AWheelScrollsTheRowsUnlessAHandlerTakesIt) {
    grid->RowCount = 200;
    form.Show();
    Application->ProcessMessages();
    bool take = true;
    grid->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) { handled = take; };
    // A delta of -120 is one wheel notch towards the user, which scrolls down. With handled set,
    // the grid must not scroll as well.
    Script::mouseWheel(grid, -120, 50, 50);
    EXPECT_EQ(grid->TopRow.get(), 1);
    take = false;
    Script::mouseWheel(grid, -120, 50, 50);
    EXPECT_GT(grid->TopRow.get(), 1);
    EXPECT_EQ(grid->Row.get(), 1);   // the current cell stays where it was
}

}  // namespace

namespace {

TEST_F(GridFixture, DraggingATitleLineSizesItsColumnWithGoColSizing) {
    grid->ColCount = 4;
    form.Show();
    Application->ProcessMessages();
    // Column 1 covers x 51 to 100, so 101 is the line after it. The position serves both passes
    // because the first drag leaves the width at 50. The second adds 30 and gives 80.
    const int edge = grid->CellRect(1, 0).Right;   // 50 + 1 + 50
    for (bool sizing : {false, true}) {
        TGridOptions options = grid->Options;
        grid->Options = sizing ? options << goColSizing : options >> goColSizing;
        Script::mouseDown(grid, mbLeft, edge, 5);
        Script::mouseMove(grid, edge + 30, 5, TShiftState{ssLeft});
        Script::mouseUp(grid, mbLeft, edge + 30, 5);
        EXPECT_EQ(grid->ColWidths[1], sizing ? 80 : 50) << sizing;
    }
    EXPECT_EQ(grid->Row.get(), 1);   // sizing selects nothing
}

TEST_F(GridFixture, DraggingATitleCellMovesItsColumnWithGoColMoving) {
    grid->ColCount = 5;
    grid->RowCount = 3;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 3; ++r) grid->Cells[c][r] = Label(c, r);
    grid->ColWidths[1] = 60;
    grid->Col = 1;
    form.Show();
    Application->ProcessMessages();
    std::vector<std::pair<int, int>> moves;
    grid->OnColumnMoved = [&](TObject*, int from, int to) { moves.emplace_back(from, to); };
    // Both points are taken before the button goes down, so nothing the drag does can shift its
    // target.
    auto drag = [this](int fromCol, int toCol, int row) {
        const TPoint from = CenterOf(fromCol, row);
        const TPoint to = CenterOf(toCol, row);
        Script::mouseDown(grid, mbLeft, from.x, from.y);
        Script::mouseMove(grid, to.x, to.y, TShiftState{ssLeft});
        Script::mouseUp(grid, mbLeft, to.x, to.y);
    };
    drag(1, 3, 1);   // a data row: a selection, no move
    EXPECT_TRUE(moves.empty());
    drag(1, 3, 0);   // without goColMoving nothing moves
    EXPECT_TRUE(moves.empty());
    grid->Options = grid->Options.get() << goColMoving;
    grid->Col = 1;
    drag(1, 3, 0);
    ASSERT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 3}}));
    // Moving column 1 to place 3 shifts columns 2 and 3 one place left, giving the order 0, 2, 3,
    // 1, 4. The width of 60 travels with the moved column.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(grid->Cells[1][r], Label(2, r));
        EXPECT_EQ(grid->Cells[2][r], Label(3, r));
        EXPECT_EQ(grid->Cells[3][r], Label(1, r));
    }
    EXPECT_EQ(grid->ColWidths[3], 60);
    EXPECT_EQ(grid->ColWidths[1], 50);
    EXPECT_EQ(grid->Col.get(), 3) << "the current cell stays with its column";
    drag(4, 1, 0);   // and back the other way
    EXPECT_EQ(moves.back(), std::make_pair(4, 1));
    EXPECT_EQ(grid->Cells[1][0], Label(4, 0));
    EXPECT_EQ(grid->Cells[2][0], Label(2, 0));
    // The order is now 0, 4, 2, 3, 1. Inserting a column at place 1 pushed the current column from
    // 3 to 4.
    EXPECT_EQ(grid->Col.get(), 4);
    drag(0, 2, 0);   // the fixed column stays
    EXPECT_EQ(moves.size(), 2u);
}

// The current cell shows as selected unless the grid has the focus, as the
// class library draws it: the row a search found stays in sight.
TEST_F(GridFixture, TheCurrentCellShowsSelectedWhileTheGridHasNoFocus) {
    grid->ColCount = 3;
    grid->RowCount = 4;
    auto* other = new TEdit(&form);
    other->SetBounds(0, 250, 100, 21);
    form.Show();
    Application->ProcessMessages();
    std::map<std::pair<int, int>, TGridDrawState> states;
    grid->OnDrawCell = [&](TObject*, int col, int row, TRect, TGridDrawState state) { states[{col, row}] = state; };
    // Clearing first ensures that the state comes from this repaint. If the current cell was not
    // drawn, at() throws instead of returning an old or empty state.
    const auto stateOfCurrent = [&] {
        states.clear();
        grid->Repaint();
        Application->ProcessMessages();
        return states.at({grid->Col, grid->Row});
    };
    grid->Row = 2;
    other->SetFocus();
    Application->ProcessMessages();
    TGridDrawState state = stateOfCurrent();
    EXPECT_TRUE(state.Contains(gdSelected));
    EXPECT_FALSE(state.Contains(gdFocused));
    grid->SetFocus();
    Application->ProcessMessages();
    state = stateOfCurrent();
    EXPECT_FALSE(state.Contains(gdSelected));
    EXPECT_TRUE(state.Contains(gdFocused));
}

}  // namespace
