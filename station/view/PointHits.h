#pragma once
// The APS point or part pin under a board position, and the text the
// cursor readout shows for it by the Key In window's key-in mode.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <cstdint>

// The side code of the points shown while the board window shows `side`
// (TForm2::Side: above 0 the top, else the bottom).
std::int16_t ViewedPointSide(int side);

// The first point in array order on that side, not deleted, whose pad holds
// (x, y): within its half sizes, edges included, and for a round pad also
// within its half width of the centre. -1 when there is none.
int PointAt(const BoardRecords::POINT_DATA* points, int count, std::int16_t pointSide, float x, float y);

// By key-in mode: Universal the fixture position UX, UY with one decimal
// ("X123.5 Y-4.0"); Real Distance and Panel Distance the same in the display
// unit, cut after one decimal in mils or two in mm ("X123.4 Y2",
// "X3.13 Y0.05"); Parts ID the part name; DownU/UpD as Universal while the
// top is shown and as the channel while the bottom is; every other mode the
// channel ("Chnb=12"). `side` is TForm2::Side, `unit` the display unit.
AnsiString PointInfoText(const BoardRecords::POINT_DATA& point, int keyInMode, int side, int unit);
