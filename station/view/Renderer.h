#pragma once
// The board renderer: the image layers back to front, the points, the net
// highlight and the marks, into the back buffer and the paint box.
class TForm2;

// The full render of the board window's view.
void DrawBoard(TForm2* form);
