#include "platform/system/folders/FolderTree.h"

#include "platform/system/folders/FolderCursor.h"
#include "platform/system/files/Paths.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Platform {
namespace {

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string Normalised(const std::string& native) {
    return WithoutTrailingSlash(std::filesystem::path(native).lexically_normal().string());
}

bool IsNativeRoot(const std::string& native) {
    const std::string normal = Normalised(native);
    if (normal.empty() || normal == "/" || normal == "." || normal == "..") return true;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (normal == Normalised(DriveRoot(letter))) return true;
    return false;
}

// "." and ".." name no entry of their own: the tree deleted would be another.
bool EndsInDots(const std::string& native) {
    const std::string last = std::filesystem::path(native).filename().string();
    return last == "." || last == "..";
}

// The folder `name` of `parent` made readable, writable and searchable by
// its owner, so that its entries can be listed and removed. A link is never
// changed.
bool OpenUp(int parent, const char* name) {
    struct stat st {};
    if (::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) return false;
    return ::fchmodat(parent, name, (st.st_mode | S_IRWXU) & 07777, AT_SYMLINK_NOFOLLOW) == 0;
}

// Into the sub-folder `name`, opened up first when it will not open, and
// made writable when it is not.
bool EnterToDelete(FolderCursor& cursor, const std::string& name) {
    if (!cursor.Enter(name)) {
        if (errno != EACCES || !OpenUp(cursor.Fd(), name.c_str()) || !cursor.Enter(name)) return false;
    }
    struct stat st {};
    if (::fstat(cursor.Fd(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(cursor.Fd(), (st.st_mode | S_IRWXU) & 07777);
    return true;
}

struct DeleteLevel {
    std::vector<FolderEntry> entries;
    std::size_t next = 0;
};

// Everything in the cursor's folder, at most `limit` entries of each folder
// (0: all). The walk goes down and up one folder at a time, without
// recursion, so a tree of any depth holds one descriptor and a list of the
// entries still to do on the way down.
void DeleteEntries(FolderCursor& cursor, std::size_t limit) {
    std::vector<DeleteLevel> levels(1);
    cursor.List(levels.back().entries, limit);
    while (!levels.empty()) {
        DeleteLevel& level = levels.back();
        if (level.next == level.entries.size()) {
            levels.pop_back();
            if (levels.empty()) return;
            // A tree moved away under the walk is left as it is.
            if (!cursor.Leave()) return;
            DeleteLevel& up = levels.back();
            ::unlinkat(cursor.Fd(), up.entries[up.next++].name.c_str(), AT_REMOVEDIR);
            continue;
        }
        const FolderEntry& entry = level.entries[level.next];
        // A link, a file or anything else that is no folder is unlinked.
        if (entry.kind != EntryKind::Folder &&
            (::unlinkat(cursor.Fd(), entry.name.c_str(), 0) == 0 || errno != EISDIR)) {
            ++level.next;
            continue;
        }
        if (::unlinkat(cursor.Fd(), entry.name.c_str(), AT_REMOVEDIR) == 0 || !EnterToDelete(cursor, entry.name)) {
            ++level.next;
            continue;
        }
        DeleteLevel below;
        cursor.List(below.entries, limit);
        levels.push_back(std::move(below));
    }
}

std::size_t EntryLimit(int entriesPerPass) {
    if (entriesPerPass == kEveryEntry) return 0;
    // "." and ".." take two of the pass's entries; the first entry is always handled.
    return static_cast<std::size_t>(std::max(1, entriesPerPass - 2));
}

}  // namespace

bool IsRootFolder(const AnsiString& path) {
    if (path.Trim().Length() <= 3) return true;
    return IsNativeRoot(NativePath(path.Trim()));
}

bool DeleteFolderTree(const AnsiString& folder, int entriesPerPass) {
    const AnsiString path = folder.Trim();
    // The folder itself is the only name looked up through the path mapping.
    const std::string native = NativePath(path);
    struct stat st {};
    if (::lstat(native.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (IsRootFolder(path)) return false;
    return DeleteNativeFolderTree(native, entriesPerPass);
}

bool DeleteNativeFolderTree(const std::string& folder, int entriesPerPass) {
    const std::string path = WithoutTrailingSlash(folder);
    if (IsNativeRoot(path) || EndsInDots(path)) return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISLNK(st.st_mode)) return ::unlink(path.c_str()) == 0;
    if (!S_ISDIR(st.st_mode)) return true;
    if ((st.st_mode & S_IRWXU) != S_IRWXU) OpenUp(AT_FDCWD, path.c_str());
    {
        FolderCursor cursor(path);
        if (cursor.IsOpen()) DeleteEntries(cursor, EntryLimit(entriesPerPass));
    }
    return ::rmdir(path.c_str()) == 0;
}

}  // namespace Platform
