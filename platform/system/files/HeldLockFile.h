#pragma once
// A lock file, held while its object lives: an exclusive lock on the whole
// of a regular file, taken without waiting, that the system lets go when the
// process ends however it ends. The lock is the open file's own, so two
// holds in one process keep each other off as two processes do; and a
// network file system whose server takes locks (NFS, SMB) keeps it between
// machines, where a lock on a folder stays on the machine that took it.
// The hold is taken only while the path still names the file locked, and
// the file is removed only while it is held: a file another removed while
// its lock was being taken holds nothing, and a new file of its name is
// another lock.
#include <string>

namespace Platform {

class HeldLockFile {
public:
    HeldLockFile() = default;
    ~HeldLockFile();
    HeldLockFile(HeldLockFile&& other) noexcept;
    HeldLockFile& operator=(HeldLockFile&& other) noexcept;
    HeldLockFile(const HeldLockFile&) = delete;
    HeldLockFile& operator=(const HeldLockFile&) = delete;

    // A file of the native folder `folder` made new, named `prefix`, six
    // letters or digits and `suffix`, readable and writable by the user only.
    static HeldLockFile MakeNew(const std::string& folder, const std::string& prefix, const std::string& suffix);
    // The file at the native path, made as MakeNew makes it when nothing
    // stands there; never through a link.
    static HeldLockFile OpenOrMake(const std::string& path);

    bool Held() const { return fd_ >= 0; }
    // Why it is not held: EWOULDBLOCK when another holds it; ENOENT when the
    // file was removed as its lock was taken; EINVAL when what stands there is
    // no regular file (ELOOP for a link, EISDIR for a folder); otherwise the
    // system's error. 0 while held.
    int Error() const { return error_; }
    // The path it was made or opened at, also when it is not held.
    const std::string& Path() const { return path_; }
    // The file removed while it is held, then let go of; false (with
    // Error) when it was not held or could not be removed.
    bool Remove();

private:
    // Takes the lock on the file open as `fd`; `openError` says why it
    // could not be opened when fd is -1.
    HeldLockFile(std::string path, int fd, int openError);
    void LetGo();

    std::string path_;
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace Platform
