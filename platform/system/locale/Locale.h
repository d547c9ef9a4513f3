#pragma once
// The locale calls the system asks for its language: the language comes from
// LC_ALL, then LC_MESSAGES, then LANG (the first that is set and not empty).
#include "platform/system/types/WinTypes.h"

using LCID = DWORD;
using LCTYPE = DWORD;

constexpr LCTYPE LOCALE_ILANGUAGE = 0x0001;

LCID GetSystemDefaultLCID();
LCID GetUserDefaultLCID();

// LOCALE_ILANGUAGE gives the language identifier as four hexadecimal digits
// ("0411"). With cchData 0 returns the length needed, terminator included;
// a buffer that is too small gives 0 and ERROR_INSUFFICIENT_BUFFER.
int GetLocaleInfoA(LCID locale, LCTYPE lcType, LPSTR lpLCData, int cchData);

namespace Platform {

// ja -> 0x0411, zh_TW and zh_HK -> 0x0404, zh_CN and zh_SG -> 0x0804,
// anything else -> 0x0409. Takes a POSIX locale name ("ja_JP.UTF-8").
LCID LanguageOfLocaleName(const char* name);

// The system locale's POSIX name ("ja_JP.UTF-8"), by the rule above; empty
// when none is set.
const char* SystemLocaleName();

}  // namespace Platform
