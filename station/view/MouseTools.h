#pragma once
// The editing tools that a finished mouse gesture runs, by the main window's
// tool mode. Each reads the gesture from the board window's drag corners.
#include "station/document/Form2.h"

// Copies of the dragged region (fromRegion true) or of the whole board.
void MultiBoardCopy(TForm2* form, bool fromRegion);
// Moves the image layers by a dragged offset or by a region's first point.
void ShiftGerberImage(TForm2* form, TShiftState shift);
// which 0: APS points, 1: parts points.
void ShiftPointData(TForm2* form, int count, TForm2::POINT_DATA* points, TShiftState shift, int which);
void ShiftApsByOffset(TForm2* form, int count, TForm2::POINT_DATA* points, int which);
void AddDeletePoints(TForm2* form);
void ShowNetAt(TForm2* form);
// hover true from a move, false from a click.
void AskPoint(TForm2* form, int keyInMode, bool hover);
// The Gerber element at the cursor: resume false starts a search, true goes
// on after the element shown last; the element found is copied into the
// element inspector. True when one was found.
bool ShowGerberPointInfo(TForm2* form, bool resume, bool hover);
void NormalPartsIdTool(TForm2* form);
void SmdPartsIdTool(TForm2* form);
