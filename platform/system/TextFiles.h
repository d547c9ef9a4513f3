#pragma once
// Text files as the system reads and writes them: bytes in the current code
// page, lines ended by CR LF or LF when read, by CR LF when written.
#include "platform/system/AnsiString.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Files.h"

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
    void Close() { file_.Close(); }
    const std::string& Error() const { return file_.Error(); }

private:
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
