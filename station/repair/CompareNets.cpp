// The Network Comparing command's run: link, compare, write the report and
// the key-in lists into the board folder, tell the outcome, then open what
// the parameter dialog asks for and hand a list to the Key In window.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/system/text/Format.h"
#include "platform/system/text/SysText.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/NetComparison.h"
#include "station/common/KeyInModes.h"
#include "station/common/MainWindow.h"
#include "station/common/LengthUnits.h"
#include "station/common/MessageRows.h"
#include "station/common/NetCompareSettings.h"

#include <vector>

namespace {

using NetComparison::Findings;

// "Saved as" only for a file that was made; otherwise the open error and the path.
AnsiString SavedLine(const char* saved, const AnsiString& path, bool written) {
    if (written) return AnsiString(saved) + "< " + path + " >\n";
    return " " + MessageText(MessageRow::FileOpenError) + " < " + path + " >\n";
}

void OpenInEditor(const AnsiString& path) {
    // The path is handed over as one element of the argument list.
    TheMainWindow()->RunProgram(NetComparison::Editor, std::vector<AnsiString>{path});
}

// Loads the list first and then brings the window to the wanted mode by clicking its mode label.
// Without a Key In window nothing is loaded.
void LoadKeyInList(const AnsiString& path, int mode) {
    if (KeyInForm == nullptr) return;
    KeyInForm->LoadErrorFile(KeyInFileTypes::KeyInList, path);
    // Label1's Tag holds the current mode, and a click moves it on; with the wanted mode two
    // clicks away, the loop clicks twice. The ModeCount limit ends the loop even if that mode does
    // not come up.
    for (int step = 0; step < TKeyInForm::ModeCount && KeyInForm->Label1->Tag != mode; ++step)
        KeyInForm->Label1Click(KeyInForm->Label1);
}

}  // namespace

void CompareNets(TForm2* board, int apsCount, int partsCount, TForm2::POINT_DATA* apsPoints,
                 TForm2::POINT_DATA* partsPoints) {
    // Refused input ends the command before anything is linked, written or shown: a missing board,
    // an empty set on either side, or point arrays that UsablePoints turns down.
    if (board == nullptr || apsCount <= 0 || partsCount <= 0 || !NetComparison::UsablePoints(apsPoints) ||
        !NetComparison::UsablePoints(partsPoints))
        return;
    HourGlass busy;
    const Findings found = NetComparison::LinkAndCompare(board, apsCount, partsCount, apsPoints, partsPoints,
                                                         TheMainWindow() && TheMainWindow()->ShownUnit() == LengthUnit::Mm);
    const NetComparison::WrittenFiles files = NetComparison::WriteFiles(board->BoardFolder, found);
    // Ends the wait cursor before the message box, which stays up until the user answers.
    busy.Restore();

    AnsiString text;
    if (found.HasUnusualNets()) {
        // Shorted and opened entries are added up: 3 and 2 show as 5. Each of the three files gets
        // its own line, so one failed write does not hide the files that were saved.
        text = " Unusual Net Count := " + IntToStr(found.ShortedEntries + found.OpenedEntries) + "\n" +
               SavedLine(" Report Saved as ", files.Report, files.ReportWritten) +
               SavedLine(" Error Channel Data  Saved as ", files.ChannelList, files.ChannelListWritten) +
               SavedLine(" Error Parts Data  Saved as ", files.PartsList, files.PartsListWritten);
    } else if (found.HasReport()) {
        text = files.ReportWritten ? Platform::Format(" Report Saved as < %s >", files.Report)
                                   : " " + MessageText(MessageRow::FileOpenError) + " < " + files.Report + " >";
    } else {
        text = " Comparing Finished.\n Test OK !!";
    }
    TForm* owner = Screen->ActiveForm;
    MessageBox(owner ? owner->Handle : board->Handle, text.c_str(), board->NetCompare1->Caption.get().c_str(), MB_OK);

    const NetCompareSettings settings = ReadNetCompareSettings();
    if (found.HasUnusualNets()) {
        if (settings.viewPartsList) OpenInEditor(files.PartsList);
        if (settings.viewChannelList) OpenInEditor(files.ChannelList);
        if (settings.viewReport) OpenInEditor(files.Report);
        // List and mode go together: the channel list is keyed in under Dedicated, the parts list
        // under PartsId. One of the two is chosen, not both.
        if (settings.loadChannelList)
            LoadKeyInList(files.ChannelList, KeyInModes::Dedicated);
        else
            LoadKeyInList(files.PartsList, KeyInModes::PartsId);
    } else if (found.HasReport() && files.ReportWritten) {
        // Without unusual nets no list is handed to the Key In window; at most the report is
        // opened.
        if (settings.viewReport) OpenInEditor(files.Report);
    }
}
