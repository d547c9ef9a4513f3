// TECNOST: the board recorded on the user disk of the tester type's adaptor.
#include "station/output/TecnostProgram.h"

#include "platform/system/SysFiles.h"
#include "station/output/TecnostAddresses.h"
#include "station/output/TecnostUserDisk.h"
#include "station/output/UniversalWriters.h"

namespace UniversalTest {

WriterResult WriteTecnostProgram(int adaptor, const AnsiString& saveDir, const AnsiString& fileName, int count,
                                 BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                 float downXShift, float downYShift, float upXShift, float upYShift) {
    RecordFile file;
    const int start = ReadBackRecordFile(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift}, file);
    if (start != Written) return {start};

    TecnostUserDisk disk;
    const int model = ReadTecnostUserDisk(saveDir, fileName, disk);
    if (!disk.readable) return RefusedWith(TecnostWarning::DirectoryUnreadable);
    if (model == Failed) return {Failed};
    if (model != adaptor) return RefusedWith(TecnostWarning::ModelMismatch);
    if (!TecnostBoardNameAllowed(fileName)) return RefusedWith(TecnostWarning::NameNotAllowed);
    if (disk.newBoard && !TecnostRoomForBoard(disk.boardCount)) return RefusedWith(TecnostWarning::DiskFull);

    AssignTecnostPinAddresses(adaptor, file.records, downXShift, downYShift, upXShift, upYShift);
    if (WriteTecnostBoardFile(adaptor, fileName, disk.boardPath, disk.converterPath, file.header, file.records) !=
        Written)
        return RefusedWith(TecnostWarning::BoardFileNotWritten);
    const std::optional<TecnostWarning> notRecorded = UpdateTecnostUserDisk(
        fileName, disk.directoryPath, disk.diskWord, disk.entryOffset, disk.boardNumber, disk.newBoard);
    if (!notRecorded) return {Written};
    // The files of a new board that the directory does not name would only
    // be in the way of the next board of that number.
    if (disk.newBoard) {
        DeleteFile(disk.boardPath);
        if (adaptor == TecnostAdaptor6464) DeleteFile(disk.converterPath);
    }
    return RefusedWith(*notRecorded);
}

}  // namespace UniversalTest

#define WQ_TECNOST_WRITER(name, adaptor)                                                                            \
    UniversalTest::WriterResult name(const AnsiString& saveDir, const AnsiString& fileName, int count,             \
                                     BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,    \
                                     float downXShift, float downYShift, float upXShift, float upYShift) {         \
        return UniversalTest::WriteTecnostProgram(adaptor, saveDir, fileName, count, header, points, downXShift, \
                                                  downYShift, upXShift, upYShift);                                 \
    }

WQ_TECNOST_WRITER(WriteTecnostWpv680SdProgram, UniversalTest::TecnostAdaptor32)
WQ_TECNOST_WRITER(WriteTecnostWpv680DdProgram, UniversalTest::TecnostAdaptor64)
WQ_TECNOST_WRITER(WriteTecnostWpv6800SdProgram, UniversalTest::TecnostAdaptor3264)
WQ_TECNOST_WRITER(WriteTecnostWpv6800DdProgram, UniversalTest::TecnostAdaptor6464)
