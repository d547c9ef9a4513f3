// Board window outputs that this edition does not do yet: the ICT test
// program, the open and short test data, the statistic, and the Output File
// command's QZN and TTU writers. Each returns at once and writes no file.
#include "station/document/Form2.h"
#include "station/output/PointReportWriters.h"

void TForm2::TestProgram2Click(TObject*) {}
void TForm2::GenerateTestData1Click(TObject*) {}
void TForm2::DataStatistic1Click(TObject*) {}

void WriteQznReport(const AnsiString&, int, BoardRecords::POINT_DATA*, int, BoardRecords::POINT_FILE_HEADER&) {}
void WriteTtuRepairData(const AnsiString&, BoardRecords::POINT_FILE_HEADER&, int, BoardRecords::POINT_DATA*,
                        BoardRecords::IMAGE_OBJ_DATA*, BoardRecords::IMAGE_OBJ_DATA*, int, int) {}
