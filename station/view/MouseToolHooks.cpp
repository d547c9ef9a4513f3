// Mouse gestures, tool dispatch and the measure tool, until they are built.
#include "station/document/Form2.h"
#include "station/view/MeasureTool.h"
#include "station/view/ZoomSteps.h"

// These handlers have the same signatures as those in MouseGestures.cpp, so a program can link
// only one of the two sets.
void TForm2::FormMouseDown(TObject*, TMouseButton, TShiftState, int, int) {}
void TForm2::FormMouseMove(TObject*, TShiftState, int, int) {}
void TForm2::FormMouseUp(TObject*, TMouseButton, TShiftState, int, int) {}
void TForm2::AlignCross1Click(TObject*) {}
void TForm2::DrawAlignCross(int, int, bool) {}
void TForm2::CancelShift1Click(TObject*) {}
void TForm2::DragPanMove() {}
void TForm2::DragPanRelease() {}
void TForm2::DragZoomMove() {}
void TForm2::DragZoomRelease() {}

// Both references keep the values passed in.
void OrderPair(float&, float&) {}
void ZoomWindow(TForm2*, int, int, int) {}
void ZoomStep(TForm2*, int, float, float) {}
// With these bodies no measurement starts, and the form's measure state stays unchanged.
void MeasureDistance(TForm2*) {}
void DrawMeasureLine(TForm2*, int, int, bool) {}
