#pragma once
// The library's own message tables. The library binds the four language
// tables itself and keeps its own current table, chosen from the registry
// value LangMode; the station in the same process keeps its own, which the
// library never reads or changes.
#include "platform/system/text/AnsiString.h"

namespace QzRdCad {

extern const char* const* MessageTableChT;
extern const char* const* MessageTableChS;
extern const char* const* MessageTableEng;
extern const char* const* MessageTableJpn;
extern const char* const* CurMessageTable;

// Fetches the four tables in the order ChT, ChS, Eng, Jpn. An exception from
// one of them terminates the application; false then.
bool BindMessageTables();

// LangMode under HKEY_LOCAL_MACHINE "SOFTWARE\Corvane\WQZQRN": 0 when the key
// cannot be opened or holds no usable value. With storeWhenAbsent the key is
// created when missing and a missing value is written as 0.
int ReadLangMode(bool storeWhenAbsent);

// CurMessageTable := the table of the language mode (1 traditional Chinese,
// 2 simplified Chinese, 3 Japanese, any other English), and the layer's code
// page follows it. The caller restores its own code page when it is done.
void ChooseMessageTable(int langMode);

// Row n of the current table. Rows are constants of the code; a row outside
// the table or an unbound table throws ERangeError.
AnsiString MessageText(int n);

// Rows that several places of the library show. A row shown in one place
// keeps its number there, beside its use.
namespace MessageRow {
inline constexpr int FormatError = 11;       // "File Version or Format Error."
inline constexpr int FileOpenFailure = 565; // "File Open Failure"
inline constexpr int Exit = 685;            // "EXIT"
inline constexpr int NotANumeral = 692;     // "Is not a numeral"
inline constexpr int LoadPartsData = 674;   // "Load Parts data"
inline constexpr int OpenFile = 687;        // "Open File"
inline constexpr int LoadBomData = 710;     // "Load BOM Data"
}  // namespace MessageRow

}  // namespace QzRdCad
