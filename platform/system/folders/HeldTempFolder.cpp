#include "platform/system/folders/HeldTempFolder.h"

#include "platform/system/folders/FolderCursor.h"
#include "platform/system/folders/FolderTree.h"
#include "platform/system/folders/PrivateTempFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Platform {
namespace {

// A folder removed between its making and its hold is made anew; this
// many times at most.
constexpr int kMostTries = 3;

// The folder held without waiting: the descriptor, or -1 when it cannot be
// opened or another holds it.
int HoldFolder(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

HeldTempFolder::HeldTempFolder(const std::string& prefix) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        folder_ = std::make_unique<PrivateTempFolder>(prefix);
        if (folder_->Path().empty()) {
            error_ = folder_->Error();
            return;
        }
        lock_ = HoldFolder(AT_FDCWD, folder_->Path().c_str());
        struct stat held {};
        if (lock_ >= 0 && ::fstat(lock_, &held) == 0 && held.st_nlink > 0) return;
        // Taken for a left folder and removed (or being removed) by another
        // process before it was held: made anew.
        error_ = "the folder " + folder_->Path() + " was removed as it was made";
        if (lock_ >= 0) ::close(lock_);
        lock_ = -1;
        folder_.reset();
    }
}

HeldTempFolder::~HeldTempFolder() {
    folder_.reset();
    if (lock_ >= 0) ::close(lock_);
}

const std::string& HeldTempFolder::Path() const {
    static const std::string none;
    return folder_ ? folder_->Path() : none;
}

void RemoveLeftTempFolders(const std::string& prefix) {
    const std::string temp = PrivateTempFile::Folder();
    FolderCursor cursor(temp);
    std::vector<FolderEntry> entries;
    if (!cursor.IsOpen() || !cursor.List(entries)) return;
    for (const FolderEntry& entry : entries) {
        if (entry.kind != EntryKind::Folder || entry.name.rfind(prefix, 0) != 0) continue;
        const int held = HoldFolder(cursor.Fd(), entry.name.c_str());
        if (held < 0) continue;
        struct stat folder {};
        if (::fstat(held, &folder) == 0 && folder.st_uid == ::geteuid()) DeleteNativeFolderTree(temp + "/" + entry.name);
        ::close(held);
    }
}

}  // namespace Platform
