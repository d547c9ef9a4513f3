// Board window outputs that this edition does not do yet: the QZ720 image
// data, the ICT test program, the open and short test data, the statistic,
// and the Output File command's QZN, TTU and QZ-710 writers. Each returns at
// once and writes no file.
#include "station/document/Form2.h"
#include "station/output/PointReportWriters.h"

void TForm2::GenerateQz720DataClick(TObject*) {}
void TForm2::TestProgram2Click(TObject*) {}
void TForm2::GenerateTestData1Click(TObject*) {}
void TForm2::DataStatistic1Click(TObject*) {}

void TForm2::WriteQz710MapV2(const AnsiString&, POINT_FILE_HEADER&, int, POINT_DATA*) {}
void TForm2::WriteQz710MapV3(const AnsiString&, int) {}
void WriteQznReport(const AnsiString&, int, BoardRecords::POINT_DATA*, int, BoardRecords::POINT_FILE_HEADER&) {}
void WriteTtuRepairData(const AnsiString&, BoardRecords::POINT_FILE_HEADER&, int, BoardRecords::POINT_DATA*,
                        BoardRecords::IMAGE_OBJ_DATA*, BoardRecords::IMAGE_OBJ_DATA*, int, int) {}
