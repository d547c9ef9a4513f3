/*
 * Replaces files by writing a hidden temporary file beside the target and renaming it over the
 * target. The order is Begin, writes through the File, an optional Seal, then Commit, which seals
 * by itself when needed. A non-empty temporary_ means there is still a file to remove, which is
 * what Discard and the destructor go by.
 */
#include "platform/system/files/AtomicFile.h"

#include "platform/system/files/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Fail(const std::string& what) {
    error_ = what + ": " + std::strerror(errno);
    return false;
}

bool AtomicFileWriter::Begin(const AnsiString& windowsPath) { return BeginNative(NativePath(windowsPath)); }

bool AtomicFileWriter::BeginNative(const std::string& nativePath) {
    Discard();
    error_.clear();
    target_ = nativePath;
    const auto slash = nativePath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : nativePath.substr(0, slash == 0 ? 1 : slash);
    const std::string base = slash == std::string::npos ? nativePath : nativePath.substr(slash + 1);
    // The same folder keeps both names on one file system, which rename needs. "/x/a" gives
    // "/x/.a.XXXXXX", "/a" gives "/.a.XXXXXX" and a bare "a" gives "./.a.XXXXXX".
    std::string tmp = (folder == "/" ? "" : folder) + "/." + base + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return Fail("cannot create a temporary file in " + folder);

    // Keep the permissions of the file being replaced; a new file gets 0644 less umask.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(nativePath.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once. A mask of 077 turns
        // 0644 into 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);
    temporary_ = tmp;
    out_.Adopt(fd, tmp);
    return true;
}

bool AtomicFileWriter::Seal() {
    if (sealed_) return true;
    if (!out_.IsOpen()) {
        // An error left by a failed Begin says more than this general one and is kept.
        if (error_.empty()) error_ = "nothing to commit";
        return false;
    }
    const bool synced = out_.Sync();
    // Copied before Close, which may put a later error in its place; the first failure is the one
    // to report.
    const std::string writeError = out_.Error();
    if (!out_.Close() || !synced) {
        error_ = writeError.empty() ? out_.Error() : writeError;
        if (error_.empty()) error_ = "cannot write " + temporary_;
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    sealed_ = true;
    return true;
}

bool AtomicFileWriter::Commit() {
    if (!Seal()) return false;
    sealed_ = false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        // unlink may change errno, and Fail builds its message from errno.
        const int saved = errno;
        ::unlink(temporary_.c_str());
        temporary_.clear();
        errno = saved;
        return Fail("cannot replace " + target_);
    }
    temporary_.clear();
    return true;
}

void AtomicFileWriter::Discard() {
    if (out_.IsOpen()) out_.Close();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    sealed_ = false;
}

bool ReplaceFileContents(const std::string& nativePath, std::string_view bytes, std::string* error) {
    AtomicFileWriter writer;
    // Writing no bytes returns 0, which equals the size, so empty contents still produce an empty
    // file.
    const bool ok = writer.BeginNative(nativePath) && writer.Write(bytes) == bytes.size() && writer.Commit();
    // A failed write is recorded in the File only, so its error is used when the writer has none.
    if (!ok && error) *error = writer.Error().empty() ? writer.Out().Error() : writer.Error();
    return ok;
}

bool WriteFileAtomically(const AnsiString& windowsPath, std::string_view bytes, std::string* error) {
    return ReplaceFileContents(NativePath(windowsPath), bytes, error);
}

}  // namespace Platform
