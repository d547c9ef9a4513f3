#pragma once
// What the two FABMASTER readers (the nail list and the part list) share:
// mils unless a UNIT line says otherwise, the lines without their leading
// blanks and tabs and upper-cased, and every record a 10 x 10 through-hole
// pad.
#include "cadreader/import/ReaderStream.h"

#include <cstddef>
#include <string>

namespace QzRdCad {

inline constexpr float FabmasterPadHalfSize = 10.0f;
// Names and contents are cut to this.
inline constexpr std::size_t FabmasterTextLength = 30;

// The next piece of at most `limit` characters, its leading blanks and tabs
// dropped and upper-cased; a "UNIT" line sets the unit in force. False at
// the end of the file.
bool ReadFabmasterLine(ReaderStream& in, std::string& line, std::size_t limit);

}  // namespace QzRdCad
