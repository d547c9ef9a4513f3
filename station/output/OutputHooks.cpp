// Board window outputs that this edition does not do yet: the QZ720 image
// data and the ICT test program. Each returns at once and writes no file.
#include "station/document/Form2.h"

void TForm2::GenerateQz720DataClick(TObject*) {}
void TForm2::TestProgram2Click(TObject*) {}
