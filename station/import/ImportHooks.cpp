// Board window generators and loads that this edition does not have yet.
// Each returns at once: no working file is read or written and nothing is
// redrawn.
#include "station/document/Form2.h"

void TForm2::GeneratePartsData1Click(TObject*) {}
void TForm2::GeneratePartsFrame1Click(TObject*) {}

void TForm2::LoadPartsFrame() {}
