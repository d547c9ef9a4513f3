#pragma once
// A walk through a folder tree by the names its entries have on disk, never
// through a path rebuilt from them. Each step down opens one entry of the
// folder the cursor is at, relative to that folder and never through a link;
// each step up opens the folder above and checks that it is the very folder
// the walk came down from. So no name ("..\X", "a\b", a name no code page
// holds) leads anywhere but to the entry it names, a tree moved away under
// the walk stops it, and a walk of any depth holds one descriptor.
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Platform {

enum class EntryKind { Folder, File, Link, Other };

struct FolderEntry {
    std::string name;   // as listed on disk
    EntryKind kind;     // of the entry itself: a link is a link
};

class FolderCursor {
public:
    // At the native folder `path`, which must be a folder and not a link;
    // IsOpen() is false otherwise, with errno set.
    explicit FolderCursor(const std::string& path);
    ~FolderCursor();
    FolderCursor(const FolderCursor&) = delete;
    FolderCursor& operator=(const FolderCursor&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The folder the cursor is at, for calls relative to it (unlinkat, ...).
    int Fd() const { return fd_; }

    // Into the sub-folder `name` of the current folder. False, with errno set
    // and the cursor where it was, when `name` is not one entry or is no
    // folder (a link to one included), or cannot be opened.
    bool Enter(const std::string& name);
    // Back to the folder above. False, and the cursor closed, at the starting
    // folder or when the folder above is no longer the one the walk came down
    // from.
    bool Leave();
    // The entries of the current folder but "." and "..", in the order the
    // folder lists them, at most `limit` of them (0: all). False when the
    // folder cannot be read.
    bool List(std::vector<FolderEntry>& entries, std::size_t limit = 0) const;
    // The native path of an entry of the current folder, for messages only.
    std::string PathOf(const std::string& name) const;

private:
    struct Identity {
        dev_t device;
        ino_t inode;
    };
    void Close();

    int fd_ = -1;
    std::string root_;
    std::vector<std::string> names_;
    std::vector<Identity> above_;
};

// True when `name` names one entry of a folder: not empty, not "." or "..",
// no "/" (a "\" is just a character of a native name).
bool IsOneEntryName(const std::string& name);

}  // namespace Platform
