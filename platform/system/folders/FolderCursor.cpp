/*
 * Walks a folder tree with one open descriptor for the place it is at. Enter opens a name relative
 * to that folder and notes the device and inode of the folder it leaves; Leave opens ".." and goes
 * there only if it matches the note. The names and the notes thus grow and shrink together, one of
 * each per level. List reads the folder through a descriptor of its own and does not move the
 * cursor.
 */
#include "platform/system/folders/FolderCursor.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

// Opening is also the test: a link or anything else that is not a folder makes the open itself
// fail, with no gap between looking and opening.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

EntryKind KindOf(int folder, const dirent& entry) {
    switch (entry.d_type) {
    case DT_DIR: return EntryKind::Folder;
    case DT_REG: return EntryKind::File;
    case DT_LNK: return EntryKind::Link;
    case DT_UNKNOWN: break;
    default: return EntryKind::Other;
    }
    // Some file systems do not say: the entry itself is asked.
    struct stat st {};
    if (::fstatat(folder, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    if (S_ISREG(st.st_mode)) return EntryKind::File;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    return EntryKind::Other;
}

}  // namespace

bool IsOneEntryName(const std::string& name) {
    // A zero byte would end the name early in the system calls: "a\0b" would open "a".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

FolderCursor::FolderCursor(const std::string& path) : root_(path) {
    fd_ = ::open(path.c_str(), kFolderFlags);
}

FolderCursor::~FolderCursor() { Close(); }

void FolderCursor::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FolderCursor::Enter(const std::string& name) {
    if (fd_ < 0 || !IsOneEntryName(name)) {
        errno = EINVAL;
        return false;
    }
    struct stat here {};
    // Noted before anything changes, so that a failure here or in the open leaves the cursor where
    // it was.
    if (::fstat(fd_, &here) != 0) return false;
    const int below = ::openat(fd_, name.c_str(), kFolderFlags);
    if (below < 0) return false;
    ::close(fd_);
    fd_ = below;
    above_.push_back({here.st_dev, here.st_ino});
    names_.push_back(name);
    return true;
}

bool FolderCursor::Leave() {
    if (fd_ < 0 || above_.empty()) {
        Close();
        return false;
    }
    const int up = ::openat(fd_, "..", kFolderFlags);
    struct stat st {};
    // If the current folder was moved under another one during the walk, ".." leads to that other
    // folder and the numbers differ.
    const bool same = up >= 0 && ::fstat(up, &st) == 0 && st.st_dev == above_.back().device &&
                      st.st_ino == above_.back().inode;
    // The old descriptor goes in either case, so after a failed Leave the cursor is closed and
    // further calls on it fail.
    Close();
    if (!same) {
        if (up >= 0) ::close(up);
        return false;
    }
    fd_ = up;
    above_.pop_back();
    names_.pop_back();
    return true;
}

bool FolderCursor::List(std::vector<FolderEntry>& entries, std::size_t limit) const {
    entries.clear();
    if (fd_ < 0) return false;
    // A stream of its own, so that the cursor's descriptor stays as it is.
    const int copy = ::openat(fd_, ".", kFolderFlags);
    if (copy < 0) return false;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return false;
    }
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // must be 0 beforehand.
    errno = 0;
    while (limit == 0 || entries.size() < limit) {
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back({name, KindOf(copy, *entry)});
        // KindOf may have left an error behind, which would make a complete listing look failed.
        errno = 0;
    }
    const bool read = errno == 0;
    ::closedir(dir);
    return read;
}

std::string FolderCursor::PathOf(const std::string& name) const {
    std::string path = root_;
    // From root "/x" and the names "a" and "b", the entry "c" gives "/x/a/b/c".
    for (const std::string& folder : names_) path += "/" + folder;
    return path + "/" + name;
}

}  // namespace Platform
