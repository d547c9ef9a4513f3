#include "station/shell/BoardFolderReplace.h"

#include "platform/system/folders/EntryRenames.h"
#include "platform/system/files/Files.h"
#include "platform/system/folders/FolderCopy.h"
#include "platform/system/folders/FolderCursor.h"
#include "platform/system/files/Paths.h"
#include "station/shell/KeptBoardFiles.h"
#include "station/shell/ReplaceHold.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The new board comes in under the staging entry's name; where the file
// system cannot swap, the old entry becomes the holder (ReplaceHold.h).
// Every move of the old entry stays within the data folder: a folder that
// cannot be written moves so, where into another folder it would not. A
// replace holds its lock file from before its staging folder is made to
// its end, so that the tidy of another station on the same data folder
// leaves its entries alone; what a replace left when it was stopped is
// tidied under the same lock, by one tidy at a time.

// The longest name of one entry.
constexpr std::int64_t kLongestName = 255;

std::function<int(ReplaceStep)>& Watcher() {
    static std::function<int(ReplaceStep)> watcher;
    return watcher;
}

// The errno that the watcher gives the step, 0 when it may run.
int Injected(ReplaceStep step) { return Watcher() ? Watcher()(step) : 0; }

// Forced to the disk before the old entry moves, so that a holder is never
// found without its name.
bool WriteRecord(const fs::path& record, const std::string& name) {
    Platform::File file;
    return file.OpenNative(record.string(), Platform::File::Access::Create) &&
           file.Write(name.data(), name.size()) == name.size() && file.Sync() && file.Close();
}

// The one entry name a record holds; empty when there is none, or when the
// record is a link.
std::string ReadRecord(const fs::path& record) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(record, error))) return {};
    Platform::File file;
    if (!file.OpenNative(record.string(), Platform::File::Access::Read)) return {};
    const std::int64_t size = file.Size();
    if (size <= 0 || size > kLongestName) return {};
    std::string name(static_cast<std::size_t>(size), '\0');
    if (file.Read(name.data(), name.size()) != name.size() || name.find('\0') != std::string::npos ||
        !Platform::IsOneEntryName(name))
        return {};
    return name;
}

// The names that stand in the data folder, folded (Platform::FoldedName),
// as its one listing by the tidy showed them and the tidy changed them.
using StandingNames = std::unordered_set<std::string>;

// An old entry set aside by a replace that was stopped: gone for good once
// the new board went in (its staging entry gone) and an entry of its
// recorded name stands; otherwise back under its recorded name when
// nothing of that name stands in the data folder. False when it stays: it
// may be the only copy of a board (its record unreadable, or its name
// taken while the new board did not go in).
bool TidySetAside(const ReplaceEntries& entries, StandingNames& standing) {
    const Presence holder = PresenceOf(entries.holder);
    if (holder == Presence::Unknown) return false;
    if (holder == Presence::Present) {
        const Presence staging = PresenceOf(entries.staging);
        if (staging == Presence::Unknown) return false;
        const std::string name = ReadRecord(entries.record);
        if (name.empty()) return false;
        const std::string folded = Platform::FoldedName(name);
        if (standing.contains(folded)) {
            if (staging == Presence::Present || !RemoveEntry(entries.holder)) return false;
        } else {
            if (!Platform::RenameNoReplace(entries.holder.string(), (entries.holder.parent_path() / name).string()))
                return false;
            standing.insert(folded);
        }
    }
    std::error_code error;
    fs::remove(entries.record, error);
    return true;
}

// Renamed over the empty `to`; or, from another file system, copied whole
// into it by the names on disk, a link as the link and never followed.
// `renameError`, when not 0, is the errno the rename fails with instead of
// running.
bool MoveFolder(const fs::path& from, const fs::path& to, int renameError) {
    std::error_code error(renameError, std::generic_category());
    if (renameError == 0) fs::rename(from, to, error);
    if (error != std::errc::cross_device_link) return !error;
    std::string failed;
    if (!Platform::CopyFolderContents(from.string(), to.string(), failed)) return false;
    error.clear();
    fs::permissions(to, fs::symlink_status(from).permissions(), error);
    return !error;
}

