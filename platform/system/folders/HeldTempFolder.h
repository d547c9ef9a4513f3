#pragma once
// A private folder of the user's temporary folder (PrivateTempFolder) that
// is held while its object lives: a lock on the folder itself, which the
// system lets go when the process ends however it ends. So the folders of a
// prefix that a process left behind (killed before it could remove them)
// can be told from those in use, and removed at the next use of the prefix,
// also by another process of the same user.
#include <memory>
#include <string>

namespace Platform {

class PrivateTempFolder;

class HeldTempFolder {
public:
    // A new folder whose name starts with `prefix`, held; Path() is empty
    // (and Error() says why) when it cannot be made.
    explicit HeldTempFolder(const std::string& prefix);
    // Removes the folder with everything in it, then lets go of it.
    ~HeldTempFolder();
    HeldTempFolder(const HeldTempFolder&) = delete;
    HeldTempFolder& operator=(const HeldTempFolder&) = delete;

    const std::string& Path() const;
    const std::string& Error() const { return error_; }

private:
    std::unique_ptr<PrivateTempFolder> folder_;
    int lock_ = -1;
    std::string error_;
};

// Removes the folders of the temporary folder whose names start with
// `prefix` that are the user's own and that nobody holds: a folder of
// another user, one held (in use, by this process or another), and any
// entry that is no folder (a link to one included) stay. Each is held
// while it goes, so a folder being made is never taken for one left.
void RemoveLeftTempFolders(const std::string& prefix);

}  // namespace Platform
