#pragma once
// A board opened through the main window as File > Open opens it, and what
// the main window's overview shows of it.
#include "platform/graphics/Color.h"

namespace StationTest {

// The board folder at the path opened, OK in the layer dialog, and the event
// loop run until the board window has loaded and drawn it.
void OpenWithLayersOk(const char* path);

// How many pixels of the main window's overview have the colour.
int OverviewPixels(TColor colour);

}  // namespace StationTest
