// The dedicated brands' writers that this edition does not have yet. Each
// returns at once and writes no file.
#include "station/output/DedicatedWriters.h"

void WriteForeverData(TForm2*, int, int) {}
