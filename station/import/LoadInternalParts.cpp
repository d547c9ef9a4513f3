// Load Internal Parts Data: the parts working point file from a copy of one
// saved under another name, or from the two-side board point files.
#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "station/common/PointSets.h"
#include "station/document/Form2.h"
#include "station/import/BoardBox.h"
#include "station/import/InputDialog.h"
#include "station/import/WorkingFileCopy.h"
#include "station/view/PointShift.h"

#include <cmath>

namespace {

constexpr int kLoadPartsDataRow = 494;   // "Load Parts Data"
constexpr char kPartsFilter[] =
    "Parts Data (*.NSP)|*.NSP|APS Data (*.BOT,*.TOP,*.BNS,*.TNS)|*.BOT;*.TOP;*.BNS;*.TNS";
constexpr int kPartsFileCopy = 1;
constexpr int kBoardPointFiles = 2;

}  // namespace

void TForm2::LoadInternalPartsClick(TObject*) {
    ChosenInput files;
    if (!AskInputFiles(BoardFolder, MessageText(kLoadPartsDataRow), kPartsFilter, files)) return;
    Application->ProcessMessages();
    const HourGlass busy;
    const AnsiString output = BoardFolder + "\\PartsW.QRN";
    bool loaded = false;
    if (files.filterIndex == kPartsFileCopy) loaded = CopyWorkingPointFile(Handle, files.first, output);
    else if (files.filterIndex == kBoardPointFiles)
        loaded = ImportBoardPointFiles(files.first, files.second, output, 0, PointSets::Parts);
    if (loaded) {
        ReloadPointData(PointSets::Parts);
        // Without an image layer the parts stay where they are.
        const float dx = LayerCount > 0 ? PartsHeader.MinX - LayerTable[0].MinX : 0;
        const float dy = LayerCount > 0 ? PartsHeader.MinY - LayerTable[0].MinY : 0;
        if (PartsPoints && (std::fabs(dx) >= kFarOffBoardMils || std::fabs(dy) >= kFarOffBoardMils))
            ApplyShift(this, kAllSides, PartsCount, dx, dy, PartsPoints, PointSets::Parts, false);
        else
            Fresh2Click(Fresh2);
    }
}
