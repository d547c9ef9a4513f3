#include "platform/system/folders/HeldTempFolder.h"

#include "platform/system/folders/FolderCursor.h"
#include "platform/system/folders/FolderTree.h"
#include "platform/system/folders/PrivateTempFile.h"

#include <cerrno>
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

}  // namespace

FolderHold::FolderHold(const std::string& path) : FolderHold(AT_FDCWD, path) {}

FolderHold::FolderHold(int parentFd, const std::string& name) {
    const int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderHold::~FolderHold() {
    if (fd_ >= 0) ::close(fd_);
}

HeldTempFolder::HeldTempFolder(const std::string& prefix) : HeldTempFolder(PrivateTempFile::Folder(), prefix) {}

HeldTempFolder::HeldTempFolder(const std::string& parent, const std::string& prefix) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        folder_ = std::make_unique<PrivateTempFolder>(parent, prefix);
        if (folder_->Path().empty()) {
            error_ = folder_->Error();
            return;
        }
        hold_ = std::make_unique<FolderHold>(folder_->Path());
        struct stat held {};
        if (hold_->Held() && ::fstat(hold_->Fd(), &held) == 0 && held.st_nlink > 0) return;
        // Taken for a left folder and removed (or being removed) by another
        // process before it was held: made anew.
        error_ = "the folder " + folder_->Path() + " was removed as it was made";
        hold_.reset();
        folder_.reset();
    }
}

HeldTempFolder::~HeldTempFolder() {
    folder_.reset();
    hold_.reset();
}

const std::string& HeldTempFolder::Path() const {
    static const std::string none;
    return folder_ ? folder_->Path() : none;
}

void HeldTempFolder::Keep() {
    if (folder_) folder_->Keep();
}

void RemoveLeftTempFolders(const std::string& prefix) {
    const std::string temp = PrivateTempFile::Folder();
    FolderCursor cursor(temp);
    std::vector<FolderEntry> entries;
    if (!cursor.IsOpen() || !cursor.List(entries)) return;
    for (const FolderEntry& entry : entries) {
        if (entry.kind != EntryKind::Folder || entry.name.rfind(prefix, 0) != 0) continue;
        const FolderHold held(cursor.Fd(), entry.name);
        if (!held.Held()) continue;
        struct stat folder {};
        if (::fstat(held.Fd(), &folder) == 0 && folder.st_uid == ::geteuid())
            DeleteNativeFolderTree(temp + "/" + entry.name);
    }
}

}  // namespace Platform
