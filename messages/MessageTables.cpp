/*
 * Keeps one table pointer for each language and copies single texts out of the current table.
 * Binding fills the four language pointers but leaves CurMessageTable null, so a table must be
 * assigned to it afterwards, for example from MessageTableOfLangMode, before MessageText can
 * answer.
 */
#include "messages/MessageTables.h"

#include "messages/MessageTableExports.h"
#include "platform/system/types/SysErrors.h"

#include <string>

const char* const* MessageTableChT = nullptr;
const char* const* MessageTableChS = nullptr;
const char* const* MessageTableEng = nullptr;
const char* const* MessageTableJpn = nullptr;
const char* const* CurMessageTable = nullptr;

void BindMessageTables() {
    MessageTableChT = GetLanguageAddressChT();
    MessageTableChS = GetLanguageAddressChS();
    MessageTableEng = GetLanguageAddressEng();
    MessageTableJpn = GetLanguageAddressJpn();
}

const char* const* MessageTableOfLangMode(int langMode) {
    switch (langMode) {
    case 1: return MessageTableChT;
    case 2: return MessageTableChS;
    case 3: return MessageTableJpn;
    default: return MessageTableEng;
    }
}

AnsiString MessageText(int n) {
    // Rows 0 to 1279 pass; 1280 throws instead of reading past the table's end.
    if (n < 0 || n >= kMessageRowCount) throw ERangeError("message row " + std::to_string(n) + " is outside the table");
    if (!CurMessageTable) throw ERangeError("message row " + std::to_string(n) + " read before the tables were bound");
    return AnsiString(CurMessageTable[n]);
}
