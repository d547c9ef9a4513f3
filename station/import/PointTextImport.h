#pragma once
// A reader run into the intermediate point text and the text converted into
// a working point file. The text is a private temporary file, deleted once
// it is converted or the reader has failed.
#include "platform/system/text/AnsiString.h"
#include "station/common/PointSets.h"

#include <functional>

class TForm2;

// Writes the text at the path it is given; false when it failed (it reports
// its own errors).
using PointTextWriter = std::function<bool(const AnsiString& textPath)>;

// The conversion's result (the parts form for the parts, else the APS form),
// or 0 when the reader failed or the temporary file could not be made.
int ImportThroughPointText(TForm2& form, const AnsiString& output, PointSets which, const PointTextWriter& reader);
