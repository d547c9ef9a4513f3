/*
 * Sets the shared count and unit even when an open fails, and leaves committing the output to
 * FinishReader.
 */
#include "cadreader/import/ReaderStart.h"

#include "cadreader/import/ConsoleLines.h"
#include "cadreader/import/ReaderUnits.h"

namespace QzRdCad {

bool StartReader(const AnsiString& input, const AnsiString& output, int defaultUnit, std::string_view progress,
                 ReaderStream& in, RecordFile& out) {
    ImportRecordCount = 0;
    UnitIndex = defaultUnit;
    // The input is tried first, so a missing input means the output is never begun.
    if (!in.Open(input) || !out.Open(output)) return false;
    if (!progress.empty()) WriteConsoleLine(progress);
    return true;
}

int FinishReader(const ReaderStream& in, RecordFile& out) {
    if (in.Failed()) return 0;
    return out.Close() ? 1 : 0;
}

}  // namespace QzRdCad
