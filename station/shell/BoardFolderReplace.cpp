#include "station/shell/BoardFolderReplace.h"

#include "platform/system/FolderTree.h"
#include "platform/system/Paths.h"
#include "platform/system/PrivateTempFile.h"
#include "station/shell/KeptBoardFiles.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Hidden folders of the data folder, for the moment of the swap only.
constexpr char kIncomingPrefix[] = ".wq-unpacked-";
constexpr char kAsidePrefix[] = ".wq-replaced-";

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
    SetAside(const fs::path& data, const fs::path& entry) : original_(entry), holder_(data.string(), kAsidePrefix) {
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
    const fs::path& Original() const { return original_; }
    bool PutBack() {
        std::error_code error;
        fs::rename(now_, original_, error);
        return !error;
    }
    // Gone for good: files that will not go are made writable and tried
    // again; links are unlinked, never followed. What stays goes with the
    // holder.
    void Remove() const { Platform::DeleteFolderTree(Platform::WindowsPath(holder_.Path())); }

private:
    fs::path original_;
    fs::path now_;
    Platform::PrivateTempFolder holder_;
};

}  // namespace

bool ReplaceBoardFolder(const std::string& fresh, const std::string& data, const std::string& keptFrom,
                        std::string& failed) {
    const fs::path name = fs::path(fresh).filename();
    const fs::path target = fs::path(data) / name;
    failed = target.string();
    // The new board comes into the data folder's file system under a hidden
    // name first: a copy that fails half-way leaves no half board.
    const Platform::PrivateTempFolder incoming(data, kIncomingPrefix);
    if (incoming.Path().empty()) return false;
    const fs::path arrived = fs::path(incoming.Path()) / name;
    if (!MoveFolder(fresh, arrived)) return false;
    if (!keptFrom.empty() && !CopyKeptBoardFiles(keptFrom, arrived.string(), failed)) return false;
    failed = target.string();

    std::error_code error;
    std::vector<fs::path> old;
    for (const std::string& entry : Platform::NamesInAnyCase(data, name.string())) old.push_back(fs::path(data) / entry);
    std::vector<std::unique_ptr<SetAside>> aside;
    const auto putBack = [&aside] {
        for (auto it = aside.rbegin(); it != aside.rend(); ++it) (*it)->PutBack();
    };
    for (const fs::path& entry : old) {
        auto one = std::make_unique<SetAside>(data, entry);
        if (!one->Done()) {
            putBack();
            failed = entry.string();
            return false;
        }
        aside.push_back(std::move(one));
    }
    fs::rename(arrived, target, error);
    if (error) {
        putBack();
        return false;
    }
    for (const auto& one : aside) one->Remove();
    return true;
}
