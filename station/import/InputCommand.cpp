// The board window's Input command: an APS file of one of the testers'
// formats becomes the board's APS working point file, or (for the parts) the
// CAD and BOM reader library fills the parts working point file.
#include "messages/MessageTables.h"
#include "platform/forms/HourGlass.h"
#include "station/common/PointSets.h"
#include "station/document/Form2.h"
#include "station/import/ApsReaders.h"
#include "station/import/CadReaderCall.h"
#include "station/import/InputDialog.h"
#include "station/import/InputFormats.h"

namespace {

constexpr int kLoadApsDataRow = 495;   // "Load APS Data"

}  // namespace

// Runs the one reader the format names; true means the output was written and can be loaded. The
// format's last argument has no common meaning: it is passed on as a plain number to some readers,
// selects the point set for HIOKI and grid or fly mode for QT FAT, and is ignored by the rest. A
// second chosen file is dropped when the format does not take one.
bool RunApsReader(TForm2& form, const InputFormat& format, const ChosenInput& files, const AnsiString& output) {
    const AnsiString& first = files.first;
    const AnsiString second = format.takesSecond ? files.second : AnsiString();
    const int last = format.lastArgument;
    switch (format.reader) {
    case ApsReader::BoardPointFiles: return form.ImportBoardPointFiles(first, second, output, last, PointSets::Aps);
    // This reader returns a number, not a bool: zero and below count as failure.
    case ApsReader::ViaPointText: return form.ImportViaPointText(first, second, output, last) > 0;
    case ApsReader::JmtData: return form.ImportJmtData(first, output);
    case ApsReader::AtgAtfData: return form.ImportAtgAtfData(first, output);
    case ApsReader::HiokiSpd: return ReadHiokiSpdData(&form, first, second, output, PointSetOfCode(last));
    case ApsReader::QtFat: return ReadQtFatData(&form, first, output, last);
    case ApsReader::OwnApsFile: return form.ImportOwnApsFile(first, output);
    case ApsReader::EmmaIpc: return ReadEmmaIpcData(&form, first, output);
    case ApsReader::ProbotHls: return ReadProbotHlsData(&form, first, output);
    case ApsReader::QznReport: return form.ImportQznReport(first, output);
    case ApsReader::NxyMap: return form.ImportNxyMap(first, second, output);
    }
    return false;
}

void TForm2::InputData(PointSets which) {
    if (which == PointSets::Parts) {
        RunCadReader(*this);
        return;
    }
    ChosenInput files;
    if (!AskInputFiles(BoardFolder, MessageText(kLoadApsDataRow), InputFilterText(), files)) return;
    const InputFormat* format = InputFormatAt(files.filterIndex);
    // An index outside the format table ends the command before any reader runs.
    if (!format) return;
    const HourGlass busy;
    // The working data is loaded again only after a successful import; after a failed one, no
    // reload takes place here.
    if (RunApsReader(*this, *format, files, BoardFolder + "\\ApsW.QRN")) LoadWorkingData(PointSets::Aps);
}
