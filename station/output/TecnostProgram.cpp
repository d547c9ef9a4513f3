// TECNOST: the board recorded on the user disk of the tester type's adaptor.
#include "station/output/TecnostProgram.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/SysFiles.h"
#include "station/output/TecnostAddresses.h"
#include "station/output/TecnostUserDisk.h"
#include "station/output/UniversalWriters.h"

namespace UniversalTest {

int WriteTecnostProgram(int adaptor, const AnsiString& saveDir, const AnsiString& fileName, int count,
                        BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points, float downXShift,
                        float downYShift, float upXShift, float upYShift) {
    RecordFile file;
    const int start = ReadBackRecordFile(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift}, file);
    if (start != Written) return start;

    TecnostUserDisk disk;
    const int model = ReadTecnostUserDisk(saveDir, fileName, disk);
    if (model == Failed) return Failed;
    if (model != adaptor) {
        MessageBox(nullptr, " Adaptor Model Not Matched With User Disk  ", "Warning,", MB_OK | MB_TOPMOST);
        return Failed;
    }
    if (!TecnostBoardNameAllowed(fileName)) return Failed;
    if (disk.newBoard && !TecnostRoomForBoard(disk.boardCount)) return Failed;

    AssignTecnostPinAddresses(adaptor, file.records, downXShift, downYShift, upXShift, upYShift);
    if (WriteTecnostBoardFile(adaptor, fileName, disk.boardPath, disk.converterPath, file.header, file.records) !=
        Written)
        return Failed;
    if (UpdateTecnostUserDisk(fileName, disk.directoryPath, disk.diskWord, disk.entryOffset, disk.boardNumber,
                              disk.newBoard) == Written)
        return Written;
    // The files of a new board that the directory does not name would only
    // be in the way of the next board of that number.
    if (disk.newBoard) {
        DeleteFile(disk.boardPath);
        if (adaptor == TecnostAdaptor6464) DeleteFile(disk.converterPath);
    }
    return Failed;
}

}  // namespace UniversalTest

#define WQ_TECNOST_WRITER(name, adaptor)                                                                            \
    int name(const AnsiString& saveDir, const AnsiString& fileName, int count,                                     \
             BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points, float downXShift,          \
             float downYShift, float upXShift, float upYShift) {                                                   \
        return UniversalTest::WriteTecnostProgram(adaptor, saveDir, fileName, count, header, points, downXShift, \
                                                  downYShift, upXShift, upYShift);                                 \
    }

WQ_TECNOST_WRITER(WriteTecnostWpv680SdProgram, UniversalTest::TecnostAdaptor32)
WQ_TECNOST_WRITER(WriteTecnostWpv680DdProgram, UniversalTest::TecnostAdaptor64)
WQ_TECNOST_WRITER(WriteTecnostWpv6800SdProgram, UniversalTest::TecnostAdaptor3264)
WQ_TECNOST_WRITER(WriteTecnostWpv6800DdProgram, UniversalTest::TecnostAdaptor6464)
