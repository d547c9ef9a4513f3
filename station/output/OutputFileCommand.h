#pragma once
// File > Output (and the main window's Output command): the board's points
// written in the format of the entry the user picks in the main window's
// shared save dialog. The command only chooses and dispatches; every writer
// reports its own success and failure.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"
#include "station/common/PointSets.h"

#include <functional>

class TForm2;

// The dialog's file types, in entry order (the filter index counts from 1).
enum OutputFileEntry {
    OutputApsBnsTns = 1, OutputApsTopBot, OutputPartsNsp, OutputQznBbt, OutputQznIct, OutputTtiQrnX,
    OutputTti2600T80, OutputQz710V2, OutputQz710V3Map, OutputQz710V3Grid
};
extern const char OutputFileFilter[];

// The writers the entries call, with the arguments each is given.
struct OutputFileWriters {
    using POINT_DATA = BoardRecords::POINT_DATA;
    using POINT_FILE_HEADER = BoardRecords::POINT_FILE_HEADER;
    using IMAGE_OBJ_DATA = BoardRecords::IMAGE_OBJ_DATA;

    std::function<void(TForm2&, const AnsiString&, POINT_FILE_HEADER&, int, POINT_DATA*)> boardPointFiles;
    std::function<void(TForm2&, POINT_FILE_HEADER&, int, POINT_DATA*, PointSets which, const AnsiString&)> pointFile;
    std::function<void(const AnsiString&, int mode, POINT_DATA*, int, POINT_FILE_HEADER&)> qznReport;
    std::function<void(const AnsiString&, POINT_FILE_HEADER&, int, POINT_DATA*, IMAGE_OBJ_DATA*, IMAGE_OBJ_DATA*,
                       int keyInMode, int variant)>
        ttuRepairData;
    std::function<void(TForm2&, const AnsiString&, POINT_FILE_HEADER&, int, POINT_DATA*)> qz710MapV2;
    std::function<void(TForm2&, const AnsiString&, int mode)> qz710MapV3;
};

// The station's own writers.
const OutputFileWriters& StationOutputFileWriters();

// The whole command with the writers given.
void ExportOutputFile(TForm2& board, const OutputFileWriters& writers);
