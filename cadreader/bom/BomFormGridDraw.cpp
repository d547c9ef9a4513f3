// The BOM grid's cells as the grid draws them, but for the warning of a BOM
// part the work grid lacks: its text is kept in traditional Chinese bytes
// whatever the language, so it is drawn in the Chinese face of that code page.
#include "cadreader/bom/BomConversion.h"
#include "cadreader/bom/BomForm.h"
#include "cadreader/work/FontSet.h"

void TfrmBom::StrGridBomDrawCell(TObject*, int col, int row, TRect rect, TGridDrawState) {
    if (col != QzRdCad::kContentsColumn || row < StrGridBom->FixedRows) return;
    const AnsiString& text = StrGridBom->Cells[col][row];
    if (text != QzRdCad::kBomPartMissingWarning) return;
    TCanvas* canvas = StrGridBom->Canvas;
    canvas->Font->Name = kChineseFace;
    canvas->Font->Charset = CHINESEBIG5_CHARSET;
    canvas->TextRect(rect, rect.Left + TStringGrid::TextMargin, rect.Top + TStringGrid::TextMargin, text);
}
