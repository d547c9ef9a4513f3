#pragma once
// The Forever table of split tested points: pairs of channels tested as one
// point, taken from the definition file (*.UGO) or from the split-group
// numbers of the records. The pairs are looked up among the records and
// checked; each combination of two good pairs on one net becomes a four-node
// row appended to the lines of the caller's Forever file, and the findings go
// to "Forever_Report.txt" beside the run's output. What the user is to be
// told comes back to the caller, which shows it once the file is written.
#include "platform/system/text/AnsiString.h"
#include "station/output/UniversalTestFile.h"

#include <optional>
#include <vector>

class TForm2;

inline constexpr char ForeverReportName[] = "Forever_Report.txt";

// What the table leaves for the user; `path` names the file concerned.
struct ForeverTwoPointNotice {
    enum class Kind {
        DefinitionUnreadable,  // the definition file cannot be opened: no table
        DefinitionTooShort,    // "Data Format Error": no table
        NoSplitPoints,         // no record of a split group: no table
        ReportNotWritten,      // the rows were written, the report not
        ReportHoldsFindings,   // shown, then opened in the text editor
    };
    Kind kind;
    AnsiString path;
    bool operator==(const ForeverTwoPointNotice&) const = default;
};

// The board window's two-point choices, read once: where the pairs come
// from, whether every combination of pairs makes a row, the report's path
// (beside the run's output) and the board name it carries (the active board
// window's caption after its last "\", empty when the active window is no
// board window).
struct ForeverTwoPointSettings {
    bool useDefinitionFile = false;
    AnsiString definitionFile;
    bool allCombinations = false;
    AnsiString reportPath;
    AnsiString boardName;
};
ForeverTwoPointSettings ForeverTwoPointSettingsOf(const TForm2& board);

// The table's lines (its title, then one per row; none without a row) are
// added to `lines`, and the report is written. Nothing happens without lines
// or records, or with a count below 1. The result, when there is one, is for
// ShowForeverTwoPointNotice.
std::optional<ForeverTwoPointNotice> WriteForeverTwoPoint(const ForeverTwoPointSettings& settings, int count,
                                                          const UNIV_TEST_RECORD* records,
                                                          std::vector<AnsiString>* lines);

// The notice's box: an error box under row 10, or a warning under row 229;
// a report with findings is then opened in the text editor.
void ShowForeverTwoPointNotice(const ForeverTwoPointNotice& notice);
