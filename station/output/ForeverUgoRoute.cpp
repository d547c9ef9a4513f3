// The FOREVER ".UGO" file: the own test data written into the converter's
// folder, "UF.EXE" run on it and waited for, its result copied back beside
// the chosen file.
#include "platform/system/files/SysFiles.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"
#include "station/common/ShellRunAndWait.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedWriters.h"
#include "station/output/ForeverData.h"

namespace ForeverData {
namespace {

constexpr char kSourceFolder[] = "\\UGODATA";
constexpr char kResultFolder[] = "\\DATA";

AnsiString Converter() {
    const AnsiString tester = AnsiString(Root) + "\\" + ConverterName;
    return FileExists(tester) ? tester : TheMainWindow()->ProgramFolderPath() + "\\" + ConverterName;
}

}  // namespace

void WriteUgoRoute(TForm2* board, int count, const AnsiString& chosenPath) {
    const AnsiString root = Root;
    for (const AnsiString& folder : {root, root + kResultFolder, root + kSourceFolder})
        if (!DirectoryExists(folder)) TheMainWindow()->MakeFolders(folder);
    const AnsiString name = UgoFileName(ExtractFileName(chosenPath));
    const AnsiString converter = Converter();

    board->TestOutputFile = root + kSourceFolder + "\\" + name;
    // The converter never runs on the data of an earlier run.
    if (!PutOwnTestData(board, count)) return;
    const bool ran = ShellRunAndWait(converter, {AnsiString(PinCodeLetter(board->PinCodeIndex)), name});

    board->TestOutputFile = ExtractFilePath(chosenPath) + name;
    if (!ran) {
        ShowFileErrorBox(board->Handle, converter);
        return;
    }
    // A converter that leaves nothing has said why itself, if at all.
    const AnsiString converted = root + kResultFolder + "\\" + name;
    if (FileExists(converted) && !CopyFile(converted, board->TestOutputFile, false))
        ShowFileErrorBox(board->Handle, board->TestOutputFile);
}

}  // namespace ForeverData
