#pragma once
// The demonstration board committed under samples/DEMO: a two-layer board of
// about 2000 x 1500 mils with a hex inverter U1, a ten-pin header J1, ten
// resistors and eight capacitors, a ground pour on the bottom and 40 test
// points. samples/DEMO is regenerated with the make_sample_board tool.
#include "tests/station/support/BoardFixture.h"

namespace SampleBoard {

BoardFixture::Board DemoBoard();

}  // namespace SampleBoard
