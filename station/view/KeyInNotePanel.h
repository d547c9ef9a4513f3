#pragma once
// The main window's key-in note panel as a board window is shown. Without
// the main window it does nothing.

// The panel is shown and enabled exactly when its layout item (Show Keyin
// Note) is checked; the add button's hint is emptied; Modify and Delete are
// disabled while the first note row is blank.
void ResetKeyInNotePanel();
