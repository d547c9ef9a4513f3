/*
 * Reads text files in two ways: TextReader cuts lines out of chunks it fetches from its File, and
 * ReadWholeFile collects all the bytes through a File of its own. A failed read ends the data just
 * as the end of the file does, so only the error text tells the two apart.
 */
#include "platform/system/TextFiles.h"

#include <cstring>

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

bool TextReader::ReadLine(AnsiString& line) {
    std::string out;
    while (true) {
        if (at_ >= chunk_.size()) {
            if (atEnd_ || !file_.IsOpen()) break;
            chunk_.resize(64 * 1024);
            chunk_.resize(file_.Read(chunk_.data(), chunk_.size()));
            at_ = 0;
            if (chunk_.empty()) { atEnd_ = true; break; }
        }
        const char* begin = chunk_.data() + at_;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', chunk_.size() - at_));
        if (lf) {
            out.append(begin, lf);
            at_ += static_cast<std::size_t>(lf - begin) + 1;
            // The CR is looked for in the collected line, not in the chunk, because a chunk may
            // end between CR and LF: "ab\r" is kept from one chunk, the next starts with "\n", and
            // the line is still "ab".
            if (!out.empty() && out.back() == '\r') out.pop_back();
            line = AnsiString(std::move(out));
            return true;
        }
        out.append(begin, chunk_.size() - at_);
        at_ = chunk_.size();
    }
    // Blank lines have already returned true above, so nothing collected here means the end; line
    // is then left as it was.
    if (out.empty()) return false;
    if (out.back() == '\r') out.pop_back();
    line = AnsiString(std::move(out));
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
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    // The file may have grown since; take the rest too, up to the limit.
    char more[4096];
    while (const std::size_t n = file.Read(more, sizeof more)) {
        // The size never passes limit, so the subtraction cannot wrap: with limit 10 and 8 bytes
        // held, 3 more are refused.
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
