// The per-net extent index is built by the board view; until it is, a board
// opens without one and zooming to nets finds nothing.
#include "station/document/Form2.h"

void TForm2::BuildNetIndex() {}
