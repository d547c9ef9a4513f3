// Generate Parts Data and Generate APS Data: the board's parts or APS point
// file made anew from the pads of its copper image, after one question.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "station/common/PointSets.h"
#include "station/document/Form2.h"
#include "station/document/PadExport.h"

namespace {

constexpr int kMessageCaptionRow = 13;       // "Message..."
constexpr int kSkipResistedRow = 479;        // "Skip sold resisted point ???"
constexpr int kTestPointsOnlyRow = 484;      // "Generate APS Data of Test Points ???"
constexpr UINT kQuestion = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2;

}  // namespace

void TForm2::GeneratePartsData1Click(TObject* Sender) {
    const auto* item = dynamic_cast<TComponent*>(Sender);
    const PointSets which = PointSetOfCode(item ? static_cast<int>(item->Tag) : 0);
    const bool parts = which == PointSets::Parts;
    const int answer = Application->MessageBox(MessageText(parts ? kSkipResistedRow : kTestPointsOnlyRow).c_str(),
                                               MessageText(kMessageCaptionRow).c_str(), kQuestion);
    if (answer != IDYES && answer != IDNO) return;
    PadExportOptions options;
    if (parts) options.skipResisted = answer == IDYES;
    else options.testPointsOnly = answer == IDYES;
    const AnsiString target = BoardFilePath(parts ? BoardRecords::PartsFileName : BoardRecords::ApsFileName);

    const HourGlass busy;
    GeneratePartsDataFromPads(target, which, options);
}
