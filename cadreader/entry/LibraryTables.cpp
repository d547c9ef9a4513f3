/*
 * Binds the four language tables, reads the language mode from the registry and serves message
 * rows from the table chosen by that mode. The order matters: BindMessageTables fills the
 * pointers, ChooseMessageTable copies one of them into CurMessageTable, and MessageText reads
 * through it. Choosing before binding copies a null pointer, which MessageText answers with an
 * ERangeError.
 */
#include "cadreader/entry/LibraryTables.h"

#include "messages/LanguageCodePage.h"
#include "messages/MessageTableExports.h"
#include "platform/forms/Application.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"

#include <exception>
#include <string>

namespace QzRdCad {

const char* const* MessageTableChT = nullptr;
const char* const* MessageTableChS = nullptr;
const char* const* MessageTableEng = nullptr;
const char* const* MessageTableJpn = nullptr;
const char* const* CurMessageTable = nullptr;

namespace {
constexpr char kLanguageKey[] = "SOFTWARE\\Corvane\\WQZQRN";
constexpr char kLangModeValue[] = "LangMode";
}  // namespace

bool BindMessageTables() {
    try {
        MessageTableChT = GetLanguageAddressChT();
        MessageTableChS = GetLanguageAddressChS();
        MessageTableEng = GetLanguageAddressEng();
        MessageTableJpn = GetLanguageAddressJpn();
    } catch (...) {
        Application->Terminate();
        return false;
    }
    return true;
}

int ReadLangMode(bool storeWhenAbsent) {
    try {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        // Only the storing call may create the key; the other opens it read-only and leaves the
        // registry as it was.
        const bool opened =
            storeWhenAbsent ? registry.OpenKey(kLanguageKey, true) : registry.OpenKeyReadOnly(kLanguageKey);
        if (!opened) return 0;
        if (registry.ValueExists(kLangModeValue)) return registry.ReadInteger(kLangModeValue);
        // The 0 written here is also what the function returns below, so this call and later reads
        // agree.
        if (storeWhenAbsent) registry.WriteInteger(kLangModeValue, 0);
    } catch (const std::exception&) {
        // A value of another type, or a key that cannot be written, leaves English.
    }
    return 0;
}

void ChooseMessageTable(int langMode) {
    switch (langMode) {
    case 1: CurMessageTable = MessageTableChT; break;
    case 2: CurMessageTable = MessageTableChS; break;
    case 3: CurMessageTable = MessageTableJpn; break;
    default: CurMessageTable = MessageTableEng; break;
    }
    Platform::SetCurrentCodePage(CodePageOfLangMode(langMode));
}

AnsiString MessageText(int n) {
    // Rows run from 0 to kMessageRowCount - 1; the range is tested first, so a bad row is reported
    // as such even with no table bound.
    if (n < 0 || n >= kMessageRowCount) throw ERangeError("message row " + std::to_string(n) + " is outside the table");
    if (!CurMessageTable) throw ERangeError("message row " + std::to_string(n) + " read before the tables were bound");
    return AnsiString(CurMessageTable[n]);
}

}  // namespace QzRdCad
