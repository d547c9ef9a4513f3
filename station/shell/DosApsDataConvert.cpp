// Tools > Dos Aps Data Convert (for Mania): the two-side board point files of
// an older tester generation copied beside themselves with the second
// coordinate pair rescaled, and the copies read into the active board's APS
// working point file.
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/HourGlass.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/PointSets.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

#include <memory>

namespace {

constexpr char kApsDataFilter[] = "APS Data (*.BOT/*.TOP)|*.BOT;*.TOP";
constexpr char kCopySuffix[] = "_M";
constexpr int kSidesConverted = 2;
constexpr int kQzl760Model = 1;

// A.BOT gives A_M.BOT in the same folder.
AnsiString CopyName(const AnsiString& file) { return ChangeFileExt(file, kCopySuffix + ExtractFileExt(file)); }

}  // namespace

void TForm1::DosApsDataConvertforMania1Click(TObject*) {
    const auto dialog = std::make_unique<TOpenDialog>(this);
    dialog->Filter = kApsDataFilter;
    dialog->Options = TOpenOptions{ofHideReadOnly, ofAllowMultiSelect, ofFileMustExist, ofEnableSizing};
    if (!dialog->Execute()) return;
    TForm2* board = ActiveBoardWindow();
    if (!board) return;

    const HourGlass busy;
    // A side whose copy failed stays out: a copy left by an earlier run must
    // not be read in its place.
    AnsiString copies[kSidesConverted];
    for (int i = 0; i < kSidesConverted && i < dialog->Files->Count; ++i) {
        const AnsiString& chosen = dialog->Files->Strings[i];
        const AnsiString copy = CopyName(chosen);
        if (board->RescaleBoardPointFile(chosen, copy)) copies[i] = copy;
    }
    if (board->ImportBoardPointFiles(copies[0], copies[1], board->BoardFolder + "\\ApsW.QRN", kQzl760Model,
                                     PointSets::Aps))
        board->LoadWorkingData(PointSets::Aps);
}
