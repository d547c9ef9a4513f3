#pragma once
// The Forever table of split tested points: pairs of channels tested as one
// point, taken from the definition file (*.UGO) or from the split-group
// numbers of the records. The pairs are looked up among the records and
// checked; each combination of two good pairs on one net becomes a four-node
// row appended to the caller's open Forever file, and the findings go to
// "Forever_Report.txt" beside the run's output, shown in the text editor when
// it holds anything.
#include "platform/system/TextFiles.h"
#include "station/output/UniversalTestFile.h"

class TForm2;

inline constexpr char ForeverReportName[] = "Forever_Report.txt";

// Nothing happens without a writer or records, or with a count below 1. The
// writer stays open; the caller commits it.
void WriteForeverTwoPoint(TForm2* board, int count, const UNIV_TEST_RECORD* records, Platform::TextWriter* out);
