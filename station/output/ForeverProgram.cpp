// Forever: the universal test records as a Forever test file, ".FAT" for a
// single board or ".BLK" block by block for a panel, with the X mirror and
// the two-point table as the active board window's Forever options ask.
#include "station/output/ForeverFile.h"
#include "station/common/ActiveBoardWindow.h"

UniversalTest::WriterResult WriteForeverProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                                BoardRecords::POINT_FILE_HEADER& header,
                                                BoardRecords::POINT_DATA* points, float downXShift, float downYShift,
                                                float upXShift, float upYShift) {
    ForeverFile::CheckBlockCount(header, count, points);
    const ForeverFile::Options options = ForeverFile::OptionsOf(ActiveBoardWindow());
    return UniversalTest::WriteTesterProgram(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift},
        [&](UniversalTest::RecordFile& file) {
            // Without records there is no file at all.
            if (file.records.empty()) return UniversalTest::TesterFiles({});
            const bool panel = ForeverFile::IsPanel(file.header.BlockCount);
            const AnsiString name =
                fileName + (panel ? ForeverFile::PanelExtension : ForeverFile::SingleBoardExtension);
            return ForeverFile::Build(name, ForeverFile::UniversalHead(file.header, fileName, panel), file, options);
        });
}
