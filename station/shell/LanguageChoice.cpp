/*
 * Settles which language the run uses and puts it into effect. ChooseLangMode prefers the stored
 * number and asks the system locale only when that number is negative, then tries to store the
 * answer for later runs. MakeLanguageCurrent is a separate step: until it is called with the
 * chosen mode, no text or code page changes.
 */
#include "station/shell/LanguageChoice.h"

#include "messages/LanguageCodePage.h"
#include "messages/MessageTables.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/locale/Locale.h"
#include "platform/system/registry/Registry.h"

#include <cstring>
#include <exception>
#include <vector>

namespace {

constexpr char kLanguageKey[] = "SOFTWARE\\Corvane\\WQZQRN";

int StoredLangMode() {
    try {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        // True lets OpenKey create a missing key, so that StoreLanguageChoice, which passes false,
        // can find it afterwards.
        if (registry.OpenKey(kLanguageKey, true) && registry.ValueExists("LangMode"))
            return registry.ReadInteger("LangMode");
    } catch (const std::exception&) {
        // An unreadable key leaves the choice to the locale.
    }
    // A missing value and a failed read both end here; a stored negative number is treated the
    // same way.
    return -1;
}

int LocaleLangMode() {
    const LCID locale = GetSystemDefaultLCID();
    // With no buffer the call returns the size needed, terminating null included.
    const int needed = GetLocaleInfoA(locale, LOCALE_ILANGUAGE, nullptr, 0);
    if (needed <= 0) return 0;
    std::vector<char> text(static_cast<std::size_t>(needed) + 1, '\0');
    if (GetLocaleInfoA(locale, LOCALE_ILANGUAGE, text.data(), needed) <= 0) return 0;
    return LangModeOfLanguageId(text.data());
}

}  // namespace

void StoreLanguageChoice(int langMode) {
    try {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        if (registry.OpenKey(kLanguageKey, false)) registry.WriteInteger("LangMode", langMode);
    } catch (const std::exception&) {
    }
}

void MakeLanguageCurrent(int langMode) {
    CurMessageTable = MessageTableOfLangMode(langMode);
    Platform::SetCurrentCodePage(CodePageOfLangMode(langMode));
}

int LangModeOfLanguageId(const char* languageId) {
    // A language without a line here, such as "0409", gives 0.
    if (std::strstr(languageId, "0404")) return 1;
    if (std::strstr(languageId, "0804")) return 2;
    if (std::strstr(languageId, "0411")) return 3;
    return 0;
}

int ChooseLangMode() {
    int langMode = StoredLangMode();
    if (langMode < 0) {
        langMode = LocaleLangMode();
        // The locale's choice is used for the run even when it cannot be stored.
        StoreLanguageChoice(langMode);
    }
    return langMode;
}
