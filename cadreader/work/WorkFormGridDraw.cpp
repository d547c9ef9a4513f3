// The work grid's cells: numbers right-aligned with a blank after them,
// codes and the load order centred, names as the grid draws them. The title
// of a column decides, for every row of it, the title row included.
#include "cadreader/work/WorkForm.h"

#include "cadreader/work/GridColumns.h"

#include <initializer_list>

namespace GridTitle = QzRdCad::GridTitle;

namespace {

enum class CellAlignment { Own, Right, Centre };

CellAlignment AlignmentOf(const AnsiString& title) {
    for (const char* numbers : {GridTitle::Xval, GridTitle::Yval, GridTitle::Length, GridTitle::Width, GridTitle::Net})
        if (title == numbers) return CellAlignment::Right;
    for (const char* codes : {GridTitle::Layer, GridTitle::Shape, GridTitle::TestPoint, GridTitle::Item})
        if (title == codes) return CellAlignment::Centre;
    return CellAlignment::Own;
}

}  // namespace

void TfrmWork::StrGridDrawCell(TObject*, int col, int row, TRect rect, TGridDrawState) {
    const CellAlignment alignment = AlignmentOf(StrGrid->Cells[col][0]);
    if (alignment == CellAlignment::Own) return;
    TCanvas* canvas = StrGrid->Canvas;
    const AnsiString text = alignment == CellAlignment::Right ? StrGrid->Cells[col][row] + " " : StrGrid->Cells[col][row];
    const int width = canvas->TextWidth(text);
    const int x = alignment == CellAlignment::Right ? rect.Right - width : rect.Left + (rect.Width() - width) / 2;
    const int y = rect.Top + (rect.Height() - canvas->TextHeight(text)) / 2;
    canvas->FillRect(rect);
    canvas->TextRect(rect, x, y, text);
}
