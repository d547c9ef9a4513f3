#pragma once
// Test Data > Test Porgram...(ICT): the part pins written as in-circuit test
// programs and tester data, in the format of the entry the user picks in the
// main window's shared save dialog. The own formats and the TRI board view
// are written here; the other testers' files are made by the outside
// converter "Vorta2Test.EXE" of the program folder from the ".ITP" program.
// Every writer reports its own failures.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <functional>
#include <vector>

class TForm2;

// The dialog's file types, in entry order (the filter index counts from 1).
enum TestProgramEntry {
    TestProgramItpPro = 1, TestProgramQznPro, TestProgramZpc1000, TestProgramZpc931, TestProgramTr518,
    TestProgramTr518a, TestProgramTriBoardView, TestProgramJet
};
extern const char TestProgramFilter[];
inline constexpr char TestProgramConverter[] = "Vorta2Test.EXE";

// The steps the entries call, with the arguments each is given.
struct TestProgramSteps {
    using POINT_DATA = BoardRecords::POINT_DATA;

    // Returns the path written, or empty.
    std::function<AnsiString(TForm2*, const AnsiString& fileName, const AnsiString& extension)> writeTestProgram;
    // The parts point file read back into the board.
    std::function<void(TForm2&)> reloadParts;
    std::function<void(TForm2&, const AnsiString& fileName)> writeTr518aSpg;
    std::function<int(const AnsiString& folder, int partsCount, const POINT_DATA* parts, int apsCount,
                      const POINT_DATA* aps)>
        writeTriBoardView;
};

// The station's own steps.
const TestProgramSteps& StationTestProgramSteps();

// The whole command with the steps given.
void RunTestProgramCommand(TForm2& board, const TestProgramSteps& steps);

// The converter's arguments: the tester model, the program it converts, the
// data folder and the chosen file as typed, each one argument whatever it
// holds. Their recorded form is "%s %s %s %s".
std::vector<AnsiString> ConverterArguments(const AnsiString& model, const AnsiString& program,
                                           const AnsiString& dataFolder, const AnsiString& chosenFile);
