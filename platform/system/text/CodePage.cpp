#include "platform/system/text/CodePage.h"

#include "platform/system/types/SysErrors.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fmt/format.h>
#include <iconv.h>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Platform {
namespace {

std::atomic<int> currentCodePage{1252};

// iconv's name for a code page. "SHIFT_JIS" lacks the Windows extensions
// (NEC row 13, IBM kanji) that files in code page 932 carry.
const char* IconvName(int codePage) {
    switch (codePage) {
    case 1252: return "CP1252";
    case 932: return "CP932";
    case 936: return "CP936";
    case 950: return "CP950";
    default: throw EConvertError(fmt::format("code page {} is not supported", codePage));
    }
}

constexpr char kUtf8Replacement[] = "\xEF\xBF\xBD";
constexpr char kCodePageReplacement[] = "?";
// iconv converts a few thousand characters ahead into a buffer of its own,
// and where it stops at one it cannot take, converts them all again to find
// the place: given a whole text, each stop cost as much as the next 8,000
// characters. Given at most this many bytes a call, a stop costs little, and
// the calls no more than the bytes.
constexpr std::size_t kBytesPerCall = 64;

// Length of the UTF-8 sequence at s, or 0 when it is malformed or cut off.
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto b = static_cast<unsigned char>(s[0]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    return n;
}

// A sequence of at most four bytes as one number: UTF-8 sequences mark their
// own length, so no two have the same.
std::uint32_t SequenceKey(std::string_view sequence) {
    std::uint32_t key = 0;
    for (const char c : sequence) key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

// Converts through iconv; where iconv stops at input it cannot take, the
// caller's rule says how many bytes to step over and what to write instead.
template <typename SkipRule>
std::string Convert(iconv_t cd, std::string_view in, std::string_view replacement, SkipRule skipLength) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char buffer[1024];
    static_assert(sizeof buffer >= kBytesPerCall * 4, "a call's output fits the buffer");
    std::size_t pos = 0;
    while (pos < in.size()) {
        const std::size_t given = std::min(kBytesPerCall, in.size() - pos);
        char* src = const_cast<char*>(in.data() + pos);
        std::size_t srcLeft = given;
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        const int err = errno;
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        pos += given - srcLeft;
        if (rc != static_cast<std::size_t>(-1) || err == E2BIG) continue;
        // A character that the end of the bytes given cut comes whole next.
        if (err == EINVAL && pos + srcLeft < in.size()) continue;
        // EILSEQ, or EINVAL at the end of the text: replace and go on.
        out.append(replacement);
        pos += skipLength(in.substr(pos));
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::size_t OneByte(std::string_view) { return 1; }

// A character the code page lacks, or a malformed UTF-8 byte, becomes one '?'.
std::size_t OneUtf8Sequence(std::string_view rest) {
    const std::size_t n = Utf8SequenceLength(rest);
    return n == 0 ? std::size_t{1} : n;
}

// A single-byte code page as two tables, made from iconv's conversion of
// each byte: one look-up a character, whatever the text holds.
struct SingleByteTables {
    // Empty for a byte that does not convert.
    std::array<std::string, 256> utf8;
    // The byte of each character the code page has, by its UTF-8 sequence.
    std::unordered_map<std::uint32_t, char> bytes;
};

SingleByteTables MakeSingleByteTables(iconv_t toUtf8) {
    SingleByteTables tables;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const std::string utf8 = Convert(toUtf8, std::string_view(&byte, 1), {}, OneByte);
        if (utf8.empty()) continue;
        tables.utf8[b] = utf8;
        tables.bytes.emplace(SequenceKey(utf8), byte);
    }
    return tables;
}

// Descriptors and tables are made once per code page and direction, and the
// descriptors closed at exit.
class ConverterCache {
public:
    ~ConverterCache() {
        for (auto& [key, cd] : open_) iconv_close(cd);
    }

    iconv_t Get(int codePage, bool toUtf8) {
        const auto key = std::make_pair(codePage, toUtf8);
        if (auto it = open_.find(key); it != open_.end()) return it->second;
        const char* name = IconvName(codePage);
        iconv_t cd = toUtf8 ? iconv_open("UTF-8", name) : iconv_open(name, "UTF-8");
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw EConvertError(fmt::format("no converter for code page {}", codePage));
        open_.emplace(key, cd);
        return cd;
    }

    const SingleByteTables& Tables(int codePage) {
        std::unique_ptr<SingleByteTables>& tables = tables_[codePage];
        if (!tables) tables = std::make_unique<SingleByteTables>(MakeSingleByteTables(Get(codePage, true)));
        return *tables;
    }

private:
    std::map<std::pair<int, bool>, iconv_t> open_;
    std::map<int, std::unique_ptr<SingleByteTables>> tables_;
};

ConverterCache& Converters() {
    static ConverterCache cache;
    return cache;
}

std::string SingleByteToUtf8(std::string_view bytes, const SingleByteTables& tables) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const std::string& utf8 = tables.utf8[static_cast<unsigned char>(byte)];
        out += utf8.empty() ? std::string_view(kUtf8Replacement) : std::string_view(utf8);
    }
    return out;
}

// One character through iconv alone; false when iconv does not take it.
bool AppendAlone(iconv_t cd, std::string_view character, std::string& out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(character.data());
    std::size_t srcLeft = character.size();
    char buffer[16];
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return true;
}

// A character the tables lack goes to iconv alone, which has a few more
// ways of its own (characters it leaves out), in the same pass.
std::string SingleByteFromUtf8(std::string_view utf8, const SingleByteTables& tables, iconv_t fromUtf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t n = Utf8SequenceLength(utf8.substr(pos));
        if (n == 0) {
            out += kCodePageReplacement;
            ++pos;
            continue;
        }
        const std::string_view sequence = utf8.substr(pos, n);
        if (const auto it = tables.bytes.find(SequenceKey(sequence)); it != tables.bytes.end())
            out += it->second;
        else if (!AppendAlone(fromUtf8, sequence, out))
            out += kCodePageReplacement;
        pos += n;
    }
    return out;
}

}  // namespace

int CurrentCodePage() { return currentCodePage.load(); }
void SetCurrentCodePage(int codePage) { currentCodePage.store(codePage); }

bool IsDoubleByteCodePage(int codePage) { return codePage == 932 || codePage == 936 || codePage == 950; }

bool IsLeadByte(int codePage, unsigned char b) {
    switch (codePage) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 950: return b >= 0x81 && b <= 0xFE;
    default: return false;
    }
}

std::string_view CutAtCharacter(std::string_view bytes, std::size_t maxBytes, int codePage) {
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t next = end + (IsLeadByte(codePage, static_cast<unsigned char>(bytes[end])) ? 2 : 1);
        if (next > maxBytes || next > bytes.size()) break;
        end = next;
    }
    return bytes.substr(0, end);
}

// A byte that does not convert becomes one U+FFFD and conversion goes on with
// the next byte, so a bad lead byte never swallows the ASCII byte after it.
std::string ToUtf8(std::string_view bytes, int codePage) {
    if (!IsDoubleByteCodePage(codePage)) return SingleByteToUtf8(bytes, Converters().Tables(codePage));
    return Convert(Converters().Get(codePage, true), bytes, kUtf8Replacement, OneByte);
}

std::string FromUtf8(std::string_view utf8, int codePage) {
    if (!IsDoubleByteCodePage(codePage))
        return SingleByteFromUtf8(utf8, Converters().Tables(codePage), Converters().Get(codePage, false));
    return Convert(Converters().Get(codePage, false), utf8, kCodePageReplacement, OneUtf8Sequence);
}

}  // namespace Platform
