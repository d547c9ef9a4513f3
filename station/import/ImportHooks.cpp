// Board window imports, loads and generators that this edition does not do yet.
// Each returns at once: no working file is read or written and nothing is
// redrawn.
#include "station/document/Form2.h"

void TForm2::InputData(int) {}
void TForm2::GeneratePartsData1Click(TObject*) {}
void TForm2::GeneratePartsFrame1Click(TObject*) {}
void TForm2::LoadInternalPartsClick(TObject*) {}
void TForm2::LoadPartsFrame() {}
