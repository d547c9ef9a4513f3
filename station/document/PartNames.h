#pragma once
// The names of point records as the tools compare them: upper-cased, the part
// name being the name before its first "." or, without one, before its first
// "-" ("U1.2" and "U1-2" are pins of "U1"). The comparisons allocate nothing
// for the names that differ, so a pass over a production board stays quick.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <string_view>

namespace PartNames {

// The record's first name, up to its NUL.
std::string_view Of(const BoardRecords::POINT_DATA& point);
std::string_view PartOf(std::string_view name);
// The name upper-cased equals the text as it stands. Upper-casing changes
// ASCII letters only and never the second byte of a double-byte character.
bool UpperEquals(std::string_view name, const AnsiString& text);

}  // namespace PartNames
