#pragma once
// The main window's controls behind the drag previews of the view: the
// "Image originate from screen ..." item, which chooses the moved screen
// picture over a redrawn one, and the drawing timer that carries a redrawn
// preview on slice by slice.

// True when the item exists and is checked.
bool PreviewFromScreen();
// Starts or stops the drawing timer; nothing without the main window.
void SetDrawingTimer(bool running);
