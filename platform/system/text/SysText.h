#pragma once
// The class library's free text routines. Case and trim functions honour the
// double-byte code pages as AnsiString does; number text always uses '.' as
// the decimal separator, whatever the process locale says.
#include "platform/system/text/AnsiString.h"

#include <concepts>
#include <type_traits>

enum TFloatFormat { ffGeneral, ffFixed };

AnsiString UpperCase(const AnsiString& s);
AnsiString LowerCase(const AnsiString& s);
AnsiString Trim(const AnsiString& s);
AnsiString TrimLeft(const AnsiString& s);
AnsiString TrimRight(const AnsiString& s);

// Without regard to the case of one-byte letters: -1, 0 or 1.
int CompareText(const AnsiString& a, const AnsiString& b);
bool SameText(const AnsiString& a, const AnsiString& b);

namespace Platform::TextDetail {
AnsiString SignedToText(long long value);
AnsiString UnsignedToText(unsigned long long value);
AnsiString HexText(unsigned long long value, int digits);
}  // namespace Platform::TextDetail

template <std::integral T>
AnsiString IntToStr(T value) {
    if constexpr (std::is_signed_v<T>) return Platform::TextDetail::SignedToText(value);
    else return Platform::TextDetail::UnsignedToText(value);
}

// Upper-case hexadecimal of the value's own width (IntToHex(-1, 2) is
// "FFFFFFFF" for an int), zero-padded to at least `digits` digits.
template <std::integral T>
    requires(!std::same_as<T, bool>)
AnsiString IntToHex(T value, int digits) {
    return Platform::TextDetail::HexText(static_cast<std::make_unsigned_t<T>>(value), digits);
}

// Decimal with an optional sign, or hexadecimal after "$" or "0x"; leading
// blanks are skipped, anything after the digits is an error.
bool TryStrToInt(const AnsiString& s, int& value);
int StrToInt(const AnsiString& s);  // throws EConvertError
int StrToIntDef(const AnsiString& s, int def);

// [sign] digits [. digits] [E [sign] digits], blanks allowed around it.
bool TryStrToFloat(const AnsiString& s, double& value);
double StrToFloat(const AnsiString& s);  // throws EConvertError
double StrToFloatDef(const AnsiString& s, double def);

// Numbers are rounded half away from zero on their decimal digits (18
// significant digits of the binary value, as the class library does).
AnsiString FloatToStr(double value);  // general format, 15 significant digits
AnsiString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
// Patterns of '0' and '#' digit places with '.', ',' (thousands) and up to
// three sections "positive;negative;zero"; quoted or other text may stand
// before and after the number.
AnsiString FormatFloat(const AnsiString& pattern, double value);
