/*
 * Manages the working entries of a replace inside a data folder: a staging folder, a holder, a
 * record and a lock file, tied together by the same six letters. Begin makes a new set, and Take
 * holds the lock of a set whose letters are known, as KindOfReplaceEntry finds them from a name.
 * The destructor tidies up while the lock is still held.
 */
#include "station/shell/ReplaceHold.h"

#include "platform/system/folders/FolderTree.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStagingPrefix = ".wq-unpacked-";
constexpr std::string_view kHolderPrefix = ".wq-replaced-";
constexpr std::string_view kRecordSuffix = ".name";
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::size_t kUniqueLetters = 6;
// Only the user enters a staging folder, as any private folder.
constexpr mode_t kStagingMode = 0700;
// Letters that another took as they were being held are passed over for
// new ones; this many times at most.
constexpr int kMostTries = 3;

// The unique letters of `name` when it is `prefix`, six letters or digits
// and `suffix`; empty otherwise.
std::string UniquePart(std::string_view name, std::string_view prefix, std::string_view suffix = {}) {
    // The length is checked first, which keeps the substr below in range. A lock name has 13 + 6 +
    // 5 = 24 characters, a staging name 19, so the shared prefix cannot confuse them.
    if (name.size() != prefix.size() + kUniqueLetters + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return {};
    const std::string_view unique = name.substr(prefix.size(), kUniqueLetters);
    // The cast matters because isalnum is undefined for negative char values.
    const auto letterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    return std::all_of(unique.begin(), unique.end(), letterOrDigit) ? std::string(unique) : std::string();
}

ReplaceEntries EntriesOf(const fs::path& data, std::string_view unique) {
    const std::string staging = std::string(kStagingPrefix).append(unique);
    const std::string holder = std::string(kHolderPrefix).append(unique);
    return {data / staging, data / holder, data / (holder + std::string(kRecordSuffix)),
            data / (staging + std::string(kLockSuffix))};
}

// An entry whose state is unknown does not count as gone, so its lock file is kept.
bool AllGone(const ReplaceEntries& entries) {
    return PresenceOf(entries.staging) == Presence::Absent && PresenceOf(entries.holder) == Presence::Absent &&
           PresenceOf(entries.record) == Presence::Absent;
}

}  // namespace

ReplaceEntryKind KindOfReplaceEntry(std::string_view name, std::string& unique) {
    const std::pair<ReplaceEntryKind, std::string> kinds[] = {
        {ReplaceEntryKind::Staging, UniquePart(name, kStagingPrefix)},
        {ReplaceEntryKind::Lock, UniquePart(name, kStagingPrefix, kLockSuffix)},
        {ReplaceEntryKind::Holder, UniquePart(name, kHolderPrefix)},
        {ReplaceEntryKind::Record, UniquePart(name, kHolderPrefix, kRecordSuffix)},
    };
    for (const auto& [kind, letters] : kinds) {
        if (letters.empty()) continue;
        unique = letters;
        return kind;
    }
    unique.clear();
    return ReplaceEntryKind::None;
}

Presence PresenceOf(const fs::path& entry) {
    std::error_code error;
    // Links are not followed, so a dangling link is still present. The type is tested before the
    // error, since a missing entry may set both.
    const fs::file_status status = fs::symlink_status(entry, error);
    if (status.type() == fs::file_type::not_found) return Presence::Absent;
    return error ? Presence::Unknown : Presence::Present;
}

bool RemoveEntry(const fs::path& entry) {
    std::error_code error;
    // A link to a folder is not a folder here, so only the link is removed. A missing entry counts
    // as success.
    if (fs::is_directory(fs::symlink_status(entry, error))) return Platform::DeleteNativeFolderTree(entry.string());
    fs::remove(entry, error);
    return !error;
}

HeldReplace::HeldReplace(Platform::HeldLockFile lock, ReplaceEntries entries, bool ownsStaging)
    : lock_(std::move(lock)), entries_(std::move(entries)), ownsStaging_(ownsStaging) {}

HeldReplace HeldReplace::Begin(const std::string& data) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        Platform::HeldLockFile lock =
            Platform::HeldLockFile::MakeNew(data, std::string(kStagingPrefix), std::string(kLockSuffix));
        // A tidy that listed the new file may hold it, and remove it, first.
        if (!lock.Held() && lock.Error() != EWOULDBLOCK && lock.Error() != ENOENT) break;
        if (!lock.Held()) continue;
        const std::string unique =
            UniquePart(fs::path(lock.Path()).filename().string(), kStagingPrefix, kLockSuffix);
        ReplaceEntries entries = EntriesOf(data, unique);
        // A replace of an earlier make left entries without a lock file: its
        // letters stay its own, and the lock file stays with them.
        if (PresenceOf(entries.holder) != Presence::Absent || PresenceOf(entries.record) != Presence::Absent) continue;
        // mkdir fails on an existing entry, so success proves that the staging folder is new and
        // belongs to this object.
        if (::mkdir(entries.staging.c_str(), kStagingMode) == 0)
            return HeldReplace(std::move(lock), std::move(entries), true);
        if (errno == EEXIST) continue;
        // Other failures would not be cured by new letters, so the fresh lock file is taken back.
        lock.Remove();
        break;
    }
    // Reached when no set could be made; the object holds no lock and its destructor does nothing.
    return HeldReplace({}, {}, false);
}

HeldReplace HeldReplace::Take(const std::string& data, const std::string& unique) {
    ReplaceEntries entries = EntriesOf(data, unique);
    Platform::HeldLockFile lock = Platform::HeldLockFile::OpenOrMake(entries.lock.string());
    // The staging folder was not made here, so the destructor leaves it in place.
    return HeldReplace(std::move(lock), std::move(entries), false);
}

HeldReplace::~HeldReplace() {
    if (!lock_.Held()) return;
    if (ownsStaging_) RemoveEntry(entries_.staging);
    // The lock file goes last, and only when the other three entries are gone, so remaining
    // entries keep their lock.
    if (AllGone(entries_)) lock_.Remove();
}
