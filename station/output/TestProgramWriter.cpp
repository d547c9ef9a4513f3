/*
 * Writes the part pins' test program and then the report of untested parts. WriteTestProgram picks
 * the form, orders the window's own parts array in place, builds the program text in memory and
 * commits it. Ordering comes first because both texts follow the array as it stands. A program
 * that cannot be begun or committed ends the call before the report is written.
 */
#include "station/output/TestProgramWriter.h"

#include "platform/forms/Application.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/output/OutputNames.h"
#include "station/output/TestProgramOrder.h"
#include "station/output/TestProgramText.h"
#include "station/output/UniversalWriters.h"
#include "station/common/FileErrorBox.h"

namespace {

using TestProgramText::Form;

constexpr char kReportName[] = "REPORT_ICT.TXT";

void PutInOrder(TForm2* window, Form form) {
    const auto keepResponsive = [] { Application->ProcessMessages(); };
    BoardRecords::POINT_DATA* records = window->PartsPoints;
    const int count = window->PartsCount;
    if (form == Form::Pro || form == Form::Qzn) {
        TestProgramOrder::SortByChannel(records, count, keepResponsive);
        return;
    }
    // The selection runs first and the part name order works on its result, so the latter has the
    // last word on where a record ends up.
    if (form == Form::Zpc931Itp) TestProgramOrder::SelectByTrimmedName(records, count);
    if (TestProgramOrder::SortByPartName(records, count, keepResponsive))
        window->SetDataChanged(true, PointSets::Parts);
}

std::string ProgramText(TForm2* window, Form form) {
    std::string text = TestProgramText::ProgramLines(form, window->PartsPoints, window->PartsCount);
    if (form == Form::Pro || form == Form::Qzn) {
        // LocationLines prints whatever extents the header holds, so the header is updated from
        // the current records before it is read.
        TForm2::UpdateDataHeader(window->PartsHeader, window->PartsCount, window->PartsPoints);
        text += TestProgramText::LocationLines(window->PartsHeader);
    }
    return UniversalTest::TextModeBytes(text);
}

}  // namespace

AnsiString WriteTestProgram(TForm2* window, const AnsiString& fileName, const AnsiString& extension) {
    // Without a parts array the empty result comes back with no error box.
    if (!window->PartsPoints) return {};
    const Form form = TestProgramText::FormOf(extension.str());
    PutInOrder(window, form);

    const AnsiString path = UpperCase(SiblingFileName(fileName, extension));
    Platform::TextWriter program;
    if (!program.Begin(path)) {
        ShowFileErrorBox(window->Handle, path);
        return {};
    }
    program.Write(ProgramText(window, form));
    if (!program.Commit()) {
        ShowFileErrorBox(window->Handle, path);
        return {};
    }

    // Unlike the program's path this one keeps its case: "d:\t\board.tx1" gives
    // "d:\t\REPORT_ICT.TXT".
    const AnsiString report = ExtractFilePath(fileName) + kReportName;
    const std::string reportText = TestProgramText::UntestedPartsReport(window->PartsPoints, window->PartsCount);
    if (!Platform::WriteFileAtomically(report, UniversalTest::TextModeBytes(reportText)))
        ShowFileErrorBox(window->Handle, report);
    return path;
}
