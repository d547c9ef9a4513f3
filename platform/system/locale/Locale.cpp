/*
 * Derives a language identifier from the environment's locale name and writes identifiers as text.
 * Both default-LCID calls use the same rule and read the environment afresh each time, while
 * GetLocaleInfoA formats the identifier it is given without looking there.
 */
#include "platform/system/locale/Locale.h"

#include "platform/system/types/WinErrors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr LCID kEnglish = 0x0409;
constexpr LCTYPE kNoUserOverride = 0x80000000u;
constexpr DWORD kInvalidFlags = 1004;   // ERROR_INVALID_FLAGS

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

namespace Platform {

LCID LanguageOfLocaleName(const char* name) {
    // language[_territory][.codeset][@modifier]
    std::string s = name ? name : "";
    // "zh_TW.UTF-8" becomes "zh_tw" here, then "zh" and "tw" below; a name with neither mark is
    // kept whole, as substr takes npos for the end.
    s = Lower(s.substr(0, s.find_first_of(".@")));
    const std::size_t sep = s.find_first_of("_-");
    const std::string language = s.substr(0, sep);
    const std::string territory = sep == std::string::npos ? "" : s.substr(sep + 1);
    if (language == "ja") return 0x0411;
    if (language == "zh" && (territory == "tw" || territory == "hk")) return 0x0404;
    if (language == "zh" && (territory == "cn" || territory == "sg")) return 0x0804;
    return kEnglish;
}

const char* SystemLocaleName() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "";
}

}  // namespace Platform

LCID GetSystemDefaultLCID() { return Platform::LanguageOfLocaleName(Platform::SystemLocaleName()); }

LCID GetUserDefaultLCID() { return Platform::LanguageOfLocaleName(Platform::SystemLocaleName()); }

int GetLocaleInfoA(LCID locale, LCTYPE lcType, LPSTR lpLCData, int cchData) {
    // The override bit is masked off, so the type is accepted with or without it. When both buffer
    // and type are wrong, the buffer's error is the one set.
    if ((lcType & ~kNoUserOverride) != LOCALE_ILANGUAGE || cchData < 0 || (cchData > 0 && !lpLCData)) {
        SetLastError(cchData < 0 || (cchData > 0 && !lpLCData) ? ERROR_INVALID_PARAMETER : kInvalidFlags);
        return 0;
    }
    char text[8];
    // The mask limits the text to four digits, so 0x0411 gives "0411" and needed is 5.
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(locale & 0xFFFF));
    const int needed = static_cast<int>(std::strlen(text)) + 1;
    if (cchData == 0) return needed;
    if (cchData < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpLCData, text, static_cast<std::size_t>(needed));
    return needed;
}
