#pragma once
// The start the text readers share: the record count cleared, the reader's
// default unit in force, the input held whole and the output opened, then
// the progress line on standard output.
#include "cadreader/import/ReaderStream.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/AnsiString.h"

#include <string_view>

namespace QzRdCad {

// False, with nothing written, when either file cannot be opened. An
// empty progress text writes no line.
bool StartReader(const AnsiString& input, const AnsiString& output, int defaultUnit, std::string_view progress,
                 ReaderStream& in, RecordFile& out);

}  // namespace QzRdCad
