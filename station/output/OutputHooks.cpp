// Board window outputs that this edition does not do yet: the Output File
// export, the QZ720 image data, the ICT test program, the open
// and short test data and the statistic. Each returns at once and writes no
// file.
#include "station/document/Form2.h"

void TForm2::OutputFile1Click(TObject*) {}
void TForm2::GenerateQz720DataClick(TObject*) {}
void TForm2::TestProgram2Click(TObject*) {}
void TForm2::GenerateTestData1Click(TObject*) {}
void TForm2::DataStatistic1Click(TObject*) {}
