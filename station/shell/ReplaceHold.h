#pragma once
// The hidden entries of the data folder that one replace of a board folder
// works with (BoardFolderReplace.h), and the lock file that holds them. A
// replace holds its lock file from before it makes its first entry to its
// end, and the tidy of what stopped replaces left holds it while it works on
// their entries: neither ever works on what the other holds, whether the
// other runs in this station, in another on this machine, or on another
// machine sharing the data folder through a file system whose server takes
// locks.
#include "platform/system/files/HeldLockFile.h"

#include <filesystem>
#include <string>
#include <string_view>

// The entries of one replace share the six letters or digits of a unique
// name after their prefix.
struct ReplaceEntries {
    // The new board until it goes in; after a swap, what it took the place of.
    std::filesystem::path staging;
    // Where the file system cannot swap: the old entry set aside, and the
    // record of its own name, written first.
    std::filesystem::path holder, record;
    // Held by whoever works on the others.
    std::filesystem::path lock;
};

enum class ReplaceEntryKind { None, Staging, Holder, Record, Lock };

// Which entry of a replace an entry of the data folder named `name` is, and
// the letters of that replace (empty with None).
ReplaceEntryKind KindOfReplaceEntry(std::string_view name, std::string& unique);

enum class Presence { Absent, Present, Unknown };

// Whether an entry stands at the path, never through a link.
Presence PresenceOf(const std::filesystem::path& entry);

// An entry gone with all it holds: a folder by the names listed on disk,
// anything else unlinked, never followed.
bool RemoveEntry(const std::filesystem::path& entry);

class HeldReplace {
public:
    // A new replace in the native folder `data`: its lock file made and held,
    // under letters that no entry of another replace uses, then its staging
    // folder made empty. Not Held() when it cannot be made.
    static HeldReplace Begin(const std::string& data);
    // The replace of the letters `unique` in `data`, held for the tidy; its
    // lock file is made when the replace left none (a station of an earlier
    // make made none). Not Held() while another holds it, nor when it cannot
    // be told whether another does.
    static HeldReplace Take(const std::string& data, const std::string& unique);
    // A staging folder that Begin made goes, unless it is kept; the lock file
    // goes once no other entry of the replace is left, for the next tidy to
    // hold while one is.
    ~HeldReplace();
    HeldReplace(const HeldReplace&) = delete;
    HeldReplace& operator=(const HeldReplace&) = delete;

    bool Held() const { return lock_.Held(); }
    const ReplaceEntries& Entries() const { return entries_; }
    // The staging entry stays when the hold goes: it holds what may be the
    // only copy of a board, or its name has gone to the board.
    void KeepStaging() { ownsStaging_ = false; }

private:
    HeldReplace(Platform::HeldLockFile lock, ReplaceEntries entries, bool ownsStaging);

    Platform::HeldLockFile lock_;
    ReplaceEntries entries_;
    bool ownsStaging_;
};
