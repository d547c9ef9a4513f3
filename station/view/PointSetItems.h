#pragma once
// The main window's items that act on a loaded point set: Show APS Data (and
// its twins of the overview and the zoom windows) with Rotate, Mirror and
// Change APS, and Show Part Data with the parts' three. A load withdraws them
// first and offers them again once the set is in memory, so that no command
// is offered with nothing behind it. Without the main window each call does
// nothing.
#include "station/common/PointSets.h"

// The parts' Show item is also hidden.
void WithdrawPointSetItems(PointSets which);
// The Show items enabled (the parts' shown); the transforms only while the
// set is shown.
void OfferPointSetItems(PointSets which);
