#pragma once
// Byte string with the class library's 1-based interface. Holds 8-bit text
// in the code page of the current language, exactly as files and message
// tables store it; nothing here converts encodings.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* s) : data_(s ? s : "") {}
    AnsiString(const char* s, std::size_t n) : data_(s ? std::string(s, n) : std::string()) {}
    AnsiString(std::string s) : data_(std::move(s)) {}
    AnsiString(std::string_view s) : data_(s) {}
    // Not explicit: a char must never fall through to the int constructor,
    // where s = 'x' or '\\' + s would give the character's code as digits.
    AnsiString(char c) : data_(1, c) {}
    static AnsiString StringOfChar(char c, int count);
    AnsiString(int v);
    AnsiString(unsigned v);
    AnsiString(long v);
    AnsiString(unsigned long v);
    AnsiString(long long v);
    AnsiString(double v);

    const char* c_str() const { return data_.c_str(); }
    const char* data() const { return data_.data(); }
    const std::string& str() const { return data_; }
    std::string& str() { return data_; }
    operator std::string_view() const { return data_; }

    int Length() const { return static_cast<int>(data_.size()); }
    bool IsEmpty() const { return data_.empty(); }
    void SetLength(int n);

    // 1-based element access, as the class library has it.
    char& operator[](int i);
    char operator[](int i) const;

    AnsiString& operator+=(const AnsiString& o) { data_ += o.data_; return *this; }
    AnsiString& operator+=(const char* o) { data_ += (o ? o : ""); return *this; }
    AnsiString& operator+=(char c) { data_ += c; return *this; }

    friend AnsiString operator+(const AnsiString& a, const AnsiString& b) { return AnsiString(a.data_ + b.data_); }
    friend AnsiString operator+(const AnsiString& a, const char* b) { return AnsiString(a.data_ + (b ? b : "")); }
    friend AnsiString operator+(const char* a, const AnsiString& b) { return AnsiString((a ? a : "") + b.data_); }
    friend AnsiString operator+(const AnsiString& a, char b) { return AnsiString(a.data_ + b); }
    friend AnsiString operator+(char a, const AnsiString& b) { return AnsiString(a + b.data_); }

    friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.data_ == b.data_; }
    friend bool operator==(const AnsiString& a, const char* b) { return a.data_ == (b ? b : ""); }
    friend auto operator<=>(const AnsiString& a, const AnsiString& b) { return a.data_ <=> b.data_; }

    // Substring from 1-based index, at most count bytes; out-of-range parts are cut.
    AnsiString SubString(int index, int count) const;
    // 1-based position of the first occurrence, 0 when absent (double-byte aware).
    int Pos(const AnsiString& sub) const;
    AnsiString& Insert(const AnsiString& s, int index);
    AnsiString& Delete(int index, int count);

    // Case functions change ASCII letters only and never the trail byte of a
    // double-byte character; trim removes bytes up to ' ' from the ends.
    AnsiString UpperCase() const;
    AnsiString LowerCase() const;
    AnsiString Trim() const;
    AnsiString TrimLeft() const;
    AnsiString TrimRight() const;

    int ToInt() const;                  // throws EConvertError on bad text
    int ToIntDef(int def) const;
    double ToDouble() const;            // throws EConvertError on bad text

    // Byte-type queries for double-byte code pages (1-based index).
    bool IsLeadByte(int index) const;
    bool IsTrailByte(int index) const;
    // True when the byte at index is a one-byte character listed in delimiters.
    bool IsDelimiter(const AnsiString& delimiters, int index) const;
    int LastDelimiter(const AnsiString& delimiters) const;
    // Start of the last character (a double-byte character counts whole);
    // null for the empty string, as in the class library.
    const char* LastChar() const;

    int AnsiCompare(const AnsiString& o) const;
    int AnsiCompareIC(const AnsiString& o) const;

private:
    std::string data_;
};

std::ostream& operator<<(std::ostream& os, const AnsiString& s);

template <> struct std::hash<AnsiString> {
    std::size_t operator()(const AnsiString& s) const noexcept { return std::hash<std::string>{}(s.str()); }
};