// Where the file system cannot swap: `entry` is set aside beside the new
// board (the staging folder itself), under the holder's name with its own
// recorded, and removed once the new board has gone in as `target`. A new
// board that cannot go in sends it back; when it cannot go back either,
// both stay for the user and the next unpack, and `failed` names where it
// is.
bool SetAsideAndPlace(HeldReplace& replace, const fs::path& entry, const fs::path& target, std::string& failed) {
    const ReplaceEntries& entries = replace.Entries();
    std::error_code error;
    if (Injected(ReplaceStep::RecordName) != 0 || !WriteRecord(entries.record, entry.filename().string()) ||
        Injected(ReplaceStep::SetAside) != 0 ||
        !Platform::RenameNoReplace(entry.string(), entries.holder.string())) {
        fs::remove(entries.record, error);
        return false;
    }
    failed = target.string();
    if (Injected(ReplaceStep::PlaceNew) != 0 ||
        !Platform::RenameNoReplace(entries.staging.string(), target.string())) {
        if (Injected(ReplaceStep::PutBack) != 0 || !Platform::RenameNoReplace(entries.holder.string(), entry.string())) {
            replace.KeepStaging();
            failed = entries.holder.string();
            return false;
        }
        fs::remove(entries.record, error);
        return false;
    }
    replace.KeepStaging();
    if (Injected(ReplaceStep::RemoveStaging) == 0 && RemoveEntry(entries.holder)) fs::remove(entries.record, error);
    return true;
}

}  // namespace

bool ReplaceBoardFolder(const std::string& fresh, const std::string& data, const std::string& old,
                        std::string& failed) {
    const fs::path name = fs::path(fresh).filename();
    const fs::path target = fs::path(data) / name;
    failed = target.string();
    if (!old.empty() && !Platform::IsOneEntryName(old)) return false;
    // Only `old` may stand under the new folder's name, in any case.
    for (const std::string& entry : Platform::NamesInAnyCase(data, name.string())) {
        if (entry == old) continue;
        failed = (fs::path(data) / entry).string();
        return false;
    }
    // The new board comes into the data folder's file system under a hidden
    // name first: a copy that fails half-way leaves no half board.
    HeldReplace replace = HeldReplace::Begin(data);
    if (!replace.Held()) return false;
    const fs::path arrived = replace.Entries().staging;
    if (!MoveFolder(fresh, arrived, Injected(ReplaceStep::Arrive))) return false;

    std::error_code error;
    const fs::path entry = fs::path(data) / old;
    const fs::file_status status = old.empty() ? fs::file_status() : fs::symlink_status(entry, error);
    if (!fs::exists(status)) {
        if (Injected(ReplaceStep::PlaceNew) != 0 || !Platform::RenameNoReplace(arrived.string(), target.string()))
            return false;
        replace.KeepStaging();
        return true;
    }
    if (fs::is_directory(status) &&
        (Injected(ReplaceStep::CarryKept) != 0 || !CopyKeptBoardFiles(entry.string(), arrived.string(), failed)))
        return false;
    failed = entry.string();
    int swap = Injected(ReplaceStep::Swap);
    if (swap == 0) swap = Platform::SwapEntries(arrived.string(), entry.string());
    if (Platform::SwapUnsupported(swap)) return SetAsideAndPlace(replace, entry, target, failed);
    if (swap != 0) return false;
    // The new board stands under the old one's name, which may differ in
    // case only: should the rename to its own fail, it opens all the same.
    if (entry != target && Injected(ReplaceStep::MatchCase) == 0)
        Platform::RenameNoReplace(entry.string(), target.string());
    // The old board, now under the staging name, goes with the hold.
    if (Injected(ReplaceStep::RemoveStaging) != 0) replace.KeepStaging();
    return true;
}

void TidyStagingFolders(const std::string& data) {
    // The letters of each replace that left a staging entry, a record or a
    // lock file, once each in the order listed. A holder without a record
    // is a board whose name the station cannot know: it stays as it is.
    std::vector<std::string> replaces;
    std::unordered_set<std::string> listed;
    StandingNames standing;
    std::error_code error;
    for (fs::directory_iterator it(data, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        standing.insert(Platform::FoldedName(name));
        std::string unique;
        const ReplaceEntryKind kind = KindOfReplaceEntry(name, unique);
        if (kind != ReplaceEntryKind::None && kind != ReplaceEntryKind::Holder && listed.insert(unique).second)
            replaces.push_back(std::move(unique));
    }
    // Each replace's entries are tidied while its lock file is held here, so
    // that neither the replace that made them nor another tidy works on them
    // meanwhile. One whose lock file another holds is under way, in this
    // station or another; one whose lock file cannot be held (another
    // user's, or no file) is not this station's to tell.
    for (const std::string& unique : replaces) {
        const HeldReplace replace = HeldReplace::Take(data, unique);
        if (!replace.Held()) continue;
        const ReplaceEntries& entries = replace.Entries();
        TidySetAside(entries, standing);
        // A staging entry goes only once no set-aside of its replace is
        // left: its being gone is what tells that the new board went in.
        if (PresenceOf(entries.holder) == Presence::Absent) RemoveEntry(entries.staging);
    }
}

void WatchReplaceSteps(std::function<int(ReplaceStep)> watcher) { Watcher() = std::move(watcher); }
