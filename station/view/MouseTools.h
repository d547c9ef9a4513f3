#pragma once
// The editing tools that a finished mouse gesture runs, by the main window's
// tool mode. Each reads the gesture from the board window's drag corners.
#include "station/document/Form2.h"
#include "station/common/PointSets.h"

// Copies of the dragged region (fromRegion true) or of the whole board.
void MultiBoardCopy(TForm2* form, bool fromRegion);
// The shift tools, two clicks each: a reference, then where it belongs.
// Ctrl at the first gesture takes a dragged area first and moves only what
// lies in it. The image: a pad, then an APS point (every layer file moves).
void ShiftGerberImage(TForm2* form, TShiftState shift);
// The points of the set `which`: a point, then a pad or a part pin;
// Ctrl at the target takes the click as it is.
void ShiftPointData(TForm2* form, int count, TForm2::POINT_DATA* points, TShiftState shift, PointSets which);
// Set Coordinate for Probe: the fixture pair of the point clicked is typed,
// and every point's fixture pair moves by the same offset.
void ShiftApsByOffset(TForm2* form, int count, TForm2::POINT_DATA* points, PointSets which);
// Add/Delete: a click adds a point; a region deletes points or the image
// inside or outside it, as the "Delete" dialog chooses.
void AddDeletePoints(TForm2* form);
// Marks the points of the viewed side inside (inside true) or outside the
// gesture's region deleted.
void MarkPointsDeleted(TForm2* form, int count, bool inside, PointSets which, TForm2::POINT_DATA* points);
void ShowNetAt(TForm2* form);
// hover true from a move, false from a click.
void AskPoint(TForm2* form, int keyInMode, bool hover);
// The Gerber element at the cursor: resume false starts a search, true goes
// on after the element shown last; the element found is copied into the
// element inspector. True when one was found.
bool ShowGerberPointInfo(TForm2* form, bool resume, bool hover);
void NormalPartsIdTool(TForm2* form);
void SmdPartsIdTool(TForm2* form);
