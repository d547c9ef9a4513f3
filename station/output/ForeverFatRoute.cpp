// The FOREVER ".FAT" or ".BLK" file: the universal test records of every APS
// point made in the tester's data folder, the Forever file written beside
// them under the FOREVER head and copied beside the chosen file.
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/ForeverData.h"
#include "station/output/SiblingNames.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"

namespace ForeverData {
namespace {

constexpr char kSingleBoardFolder[] = "\\FATDATA";
constexpr char kPanelFolder[] = "\\BLKDATA";

}  // namespace

void WriteFatRoute(TForm2* board, const AnsiString& chosenPath, int formatIndex) {
    using namespace UniversalTest;
    const AnsiString root = Root;
    if (!DirectoryExists(root)) TheMainWindow()->MakeFolders(root);
    const bool panel = ForeverFile::IsPanel(board->ApsHeader.BlockCount);
    const AnsiString folder = root + (panel ? kPanelFolder : kSingleBoardFolder);
    if (!DirectoryExists(folder)) TheMainWindow()->MakeFolders(folder);

    // A name without "." is the program's name whole.
    const AnsiString name = NameBeforeLastDot(ExtractFileName(chosenPath));
    const AnsiString fileName =
        name + (panel ? ForeverFile::PanelExtension : ForeverFile::SingleBoardExtension);
    board->TestOutputFile = TesterFolder(folder, name) + "\\" + fileName;
    if (WriteUniversalTestProgram(folder, name, board->ApsCount, board->ApsHeader, board->ApsPoints, 0, 0, 0, 0) <
        Written)
        return;
    RecordFile file;
    if (!ReadUniversalTestFile(folder, file.header, file.records) || file.records.empty()) return;

    const auto head = ForeverFile::DedicatedHead(file.header, fileName, PinCodeLetter(board->PinCodeIndex),
                                                 TestValuesOf(formatIndex));
    const TesterFiles made = ForeverFile::Build(fileName, head, file, ForeverFile::OptionsOf(board));
    const bool written =
        !made.refused && Platform::WriteFileAtomically(board->TestOutputFile, made.files.front().bytes);
    ShowTesterNotices(board->Handle, made.notices);
    if (!written) return;
    const AnsiString copy = ExtractFilePath(chosenPath) + fileName;
    if (!CopyFile(board->TestOutputFile, copy, false)) ShowFileErrorBox(board->Handle, copy);
}

}  // namespace ForeverData
