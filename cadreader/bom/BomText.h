#pragma once
// What the steps of the BOM conversion share on their texts: the TAB that
// ends each item of a list kept in one text (part names, work-grid row
// numbers, pin suffixes) and the names as they are compared.
#include "platform/system/text/AnsiString.h"

#include <string>

namespace QzRdCad {

inline constexpr char kTab = '\t';

// The name upper-cased, unless the settings tell case apart.
inline std::string UpperName(const std::string& name, bool caseDistinct) {
    return caseDistinct ? name : AnsiString(name).UpperCase().str();
}

}  // namespace QzRdCad
