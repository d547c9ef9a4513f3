// The ZPC931 INI editor's cells tinted by column: each pixel the grid drew
// is combined NOT XOR with the column's colour, fixed cells stay plain, and
// the grid's canvas keeps its pen and brush.
#include "platform/forms/Application.h"
#include "platform/graphics/Canvas.h"
#include "tests/station/support/Zpc931IniFixture.h"

#include <algorithm>
#include <vector>

namespace {

using Zpc931IniTest::EditorTest;

using EditZpc931iniDraw = EditorTest;

// The pixels of a cell that lie on the grid's surface (the last column may
// reach past its edge).
std::vector<TColor> PixelsOf(TStringGrid* grid, const TRect& r) {
    std::vector<TColor> pixels;
    for (int y = r.Top; y < std::min<int>(r.Bottom, grid->ClientHeight); ++y)
        for (int x = r.Left; x < std::min<int>(r.Right, grid->ClientWidth); ++x)
            pixels.push_back(grid->Canvas->Pixels[x][y]);
    return pixels;
}

TColor NotXor(TColor pixel, TColor tint) { return ~(pixel ^ tint) & 0xFFFFFF; }

TEST_F(EditZpc931iniDraw, EachCellIsItsPlainPixelsNotXorItsColumnsColour) {
    PutIni("//Use_Zpc931.INI:=True\r\nR1  10K  OHM  M1  R2\r\nC2  1U\r\n");
    TEditZpc931iniForm form(nullptr);
    form.Show();
    Application->ProcessMessages();
    TStringGrid* grid = form.StringGrid1;
    const struct Cell {
        int col;
        int row;
        TColor tint;   // none for a fixed cell
    } cells[] = {
        {1, 1, 0xF0DCF0}, {2, 1, 0xF0F0DC}, {3, 1, 0xF0F0DC}, {4, 1, 0xB4F0F0}, {5, 1, 0xB4F0F0},
        {1, 2, 0xF0DCF0}, {2, 3, 0xF0F0DC}, {0, 1, -1},       {1, 0, -1},       {0, 0, -1},
    };
    const TDrawCellEvent tinting = grid->OnDrawCell;
    grid->OnDrawCell = nullptr;
    grid->Repaint();
    std::vector<std::vector<TColor>> plain;
    for (const Cell& c : cells) plain.push_back(PixelsOf(grid, grid->CellRect(c.col, c.row)));
    grid->OnDrawCell = tinting;
    grid->Repaint();
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const Cell& c = cells[i];
        SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
        const std::vector<TColor> drawn = PixelsOf(grid, grid->CellRect(c.col, c.row));
        ASSERT_EQ(drawn.size(), plain[i].size());
        ASSERT_FALSE(drawn.empty());
        std::vector<TColor> expected = plain[i];
        if (c.tint >= 0)
            for (TColor& p : expected) p = NotXor(p, c.tint);
        EXPECT_EQ(drawn, expected);
    }
    form.Hide();
}

TEST_F(EditZpc931iniDraw, TheCanvasKeepsItsPenAndBrushAndColumnsPastRngGetTheirOwnColour) {
    TEditZpc931iniForm form(nullptr);
    form.Show();
    Application->ProcessMessages();
    TCanvas* canvas = form.StringGrid1->Canvas;
    const TRect cell(4, 4, 20, 14);
    const struct Case {
        int col;
        TColor tint;
    } cases[] = {{1, 0xF0DCF0}, {3, 0xF0F0DC}, {5, 0xB4F0F0}, {6, 0xDCF0F0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        canvas->Brush->Color = clWhite;
        canvas->Brush->Style = bsSolid;
        canvas->FillRect(TRect(0, 0, 30, 30));
        canvas->Pen->Color = clRed;
        canvas->Pen->Style = psDash;
        canvas->Pen->Mode = pmXor;
        canvas->Brush->Color = clLime;
        canvas->Brush->Style = bsCross;
        form.StringGrid1DrawCell(form.StringGrid1, c.col, 1, cell, {});
        EXPECT_EQ(canvas->Pen->Color, clRed);
        EXPECT_EQ(canvas->Pen->Style, psDash);
        EXPECT_EQ(canvas->Pen->Mode, pmXor);
        EXPECT_EQ(canvas->Brush->Color, clLime);
        EXPECT_EQ(canvas->Brush->Style, bsCross);
        // White under NOT XOR takes the colour itself, over the whole cell and no further.
        for (int y = 3; y <= 14; ++y)
            for (int x = 3; x <= 20; ++x) {
                const bool inside = x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom;
                ASSERT_EQ(static_cast<TColor>(canvas->Pixels[x][y]), inside ? c.tint : clWhite) << x << "," << y;
            }
    }
    form.Hide();
}

}  // namespace
