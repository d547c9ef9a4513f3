/*
 * Implements the 1-based byte string on top of std::string, turning each index into a 0-based
 * offset. Searches, case changes and byte-type queries walk the text with ForEachChar, because a
 * byte's role in a double-byte character is known only by stepping from the start. SubString,
 * Insert, Delete and SetLength count plain bytes instead, so a caller's index can fall inside a
 * character.
 */
#include "platform/system/text/AnsiString.h"

#include "platform/system/text/Blanks.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/text/SysText.h"

#include <algorithm>
#include <fmt/format.h>
#include <ostream>

namespace {

// Index (0-based) of every character start, honouring lead bytes.
template <typename F>
void ForEachChar(const std::string& s, F&& f) {
    // Read once, so a whole walk uses the same code page.
    const int cp = Platform::CurrentCodePage();
    for (std::size_t i = 0; i < s.size();) {
        // A lead byte that ends the string has no trail byte and counts as a one-byte character,
        // so callbacks may read i + len - 1 without a check.
        const bool lead = Platform::IsLeadByte(cp, static_cast<unsigned char>(s[i])) && i + 1 < s.size();
        const std::size_t len = lead ? 2 : 1;
        // A callback returns false to end the walk early.
        if (!f(i, len)) return;
        i += len;
    }
}

}  // namespace

AnsiString::AnsiString(int v) : data_(std::to_string(v)) {}
AnsiString::AnsiString(unsigned v) : data_(std::to_string(v)) {}
AnsiString::AnsiString(long v) : data_(std::to_string(v)) {}
AnsiString::AnsiString(unsigned long v) : data_(std::to_string(v)) {}
AnsiString::AnsiString(long long v) : data_(std::to_string(v)) {}
AnsiString::AnsiString(double v) : data_(FloatToStr(v).str()) {}

AnsiString AnsiString::StringOfChar(char c, int count) {
    // A negative count gives an empty string; cast directly to size_t it would become a huge
    // length.
    return AnsiString(std::string(static_cast<std::size_t>(std::max(0, count)), c));
}

// Growing the string pads it with NUL bytes; a negative length empties it.
void AnsiString::SetLength(int n) { data_.resize(static_cast<std::size_t>(std::max(0, n)), '\0'); }

char& AnsiString::operator[](int i) {
    if (i < 1 || i > Length()) throw ERangeError(fmt::format("string index {} out of range 1..{}", i, Length()));
    return data_[static_cast<std::size_t>(i - 1)];
}

char AnsiString::operator[](int i) const {
    if (i < 1 || i > Length()) throw ERangeError(fmt::format("string index {} out of range 1..{}", i, Length()));
    return data_[static_cast<std::size_t>(i - 1)];
}

