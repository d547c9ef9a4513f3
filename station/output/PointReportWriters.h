#pragma once
// Writers of the Output File command that work on a point array given to
// them: the QZN test-point report and the TTU repair data. Each reports its
// own failures and returns nothing.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

// mode 1: the ICT form; any other value the BBT form.
void WriteQznReport(const AnsiString& fileName, int mode, BoardRecords::POINT_DATA* points, int count,
                    BoardRecords::POINT_FILE_HEADER& header);

// keyInMode: the Key In window's APS mode; variant 0 "TTI QrnX Data", 1 "TTI 2600-T80".
void WriteTtuRepairData(const AnsiString& fileName, BoardRecords::POINT_FILE_HEADER& header, int count,
                        BoardRecords::POINT_DATA* points, BoardRecords::IMAGE_OBJ_DATA* topImage,
                        BoardRecords::IMAGE_OBJ_DATA* bottomImage, int keyInMode, int variant);
