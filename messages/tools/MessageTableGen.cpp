// Build-time generator of one language's message table.
//
//   MessageTableGen <encoding> <output> <input>...
//
// Each input is a table text file, one row a line: four digits, a tab, the
// text. The text uses the escapes \n, \t, \\ and \xHH (control bytes only);
// leading and trailing blanks are part of the text. Together the inputs give
// every row exactly once. The texts are converted
// from UTF-8 to <encoding> ("ASCII" accepts plain ASCII only, any other name
// is an iconv code page such as "CP932") and written as a C++ array.
// Anything wrong with the input fails the build; nothing is guessed.
//
// It stands on the standard library alone: built before anything else, it
// lets every library that includes a message table start compiling without
// waiting for the platform layer. The build renames its output into place,
// so a table is there whole or not at all.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iconv.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRowCount = 1280;

struct Row {
    bool present = false;
    std::string text;
    std::string origin;  // file:line, for error messages
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

int ParseRowNumber(std::string_view digits, const std::string& where) {
    if (digits.size() != 4) Fail(where + ": row number must be four digits");
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') Fail(where + ": row number must be four digits");
        n = n * 10 + (c - '0');
    }
    if (n >= kRowCount) Fail(where + ": row " + std::to_string(n) + " is beyond the table");
    return n;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Unescape(std::string_view text, const std::string& where) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) Fail(where + ": raw control byte in the text; use an escape");
        if (c != '\\') { out += static_cast<char>(c); continue; }
        if (i + 1 >= text.size()) Fail(where + ": backslash at the end of the text");
        const char e = text[++i];
        if (e == 'n') out += '\n';
        else if (e == 't') out += '\t';
        else if (e == '\\') out += '\\';
        else if (e == 'x') {
            const int hi = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int lo = hi >= 0 ? HexDigit(text[i + 2]) : -1;
            if (lo < 0) Fail(where + ": \\x needs two hex digits");
            const int byte = hi * 16 + lo;
            // Only control bytes: any other byte would bypass the code-page conversion.
            if (byte == 0 || (byte >= 0x20 && byte != 0x7F)) Fail(where + ": \\x is for control bytes other than NUL");
            out += static_cast<char>(byte);
            i += 2;
        } else Fail(where + ": unknown escape \\" + std::string(1, e));
    }
    return out;
}

void ReadTableFile(const std::string& path, std::vector<Row>& rows) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(path + ": cannot open");
    std::string line;
    for (int lineNo = 1; std::getline(file, line); ++lineNo) {
        const std::string where = path + ":" + std::to_string(lineNo);
        const auto tab = line.find('\t');
        if (tab == std::string::npos) Fail(where + ": expected <row><tab><text>");
        const int n = ParseRowNumber(std::string_view(line).substr(0, tab), where);
        std::string text = Unescape(std::string_view(line).substr(tab + 1), where);
        if (text.empty()) Fail(where + ": row " + std::to_string(n) + " is empty");
        if (rows[n].present) Fail(where + ": row " + std::to_string(n) + " already given at " + rows[n].origin);
        rows[n] = Row{true, std::move(text), where};
    }
    if (file.bad()) Fail(path + ": read error");
}

std::string ConvertFromUtf8(const std::string& text, const std::string& encoding, const std::string& where) {
    if (encoding == "ASCII") {
        for (unsigned char c : text)
            if (c >= 0x80) Fail(where + ": the table must be plain ASCII");
        return text;
    }
    iconv_t cd = ::iconv_open(encoding.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) Fail("iconv cannot convert UTF-8 to " + encoding);
    std::string out(text.size() * 4 + 4, '\0');
    char* inPtr = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const int err = errno;
    ::iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || inLeft != 0) {
        const std::size_t at = text.size() - inLeft;
        Fail(where + ": " + (err == EILSEQ ? "character that does not convert to " : "bad UTF-8 for ") + encoding +
             " at byte " + std::to_string(at));
    }
    // Stateless code pages only: a reversible fallback (rc > 0) would be a silent substitution.
    if (rc != 0) Fail(where + ": character without an exact " + encoding + " form");
    out.resize(out.size() - outLeft);
    return out;
}

// Octal escapes have at most three digits, so a following digit never joins them.
std::string CxxLiteral(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') { out += '\\'; out += static_cast<char>(c); }
        else if (c >= 0x20 && c < 0x7F && c != '?') out += static_cast<char>(c);
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

std::string WriteTableSource(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "// Generated by MessageTableGen from the table text files; do not edit.\n"
        << "static const char* const MessageTable[" << kRowCount << "] = {\n";
    for (int n = 0; n < kRowCount; ++n) out << "    /* " << n << " */ " << CxxLiteral(rows[n].text) << ",\n";
    out << "};\n";
    return out.str();
}

void Run(int argc, char** argv) {
    if (argc < 4) Fail("usage: MessageTableGen <encoding> <output> <input>...");
    const std::string encoding = argv[1];
    const std::string output = argv[2];
    std::vector<Row> rows(kRowCount);
    for (int i = 3; i < argc; ++i) ReadTableFile(argv[i], rows);

    std::string missing;
    int missingCount = 0;
    for (int n = 0; n < kRowCount; ++n) {
        if (rows[n].present) continue;
        if (++missingCount <= 20) missing += " " + std::to_string(n);
    }
    if (missingCount) Fail(std::to_string(missingCount) + " rows missing:" + missing + (missingCount > 20 ? " ..." : ""));

    for (Row& row : rows) row.text = ConvertFromUtf8(row.text, encoding, row.origin);

    const std::string source = WriteTableSource(rows);
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    if (file) file.write(source.data(), static_cast<std::streamsize>(source.size()));
    if (file) file.close();
    if (!file) Fail(output + ": cannot write: " + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(argc, argv);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "MessageTableGen: %s\n", e.what());
        return 1;
    }
}
