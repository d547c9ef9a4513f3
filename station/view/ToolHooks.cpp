// Tools of the mouse release that this edition does not offer yet: each
// returns at once and changes nothing on the board.
#include "station/view/MouseTools.h"

void MultiBoardCopy(TForm2*, bool) {}
