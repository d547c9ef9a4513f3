/*
 * Upper-cases each piece before searching it for UNIT, so a unit line is recognised in any letter
 * case, and its unit holds for the lines after it.
 */
#include "cadreader/import/FabmasterLines.h"

#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/ReaderUnits.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/text/Blanks.h"

namespace QzRdCad {

bool ReadFabmasterLine(ReaderStream& in, std::string& line, std::size_t limit) {
    if (!in.ReadPiece(line, limit)) return false;
    line = AnsiString(Platform::TrimLeadingBlanks(line)).UpperCase().str();
    if (Holds(line, "UNIT")) UnitIndex = UnitNamedIn(line);
    return true;
}

}  // namespace QzRdCad
