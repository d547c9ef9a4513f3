/*
 * Copies one entry, or each entry of a folder, with everything below it. CopyFolderEntry moves two
 * cursors, one in the source and one in the target, down and up together, with a stack that holds
 * one CopyLevel for each folder entered. CopyEntryItself makes an entry in the target first; when
 * it is a folder, EnterBoth then steps into it on both sides and lists what is to be copied. The
 * first failure ends the walk. CopyFolderContents lists the names once and starts such a walk for
 * each.
 */
#include "platform/system/folders/FolderCopy.h"

#include "platform/system/folders/FolderCursor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Platform {
namespace {

constexpr std::size_t kCopyBlock = 256 * 1024;

EntryKind KindOfEntry(int folder, const std::string& name) {
    struct stat st {};
    // An entry that cannot be looked at counts as Other, which CopyEntryItself refuses.
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    if (S_ISREG(st.st_mode)) return EntryKind::File;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    return EntryKind::Other;
}

bool CopyLinkEntry(int from, int to, const std::string& name) {
    std::string target(256, '\0');
    while (true) {
        const ssize_t n = ::readlinkat(from, name.c_str(), target.data(), target.size());
        if (n < 0) return false;
        // readlinkat cuts a long target without saying so, so a full buffer may hold only part of
        // it. A target of 255 bytes is taken at once; one of 256 is read again with room for 512.
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            break;
        }
        target.resize(target.size() * 2);
    }
    return ::symlinkat(target.c_str(), to, name.c_str()) == 0;
}

bool CopyBytes(int in, int out) {
    std::vector<char> buffer(kCopyBlock);
    while (true) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than offered, so the rest is offered again from where it
        // stopped.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            done += w;
        }
    }
}

// A regular file with its bytes, rights and time of last change. The file
// is opened without waiting, so that a pipe put in its place refuses.
bool CopyFileEntry(int from, int to, const std::string& name) {
    const int in = ::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    bool copied = false;
    // Asked of the open file and not of the name, which may stand for something else since the
    // folder was listed.
    if (::fstat(in, &st) == 0 && S_ISREG(st.st_mode)) {
        // O_EXCL refuses a name already there, a link included. Until the copy is complete, only
        // the owner gets rights to it.
        const int out = ::openat(to, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (out >= 0) {
            // The time of last access is left alone; only that of the last change is carried over.
            const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
            // The order matters: writing the bytes would change the time again, so it is set last.
            // The mask keeps the permission, set-id and sticky bits and drops the file type, and
            // fchmod is not narrowed by the umask.
            copied = CopyBytes(in, out) && ::fchmod(out, st.st_mode & 07777) == 0 && ::futimens(out, times) == 0;
            // close stands first so that it runs even after a failed copy, and its own failure,
            // which can report a late write error, fails the copy too.
            copied = ::close(out) == 0 && copied;
        }
    }
    ::close(in);
    return copied;
}

bool CopyEntryItself(int from, int to, const FolderEntry& entry) {
    switch (entry.kind) {
    // The folder gets default rights less the umask, not those of the source; its entries are
    // copied later by the walk.
    case EntryKind::Folder: return ::mkdirat(to, entry.name.c_str(), 0777) == 0;
    case EntryKind::File: return CopyFileEntry(from, to, entry.name);
    case EntryKind::Link: return CopyLinkEntry(from, to, entry.name);
    case EntryKind::Other: break;
    }
    return false;
}

struct CopyLevel {
    std::vector<FolderEntry> entries;
    std::size_t next = 0;
};

// Both cursors one folder down, and that folder's entries listed; false
// with both where they were when that cannot be done.
bool EnterBoth(FolderCursor& source, FolderCursor& target, const std::string& name, std::vector<CopyLevel>& levels) {
    if (!source.Enter(name)) return false;
    if (target.Enter(name)) {
        levels.emplace_back();
        if (source.List(levels.back().entries)) return true;
        levels.pop_back();
        target.Leave();
    }
    source.Leave();
    return false;
}

}  // namespace

bool CopyFolderEntry(const std::string& from, const std::string& to, const std::string& name, std::string& failed) {
    // Set at the start so that each early return names the top entry. After a success it still
    // holds this path, so it has a meaning only with false.
    failed = from + "/" + name;
    FolderCursor source(from);
    FolderCursor target(to);
    if (!source.IsOpen() || !target.IsOpen() || !IsOneEntryName(name)) return false;
    const FolderEntry top{name, KindOfEntry(source.Fd(), name)};
    if (!CopyEntryItself(source.Fd(), target.Fd(), top)) return false;
    if (top.kind != EntryKind::Folder) return true;
    // Down and up one folder at a time, without recursion: any depth holds
    // two descriptors and the entries still to do on the way down.
    std::vector<CopyLevel> levels;
    if (!EnterBoth(source, target, name, levels)) return false;
    while (!levels.empty()) {
        CopyLevel& level = levels.back();
        if (level.next == level.entries.size()) {
            levels.pop_back();
            // Both cursors must go up together or later entries would land in the wrong folder. If
            // either cannot, the walk ends with `failed` still naming the top entry.
            if (!source.Leave() || !target.Leave()) return false;
            continue;
        }
        // `next` moves on before EnterBoth is called, because adding a level may move the stack's
        // storage and leave `level` dangling; it is not used after that.
        const FolderEntry entry = level.entries[level.next++];
        if (!CopyEntryItself(source.Fd(), target.Fd(), entry) ||
            (entry.kind == EntryKind::Folder && !EnterBoth(source, target, entry.name, levels))) {
            failed = source.PathOf(entry.name);
            return false;
        }
    }
    return true;
}

bool CopyFolderContents(const std::string& from, const std::string& to, std::string& failed) {
    failed = from;
    std::vector<FolderEntry> entries;
    {
        // This cursor lives only for the listing; each CopyFolderEntry below opens its own pair
        // from the paths.
        const FolderCursor source(from);
        if (!source.IsOpen() || !source.List(entries)) return false;
    }
    for (const FolderEntry& entry : entries)
        if (!CopyFolderEntry(from, to, entry.name, failed)) return false;
    return true;
}

}  // namespace Platform
