#pragma once
// Pin names of three-pin transistors: the pins "1", "2" and "3" of a part
// "Qn" become base, collector and emitter ("Q12-1" becomes "Q12-B").
#include "records/BoardRecords.h"

// Renames the pins of every transistor with exactly the three pins 1, 2 and
// 3 in the points' names; returns how many points it renamed.
int NameTransistorPins(BoardRecords::POINT_DATA* points, int count);
