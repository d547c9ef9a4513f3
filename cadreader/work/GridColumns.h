#pragma once
// The columns of the work grid, found by their titles in row 0, never by
// fixed numbers: the user may move them.
class TStringGrid;

namespace QzRdCad {

namespace GridTitle {
inline constexpr char Item[] = "Item";   // the load order, in the fixed column
inline constexpr char PartsPins[] = "Parts/Pins";
inline constexpr char Contents[] = "Contents";
inline constexpr char Xval[] = "Xval";
inline constexpr char Yval[] = "Yval";
inline constexpr char Length[] = "Length";
inline constexpr char Width[] = "Width";
inline constexpr char Net[] = "Net";
inline constexpr char Layer[] = "Layer";
inline constexpr char Shape[] = "Shape";
inline constexpr char TestPoint[] = "TP(Y/N)";
}  // namespace GridTitle

// The titles as a fill lays the columns out, from column 0.
inline constexpr int WorkGridColumns = 11;
inline constexpr const char* WorkGridTitles[WorkGridColumns] = {
    GridTitle::Item,  GridTitle::PartsPins, GridTitle::Contents, GridTitle::Xval, GridTitle::Yval,     GridTitle::Length,
    GridTitle::Width, GridTitle::Net,       GridTitle::Layer,    GridTitle::Shape, GridTitle::TestPoint};

// The first column from `from` on whose title is exactly the text; -1 when none.
int GridColumnTitled(TStringGrid* grid, const char* title, int from = 0);

// The column with the title, else the column a fill puts it in.
int GridColumnOr(TStringGrid* grid, const char* title, int defaultColumn);

// The last column with the title, else the default column.
int LastGridColumnOr(TStringGrid* grid, const char* title, int defaultColumn);

// Whether the column holds names (natural order, editable in modify mode).
bool IsNameColumn(TStringGrid* grid, int column);

// The pixel width of a column `chars` characters wide, a character counting
// as the grid's font size; never narrower than the column's title shows whole.
int GridColumnWidth(TStringGrid* grid, int column, int chars);

}  // namespace QzRdCad
