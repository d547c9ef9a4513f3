// Navigation handlers of the board window, until they are built.
#include "station/document/Form2.h"

// Gives the form's paint, scroll, zoom, layer and mouse wheel members empty bodies, so calling one
// draws nothing and changes no state.
void TForm2::FormPaint(TObject*) {}
void TForm2::FormResize(TObject*) {}
void TForm2::Fresh2Click(TObject*) {}
void TForm2::GoHome1Click(TObject*) {}
void TForm2::ZoomOut1Click(TObject*) {}
void TForm2::PaintBox1DblClick(TObject*) {}
void TForm2::ShiftUp1Click(TObject*) {}
void TForm2::ShiftLeft2Click(TObject*) {}
void TForm2::RSideX2Click(TObject*) {}
void TForm2::RSideY1Click(TObject*) {}
void TForm2::SideHome1Click(TObject*) {}
void TForm2::ShowAllLayers() {}
void TForm2::DisplayLayer1Click(TObject*) {}
void TForm2::CtrlPgUp1Click(TObject*) {}
void TForm2::OldLight1Click(TObject*) {}
// The key passes through unchanged, so the caller finds its own value after the call.
void TForm2::FormKeyUp(TObject*, WORD&, TShiftState) {}
// The bool reference is not written either: it keeps whatever the caller put there.
void TForm2::FormMouseWheelUp(TObject*, TShiftState, TPoint, bool&) {}
void TForm2::FormMouseWheelDown(TObject*, TShiftState, TPoint, bool&) {}
void TForm2::MouseWheelTimerTimer(TObject*) {}
void TForm2::DrawXorLine(int, int, int, int) {}
void TForm2::DrawXorRect(int, int, int, int) {}
void TForm2::PrintSetup1Click(TObject*) {}
