// The board's test points as QZ-710 map or grid files, one per side, for
// the Output File command's QZ-710 entries.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/OutputNames.h"
#include "station/output/Qz710Map.h"
#include "station/output/SideFiles.h"

namespace {

using Qz710Map::Kind;

constexpr int kOutputApsDataRow = 880;   // "Output Aps Data"

constexpr char kGridSpaceCaption[] = "Output QZ-710 Data V3 (*.GRD) ...";
constexpr char kGridSpacePrompt[] = "Input Adaptor Grid Space :\n\n( Input Integer Value, 50 or 100 or ... )\n";

// Mode 0 asks for the V3 map; WriteQz710MapV3 takes any other value as the grid file.
constexpr int kMapsMode = 0;

// The first suffix belongs to side 0 and the second to side 1. BaseName is given the first one to
// recognise a pair that already exists.
constexpr SideFileSuffixes kMapNames{".MAP", "T.MAP"};
constexpr SideFileSuffixes kGridNames{".GRD", "T.GRD"};

AnsiString ReportHead(Kind kind) {
    switch (kind) {
    case Kind::V2Map: return "Output Aps Data...\n";
    case Kind::V3Map: return MessageText(kOutputApsDataRow) + " ( QZ-710 Data V3 ) ...\n";
    case Kind::V3Grid: return MessageText(kOutputApsDataRow) + " ( QZ-710 Data V3 ) (From Grid) ...\n";
    }
    // Reached only by a value outside the enumeration, which gets an empty heading.
    return {};
}

// The grid space offered, and what the user makes of it; Cancel keeps the offer.
int AskGridSpace(int count, const BoardRecords::POINT_DATA* points) {
    const int offered = Qz710Map::SuggestedGridSpace(count, points);
    const AnsiString answer = InputBox(kGridSpaceCaption, kGridSpacePrompt, AnsiString(offered));
    // The answer is limited to 1 or more, so a typed 0 or -5 gives a grid space of 1 and cannot
    // collapse all positions onto zero.
    return Qz710Map::GridSpaceFromAnswer(answer);
}

// Shared path of both commands. The points are checked before the user is asked anything, and the
// grid space is asked once so that both sides use the same value.
void WriteMaps(TForm2& board, Kind kind, const AnsiString& fileName, BoardRecords::POINT_FILE_HEADER& header,
               int count, BoardRecords::POINT_DATA* points) {
    if (!points) {
        ShowMessage("APS Data not found...");
        return;
    }
    const int gridSpace = kind == Kind::V3Grid ? AskGridSpace(count, points) : 0;
    const SideFileSuffixes names = kind == Kind::V3Grid ? kGridNames : kMapNames;
    const AnsiString base = Qz710Map::BaseName(fileName, names.first);
    // FileBytes reads extents and channel ranges from this header, so both are brought up to date
    // before the first side is built. The header is the caller's own, not a copy.
    TForm2::UpdateDataHeader(header, count, points);
    TForm2::UpdateChnbRange(header, count, points);
    // The builder runs per side and captures the locals by reference, so it must not be kept
    // beyond this call.
    WriteSideFiles(board.Handle, base, names, [&](int side) {
        return Qz710Map::FileBytes(kind, header, count, points, side, gridSpace);
    }, ReportHead(kind));
}

}  // namespace

namespace Qz710Map {

// Choosing BOARDT.MAP gives BOARD if BOARD.MAP exists, and the pair is written over. If it does
// not exist, the T is taken as part of the name, and the pair becomes BOARDT.MAP and BOARDTT.MAP.
AnsiString BaseName(const AnsiString& chosenFile, const AnsiString& extension) {
    const AnsiString base = ExtractFilePath(chosenFile) + OutputStem(ExtractFileName(chosenFile));
    const int last = base.Length();
    // The last byte of a double-byte character is no letter, whatever its code.
    if (!base.IsDelimiter("Tt", last)) return base;
    // AnsiString counts from 1, so this keeps everything but the last byte.
    const AnsiString shorter = base.SubString(1, last - 1);
    return FileExists(shorter + extension) ? shorter : base;
}

}  // namespace Qz710Map

// Works on the header and points handed in, whereas the V3 command below uses the form's own point
// data and so refreshes the form's header.
void TForm2::WriteQz710MapV2(const AnsiString& fileName, POINT_FILE_HEADER& header, int count, POINT_DATA* points) {
    WriteMaps(*this, Kind::V2Map, fileName, header, count, points);
}

void TForm2::WriteQz710MapV3(const AnsiString& fileName, int mode) {
    WriteMaps(*this, mode == kMapsMode ? Kind::V3Map : Kind::V3Grid, fileName, ApsHeader, ApsCount, ApsPoints);
}
