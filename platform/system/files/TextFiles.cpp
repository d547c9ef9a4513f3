/*
 * Reads files as bytes, either line by line through a chunk of 64 KiB or whole into one string.
 * Lines come from NextLineBytes, which refills the chunk when it is used up and stops at a line
 * feed; ReadLineStart then takes off the CR and cuts the line to what the caller keeps, and
 * ReadLine asks for the same with a cut too large to matter. The chunk, the place in it and the
 * end mark belong to the open file, so both ways of opening reset them.
 */
#include "platform/system/files/TextFiles.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

}  // namespace

namespace Platform {

bool TextReader::Open(const AnsiString& windowsPath) {
    chunk_.clear();
    at_ = 0;
    atEnd_ = false;
    return file_.Open(windowsPath, File::Access::Read);
}

bool TextReader::OpenNative(const std::string& nativePath) {
    chunk_.clear();
    at_ = 0;
    atEnd_ = false;
    return file_.OpenNative(nativePath, File::Access::Read);
}

bool TextReader::NextLineBytes(std::string& line, std::size_t keep, std::size_t& length, char& last) {
    line.clear();
    length = 0;
    last = '\0';
    while (true) {
        if (at_ >= chunk_.size()) {
            if (atEnd_ || !file_.IsOpen()) break;
            chunk_.resize(kChunkSize);
            chunk_.resize(file_.Read(chunk_.data(), chunk_.size()));
            at_ = 0;
            if (chunk_.empty()) { atEnd_ = true; break; }
        }
        const char* begin = chunk_.data() + at_;
        const std::size_t left = chunk_.size() - at_;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', left));
        const std::size_t count = lf ? static_cast<std::size_t>(lf - begin) : left;
        // Once `line` holds `keep` + 1 bytes this is skipped, so the subtraction cannot wrap; the
        // rest of the line is only counted.
        if (line.size() <= keep) line.append(begin, std::min(count, keep - line.size() + 1));
        // Taken from the chunk, as `line` may be cut short. When "ab\r" ends one chunk and "\n"
        // starts the next, `count` is 0 and `last` keeps the CR.
        if (count > 0) last = begin[count - 1];
        length += count;
        at_ += lf ? count + 1 : count;
        if (lf) return true;
    }
    return length > 0;
}

bool TextReader::ReadLineStart(std::string& line, std::size_t keep, std::size_t& length) {
    char last = '\0';
    if (!NextLineBytes(line, keep, length, last)) return false;
    if (last == '\r') --length;   // a CR before the line feed, or at the end of the file
    // For "ab\r\n" with `keep` 10, `line` holds "ab\r" and `length` is now 2, so the CR goes here.
    line.resize(std::min({line.size(), keep, length}));
    return true;
}

bool TextReader::ReadLine(AnsiString& line) {
    std::string bytes;
    std::size_t length = 0;
    // One below the maximum, because `keep` + 1 would otherwise wrap to 0 and no byte would be
    // kept.
    if (!ReadLineStart(bytes, std::numeric_limits<std::size_t>::max() - 1, length)) return false;
    line = AnsiString(std::move(bytes));
    return true;
}

bool ReadWholeFile(const AnsiString& windowsPath, std::string& bytes, std::string* error, std::size_t limit) {
    File file;
    bytes.clear();
    if (!file.Open(windowsPath, File::Access::Read)) {
        if (error) *error = file.Error();
        return false;
    }
    auto tooLarge = [&] {
        bytes.clear();
        if (error) *error = "file too large: " + file.NativeName();
        return false;
    };
    const std::int64_t size = file.Size();
    if (size < 0 || static_cast<std::uint64_t>(size) > limit) return tooLarge();
    bytes.resize(static_cast<std::size_t>(size));
    // A read that gives fewer bytes than the size promised shrinks the string, so no zero bytes
    // are left at its end.
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    // The file may have grown since; take the rest too, up to the limit.
    char more[4096];
    while (const std::size_t n = file.Read(more, sizeof more)) {
        // The string never holds more than `limit` here, so the difference cannot wrap, as a sum
        // of the two sizes could.
        if (n > limit - bytes.size()) return tooLarge();
        bytes.append(more, n);
    }
    if (!file.Error().empty()) {
        if (error) *error = file.Error();
        return false;
    }
    return true;
}

}  // namespace Platform
