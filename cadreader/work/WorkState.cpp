/*
 * Holds the work window's shared variables and puts them back to their starting values on request.
 * Each starting value stands twice, in the definition and in ResetWorkState, so a new variable or
 * a changed default needs both places.
 */
#include "cadreader/work/WorkState.h"

namespace QzRdCad {

bool DataModified = false;
bool SaveFromExit = false;
bool LayoutEnabled = true;
bool SplitterDragging = false;
int SplitterGrabPos = 0;
bool FirstPaint = false;
bool CloseAtFirstPaint = false;
bool BomAtFirstPaint = false;
int CellSelectCount = 0;
int EditCellCol = 0;
int EditCellRow = 0;
AnsiString EditCellText;
int SelectedCellCol = 0;
int SelectedCellRow = 0;
AnsiString SelectedCellText;
int ColumnChars[ColumnCharsCount] = {};
AnsiString FirstChosenFolder;
int ScreenWidth = 0;
int ScreenHeight = 0;

void ResetWorkState() {
    DataModified = false;
    SaveFromExit = false;
    LayoutEnabled = true;
    SplitterDragging = false;
    SplitterGrabPos = 0;
    FirstPaint = false;
    CloseAtFirstPaint = false;
    BomAtFirstPaint = false;
    CellSelectCount = 0;
    EditCellCol = 0;
    EditCellRow = 0;
    EditCellText = AnsiString();
    SelectedCellCol = 0;
    SelectedCellRow = 0;
    SelectedCellText = AnsiString();
    // The widths return to 0, as at program start, not to StartColumnChars.
    for (int& chars : ColumnChars) chars = 0;
    FirstChosenFolder = AnsiString();
    ScreenWidth = 0;
    ScreenHeight = 0;
}

}  // namespace QzRdCad
