// Board window outputs that this edition does not do yet: the ICT test
// program. It returns at once and writes no file.
#include "station/document/Form2.h"

void TForm2::TestProgram2Click(TObject*) {}
