#include "station/output/TestProgramCommand.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/OutputNames.h"
#include "station/output/TestProgramWriter.h"
#include "station/output/TriBoardView.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"

const char TestProgramFilter[] =
    "Corvane (*.ITP,*.PRO)|*.ITP;*.PRO|"
    "Corvane (*.QZN,*.PRO)|*.QZN;*.PRO|"
    "OKANO-ZPC1000 (*.TX1)|*.TX1|"
    "OKANO-ZPC931 (*.TX1)|*.TX1|"
    "TRI-TR518 (*.DAT)|*.DAT|"
    "TRI-TR518A (*.DAT)|*.DAT|"
    "TRI-BoardView (*.ASC)|*.ASC|"
    "JET (*.DAT)|*.DAT";

namespace {

constexpr char kPro[] = ".PRO";
constexpr char kItp[] = ".ITP";
constexpr char kQzn[] = ".QZN";
constexpr char kZpc931Itp[] = "_ZPC931.ITP";

// The tester model the converter is told, for the entries it serves.
const char* ConverterModel(int entry) {
    switch (entry) {
    case TestProgramZpc1000: return "ZPC1000";
    case TestProgramZpc931: return "ZPC931";
    case TestProgramTr518: return "TR518";
    case TestProgramTr518a: return "TR518A";
    case TestProgramJet: return "JET";
    default: return nullptr;
    }
}

// The board folder's own name, cut as an output's stem is.
AnsiString DefaultFileName(const TForm2& board) {
    return OutputStem(ExtractFileName(ExcludeTrailingBackslash(board.BoardFolder)));
}

void PrepareDialog(TSaveDialog& dialog, const TForm2& board) {
    dialog.Title = board.TestProgram2 ? board.TestProgram2->Caption.get() : AnsiString();
    dialog.FileName = DefaultFileName(board);
    if (dialog.InitialDir.IsEmpty() || !DirectoryExists(dialog.InitialDir)) dialog.InitialDir = board.BoardFolder;
    dialog.Filter = TestProgramFilter;
    // The filter index stays where the last use of the dialog left it.
}

// The own program ".PRO" and its companion. The ".PRO" writer leaves the
// parts in channel order without marking them, so the companion starts from
// the order of the parts point file read back.
void WriteOwnPrograms(TForm2& board, const AnsiString& file, const char* companion, const TestProgramSteps& steps) {
    steps.writeTestProgram(&board, file, kPro);
    steps.reloadParts(board);
    steps.writeTestProgram(&board, file, companion);
}

// The program the converter reads; empty when it was not written.
AnsiString WriteConverterInput(TForm2& board, const AnsiString& file, int entry, const TestProgramSteps& steps) {
    AnsiString program = steps.writeTestProgram(&board, file, kItp);
    if (entry == TestProgramZpc931) program = steps.writeTestProgram(&board, file, kZpc931Itp);
    if (entry == TestProgramTr518a) steps.writeTr518aSpg(board, file);
    return program;
}

}  // namespace

std::vector<AnsiString> ConverterArguments(const AnsiString& model, const AnsiString& program,
                                           const AnsiString& dataFolder, const AnsiString& chosenFile) {
    return {model, program, dataFolder, chosenFile};
}

const TestProgramSteps& StationTestProgramSteps() {
    static const TestProgramSteps steps{
        .writeTestProgram = WriteTestProgram,
        .reloadParts = [](TForm2& b) { b.ReloadPointData(PointSets::Parts); },
        .writeTr518aSpg = [](TForm2& b, const AnsiString& file) { b.WriteTr518aSpg(file); },
        .writeTriBoardView = WriteTriBoardView,
    };
    return steps;
}

void RunTestProgramCommand(TForm2& board, const TestProgramSteps& steps) {
    if (!board.PartsPoints) return;
    TSaveDialog* dialog = TheMainWindow()->ExportDialog();
    PrepareDialog(*dialog, board);
    if (!dialog->Execute() || dialog->FileName.IsEmpty()) return;

    const AnsiString file = dialog->FileName;
    dialog->InitialDir = ExtractFilePath(file);
    Application->ProcessMessages();
    // The files on disk must hold the edits before a writer reads them back;
    // a set that could not be saved would be lost by that reload.
    if (!board.SaveAllPointFiles()) return;

    const int entry = dialog->FilterIndex;
    AnsiString converter;
    bool converterStarted = true;
    {
        const HourGlass hourGlass;
        switch (entry) {
        case TestProgramQznPro: WriteOwnPrograms(board, file, kQzn, steps); break;
        case TestProgramZpc1000:
        case TestProgramZpc931:
        case TestProgramTr518:
        case TestProgramTr518a:
        case TestProgramJet: {
            const AnsiString program = WriteConverterInput(board, file, entry, steps);
            // Without its input the converter would only fail in turn.
            if (program.IsEmpty()) break;
            converter = TheMainWindow()->ProgramFolderPath() + "\\" + TestProgramConverter;
            Application->ProcessMessages();
            const AnsiString dataFolder = TheMainWindow()->DataFolderPath();
            converterStarted = TheMainWindow()->RunProgram(
                converter, ConverterArguments(ConverterModel(entry), program, dataFolder, file));
            break;
        }
        case TestProgramTriBoardView:
            steps.writeTriBoardView(board.BoardFolder, board.PartsCount, board.PartsPoints, board.ApsCount,
                                    board.ApsPoints);
            break;
        default:
            // The first entry, and any index the dialog should not give.
            WriteOwnPrograms(board, file, kItp, steps);
            break;
        }
    }
    if (!converterStarted) ShowFileErrorBox(board.Handle, converter);
}

void TForm2::TestProgram2Click(TObject*) { RunTestProgramCommand(*this, StationTestProgramSteps()); }
