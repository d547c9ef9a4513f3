#pragma once
// Every rewrite of a file: the bytes go to a temporary file in the same folder,
// are flushed, and the temporary file is renamed over the target. Either the
// new contents are in place or the old file is untouched.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"

#include <string>
#include <string_view>

namespace Platform {

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();   // discards unless committed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Starts the temporary file beside the target; the Windows path goes through
    // the path mapping, so a name that exists in another case is replaced.
    bool Begin(const AnsiString& windowsPath);
    bool BeginNative(const std::string& nativePath);

    // The temporary file: write, seek back to patch a header, read back.
    File& Out() { return out_; }
    std::size_t Write(const void* data, std::size_t count) { return out_.Write(data, count); }
    std::size_t Write(std::string_view bytes) { return out_.Write(bytes.data(), bytes.size()); }

    // Flushes the temporary file to the disk and closes it, leaving only the
    // rename to Commit: files that belong together are all sealed before any
    // is put in place. False (with Error) when a write or the flush failed.
    bool Seal();
    // Puts the new file in place. False (with Error) when any write, the flush
    // or the rename failed; the old file is then as it was.
    bool Commit();
    void Discard();

    const std::string& Error() const { return error_; }
    const std::string& Target() const { return target_; }

private:
    bool Fail(const std::string& what);

    File out_;
    std::string target_;
    std::string temporary_;
    std::string error_;
    bool sealed_ = false;
};

// The whole file at once (nativePath is already mapped).
bool ReplaceFileContents(const std::string& nativePath, std::string_view bytes, std::string* error = nullptr);
// The same for a Windows path.
bool WriteFileAtomically(const AnsiString& windowsPath, std::string_view bytes, std::string* error = nullptr);

}  // namespace Platform
