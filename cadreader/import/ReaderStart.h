#pragma once
// The start and the end the text readers share: the record count cleared,
// the reader's default unit in force, the input and the output opened, then
// the progress line on standard output; at the end the output kept only when
// the input was read to its end.
#include "cadreader/import/ReaderStream.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/text/AnsiString.h"

#include <string_view>

namespace QzRdCad {

// False, with nothing written, when either file cannot be opened. An
// empty progress text writes no line.
bool StartReader(const AnsiString& input, const AnsiString& output, int defaultUnit, std::string_view progress,
                 ReaderStream& in, RecordFile& out);

// 1 when the input was read without a failure and the output written whole;
// 0 leaves the old output as it was.
int FinishReader(const ReaderStream& in, RecordFile& out);

}  // namespace QzRdCad