AnsiString AnsiString::SubString(int index, int count) const {
    // The part before the string uses up count: SubString(-1, 4) covers positions -1 to 2, so
    // count becomes 2 and the first two bytes are returned.
    if (index < 1) { count += index - 1; index = 1; }
    if (count <= 0 || index > Length()) return {};
    return AnsiString(data_.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

int AnsiString::Pos(const AnsiString& sub) const {
    if (sub.IsEmpty()) return 0;
    int found = 0;
    ForEachChar(data_, [&](std::size_t i, std::size_t) {
        // Matches are tried at character starts only, so a backslash is not found in a trail byte.
        // Near the end compare sees a shorter piece, which cannot equal sub.
        if (data_.compare(i, sub.data_.size(), sub.data_) == 0) { found = static_cast<int>(i) + 1; return false; }
        return true;
    });
    return found;
}

AnsiString& AnsiString::Insert(const AnsiString& s, int index) {
    // An index below 1 inserts at the front, one past the end appends.
    const int at = std::clamp(index, 1, Length() + 1);
    data_.insert(static_cast<std::size_t>(at - 1), s.data_);
    return *this;
}

AnsiString& AnsiString::Delete(int index, int count) {
    // Unlike SubString, an index below 1 deletes nothing rather than shortening count.
    if (index < 1 || index > Length() || count <= 0) return *this;
    data_.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
    return *this;
}

AnsiString AnsiString::UpperCase() const {
    std::string out = data_;
    // Changing the string during the walk is fine: the length of the character is fixed before the
    // callback runs, and a letter is replaced by one byte.
    ForEachChar(out, [&](std::size_t i, std::size_t len) {
        if (len == 1 && out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
        return true;
    });
    return AnsiString(std::move(out));
}

AnsiString AnsiString::LowerCase() const {
    std::string out = data_;
    ForEachChar(out, [&](std::size_t i, std::size_t len) {
        if (len == 1 && out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
        return true;
    });
    return AnsiString(std::move(out));
}

// Trail bytes of double-byte characters can be below 0x20 only in no code page
// we support, so trimming bytes <= ' ' from either end never splits a character.
AnsiString AnsiString::TrimLeft() const {
    std::size_t b = 0;
    while (b < data_.size() && Platform::IsBlankOrControl(data_[b])) ++b;
    // For text that is all blanks b equals size(), where substr gives an empty string and does not
    // throw.
    return AnsiString(data_.substr(b));
}

AnsiString AnsiString::TrimRight() const {
    std::size_t e = data_.size();
    while (e > 0 && Platform::IsBlankOrControl(data_[e - 1])) --e;
    return AnsiString(data_.substr(0, e));
}

AnsiString AnsiString::Trim() const { return TrimLeft().TrimRight(); }

int AnsiString::ToInt() const { return StrToInt(*this); }
int AnsiString::ToIntDef(int def) const { return StrToIntDef(*this, def); }
double AnsiString::ToDouble() const { return StrToFloat(*this); }

bool AnsiString::IsLeadByte(int index) const {
    if (index < 1 || index > Length()) return false;
    bool lead = false;
    ForEachChar(data_, [&](std::size_t i, std::size_t len) {
        // A lead byte without its trail byte has len 1 and is reported as false.
        if (static_cast<int>(i) + 1 == index) { lead = len == 2; return false; }
        return static_cast<int>(i) + 1 < index;
    });
    return lead;
}

bool AnsiString::IsTrailByte(int index) const {
    if (index < 2 || index > Length()) return false;
    bool trail = false;
    ForEachChar(data_, [&](std::size_t i, std::size_t len) {
        // The trail byte of a character starting at offset i has the 1-based index i + 2, so
        // offset 0 is checked against index 2.
        if (len == 2 && static_cast<int>(i) + 2 == index) { trail = true; return false; }
        return static_cast<int>(i) + 1 < index;
    });
    return trail;
}

bool AnsiString::IsDelimiter(const AnsiString& delimiters, int index) const {
    if (index < 1 || index > Length()) return false;
    bool hit = false;
    ForEachChar(data_, [&](std::size_t i, std::size_t len) {
        // If index is a trail byte, no character starts there; the walk steps past it and hit
        // stays false.
        if (static_cast<int>(i) + 1 != index) return static_cast<int>(i) + 1 < index;
        hit = len == 1 && delimiters.data_.find(data_[i]) != std::string::npos;
        return false;
    });
    return hit;
}

const char* AnsiString::LastChar() const {
    if (data_.empty()) return nullptr;
    std::size_t last = 0;
    ForEachChar(data_, [&](std::size_t i, std::size_t) { last = i; return true; });
    // Points into this string's own buffer, so it is valid only until the string changes or is
    // destroyed.
    return data_.data() + last;
}

int AnsiString::LastDelimiter(const AnsiString& delimiters) const {
    int last = 0;
    // Walks forward to the end and keeps the latest hit, since a backward scan could take a trail
    // byte for a delimiter.
    ForEachChar(data_, [&](std::size_t i, std::size_t len) {
        if (len == 1 && delimiters.data_.find(data_[i]) != std::string::npos) last = static_cast<int>(i) + 1;
        return true;
    });
    return last;
}

int AnsiString::AnsiCompare(const AnsiString& o) const {
    // Orders by unsigned byte values, not by language rules; the result is reduced to -1, 0 or 1
    // because compare promises only a sign.
    const int c = data_.compare(o.data_);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Folding to upper case decides the order against signs between the cases: '_' (0x5F) sorts after
// 'a', which is compared as 0x41.
int AnsiString::AnsiCompareIC(const AnsiString& o) const { return UpperCase().AnsiCompare(o.UpperCase()); }

std::ostream& operator<<(std::ostream& os, const AnsiString& s) { return os << s.str(); }
