#include "station/shell/BoardFolderReplace.h"

#include "platform/system/FolderCursor.h"
#include "platform/system/FolderTree.h"
#include "platform/system/Paths.h"
#include "platform/system/PrivateTempFile.h"
#include "station/shell/KeptBoardFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Hidden folders of the data folder, for the moment of the swap only: the
// prefix, then the six letters or digits of a unique name.
constexpr std::string_view kIncomingPrefix = ".wq-unpacked-";
constexpr std::string_view kAsidePrefix = ".wq-replaced-";
constexpr std::size_t kUniqueLetters = 6;

bool IsStagingName(std::string_view name) {
    for (const std::string_view prefix : {kIncomingPrefix, kAsidePrefix}) {
        if (name.size() != prefix.size() + kUniqueLetters || !name.starts_with(prefix)) continue;
        const std::string_view unique = name.substr(prefix.size());
        const auto letterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        if (std::all_of(unique.begin(), unique.end(), letterOrDigit)) return true;
    }
    return false;
}

// What a replace that was stopped half-way (the station killed, the machine
// off) left: never a board, often the size of one.
void RemoveStagingLeftovers(const fs::path& data) {
    std::error_code error;
    for (fs::directory_iterator it(data, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (IsStagingName(it->path().filename().string()) && it->is_directory(kind) && !it->is_symlink(kind))
            Platform::DeleteNativeFolderTree(it->path().string());
    }
}

// Renamed; or, from another file system, copied whole to a path that did
// not exist.
bool MoveFolder(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error != std::errc::cross_device_link) return !error;
    fs::copy(from, to, fs::copy_options::recursive, error);
    return !error;
}

// An entry of the data folder moved out of the way, beside it, and able to
// go back. A folder is renamed within its own parent, which a folder that
// cannot be written allows.
class SetAside {
public:
    SetAside(const fs::path& data, const fs::path& entry)
        : original_(entry), holder_(data.string(), std::string(kAsidePrefix)) {
        if (holder_.Path().empty()) return;
        std::error_code error;
        const bool folder = fs::is_directory(fs::symlink_status(entry, error));
        now_ = folder ? fs::path(holder_.Path()) : fs::path(holder_.Path()) / entry.filename();
        fs::rename(entry, now_, error);
        if (error) now_.clear();
    }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    bool Done() const { return !now_.empty(); }
    bool PutBack() {
        std::error_code error;
        fs::rename(now_, original_, error);
        return !error;
    }
    // Gone for good, by the names listed on disk: folders that will not
    // empty are made writable and tried again; links are unlinked, never
    // followed. What stays goes with the holder.
    void Remove() const { Platform::DeleteNativeFolderTree(holder_.Path()); }

private:
    fs::path original_;
    fs::path now_;
    Platform::PrivateTempFolder holder_;
};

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
    RemoveStagingLeftovers(data);
    // The new board comes into the data folder's file system under a hidden
    // name first: a copy that fails half-way leaves no half board.
    const Platform::PrivateTempFolder incoming(data, std::string(kIncomingPrefix));
    if (incoming.Path().empty()) return false;
    const fs::path arrived = fs::path(incoming.Path()) / name;
    if (!MoveFolder(fresh, arrived)) return false;

    std::error_code error;
    std::unique_ptr<SetAside> aside;
    const fs::path entry = fs::path(data) / old;
    const fs::file_status status = old.empty() ? fs::file_status() : fs::symlink_status(entry, error);
    if (fs::exists(status)) {
        if (fs::is_directory(status) &&
            !CopyKeptBoardFiles(entry.string(), arrived.string(), failed))
            return false;
        failed = entry.string();
        aside = std::make_unique<SetAside>(data, entry);
        if (!aside->Done()) return false;
    }
    failed = target.string();
    fs::rename(arrived, target, error);
    if (error) {
        if (aside) aside->PutBack();
        return false;
    }
    if (aside) aside->Remove();
    return true;
}
