#pragma once
// The main window's key-in note panel as a board window is shown, and as
// the Key In window and the board window's stepping use it: the current
// query, which the panel's Add button makes a note of (kept as that button's
// hint), and the current row of the notes grid. Without the main window it
// does nothing, keeps nothing and reads as hidden.
#include "platform/system/text/AnsiString.h"

// The panel is shown and enabled exactly when its layout item (Show Keyin
// Note) is checked; the add button's hint is emptied; Modify and Delete are
// disabled while the first note row is blank.
void ResetKeyInNotePanel();
void SetCurrentKeyInQuery(const AnsiString& query);
// Its menu item is checked and the panel is visible.
bool KeyInNotePanelShown();
// Moves the grid's current row by the step and returns that row's query
// (column 1), trimmed. Up stops at row 1; down past the last row, or onto a
// row without a query, goes back to row 1.
AnsiString StepKeyInNoteRow(int step);
