// The Forever two-point table: definition lines, checks, rows added to the
// caller's lines and the report of what did not fit.
#include "station/output/ForeverTwoPoint.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/types/Clock.h"
#include "platform/system/locale/DateTimeSeparators.h"
#include "platform/system/text/Format.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/output/ForeverPairs.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

namespace {

using ForeverPairs::Findings;
using Notice = ForeverTwoPointNotice;

constexpr int kWarningCaptionRow = 229;   // "Warning Message"
// The length at which a definition line is cut; each piece is then judged by itself, so a piece
// after the first is kept only if it too begins with "/".
constexpr int kLongestDefinitionLine = 253;
constexpr int kFewestDefinitionLines = 2;
constexpr char kDefinitionMark = '/';
constexpr char kTextEditor[] = "NotePAD.EXE";
// Column title of the table, pushed once ahead of the rows and left out when no pair combination
// makes a row.
constexpr char kHeaderLine[] =
    "= nod1 nod2 nod3 nod4 d1 node1X node1Y d2 node2X node2Y d3 node3X node3Y d4 node4X node4Y  block  min      max"
    "      aux1 aux2";

void ErrorBox(const AnsiString& text) {
    MessageBox(nullptr, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

void WarningBox(const AnsiString& text) {
    MessageBox(nullptr, text.c_str(), MessageText(kWarningCaptionRow).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// The state tells apart three cases that the caller answers differently: Missing ends the run
// without a notice, Unreadable yields one, and Read goes on to the line count, even when no line
// was kept.
struct DefinitionFile {
    enum class State { Missing, Unreadable, Read };
    State state = State::Missing;
    std::vector<AnsiString> lines;
};

// Lines of the definition file that begin with "/", trimmed; a long line
// counts as several of at most 253 characters.
DefinitionFile DefinitionFileLines(const AnsiString& path) {
    DefinitionFile file;
    if (!FileExists(path)) return file;
    Platform::TextReader in;
    if (!in.Open(path)) {
        file.state = DefinitionFile::State::Unreadable;
        return file;
    }
    file.state = DefinitionFile::State::Read;
    std::vector<AnsiString>& lines = file.lines;
    AnsiString line;
    while (in.ReadLine(line)) {
        // AnsiString counts from 1, so a line of 600 characters is cut at 1, 254 and 507 into
        // pieces of 253, 253 and 94. An empty line gives no piece.
        for (int at = 1; at <= line.Length(); at += kLongestDefinitionLine) {
            const AnsiString piece = line.SubString(at, kLongestDefinitionLine).Trim();
            // The length test must come first, since piece[1] does not exist in a piece that was
            // blank before trimming.
            if (piece.Length() > 0 && piece[1] == kDefinitionMark) lines.push_back(piece);
        }
    }
    return file;
}

// A pair carries the index of its line in `lines`, so after the pairs are made the lines must not
// be sorted, erased or inserted into. There can be fewer pairs than lines, as a line that fails to
// parse has no pair.
struct Definitions {
    std::vector<AnsiString> lines;
    std::vector<ForeverPairs::NET_CHNB_DATA> pairs;
    std::vector<AnsiString> formatErrors;
};

void AddPair(Definitions& d, std::int32_t first, std::int32_t second) {
    // The size before the push is the index the new line is about to get; swapping these two
    // statements would make each pair point one line too far.
    d.pairs.push_back(ForeverPairs::NewPair(static_cast<int>(d.lines.size()), first, second));
    d.lines.push_back(ForeverPairs::DefinitionLine(first, second));
}

// Records of one split group paired in channel order, each with the next of
// its group. The pairs are taken from the records, not read back from their
// lines, so that a channel -1 stays -1 instead of reading as 1.
Definitions SplitGroupPairs(int count, const UNIV_TEST_RECORD* records) {
    // Holds pointers into the caller's records, which stay unmoved while only the pointers are
    // sorted. A BlockWord of 0 or below marks a record outside any split group.
    std::vector<const UNIV_TEST_RECORD*> split;
    for (int i = 0; i < count; ++i)
        if (records[i].BlockWord > 0) split.push_back(&records[i]);
    // The stable sort leaves records on the same channel in their list order, so the pairing is
    // the same from run to run.
    std::stable_sort(split.begin(), split.end(),
                     [](const UNIV_TEST_RECORD* a, const UNIV_TEST_RECORD* b) { return a->Channel < b->Channel; });
    Definitions d;
    // Written as i + 1 < size because size - 1 would wrap around for an empty list. Channels 3, 5,
    // 9 and 12 in groups 1, 2, 1 and 1 give the pairs 3-9 and 9-12, while 5 has no partner and
    // gives none. A group of n records thus makes n - 1 pairs.
    for (std::size_t i = 0; i + 1 < split.size(); ++i)
        for (std::size_t j = i + 1; j < split.size(); ++j)
            if (split[j]->BlockWord == split[i]->BlockWord) {
                AddPair(d, split[i]->Channel, split[j]->Channel);
                // Stopping at the first match links a record to its nearest successor; without it
                // 3-12 would be added as well.
                break;
            }
    return d;
}

// Malformed lines are copied to the format errors but also stay in `lines`, so that the indexes
// held by the pairs after them remain right.
Definitions ParsedPairs(std::vector<AnsiString> lines) {
    Definitions d;
    d.lines = std::move(lines);
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        std::int32_t first = 0;
        std::int32_t second = 0;
        if (ForeverPairs::ParsePair(d.lines[i], first, second))
            d.pairs.push_back(ForeverPairs::NewPair(static_cast<int>(i), first, second));
        else
            d.formatErrors.push_back(d.lines[i]);
    }
    return d;
}

// The points against which the pairs are checked. Records with a negative channel or net are left
// out, so they cannot serve as the match for a pair.
std::vector<ForeverPairs::TEST_POINT_DATA> TestPoints(int count, const UNIV_TEST_RECORD* records) {
    std::vector<ForeverPairs::TEST_POINT_DATA> points;
    for (int i = 0; i < count; ++i) {
        const UNIV_TEST_RECORD& r = records[i];
        if (r.Channel >= 0 && r.Net >= 0) points.push_back({r.Channel, r.Net, r.UX, r.UY, r.Side});
    }
    return points;
}

AnsiString DateLine() {
    const std::time_t now = Platform::WallTime();
    std::tm local{};
    ::localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    return Platform::Format("Create Date: %04d%c%02d%c%02d %02d%c%02d%c%02d", local.tm_year + 1900, DateSeparator,
                            local.tm_mon + 1, DateSeparator, local.tm_mday, local.tm_hour, TimeSeparator,
                            local.tm_min, TimeSeparator, local.tm_sec);
}

// The active board window's caption after its last "\"; empty when the
// active window is no board window.
AnsiString ActiveBoardName() {
    TForm2* board = ActiveBoardWindow();
    if (!board) return "";
    const AnsiString caption = board->Caption;
    // LastDelimiter gives 0 when there is no "\", so the copy then starts at 1 and takes the whole
    // caption. The length passed may exceed what is left, and SubString stops at the end.
    return caption.SubString(caption.LastDelimiter("\\") + 1, caption.Length());
}

// An empty list leaves out its title too, so a title in the report has at least one line below it.
void WriteSection(Platform::TextWriter& report, const char* title, const std::vector<AnsiString>& lines) {
    if (lines.empty()) return;
    report.WriteLine("");
    report.WriteLine(title);
    for (const AnsiString& line : lines) report.WriteLine(line.str());
}

// False when the report could not be put in place.
bool WriteReport(const Findings& found, const ForeverTwoPointSettings& settings) {
    Platform::TextWriter report;
    if (report.Begin(settings.reportPath)) {
        // The date and the source of the pairs head the report when one of the four pair checks
        // found something; format errors alone are written without that heading.
        if (!found.notFound.empty() || !found.repeated.empty() || !found.differentNets.empty() ||
            !found.onlyPairOnNet.empty()) {
            report.WriteLine(DateLine().str());
            report.WriteLine((settings.useDefinitionFile ? "File Name =:  " + settings.definitionFile
                                                         : "Board Name =: " + settings.boardName)
                                 .str());
        }
        WriteSection(report, "Error Format Data :", found.formatErrors);
        WriteSection(report, "Not Found Point :", found.notFound);
        WriteSection(report, "Repeat Point :", found.repeated);
        WriteSection(report, "Different Net Point :", found.differentNets);
        WriteSection(report, "One Pair Point on Net Only :", found.onlyPairOnNet);
        // Success needs both Begin and Commit. Commit is also reached without any finding, so true
        // means that the report was put in place, not that it holds lines.
        if (report.Commit()) return true;
    }
    return false;
}

// Must list the same five groups that WriteReport writes: a group missing here would be in the
// report without the user being told.
bool ReportHoldsLines(const Findings& found) {
    return !found.formatErrors.empty() || !found.notFound.empty() || !found.repeated.empty() ||
           !found.differentNets.empty() || !found.onlyPairOnNet.empty();
}

}  // namespace

ForeverTwoPointSettings ForeverTwoPointSettingsOf(const TForm2& board) {
    // The values fill the settings by position, so their order must follow the order of the fields
    // in ForeverTwoPointSettings.
    return {board.ForeverUseDefFile, board.ForeverDefFileName, board.ForeverGenAllPoint,
            IncludeTrailingBackslash(ExtractFilePath(board.UnivOutputPath)) + ForeverReportName, ActiveBoardName()};
}

std::optional<ForeverTwoPointNotice> WriteForeverTwoPoint(const ForeverTwoPointSettings& settings, int count,
                                                          const UNIV_TEST_RECORD* records,
                                                          std::vector<AnsiString>* lines) {
    if (!lines || !records || count < 1) return std::nullopt;

    Definitions d;
    if (settings.useDefinitionFile) {
        const AnsiString& path = settings.definitionFile;
        DefinitionFile file = DefinitionFileLines(path);
        if (file.state == DefinitionFile::State::Missing) return std::nullopt;
        if (file.state == DefinitionFile::State::Unreadable) return Notice{Notice::Kind::DefinitionUnreadable, path};
        // Counts the kept "/" pieces before they are parsed: two malformed lines pass this test
        // and end up as format errors in the report.
        if (static_cast<int>(file.lines.size()) < kFewestDefinitionLines)
            return Notice{Notice::Kind::DefinitionTooShort, path};
        d = ParsedPairs(std::move(file.lines));
    } else {
        d = SplitGroupPairs(count, records);
        if (d.lines.empty()) return Notice{Notice::Kind::NoSplitPoints, {}};
    }

    // Looks up the pairs among the records and returns both the rows and the findings. The lines
    // go along because each pair refers to its own by index.
    Findings found =
        ForeverPairs::CheckPairs(d.pairs, d.lines, TestPoints(count, records), settings.allCombinations);
    // CheckPairs is not given the lines that failed to parse, so they are added here, before
    // WriteReport needs them.
    found.formatErrors = std::move(d.formatErrors);
    const bool reportWritten = WriteReport(found, settings);

    // The rows are appended even when the report failed; its result is kept aside and turned into
    // a notice afterwards.
    if (!found.rows.empty()) {
        lines->push_back(kHeaderLine);
        for (const ForeverPairs::OUT_FOREVER_DATA& row : found.rows) lines->push_back(ForeverPairs::RowLine(row));
    }
    // Tested before the findings, because the findings notice opens the report in the editor and
    // there may be none in place.
    if (!reportWritten) return Notice{Notice::Kind::ReportNotWritten, settings.reportPath};
    if (!ReportHoldsLines(found)) return std::nullopt;
    return Notice{Notice::Kind::ReportHoldsFindings, settings.reportPath};
}

void ShowForeverTwoPointNotice(const ForeverTwoPointNotice& notice) {
    switch (notice.kind) {
    case Notice::Kind::DefinitionUnreadable:
    case Notice::Kind::ReportNotWritten:
        ErrorBox(MessageText(MessageRow::FileOpenError) + "\n\n" + notice.path);
        return;
    case Notice::Kind::DefinitionTooShort: ErrorBox("Data Format Error\n\n" + notice.path); return;
    case Notice::Kind::NoSplitPoints: WarningBox("Not have Split Tested Point ...    "); return;
    case Notice::Kind::ReportHoldsFindings:
        WarningBox("Error Data Message Save To :\n\n" + notice.path + "      ");
        // The box comes first and the editor follows once it is closed; without a main window
        // there is just the box.
        if (TheMainWindow()) TheMainWindow()->RunProgram(kTextEditor, std::vector<AnsiString>{notice.path});
        return;
    }
}
