#pragma once
// The CAD format readers. Each reads one CAD export and writes the
// intermediate point text (RecordLine.h) into the output file: 1 when it read
// the file (also when it wrote no record), 0 when a file cannot be opened or
// the file lacks the section the reader looks for. Paths are Windows paths.
#include "platform/system/text/AnsiString.h"

namespace QzRdCad {

int ReadIpcD356(const AnsiString& input, const AnsiString& output);
int ReadPcad(const AnsiString& input, const AnsiString& output);
int ReadPads(const AnsiString& input, const AnsiString& output);
int ReadProtel(const AnsiString& input, const AnsiString& output);
int ReadMentor(const AnsiString& input, const AnsiString& output);
// The pin list and the part file of a pair, in either order; the second path
// is empty when no second file was given.
int ReadZuken(const AnsiString& input, const AnsiString& input2, const AnsiString& output);
int ReadAllegro(const AnsiString& input, const AnsiString& output);
// 0 when the file has no nail list: the part list is read instead.
int ReadFabmasterNails(const AnsiString& input, const AnsiString& output);
int ReadFabmasterParts(const AnsiString& input, const AnsiString& output);
int ReadCadence(const AnsiString& input, const AnsiString& output);

}  // namespace QzRdCad
