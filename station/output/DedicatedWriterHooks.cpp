// The dedicated brands' writers that this edition does not have yet. Each
// returns at once and writes no file.
#include "station/output/DedicatedWriters.h"

void WriteOwnTestData(TForm2*, int) {}
void WriteSinkRdt(TForm2*, int) {}
void WriteUtronUrn(TForm2*, int) {}
void WriteUtronAscCfg(TForm2*, int) {}
void WriteKyoeiApc(TForm2*, int) {}
void WriteTaiyoData(TForm2*, int) {}
void WriteForeverData(TForm2*, int, int) {}
void WriteMasonMxa(TForm2*, int) {}
void WriteTtiTtu(TForm2*, int) {}
void WritePantechAsc(TForm2*, int) {}
void WriteReadNet(TForm2*, int, int) {}
