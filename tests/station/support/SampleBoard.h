#pragma once
// The demonstration board committed under samples/DEMO: a two-layer board of
// about 2000 x 1500 mils with a hex inverter U1, a ten-pin header J1, ten
// resistors and eight capacitors, a ground pour on the bottom and 40 test
// points. samples/DEMO is regenerated with the make_sample_board tool.
#include "support/BoardFixture.h"

#include <string>

namespace SampleBoard {

BoardFixture::Board DemoBoard();

// The pins of the demonstration board as a CAD system exports them in
// IPC-D-356 (0.0001 inch, committed as samples/DEMO.IPC): a test record per
// pin at its pad's centre with the pad's size, through-hole where the pad is
// on both copper layers, accessed from the side its part is mounted on.
std::string DemoIpcD356();

}  // namespace SampleBoard
