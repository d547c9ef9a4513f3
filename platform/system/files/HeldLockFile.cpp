#include "platform/system/files/HeldLockFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Platform {
namespace {

// Only the user may open it for the write that an exclusive lock asks for:
// nobody else can hold it forever.
constexpr mode_t kLockFileMode = 0600;
// A pipe or a device planted under the name is never waited on.
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// An exclusive lock on the whole file, of the open file itself (not of the
// process), which a network file system hands to its server.
bool LockWhole(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    int result;
    do result = ::fcntl(fd, F_OFD_SETLK, &whole);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

}  // namespace

HeldLockFile::HeldLockFile(std::string path, int fd, int openError) : path_(std::move(path)) {
    if (fd < 0) {
        error_ = openError == ELOOP || openError == EISDIR ? EINVAL : openError;
        return;
    }
    struct stat open {};
    if (::fstat(fd, &open) != 0 || !S_ISREG(open.st_mode)) {
        error_ = EINVAL;
    } else if (!LockWhole(fd)) {
        // Refused as held by another: EAGAIN or EACCES, by the system.
        error_ = errno == EACCES || errno == EAGAIN ? EWOULDBLOCK : errno;
    } else {
        // Locked only now: meanwhile its holder may have removed it, and a
        // lock on a file no path names keeps nobody off.
        struct stat named {};
        if (::fstatat(AT_FDCWD, path_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == open.st_dev &&
            named.st_ino == open.st_ino) {
            fd_ = fd;
            return;
        }
        error_ = ENOENT;
    }
    ::close(fd);
}

HeldLockFile HeldLockFile::MakeNew(const std::string& folder, const std::string& prefix, const std::string& suffix) {
    std::string path = folder + "/" + prefix + "XXXXXX" + suffix;
    // mkostemps makes the file with mode 0600, never over another.
    const int fd = ::mkostemps(path.data(), static_cast<int>(suffix.size()), O_NONBLOCK | O_CLOEXEC);
    const int error = errno;
    return HeldLockFile(std::move(path), fd, error);
}

HeldLockFile HeldLockFile::OpenOrMake(const std::string& path) {
    const int fd = ::open(path.c_str(), kOpenFlags | O_CREAT, kLockFileMode);
    const int error = errno;
    return HeldLockFile(path, fd, error);
}

HeldLockFile::~HeldLockFile() { LetGo(); }

HeldLockFile::HeldLockFile(HeldLockFile&& other) noexcept { *this = std::move(other); }

HeldLockFile& HeldLockFile::operator=(HeldLockFile&& other) noexcept {
    if (this != &other) {
        LetGo();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
    }
    return *this;
}

bool HeldLockFile::Remove() {
    if (fd_ < 0) return false;
    const bool removed = ::unlink(path_.c_str()) == 0;
    if (!removed) error_ = errno;
    LetGo();
    return removed;
}

void HeldLockFile::LetGo() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace Platform
