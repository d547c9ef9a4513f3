// The Network Comparing command's run: link, compare, write the report and
// the key-in lists into the board folder, tell the outcome, then open what
// the parameter dialog asks for and hand a list to the Key In window.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/SysFiles.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/NetComparison.h"
#include "station/shell/Form1.h"
#include "station/shell/LengthUnits.h"
#include "station/shell/MessageRows.h"
#include "station/shell/ParaForm.h"

#include <vector>

namespace {

using NetComparison::Findings;

constexpr int KeyInListFileType = 1;
constexpr int ChannelKeyInMode = 0;   // Dedicated
constexpr int PartsKeyInMode = 3;     // Parts ID
constexpr int KeyInModeCount = 8;
constexpr int AutoLoadChannelList = 0;

struct Paths {
    AnsiString Report, ChannelList, PartsList;
};

// Whole or not at all; false when the file could not be made.
bool WriteList(const AnsiString& path, const std::vector<std::string>& lines) {
    DeleteFile(path);
    if (lines.empty()) return true;
    return Platform::WriteFileAtomically(path, NetComparison::JoinLines(lines));
}

// "Saved as" only for a file that was made; otherwise the open error and the path.
AnsiString SavedLine(const char* saved, const AnsiString& path, bool written) {
    if (written) return AnsiString(saved) + "< " + path + " >\n";
    return " " + MessageText(MessageRow::FileOpenError) + " < " + path + " >\n";
}

bool Checked(TCheckBox* box) { return box != nullptr && box->Checked; }

void OpenInEditor(const AnsiString& path) { Form1->RunProgram(NetComparison::Editor, std::vector<AnsiString>{path}); }

void LoadKeyInList(const AnsiString& path, int mode) {
    if (KeyInForm == nullptr) return;
    KeyInForm->LoadErrorFile(KeyInListFileType, path);
    for (int step = 0; step < KeyInModeCount && KeyInForm->Label1->Tag != mode; ++step) KeyInForm->Label1Click(KeyInForm->Label1);
}

}  // namespace

void CompareNets(TForm2* board, int apsCount, int partsCount, TForm2::POINT_DATA* apsPoints,
                 TForm2::POINT_DATA* partsPoints) {
    if (board == nullptr || apsCount <= 0 || partsCount <= 0 || !NetComparison::UsablePoints(apsPoints) ||
        !NetComparison::UsablePoints(partsPoints))
        return;
    const AnsiString folder = board->BoardFolder + "\\";
    const Paths paths{folder + NetComparison::ReportFile, folder + NetComparison::ChannelListFile,
                      folder + NetComparison::PartsListFile};

    std::vector<TForm2::POINT_LINK_DATA> apsLinks(static_cast<std::size_t>(apsCount));
    std::vector<TForm2::POINT_LINK_DATA> partsLinks(static_cast<std::size_t>(partsCount));
    const TCursor savedCursor = Screen->Cursor;
    Screen->Cursor = crHourGlass;
    board->ApsPointLinks = apsLinks.data();
    board->PartsPointLinks = partsLinks.data();
    LinkApsToParts(board, apsCount, partsCount, apsPoints, partsPoints);
    const Findings found = NetComparison::Compare({apsPoints, apsCount, partsPoints, partsCount, apsLinks.data(),
                                                   partsLinks.data(), Form1 && Form1->DisplayUnit == LengthUnit::Mm});
    board->ApsPointLinks = board->PartsPointLinks = nullptr;

    const bool channelListWritten = WriteList(paths.ChannelList, found.ChannelList);
    const bool partsListWritten = WriteList(paths.PartsList, found.PartsList);
    bool reportWritten = false;
    if (found.HasReport())
        reportWritten = Platform::WriteFileAtomically(paths.Report, NetComparison::JoinLines(found.Report));
    else
        DeleteFile(paths.Report);   // a clean run leaves no stale faults behind
    Screen->Cursor = savedCursor;

    AnsiString text;
    if (found.HasUnusualNets()) {
        text = " Unusual Net Count := " + IntToStr(found.ShortedEntries + found.OpenedEntries) + "\n" +
               SavedLine(" Report Saved as ", paths.Report, reportWritten) +
               SavedLine(" Error Channel Data  Saved as ", paths.ChannelList, channelListWritten) +
               SavedLine(" Error Parts Data  Saved as ", paths.PartsList, partsListWritten);
    } else if (found.HasReport()) {
        text = reportWritten ? Platform::Format(" Report Saved as < %s >", paths.Report)
                             : " " + MessageText(MessageRow::FileOpenError) + " < " + paths.Report + " >";
    } else {
        text = " Comparing Finished.\n Test OK !!";
    }
    TForm* owner = Screen->ActiveForm;
    MessageBox(owner ? owner->Handle : board->Handle, text.c_str(), board->NetCompare1->Caption.c_str(), MB_OK);

    if (found.HasUnusualNets()) {
        if (ParaForm && Checked(ParaForm->CheckBox3)) OpenInEditor(paths.PartsList);
        if (ParaForm && Checked(ParaForm->CheckBox2)) OpenInEditor(paths.ChannelList);
        if (ParaForm && Checked(ParaForm->CheckBox1)) OpenInEditor(paths.Report);
        const bool channels = !ParaForm || !ParaForm->AutoLoad1 || ParaForm->AutoLoad1->ItemIndex == AutoLoadChannelList;
        if (channels)
            LoadKeyInList(paths.ChannelList, ChannelKeyInMode);
        else
            LoadKeyInList(paths.PartsList, PartsKeyInMode);
    } else if (found.HasReport() && reportWritten) {
        if (ParaForm && Checked(ParaForm->CheckBox1)) OpenInEditor(paths.Report);
    }
}
