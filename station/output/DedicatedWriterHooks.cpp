// The dedicated brands' writers that this edition does not have yet. Each
// returns at once and writes no file.
#include "station/output/DedicatedWriters.h"

void WriteUtronAscCfg(TForm2*, int) {}
void WriteKyoeiApc(TForm2*, int) {}
void WritePantechAsc(TForm2*, int) {}
void WriteReadNet(TForm2*, int, int) {}
