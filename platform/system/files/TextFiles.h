#pragma once
// Text files as the system reads and writes them: bytes in the current code
// page, lines ended by CR LF or LF when read, by CR LF when written.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Files.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace Platform {

class TextReader {
public:
    bool Open(const AnsiString& windowsPath);
    bool OpenNative(const std::string& nativePath);
    // The next line without its line end; false at the end of the file. A last
    // line without a line end is still a line.
    bool ReadLine(AnsiString& line);
    // The same line, of which only the first `keep` characters are kept and
    // the rest passed over: memory stays bounded whatever the line's length.
    // `length` is the whole line's, without its line end.
    bool ReadLineStart(std::string& line, std::size_t keep, std::size_t& length);
    void Close() { file_.Close(); }
    const std::string& Error() const { return file_.Error(); }

private:
    // The bytes of the next line up to its line feed: the first `keep` + 1
    // of them in `line`, their number in `length` and the last in `last`.
    // False at the end of the file.
    bool NextLineBytes(std::string& line, std::size_t keep, std::size_t& length, char& last);

    File file_;
    std::string chunk_;
    std::size_t at_ = 0;
    bool atEnd_ = false;
};

// Writes a whole text file through the atomic replace.
class TextWriter {
public:
    bool Begin(const AnsiString& windowsPath) { return out_.Begin(windowsPath); }
    bool BeginNative(const std::string& nativePath) { return out_.BeginNative(nativePath); }
    void Write(std::string_view text) { out_.Write(text); }
    void WriteLine(std::string_view line) { out_.Write(line); out_.Write("\r\n"); }
    // Written whole to the disk, only the rename left to Commit.
    bool Seal() { return out_.Seal(); }
    bool Commit() { return out_.Commit(); }
    void Discard() { out_.Discard(); }
    const std::string& Error() const { return out_.Error(); }

private:
    AtomicFileWriter out_;
};

// The whole file as bytes; false when it cannot be opened or read, or when it
// holds (or grows to) more than `limit` bytes.
bool ReadWholeFile(const AnsiString& windowsPath, std::string& bytes, std::string* error = nullptr,
                   std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace Platform
