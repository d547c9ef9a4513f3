// The Key In window's tester report loads: the report is read whole, its
// format's reader makes the list lines, and the list is replaced in one
// change, so that reports of many thousand lines load quickly.
#include "platform/dialogs/FindDialogs.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/files/TextFiles.h"
#include "station/repair/ErrorReports.h"
#include "station/repair/KeyInForm.h"
#include "station/common/FileErrorBox.h"

namespace {

using ErrorReports::Lines;

std::optional<Lines> ReadReport(const AnsiString& fileName) {
    Platform::TextReader reader;
    if (!reader.Open(fileName)) return std::nullopt;
    Lines lines;
    AnsiString line;
    while (reader.ReadLine(line)) lines.push_back(line.str());
    // A read that failed midway is no shorter report.
    if (!reader.Error().empty()) return std::nullopt;
    return lines;
}

}  // namespace

// An unreadable report is told and leaves the list as it was.
static bool FillList(TKeyInForm& form, const AnsiString& fileName, Lines (*reader)(const Lines&)) {
    const std::optional<Lines> report = ReadReport(fileName);
    if (!report) {
        ShowFileErrorBox(form.GetHandle(), fileName);
        return false;
    }
    std::string text;
    for (const std::string& line : reader(*report)) {
        text += line;
        text += "\r\n";
    }
    form.RichEdit1->Lines->SetTextStr(AnsiString(std::move(text)));
    return true;
}

void TKeyInForm::ImportLmErrors(const AnsiString& fileName) {
    const HourGlass hourGlass;
    FillList(*this, fileName, ErrorReports::LmLines);
}

void TKeyInForm::ImportSinkErrors(const AnsiString& fileName) {
    const HourGlass hourGlass;
    if (!FillList(*this, fileName, ErrorReports::SinkLines)) return;
    SearchPos = 0;
    RichEdit1->SelStart = 0;
    ReplaceDialog1->FindText = "#### ";
    ReplaceDialog1->ReplaceText = "###";
    ReplaceAll();
}

void TKeyInForm::ImportAtgErrors(const AnsiString& fileName) {
    const HourGlass hourGlass;
    if (!FillList(*this, fileName, ErrorReports::AtgLines)) return;
    SearchPos = 0;
    RichEdit1->SelStart = 0;
}

void TKeyInForm::ImportCircuitLineErrors(const AnsiString& fileName) {
    const HourGlass hourGlass;
    FillList(*this, fileName, ErrorReports::CircuitLineLines);
}

void TKeyInForm::ImportOsErrors(const AnsiString& fileName) { FillList(*this, fileName, ErrorReports::OsLines); }
