// Forever: the universal test records as a Forever test file, ".FAT" for a
// single board or ".BLK" block by block for a panel, with the X mirror and
// the two-point table as the active board window's Forever options ask.
#include "station/output/ForeverFile.h"
#include "station/common/ActiveBoardWindow.h"

UniversalTest::WriterResult WriteForeverProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                                BoardRecords::POINT_FILE_HEADER& header,
                                                BoardRecords::POINT_DATA* points, float downXShift, float downYShift,
                                                float upXShift, float upYShift) {
    using namespace UniversalTest;
    ForeverFile::CheckBlockCount(header, count, points);
    RecordFile file;
    const int start =
        ReadBackRecordFile({saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift}, file);
    if (start != Written) return {start};
    if (file.records.empty()) return {NothingToWrite};
    const bool panel = ForeverFile::IsPanel(file.header.BlockCount);
    const AnsiString path = TesterFolder(saveDir, fileName) + "\\" + fileName +
                            (panel ? ForeverFile::PanelExtension : ForeverFile::SingleBoardExtension);
    return ForeverFile::WriteFile(path, ForeverFile::UniversalHead(file.header, fileName, panel), file,
                                  ActiveBoardWindow());
}
