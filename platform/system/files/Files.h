#pragma once
// Buffered binary file handle. Reading one record at a time is served from the
// buffer, not by a system call each; Read and Write report how many bytes they
// moved, so a short count shows the end of the file or a failed write.
#include "platform/system/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

class File {
public:
    enum class Access {
        Read,        // an existing file, read only
        Create,      // created or emptied, read and write
        ReadWrite,   // an existing file, read and write
    };

    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    // The Windows path goes through the path mapping. Anything but a regular
    // file (a folder, a FIFO, a device) is refused at once, without waiting.
    bool Open(const AnsiString& windowsPath, Access access);
    bool OpenNative(const std::string& nativePath, Access access);
    // Takes over an open descriptor (read and write).
    void Adopt(int descriptor, std::string nativePath);

    bool IsOpen() const { return fd_ >= 0; }
    // Writes what is buffered and closes; false when a write failed at any time.
    bool Close();

    std::size_t Read(void* buffer, std::size_t count);
    // Once a write has failed, every later write reports 0.
    std::size_t Write(const void* data, std::size_t count);
    bool Flush();
    // Flushes and forces the bytes to the disk.
    bool Sync();

    bool Seek(std::int64_t offset);   // from the start of the file
    std::int64_t Position() const { return pos_; }
    std::int64_t Size() const;

    const std::string& NativeName() const { return name_; }
    // The last system error, as text.
    const std::string& Error() const { return error_; }
    // The last open failed because the path names something other than a
    // regular file or a folder (a FIFO, a device, a socket).
    bool RefusedSpecialFile() const { return refusedSpecial_; }

private:
    bool Fail(const std::string& what);
    bool FlushWrites();
    void Reset();

    int fd_ = -1;
    std::string name_;
    std::string error_;
    bool writeFailed_ = false;
    bool refusedSpecial_ = false;
    std::int64_t pos_ = 0;
    // Allocated at the first open and not cleared: its pages are touched
    // only as bytes are read or written into them.
    std::unique_ptr<char[]> buffer_;
    // Bytes the next fill of the read buffer asks for: a few at first (a
    // file opened for its header and then read in large blocks touches one
    // page), more as reading goes on through the buffer.
    std::size_t readAhead_ = 0;
    // Read buffer: file bytes [readStart_, readStart_ + readLen_).
    std::int64_t readStart_ = 0;
    std::size_t readLen_ = 0;
    // Pending writes: bytes for [writeStart_, writeStart_ + writeLen_).
    std::int64_t writeStart_ = 0;
    std::size_t writeLen_ = 0;
};

}  // namespace Platform
