#pragma once
// The work window's state, library-wide as the other windows of the library
// read it, reset each time the window is created.
#include "platform/system/text/AnsiString.h"

namespace QzRdCad {

constexpr int ColumnCharsCount = 21;
// Every column's width in characters before a fill widens it.
inline constexpr int StartColumnChars = 6;

extern bool DataModified;        // the grid holds data not yet saved
extern bool SaveFromExit;        // Save was started from the Exit question and asks nothing
extern bool LayoutEnabled;       // ArrangeControls may run
extern bool SplitterDragging;    // one of the two splitters is being dragged
extern int SplitterGrabPos;      // where in the splitter the drag began
extern bool FirstPaint;          // set as the last step of showing, cleared by the first paint
extern bool CloseAtFirstPaint;   // the file dialog shown at start was cancelled
extern bool BomAtFirstPaint;     // a BOM entry was chosen in the file dialog
extern int CellSelectCount;      // grid cell selections since the last load
extern int EditCellCol;          // the grid cell last taken for editing, and its text then
extern int EditCellRow;
extern AnsiString EditCellText;
extern int SelectedCellCol;      // the grid cell selected last, and its text then: Esc writes it back
extern int SelectedCellRow;
extern AnsiString SelectedCellText;
extern int ColumnChars[ColumnCharsCount];   // column widths in characters
// The folder of the file chosen first: of a ZUKEN pair in two folders, the
// first file's. The tester point file is written there.
extern AnsiString FirstChosenFolder;
extern int ScreenWidth;          // taken when the window is shown
extern int ScreenHeight;

void ResetWorkState();

}  // namespace QzRdCad
