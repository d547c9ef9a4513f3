#pragma once
// printf-style formatting that checks each argument against its directive.
// The pattern must be a program constant: FormatPattern only takes text known
// at compile time and rejects a malformed pattern there, so a message text or
// anything read from outside can never become a pattern. A wrong argument type
// or count throws EConvertError instead of reading the wrong thing.
//
//   Platform::Format("X%-7.1f N%-5u %s", x, net, name)
//
// Directives: %d %i %u %o %x %X %c %s %f %F %e %E %g %G %%, flags - + 0 space #,
// width, precision, length h hh l ll L. Integers of any type take the integer
// directives (and %c); float and double take the floating ones; AnsiString,
// std::string, string_view and char pointers take %s. A char array, such as a
// fixed text field of a record, is read no further than its size.
#include "platform/system/text/AnsiString.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform {
namespace FormatDetail {

struct Directive {
    bool minus = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alternate = false;
    int width = -1;
    int precision = -1;
    int shortLength = 0;  // 1 for h, 2 for hh
    char type = 0;
    std::size_t end = 0;  // index after the directive
};

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsIntegerType(char t) { return t == 'd' || t == 'i' || t == 'u' || t == 'o' || t == 'x' || t == 'X'; }
constexpr bool IsFloatType(char t) { return t == 'f' || t == 'F' || t == 'e' || t == 'E' || t == 'g' || t == 'G'; }

constexpr bool ReadNumber(std::string_view p, std::size_t& i, int& value) {
    value = 0;
    while (i < p.size() && IsDigit(p[i])) {
        value = value * 10 + (p[i++] - '0');
        if (value > 4096) return false;
    }
    return true;
}

// Parses the directive that starts at p[at] == '%'; returns the reason it is
// malformed, or nullptr.
constexpr const char* ParseDirective(std::string_view p, std::size_t at, Directive& d) {
    std::size_t i = at + 1;
    if (i < p.size() && p[i] == '%') { d.type = '%'; d.end = i + 1; return nullptr; }
    for (; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '-') d.minus = true;
        else if (c == '+') d.plus = true;
        else if (c == ' ') d.space = true;
        else if (c == '0') d.zero = true;
        else if (c == '#') d.alternate = true;
        else break;
    }
    if (i < p.size() && p[i] == '*') return "'*' width or precision";
    if (i < p.size() && IsDigit(p[i]) && !ReadNumber(p, i, d.width)) return "width too large";
    if (i < p.size() && p[i] == '.') {
        ++i;
        if (i < p.size() && p[i] == '*') return "'*' width or precision";
        if (!ReadNumber(p, i, d.precision)) return "precision too large";
    }
    bool longLength = false;
    bool extendedLength = false;
    if (i < p.size() && p[i] == 'h') { d.shortLength = 1; if (++i < p.size() && p[i] == 'h') { d.shortLength = 2; ++i; } }
    else if (i < p.size() && p[i] == 'l') { longLength = true; if (++i < p.size() && p[i] == 'l') ++i; }
    else if (i < p.size() && p[i] == 'L') { extendedLength = true; ++i; }
    if (i >= p.size()) return "directive cut off at the end";
    d.type = p[i];
    d.end = i + 1;
    const bool integer = IsIntegerType(d.type);
    const bool floating = IsFloatType(d.type);
    if (!integer && !floating && d.type != 'c' && d.type != 's') return "unknown conversion";
    // What C leaves undefined is refused.
    if (d.shortLength && !integer) return "h or hh on a conversion that is not an integer one";
    if (longLength && !integer && !floating) return "l on %c or %s (wide characters)";
    if (extendedLength && !floating) return "L on a conversion that is not a floating one";
    if (d.alternate && !floating && d.type != 'o' && d.type != 'x' && d.type != 'X') return "'#' flag on this conversion";
    if (d.zero && (d.type == 'c' || d.type == 's')) return "'0' flag on %c or %s";
    if (d.precision >= 0 && d.type == 'c') return "precision on %c";
    return nullptr;
}

// The reason the pattern is malformed, or nullptr.
constexpr const char* CheckPattern(std::string_view p) {
    for (std::size_t i = 0; i < p.size();) {
        if (p[i] != '%') { ++i; continue; }
        Directive d;
        if (const char* why = ParseDirective(p, i, d)) return why;
        i = d.end;
    }
    return nullptr;
}

// Not constexpr: reaching it while checking a pattern at compile time is the
// compile error that names a malformed pattern.
void MalformedPattern(const char* why);

struct Arg {
    enum class Kind : unsigned char { Signed, Unsigned, Floating, Text, NullText } kind = Kind::Signed;
    unsigned char size = 0;  // bytes of an integer argument's type
    long long i = 0;
    unsigned long long u = 0;
    long double f = 0;
    std::string_view text;
};

template <typename T>
Arg MakeArg(const T& v) {
    using U = std::remove_cv_t<T>;
    Arg a;
    if constexpr (std::is_array_v<U>) {
        static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>, "only char arrays format as text");
        a.kind = Arg::Kind::Text;
        a.text = std::string_view(v, ::strnlen(v, std::extent_v<U>));
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        a.kind = v ? Arg::Kind::Text : Arg::Kind::NullText;
        if (v) a.text = v;
    } else if constexpr (std::is_same_v<U, AnsiString>) {
        a.kind = Arg::Kind::Text;
        a.text = v.str();
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
        a.kind = Arg::Kind::Text;
        a.text = v;
    } else if constexpr (std::is_enum_v<U>) {
        return MakeArg(static_cast<std::underlying_type_t<U>>(v));
    } else if constexpr (std::is_integral_v<U>) {
        a.size = sizeof(U);
        if constexpr (std::is_signed_v<U>) { a.kind = Arg::Kind::Signed; a.i = v; }
        else { a.kind = Arg::Kind::Unsigned; a.u = v; }
    } else if constexpr (std::is_floating_point_v<U>) {
        a.kind = Arg::Kind::Floating;
        a.f = v;
    } else {
        static_assert(sizeof(U) == 0, "this type cannot be formatted");
    }
    return a;
}

// Formats with checked arguments; throws EConvertError on a malformed pattern
// or an argument that does not fit its directive.
AnsiString FormatArgs(std::string_view pattern, const Arg* args, std::size_t count);

}  // namespace FormatDetail

class FormatPattern {
public:
    consteval FormatPattern(const char* text) : text_(text) {
        if (const char* why = FormatDetail::CheckPattern(text)) FormatDetail::MalformedPattern(why);
    }
    const char* c_str() const { return text_; }

private:
    const char* text_;
};

template <typename... Args>
AnsiString Format(FormatPattern pattern, const Args&... args) {
    const FormatDetail::Arg list[sizeof...(Args) + 1] = {FormatDetail::MakeArg(args)..., FormatDetail::Arg{}};
    return FormatDetail::FormatArgs(pattern.c_str(), list, sizeof...(Args));
}

}  // namespace Platform
