// Tools of the mouse release and of the drag-pan gestures that this edition
// does not offer yet: each returns at once and changes nothing on the board.
#include "station/view/MouseTools.h"

void MultiBoardCopy(TForm2*, bool) {}

void TForm2::DragPanMove() {}
void TForm2::DragPanRelease() {}
void TForm2::DragZoomMove() {}
void TForm2::DragZoomRelease() {}

// Nothing starts the time-sliced drawing yet, so a slice draws nothing.
void TForm2::DrawImageStep() {}
