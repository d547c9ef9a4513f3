#pragma once
// The message tables of the four languages and the table of the current
// language. Row n means the same message in every table; the texts are 8-bit,
// in the code page of their language.
//
// A message text is shown as it is, never used as a format string: rows hold
// '%' and other bytes that a formatter would read (row 723 is " %").
#include "platform/system/text/AnsiString.h"

extern const char* const* MessageTableChT;
extern const char* const* MessageTableChS;
extern const char* const* MessageTableEng;
extern const char* const* MessageTableJpn;
// Written only at start-up and by the language switch.
extern const char* const* CurMessageTable;

// Fetches the four tables from their libraries, in the order ChT, ChS, Eng, Jpn.
void BindMessageTables();

// The bound table of a language mode: 1 traditional Chinese, 2 simplified
// Chinese, 3 Japanese, any other value English.
const char* const* MessageTableOfLangMode(int langMode);

// A copy of row n of the current table. Callers pass constant rows; a row
// outside the table or an unbound table is a programming error and throws
// ERangeError.
AnsiString MessageText(int n);
