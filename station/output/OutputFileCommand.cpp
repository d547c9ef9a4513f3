/*
 * Runs one export from menu click to finished writer call. The click handler passes the board and
 * the station's writer table to the command, which fills the main window's shared save dialog,
 * purges deleted points and switches on the picked filter entry. Writers are reached only through
 * the table, so another table can be passed in without touching the dialog or dispatch code. The
 * dialog outlives the call and carries its folder from one export to the next.
 */
#include "station/output/OutputFileCommand.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/OutputNames.h"
#include "station/output/PointReportWriters.h"
#include "station/common/KeyInState.h"
#include "station/common/MainWindow.h"

// The order of the pairs must match OutputFileEntry, because the dialog returns only a position:
// picking the eighth pair gives 8, which is OutputQz710V2.
const char OutputFileFilter[] =
    "APS Data (*.BNS,*.TNS)|*.BNS;*.TNS|"
    "APS Data (*.TOP,*.BOT)|*.TOP;*.BOT|"
    "Parts Data (*.NSP)|*.NSP|"
    "QZN Report for BBT (*.QZN)|*.QZN|"
    "QZN Report for ICT (*.QZN)|*.QZN|"
    "TTI QrnX Data (*.TTU)|*.TTU|"
    "TTI 2600-T80  (*.TTU)|*.TTU|"
    "QZ-710 Data V2(*.MAP)|*.MAP|"
    "QZ-710 Data V3(*.MAP)|*.MAP|"
    "QZ-710 Data V3(*.GRD)(Grid Point)|*.GRD";

namespace {

constexpr int kBbtReport = 0, kIctReport = 1;
constexpr int kQrnXVariant = 0, kT80Variant = 1;
constexpr int kMaps = 0, kGridFiles = 1;

// The board folder's own name, cut as an output's stem is.
AnsiString DefaultFileName(const TForm2& board) {
    // The trailing backslash has to go first, or the name after the last one would be empty;
    // "D:\JOBS\AB12.V2\" gives "AB12".
    return OutputStem(ExtractFileName(ExcludeTrailingBackslash(board.BoardFolder)));
}

void PrepareDialog(TSaveDialog& dialog, const TForm2& board) {
    dialog.Title = board.OutputFile1 ? board.OutputFile1->Caption.get() : AnsiString();
    dialog.FileName = DefaultFileName(board);
    // A folder left by an earlier use is kept while it still exists; otherwise the dialog starts
    // in the board's own folder.
    if (dialog.InitialDir.IsEmpty() || !DirectoryExists(dialog.InitialDir)) dialog.InitialDir = board.BoardFolder;
    dialog.Filter = OutputFileFilter;
    // The dialog is shared: its default extension stays as the main window
    // made it (".BNS") or as the last command that used it left it.
}

// Takes lists, headers and counts from the board at the moment of the call, so the board must
// already be in its final state.
void RunWriter(TForm2& b, int entry, const AnsiString& file, const OutputFileWriters& w) {
    switch (entry) {
    case OutputPartsNsp: w.pointFile(b, b.PartsHeader, b.PartsCount, b.PartsPoints, PointSets::Parts, file); return;
    case OutputQznBbt: w.qznReport(file, kBbtReport, b.ApsPoints, b.ApsCount, b.ApsHeader); return;
    case OutputQznIct: w.qznReport(file, kIctReport, b.ApsPoints, b.ApsCount, b.ApsHeader); return;
    case OutputTtiQrnX:
    case OutputTti2600T80:
        w.ttuRepairData(file, b.ApsHeader, b.ApsCount, b.ApsPoints, b.TopImage, b.BottomImage, KeyInMode(),
                        entry == OutputTtiQrnX ? kQrnXVariant : kT80Variant);
        return;
    case OutputQz710V2: w.qz710MapV2(b, file, b.ApsHeader, b.ApsCount, b.ApsPoints); return;
    case OutputQz710V3Map: w.qz710MapV3(b, file, kMaps); return;
    case OutputQz710V3Grid: w.qz710MapV3(b, file, kGridFiles); return;
    default:
        // Both APS entries, and any index the dialog should not give.
        w.boardPointFiles(b, file, b.ApsHeader, b.ApsCount, b.ApsPoints);
        return;
    }
}

}  // namespace

// The table is built once, on the first call, and shared afterwards. The lambdas turn board
// methods into plain calls and reorder arguments where the method's order differs.
const OutputFileWriters& StationOutputFileWriters() {
    static const OutputFileWriters writers{
        .boardPointFiles = [](TForm2& b, const AnsiString& file, BoardRecords::POINT_FILE_HEADER& header, int count,
                              BoardRecords::POINT_DATA* points) { b.ExportBoardPointFiles(file, header, count, points); },
        .pointFile = [](TForm2& b, BoardRecords::POINT_FILE_HEADER& header, int count,
                        BoardRecords::POINT_DATA* points, PointSets which,
                        const AnsiString& file) { b.SavePointFile(header, count, points, which, file); },
        .qznReport = WriteQznReport,
        .ttuRepairData = WriteTtuRepairData,
        .qz710MapV2 = [](TForm2& b, const AnsiString& file, BoardRecords::POINT_FILE_HEADER& header, int count,
                         BoardRecords::POINT_DATA* points) { b.WriteQz710MapV2(file, header, count, points); },
        .qz710MapV3 = [](TForm2& b, const AnsiString& file, int mode) { b.WriteQz710MapV3(file, mode); },
    };
    return writers;
}

void ExportOutputFile(TForm2& board, const OutputFileWriters& writers) {
    // One list is enough to go on; only when both are null does the command end without a dialog.
    if (!board.ApsPoints && !board.PartsPoints) return;
    TSaveDialog* dialog = TheMainWindow()->ExportDialog();
    PrepareDialog(*dialog, board);
    if (!dialog->Execute() || dialog->FileName.IsEmpty()) return;

    const AnsiString file = dialog->FileName;
    // Stored before the writer runs, so the next export opens here even if this one fails.
    dialog->InitialDir = ExtractFilePath(file);
    const int entry = dialog->FilterIndex;
    const HourGlass hourGlass;
    // Deleted points leave the board for good, whatever the writer then does;
    // the counts handed on are those after the purge.
    board.PurgeDeletedPoints();
    RunWriter(board, entry, file, writers);
}

void TForm2::OutputFile1Click(TObject*) { ExportOutputFile(*this, StationOutputFileWriters()); }
