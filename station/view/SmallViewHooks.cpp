// The overview, the zoom windows and the marks, until they are built.
#include "station/document/Form2.h"
#include "station/view/SmallViews.h"

void DrawOverview(TForm2*, int, int, bool) {}
void DrawZoomWindow(TForm2*, int, int, float, float) {}
void DrawCrossMark(TForm2*, int, int, float, float, bool) {}
void DrawMarkSymbol(TForm2*, TPaintBox*, float, float) {}
void ClearZoomMarks(TForm2*) {}
void TForm2::DrawMark2Click(TObject*) {}
void TForm2::Style11Click(TObject*) {}
