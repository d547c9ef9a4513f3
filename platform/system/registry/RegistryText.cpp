/*
 * Turns a registry tree into the text of the registry file and back. Writing walks the tree depth
 * first, printing a key's section line and then its values; reading goes line by line, with a
 * section line choosing the key that the following value lines fill. Escaping keeps newlines,
 * quotes, brackets and backslashes out of names and texts, so the reader can split at those
 * characters. The first fault stops the reading and empties the tree.
 */
#include "platform/system/registry/RegistryText.h"

#include "platform/system/types/WinTypes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Platform::Registry {
namespace {

constexpr DWORD kString = 1;   // REG_SZ
constexpr DWORD kBinary = 3;   // REG_BINARY
constexpr DWORD kDword = 4;    // REG_DWORD
const char kHex[] = "0123456789abcdef";

bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c >= 0x7F || c == '%' || c == '"' || c == '\\' || c == '[' || c == ']';
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char ch : bytes) {
        // Plain char may be signed, and a byte such as 0xE9 would then shift to a negative index.
        // Made unsigned, it yields %e9.
        const auto c = static_cast<unsigned char>(ch);
        if (!NeedsEscape(c)) { out += ch; continue; }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
}

void AppendHex(std::string& out, std::string_view bytes) {
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') { out += text[i]; continue; }
        // Both digits must lie inside the text: "%4" fails because 2 >= 2, while "%41" passes and
        // gives 'A'.
        if (i + 2 >= text.size()) return false;
        const int hi = HexDigit(text[i + 1]);
        const int lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

bool ParseHex(std::string_view text, std::string& out) {
    if (text.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

bool ParseUnsigned(std::string_view text, int base, std::uint32_t& out) {
    // Ten characters hold the largest 32-bit number in decimal, 4294967295, and at base 16 they
    // still fit in 40 bits, so v cannot overflow before the range check.
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t v = 0;
    for (const char c : text) {
        const int d = HexDigit(c);
        // HexDigit serves decimal too: at base 10 the letter 'a' gives 10 and is turned away here.
        if (d < 0 || d >= base) return false;
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    }
    if (v > 0xFFFFFFFFu) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
}

void WriteValue(std::string& out, const Value& v) {
    out += '"';
    AppendEscaped(out, v.name);
    out += "\"=";
    if (v.type == kString) {
        out += "sz:\"";
        AppendEscaped(out, v.data);
        out += '"';
    } else if (v.type == kDword && v.data.size() == 4) {
        std::uint32_t n = 0;
        // The bytes are stored lowest first, so the loop starts at the top one: 03 00 00 00
        // becomes 3 and is printed as 00000003.
        for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(v.data[static_cast<std::size_t>(i)]);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%08x", n);
        out += "dword:";
        out += buf;
    } else if (v.type == kBinary) {
        out += "binary:";
        AppendHex(out, v.data);
    } else {
        // Takes the types without a form of their own, and also a dword whose data is not four
        // bytes long. Type 7 with the bytes 41 00 gives type(7):4100.
        out += "type(" + std::to_string(v.type) + "):";
        AppendHex(out, v.data);
    }
    out += '\n';
}

// The recursion shares one path buffer: a level appends its name and cuts back to mark on return,
// so siblings start from the parent's path. Names go in escaped and separators raw, so a backslash
// in a name (%5c) cannot be taken for a separator.
void WriteKey(std::string& out, const Key& key, std::string& path, int depth) {
    const std::size_t mark = path.size();
    if (depth > 0) {
        if (depth > 1) path += '\\';
        AppendEscaped(path, key.name);
    }
    // Parents come back from their children's paths; an empty hive needs no line.
    const bool line = depth > 1 ? !key.values.empty() || key.subKeys.empty() : depth == 1 && !key.values.empty();
    if (line) {
        out += '[' + path + "]\n";
        // Values must come before the sub-keys, since the reader gives a value to the section line
        // last seen.
        for (const auto& v : key.values) WriteValue(out, v);
    }
    for (const auto& sub : key.subKeys) WriteKey(out, sub, path, depth + 1);
    path.resize(mark);
}

// Parses `"name"=kind:data`; returns an empty text on success, else the reason.
std::string ParseValueLine(std::string_view line, Key& key) {
    // A quote inside a name is written as %22, so the first quote found ends the name.
    const std::size_t close = line.find('"', 1);
    if (close == std::string_view::npos) return "value name without closing quote";
    std::string name;
    if (!Unescape(line.substr(1, close - 1), name)) return "bad escape in value name";
    if (FindValue(key, name)) return "value \"" + name + "\" given twice";
    std::string_view rest = line.substr(close + 1);
    if (rest.empty() || rest[0] != '=') return "'=' expected after the value name";
    rest.remove_prefix(1);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return "value kind expected";
    const std::string_view kind = rest.substr(0, colon);
    const std::string_view data = rest.substr(colon + 1);
    std::string bytes;
    if (kind == "sz") {
        // The length check is needed because a lone quote would pass as both front and back.
        if (data.size() < 2 || data.front() != '"' || data.back() != '"') return "quoted text expected";
        if (!Unescape(data.substr(1, data.size() - 2), bytes)) return "bad escape in text";
        key.values.push_back(Value{name, kString, bytes});
    } else if (kind == "dword") {
        std::uint32_t n = 0;
        if (data.size() != 8 || !ParseUnsigned(data, 16, n)) return "eight hexadecimal digits expected";
        // Lowest byte first, undoing WriteValue: 3 becomes 03 00 00 00.
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(n >> (8 * i) & 0xFF);
        key.values.push_back(Value{name, kDword, bytes});
    } else if (kind == "binary") {
        if (!ParseHex(data, bytes)) return "hexadecimal bytes expected";
        key.values.push_back(Value{name, kBinary, bytes});
    } else if (kind.size() > 6 && kind.substr(0, 5) == "type(" && kind.back() == ')') {
        std::uint32_t type = 0;
        // For "type(7)" the size is 7, so one character is taken from position 5.
        if (!ParseUnsigned(kind.substr(5, kind.size() - 6), 10, type)) return "bad value type";
        if (!ParseHex(data, bytes)) return "hexadecimal bytes expected";
        key.values.push_back(Value{name, type, bytes});
    } else {
        return "unknown value kind";
    }
    return {};
}

}  // namespace

std::string WriteRegistryText(const Key& root) {
    std::string out = "; WQzQrnX registry\n";
    std::string path;
    WriteKey(out, root, path, 0);
    return out;
}

bool ReadRegistryText(std::string_view text, Key& root, std::string* error) {
    root = Key{};
    Key* current = nullptr;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        root = Key{};
        return false;
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so a fault names the line an editor shows.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            if (line.back() != ']' || line.size() < 3) return fail("key line without closing ']'");
            std::vector<std::string> path;
            const std::string_view inner = line.substr(1, line.size() - 2);
            std::size_t from = 0;
            // Runs once more when from equals the length, so a trailing backslash is caught as an
            // empty key name.
            while (from <= inner.size()) {
                std::size_t to = inner.find('\\', from);
                if (to == std::string_view::npos) to = inner.size();
                std::string part;
                if (to == from) return fail("empty key name");
                if (!Unescape(inner.substr(from, to - from), part)) return fail("bad escape in key name");
                path.push_back(std::move(part));
                from = to + 1;
            }
            // Parents without a line of their own are created here, which is why WriteKey may
            // leave them out.
            current = &CreatePath(root, path);
        } else if (line[0] == '"') {
            if (!current) return fail("value before the first key");
            const std::string why = ParseValueLine(line, *current);
            if (!why.empty()) return fail(why);
        } else {
            return fail("line not understood");
        }
    }
    return true;
}

}  // namespace Platform::Registry
