// TECNOST: the board recorded on the user disk of the tester type's adaptor.
#include "station/output/TecnostProgram.h"

#include "platform/system/files/SysFiles.h"
#include "station/output/TecnostAddresses.h"
#include "station/output/TecnostUserDisk.h"
#include "station/output/UniversalWriters.h"

#include <optional>
#include <utility>

namespace UniversalTest {

// The disk must have been scanned for this same board name: its entry offset, board number and
// new-board flag were chosen for that name. The checks come before anything is changed, so a
// refusal leaves the records' channels untouched and the result without files.
TesterFiles TecnostFiles(RecordFile& file, const AnsiString& boardName, const TecnostOptions& options,
                         const TecnostUserDisk& disk) {
    TesterFiles made({});
    const auto refused = [&made](std::optional<TesterNotice> why) {
        made.Refuse(std::move(why));
        return made;
    };
    // This test comes first because the scan also clears the flag when no usable board number is
    // left, with the model already known.
    if (!disk.readable) return refused(TecnostWarning::DirectoryUnreadable);
    // Has to precede the comparison below, which would otherwise report an unknown model as a
    // mismatch. The scan has already printed its own line for this case.
    if (disk.model == Failed) return refused(std::nullopt);
    if (disk.model != options.adaptor) return refused(TecnostWarning::ModelMismatch);
    if (!TecnostBoardNameAllowed(boardName)) return refused(TecnostWarning::NameNotAllowed);
    // A board already in the directory reuses its entry and number, so it can be written again
    // even when the disk is full.
    if (disk.newBoard && !TecnostRoomForBoard(disk.boardCount)) return refused(TecnostWarning::DiskFull);

    // Overwrites the channel fields that the board file is built from, so it must run before the
    // bytes are made.
    AssignTecnostPinAddresses(options.adaptor, file.records, options.downXShift, options.downYShift,
                              options.upXShift, options.upYShift);
    TecnostBoardBytes bytes = TecnostBoardFileBytes(options.adaptor, boardName, file.header, file.records);
    // The directory goes last: when a board file cannot be written the
    // directory stays as it was, and when the directory cannot be updated
    // the board files are taken back.
    made.files.push_back(
        {ExtractFileName(disk.boardPath), std::move(bytes.board), true, TecnostWarning::BoardFileNotWritten});
    if (options.adaptor == TecnostAdaptor6464)
        made.files.push_back({ExtractFileName(disk.converterPath), std::move(bytes.converter), true,
                              TecnostWarning::BoardFileNotWritten});
    made.files.push_back(
        {TecnostDirectoryName, TecnostDirectoryWith(boardName, disk), true, TecnostWarning::DirectoryNotWritten});
    // The files above carry bare names; the folder they belong to is given once here.
    made.folder = disk.folder;
    made.madeWithoutRecords = true;
    return made;
}

WriterResult WriteTecnostProgram(int adaptor, const AnsiString& saveDir, const AnsiString& fileName, int count,
                                 BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                 float downXShift, float downYShift, float upXShift, float upYShift) {
    const TecnostOptions options{adaptor, downXShift, downYShift, upXShift, upYShift};
    return WriteTesterProgram({saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift},
                              [&](RecordFile& file) {
                                  TecnostUserDisk disk;
                                  // The result can be ignored because the scan leaves its outcome
                                  // in the disk's readable flag and model, which TecnostFiles
                                  // tests first. The file name serves as the board name in both
                                  // calls.
                                  ReadTecnostUserDisk(saveDir, fileName, disk);
                                  return TecnostFiles(file, fileName, options, disk);
                              });
}

}  // namespace UniversalTest

// The writers differ only in name and adaptor, so a change to their shared parameter list is made
// here once. The names inside are fully qualified because the functions are defined outside the
// namespace.
#define WQ_TECNOST_WRITER(name, adaptor)                                                                            \
    UniversalTest::WriterResult name(const AnsiString& saveDir, const AnsiString& fileName, int count,             \
                                     BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,    \
                                     float downXShift, float downYShift, float upXShift, float upYShift) {         \
        return UniversalTest::WriteTecnostProgram(adaptor, saveDir, fileName, count, header, points, downXShift, \
                                                  downYShift, upXShift, upYShift);                                 \
    }

// The adaptor passed decides the outcome: with the first two, top side records keep their channel
// numbers, and only the last one adds a converter file, making three files instead of two.
WQ_TECNOST_WRITER(WriteTecnostWpv680SdProgram, UniversalTest::TecnostAdaptor32)
WQ_TECNOST_WRITER(WriteTecnostWpv680DdProgram, UniversalTest::TecnostAdaptor64)
WQ_TECNOST_WRITER(WriteTecnostWpv6800SdProgram, UniversalTest::TecnostAdaptor3264)
WQ_TECNOST_WRITER(WriteTecnostWpv6800DdProgram, UniversalTest::TecnostAdaptor6464)
