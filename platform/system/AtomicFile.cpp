/*
 * Writes the bytes to a hidden temporary file beside the target and renames it into place as the
 * last step. When a step after its creation fails, the temporary file is removed, with errno saved
 * around the cleanup so that Fail describes the original error.
 */
#include "platform/system/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

}  // namespace

bool ReplaceFileContents(const std::string& nativePath, std::string_view bytes, std::string* error) {
    const auto slash = nativePath.rfind('/');
    // "data/a.txt" gives the folder "data" and the pattern "data/.a.txt.XXXXXX"; a bare name uses
    // ".". Staying in the target's folder matters because rename cannot cross file systems.
    const std::string folder = slash == std::string::npos ? "." : nativePath.substr(0, slash);
    const std::string base = slash == std::string::npos ? nativePath : nativePath.substr(slash + 1);
    std::string tmp = folder + "/." + base + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return Fail(error, "cannot create a temporary file in " + folder);

    // Keep the permissions of the file being replaced; new files get the usual 0644 less umask.
    struct stat st {};
    // The umask can only be read by setting it, so it is put back at once; a umask of 027 turns
    // 0644 into 0640.
    mode_t mode = 0644;
    if (::stat(nativePath.c_str(), &st) == 0) mode = st.st_mode & 07777;
    else { const mode_t mask = ::umask(0); ::umask(mask); mode &= ~mask; }
    ::fchmod(fd, mode);

    std::size_t done = 0;
    // A write may take only part of the bytes, so each turn continues from done.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            // A write that returns 0 need not set errno.
            errno = saved ? saved : EIO;
            return Fail(error, "cannot write " + tmp);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return Fail(error, "cannot flush " + tmp);
    }
    if (::rename(tmp.c_str(), nativePath.c_str()) != 0) {
        const int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return Fail(error, "cannot replace " + nativePath);
    }
    return true;
}

}  // namespace Platform
