#pragma once
// A private folder of the user's temporary folder (PrivateTempFolder) that
// is held while its object lives: a lock on the folder itself, which the
// system lets go when the process ends however it ends. So the folders of a
// prefix that a process left behind (killed before it could remove them)
// can be told from those in use, and removed at the next use of the prefix,
// also by another process of the same user. Made in a folder others share,
// it is told from one left behind there the same way (FolderHold).
#include <memory>
#include <string>

namespace Platform {

class PrivateTempFolder;

// A hold on an existing folder, taken without waiting and kept while the
// object lives: the lock a HeldTempFolder holds its folder by.
class FolderHold {
public:
    // The folder at the native path, never through a link.
    explicit FolderHold(const std::string& path);
    // The folder `name` of the folder open as `parentFd`.
    FolderHold(int parentFd, const std::string& name);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Why it is not held: EWOULDBLOCK when another holds it; ENOENT when
    // nothing stands there; ENOTDIR or ELOOP when what stands there is no
    // folder (a link to one included, whichever of the two the system says).
    int Error() const { return error_; }
    // The held folder, for calls relative to it (fstat, ...).
    int Fd() const { return fd_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

class HeldTempFolder {
public:
    // A new folder whose name starts with `prefix`, held; Path() is empty
    // (and Error() says why) when it cannot be made.
    explicit HeldTempFolder(const std::string& prefix);
    // The same, made inside the native folder `parent`.
    HeldTempFolder(const std::string& parent, const std::string& prefix);
    // Removes the folder with everything in it, unless it is kept, then lets
    // go of it.
    ~HeldTempFolder();
    HeldTempFolder(const HeldTempFolder&) = delete;
    HeldTempFolder& operator=(const HeldTempFolder&) = delete;

    const std::string& Path() const;
    const std::string& Error() const { return error_; }
    // The folder stays, with what it holds, when the object goes.
    void Keep();

private:
    std::unique_ptr<PrivateTempFolder> folder_;
    std::unique_ptr<FolderHold> hold_;
    std::string error_;
};

// Removes the folders of the temporary folder whose names start with
// `prefix` that are the user's own and that nobody holds: a folder of
// another user, one held (in use, by this process or another), and any
// entry that is no folder (a link to one included) stay. Each is held
// while it goes, so a folder being made is never taken for one left.
void RemoveLeftTempFolders(const std::string& prefix);

}  // namespace Platform
