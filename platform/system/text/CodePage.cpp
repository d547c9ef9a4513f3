#include "platform/system/text/CodePage.h"

#include "platform/system/types/SysErrors.h"

#include <atomic>
#include <cerrno>
#include <fmt/format.h>
#include <iconv.h>
#include <map>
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

// Descriptors are opened once per code page and direction and closed at exit.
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

private:
    std::map<std::pair<int, bool>, iconv_t> open_;
};

ConverterCache& Converters() {
    static ConverterCache cache;
    return cache;
}

// Length of the UTF-8 sequence at s, or 0 when it is malformed or cut off.
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto b = static_cast<unsigned char>(s[0]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    return n;
}

// Converts through iconv; where iconv stops at input it cannot take, the
// caller's rule says how many bytes to step over and what to write instead.
template <typename SkipRule>
std::string Convert(iconv_t cd, std::string_view in, std::string_view replacement, SkipRule skipLength) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char buffer[1024];
    std::size_t pos = 0;
    while (pos < in.size()) {
        char* src = const_cast<char*>(in.data() + pos);
        std::size_t srcLeft = in.size() - pos;
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        const int err = errno;
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        pos = in.size() - srcLeft;
        if (rc != static_cast<std::size_t>(-1) || err == E2BIG) continue;
        // EILSEQ or EINVAL (a sequence cut off at the end): replace and go on.
        out.append(replacement);
        pos += skipLength(in.substr(pos));
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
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
    return Convert(Converters().Get(codePage, true), bytes, "\xEF\xBF\xBD", [](std::string_view) { return std::size_t{1}; });
}

// A character the code page lacks, or a malformed UTF-8 byte, becomes one '?'.
std::string FromUtf8(std::string_view utf8, int codePage) {
    return Convert(Converters().Get(codePage, false), utf8, "?", [](std::string_view rest) {
        const std::size_t n = Utf8SequenceLength(rest);
        return n == 0 ? std::size_t{1} : n;
    });
}

}  // namespace Platform
