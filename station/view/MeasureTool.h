#pragma once
// The measure tool: two clicks or one dragged region give the X and Y
// differences and the distance in the display unit.
class TForm2;

void MeasureDistance(TForm2* form);
// Moves the inverting rubber line to end at (X, Y); with again true it is
// drawn to its last end (after a repaint).
void DrawMeasureLine(TForm2* form, int X, int Y, bool again);
// Gives up a pending start: erases the rubber line when it is shown.
void CancelMeasure(TForm2* form);
