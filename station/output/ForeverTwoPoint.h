#pragma once
// The Forever table of split tested points: pairs of channels tested as one
// point, taken from the definition file (*.UGO) or from the split-group
// numbers of the records. The pairs are looked up among the records and
// checked; each combination of two good pairs on one net becomes a four-node
// row appended to the caller's open Forever file, and the findings go to
// "Forever_Report.txt" beside the run's output. What the user is to be told
// comes back to the caller, which shows it once the file is written.
#include "platform/system/AnsiString.h"
#include "platform/system/TextFiles.h"
#include "station/output/UniversalTestFile.h"

#include <optional>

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

// Nothing happens without a writer or records, or with a count below 1. The
// writer stays open; the caller commits it. The result, when there is one,
// is for ShowForeverTwoPointNotice.
std::optional<ForeverTwoPointNotice> WriteForeverTwoPoint(TForm2* board, int count, const UNIV_TEST_RECORD* records,
                                                          Platform::TextWriter* out);

// The notice's box: an error box under row 10, or a warning under row 229;
// a report with findings is then opened in the text editor.
void ShowForeverTwoPointNotice(const ForeverTwoPointNotice& notice);
