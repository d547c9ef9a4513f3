#pragma once
// The steps of the shift tools that the tools themselves and the commands of
// other subsystems call; the tools are declared in MouseTools.h.
#include "station/document/Form2.h"

// The area of a point shift: a region holding at least one point of the
// viewed side in the visible window. The region is kept in ShiftArea;
// "Area no Point" when it holds none. False for a click.
bool CountPointsInRect(TForm2* form, int count, TForm2::POINT_DATA* points);
// The area of an image shift: a region holding a flash centre or both ends of
// another record of the viewed side's image; "Area no Point" when it holds
// none. False for a click or while the image is hidden.
bool CheckGerberArea(TForm2* form);
// Every layer file's records (in area mode those inside ShiftArea) move by
// (-dx, -dy); the image is then opened again and the view fitted and drawn.
void ApplyGerberShift(TForm2* form, bool areaMode, float dx, float dy);
