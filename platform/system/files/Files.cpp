/*
 * Implements a file handle with its own position and a single buffer that serves both reading and
 * writing. All transfers name their offset, so the descriptor's own position plays no part and
 * Seek only changes pos_. The buffer holds either bytes read ahead or bytes waiting to be written,
 * never both: Read flushes pending writes first, and Write drops what was read ahead. A write
 * failure may therefore surface only at a later Flush, Sync or Close, and it sticks until the
 * handle is closed.
 */
#include "platform/system/files/Files.h"

#include "platform/system/files/Paths.h"

#include <algorithm>
#include <utility>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::size_t kFirstReadAhead = 4096;

// Repeats pread until count bytes have arrived, the file ends or an error occurs. The end of the
// file counts as success with done below count; after an error, done still tells how much arrived.
bool ReadFully(int fd, char* out, std::size_t count, std::int64_t offset, std::size_t& done) {
    done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, out + done, count - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteFully(int fd, const char* data, std::size_t count, std::int64_t offset, std::size_t& done) {
    done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(fd, data + done, count - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that moves nothing sets no errno, so one is supplied for the message that
            // Fail builds.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

File::~File() { Close(); }

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
    if (this == &other) return *this;
    Close();
    fd_ = std::exchange(other.fd_, -1);
    name_ = std::move(other.name_);
    error_ = std::move(other.error_);
    writeFailed_ = other.writeFailed_;
    refusedSpecial_ = other.refusedSpecial_;
    pos_ = other.pos_;
    buffer_ = std::move(other.buffer_);
    readAhead_ = other.readAhead_;
    readStart_ = other.readStart_;
    readLen_ = other.readLen_;
    writeStart_ = other.writeStart_;
    writeLen_ = other.writeLen_;
    // The descriptor now belongs to this object; without the reset, both destructors would close
    // it.
    other.Reset();
    return *this;
}

// Leaves name_ and error_ alone, so that the reason for a failure can still be read after Close.
void File::Reset() {
    fd_ = -1;
    writeFailed_ = false;
    pos_ = 0;
    readStart_ = 0;
    readLen_ = 0;
    writeStart_ = 0;
    writeLen_ = 0;
    readAhead_ = kFirstReadAhead;
}

bool File::Fail(const std::string& what) {
    error_ = what + ": " + std::strerror(errno);
    return false;
}

bool File::Open(const AnsiString& windowsPath, Access access) { return OpenNative(NativePath(windowsPath), access); }

bool File::OpenNative(const std::string& nativePath, Access access) {
    Close();
    error_.clear();
    refusedSpecial_ = false;
    int flags = O_CLOEXEC;
    switch (access) {
    case Access::Read: flags |= O_RDONLY; break;
    case Access::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case Access::ReadWrite: flags |= O_RDWR; break;
    }
    // Opened without waiting: a FIFO or a device in place of a file would
    // otherwise hold the open (and every later read) for ever. Only a
    // regular file, as the open descriptor shows it, is kept.
    const int fd = ::open(nativePath.c_str(), flags | O_NONBLOCK, 0666);
    if (fd < 0) return Fail("cannot open " + nativePath);
    struct stat st {};
    // st starts zeroed, so a mode of 0 below means fstat itself failed and its errno is kept.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
        } else if (st.st_mode != 0) {
            errno = EINVAL;
            refusedSpecial_ = true;
        }
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return Fail("cannot open " + nativePath + " (not a regular file)");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Adopt(fd, nativePath);
    return true;
}

void File::Adopt(int descriptor, std::string nativePath) {
    Close();
    Reset();
    fd_ = descriptor;
    name_ = std::move(nativePath);
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
}

bool File::Close() {
    if (fd_ < 0) return true;
    // Pending bytes must go out while the descriptor is still open. It is closed even when this
    // fails, and the flush error is then not overwritten.
    bool ok = FlushWrites();
    if (::close(fd_) != 0 && ok) ok = Fail("cannot close " + name_);
    ok = ok && !writeFailed_;
    Reset();
    return ok;
}

bool File::FlushWrites() {
    if (writeLen_ == 0) return !writeFailed_;
    std::size_t done = 0;
    const bool ok = WriteFully(fd_, buffer_.get(), writeLen_, writeStart_, done);
    // Cleared on failure too: the bytes are dropped, not tried again, and writeFailed_ makes all
    // later flushes report the loss.
    writeLen_ = 0;
    if (!ok) {
        writeFailed_ = true;
        return Fail("cannot write " + name_);
    }
    return !writeFailed_;
}

bool File::Flush() { return fd_ >= 0 && FlushWrites(); }

bool File::Sync() {
    if (!Flush()) return false;
    if (::fsync(fd_) != 0) return Fail("cannot flush " + name_);
    return true;
}

std::size_t File::Read(void* out, std::size_t count) {
    if (fd_ < 0 || count == 0) return 0;
    FlushWrites();   // a failure stays recorded; reading goes on with what reached the file
    char* dest = static_cast<char*>(out);
    std::size_t total = 0;
    while (total < count) {
        const bool inBuffer = pos_ >= readStart_ && pos_ < readStart_ + static_cast<std::int64_t>(readLen_);
        if (inBuffer) {
            const std::size_t at = static_cast<std::size_t>(pos_ - readStart_);
            const std::size_t n = std::min(count - total, readLen_ - at);
            std::memcpy(dest + total, buffer_.get() + at, n);
            total += n;
            pos_ += static_cast<std::int64_t>(n);
            continue;
        }
        const std::size_t want = count - total;
        std::size_t got = 0;
        // The buffer is bypassed, but its window still describes the same file bytes and stays
        // valid for later reads.
        if (want >= kBufferSize) {
            // Large reads go straight to the caller's memory.
            if (!ReadFully(fd_, dest + total, want, pos_, got)) { Fail("cannot read " + name_); }
            total += got;
            pos_ += static_cast<std::int64_t>(got);
            break;
        }
        readLen_ = 0;
        // Both values are at most kBufferSize here, so the fill fits. Reads of 100 bytes from the
        // start first fetch 4096; the 41st takes the last 96 from the buffer, then fetches 8192
        // from offset 4096 for the other 4. The doubling stops at 64 KiB.
        const std::size_t fill = std::max(want, readAhead_);
        readAhead_ = std::min(readAhead_ * 2, kBufferSize);
        if (!ReadFully(fd_, buffer_.get(), fill, pos_, got)) Fail("cannot read " + name_);
        readStart_ = pos_;
        readLen_ = got;
        // End of file, or an error before any byte arrived; without the break the loop would not
        // end.
        if (got == 0) break;
    }
    return total;
}

std::size_t File::Write(const void* data, std::size_t count) {
    if (fd_ < 0 || writeFailed_) return 0;
    if (count == 0) return 0;
    readLen_ = 0;   // what was read ahead may be overwritten now
    const char* src = static_cast<const char*>(data);
    // Only bytes that directly follow the pending ones can join them. With 100 bytes pending from
    // offset 0, a write at 100 is appended, while one at 500 or back at 0 flushes first.
    const bool continues = writeLen_ > 0 && pos_ == writeStart_ + static_cast<std::int64_t>(writeLen_);
    if (writeLen_ > 0 && (!continues || writeLen_ + count > kBufferSize)) {
        if (!FlushWrites()) return 0;
    }
    // Pending bytes were flushed above, since any length added to this count exceeds the buffer,
    // so earlier writes reach the file before this one.
    if (count >= kBufferSize) {
        std::size_t done = 0;
        if (!WriteFully(fd_, src, count, pos_, done)) {
            writeFailed_ = true;
            Fail("cannot write " + name_);
        }
        pos_ += static_cast<std::int64_t>(done);
        return done;
    }
    if (writeLen_ == 0) writeStart_ = pos_;
    std::memcpy(buffer_.get() + writeLen_, src, count);
    writeLen_ += count;
    pos_ += static_cast<std::int64_t>(count);
    return count;
}

bool File::Seek(std::int64_t offset) {
    if (fd_ < 0 || offset < 0) return false;
    // Pending writes stay where they are; the next Read or Write compares positions and flushes if
    // it must. An offset past the end is accepted, and reading there gives 0 bytes.
    pos_ = offset;
    return true;
}

std::int64_t File::Size() const {
    if (fd_ < 0) return 0;
    struct stat st {};
    std::int64_t size = ::fstat(fd_, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
    // Counts bytes not yet written: a file of 10 bytes with 20 pending from offset 5 has size 25.
    if (writeLen_ > 0) size = std::max(size, writeStart_ + static_cast<std::int64_t>(writeLen_));
    return size;
}

}  // namespace Platform
