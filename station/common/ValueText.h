#pragma once
// Numbers from the text of an edit field. They never raise an error: bad
// input gives the fixed results that the callers rely on (-1 for an integer
// that does not convert, 0 for a real).
#include "platform/system/text/AnsiString.h"

// Keeps the digits (and a leading sign or digit in the first place) and
// converts them: "12a3" -> 123, "1-2" -> 12, "-" -> -1, "abc" -> 0.
int TextToInt(const AnsiString& text);

// As TextToInt with "." kept, rounded to single precision: "1.5mm" -> 1.5,
// "1,5" -> 15, "1.2.3" -> 0.
float TextToReal(const AnsiString& text);

// The digits after a decimal point as a fraction: "5" -> 0.5, "12x" -> 0.12.
float FractionDigitsToReal(const AnsiString& text);
