/*
 * Builds formatted text by walking a pattern, copying the plain text and handing each directive
 * with the next argument to snprintf. FormatArgs drives the walk: ParseDirective reads a
 * directive, FormatOne checks the argument's kind against it, CDirective writes a matching C
 * directive and Append runs it. The length written by the caller is not passed on; integers travel
 * as long long and floating values as long double, so directive and value agree. A mismatch of
 * kind or count ends in EConvertError.
 */
#include "platform/system/text/Format.h"

#include "platform/system/locale/CLocale.h"
#include "platform/system/types/SysErrors.h"

#include <cstdio>
#include <fmt/format.h>
#include <vector>

namespace Platform::FormatDetail {
namespace {

using Kind = Arg::Kind;

// Reports the position counted from 1, so a directive at the very start is "directive at 1".
[[noreturn]] void Mismatch(std::string_view pattern, std::size_t at, const std::string& why) {
    throw EConvertError(fmt::format("format '{}', directive at {}: {}", pattern, at + 1, why));
}

// The C directive for one argument: the pattern's flags, width and precision
// with the length that matches how the value is passed.
std::string CDirective(const Directive& d, const char* length, char type, int precision) {
    std::string s = "%";
    if (d.minus) s += '-';
    if (d.plus) s += '+';
    if (d.space) s += ' ';
    if (d.zero) s += '0';
    if (d.alternate) s += '#';
    if (d.width >= 0) s += std::to_string(d.width);
    if (precision >= 0) s += '.' + std::to_string(precision);
    s += length;
    s += type;
    return s;
}

// snprintf in the C locale, so that the decimal point is always '.'.
template <typename V>
void Append(std::string& out, const std::string& directive, V value) {
    // uselocale switches the calling thread only, so other threads keep their locale.
    const locale_t previous = uselocale(ClassicLocale());
    char small[128];
    int n = std::snprintf(small, sizeof small, directive.c_str(), value);
    // n does not count the closing NUL, so 127 characters still fit and 128 need the larger
    // buffer.
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
        out.append(small, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        n = std::snprintf(big.data(), big.size(), directive.c_str(), value);
        out.append(big.data(), static_cast<std::size_t>(n));
    }
    uselocale(previous);
    // Thrown only now so that the thread has its previous locale back first.
    if (n < 0) throw EConvertError("formatting failed");
}

// The value C's %d sees: an unsigned argument of int or long long size is
// reinterpreted, a narrower one keeps its value after promotion.
long long AsSigned(const Arg& a, int shortLength) {
    // An unsigned int of 4294967295 gives -1, while an unsigned char of 200 stays 200. A long long
    // keeps its full value even under a plain %d.
    long long v = a.kind == Kind::Signed ? a.i
                  : a.size >= 8          ? static_cast<long long>(a.u)
                  : a.size == 4          ? static_cast<int>(static_cast<unsigned>(a.u))
                                         : static_cast<long long>(a.u);
    // h and hh cut the value down: 70000 under %hd gives 4464, and 200 under %hhd gives -56.
    if (shortLength == 1) v = static_cast<short>(v);
    if (shortLength == 2) v = static_cast<signed char>(v);
    return v;
}

// The value C's %u and %x see: a signed argument narrower than long long is
// promoted to int and read as unsigned int.
unsigned long long AsUnsigned(const Arg& a, int shortLength) {
    // A short of -1 gives 4294967295, a long long of -1 gives 18446744073709551615.
    unsigned long long v = a.kind == Kind::Unsigned ? a.u
                           : a.size >= 8            ? static_cast<unsigned long long>(a.i)
                                                    : static_cast<unsigned>(static_cast<int>(a.i));
    if (shortLength == 1) v = static_cast<unsigned short>(v);
    if (shortLength == 2) v = static_cast<unsigned char>(v);
    return v;
}

const char* KindName(Kind k) {
    switch (k) {
    case Kind::Signed:
    case Kind::Unsigned: return "an integer";
    case Kind::Floating: return "a floating-point number";
    case Kind::Text: return "a text";
    case Kind::NullText: return "a null text pointer";
    }
    return "?";
}

void FormatOne(std::string& out, std::string_view pattern, std::size_t at, const Directive& d, const Arg& a) {
    const bool integerArg = a.kind == Kind::Signed || a.kind == Kind::Unsigned;
    // Throws, so the code after each check runs only with an argument of the right kind.
    const auto refuse = [&] { Mismatch(pattern, at, fmt::format("%{} given {}", d.type, KindName(a.kind))); };
    if (IsIntegerType(d.type)) {
        if (!integerArg) refuse();
        if (d.type == 'd' || d.type == 'i') Append(out, CDirective(d, "ll", d.type, d.precision), AsSigned(a, d.shortLength));
        else Append(out, CDirective(d, "ll", d.type, d.precision), AsUnsigned(a, d.shortLength));
    } else if (IsFloatType(d.type)) {
        if (a.kind != Kind::Floating) refuse();
        Append(out, CDirective(d, "L", d.type, d.precision), a.f);
    } else if (d.type == 'c') {
        if (!integerArg) refuse();
        // Only the low byte is printed: 321 gives 'A', the character 65.
        Append(out, CDirective(d, "", 'c', -1), static_cast<int>(static_cast<unsigned char>(AsUnsigned(a, 0))));
    } else {  // 's'
        // A null char pointer has the kind NullText and is refused here instead of being read.
        if (a.kind != Kind::Text) refuse();
        // The precision bounds what snprintf reads, so the text needs no NUL.
        const std::size_t n = d.precision >= 0 ? std::min<std::size_t>(a.text.size(), static_cast<std::size_t>(d.precision))
                                               : a.text.size();
        Append(out, CDirective(d, "", 's', static_cast<int>(n)), a.text.data());
    }
}

}  // namespace

void MalformedPattern(const char* why) { throw EConvertError(fmt::format("malformed format pattern: {}", why)); }

AnsiString FormatArgs(std::string_view pattern, const Arg* args, std::size_t count) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::size_t percent = pattern.find('%', i);
        out.append(pattern.substr(i, percent == std::string_view::npos ? std::string_view::npos : percent - i));
        if (percent == std::string_view::npos) break;
        Directive d;
        // Fills d as well as checking it; the index stays at the percent sign so that messages can
        // name the directive.
        if (const char* why = ParseDirective(pattern, percent, d)) Mismatch(pattern, percent, why);
        i = d.end;
        if (d.type == '%') { out += '%'; continue; }
        // Checked before args is read. count leaves out the empty Arg that Format puts at the end
        // of its array.
        if (next >= count) Mismatch(pattern, percent, "too few arguments");
        FormatOne(out, pattern, percent, d, args[next++]);
    }
    // Arguments left over are an error just like missing ones.
    if (next != count) throw EConvertError(fmt::format("format '{}': {} arguments given, {} used", pattern, count, next));
    return AnsiString(std::move(out));
}

}  // namespace Platform::FormatDetail
