#include "station/shell/KeptBoardFiles.h"

#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "platform/system/StringList.h"
#include "platform/system/SysFiles.h"
#include "records/BoardRecords.h"
#include "station/shell/PackedBoardFiles.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layer names of the board's list as the board opens with it; a list
// that cannot be read names none.
std::vector<std::string> ListedLayers(const fs::path& board) {
    const AnsiString file = Platform::WindowsPath(board.string()) + "\\" + BoardRecords::LayerListFileName;
    TStringList list;
    try {
        if (FileExists(file)) list.LoadFromFile(file);
    } catch (const std::exception&) {
        list.Clear();
    }
    std::vector<std::string> names;
    for (int i = 0; i < list.Count; ++i) names.push_back(Platform::ToUtf8(list[i].str()));
    return names;
}

bool NamedIn(const std::string& name, const std::vector<std::string>& names) {
    for (const std::string& one : names)
        if (Platform::SameNameIgnoringCase(name, one)) return true;
    return false;
}

bool IsBoardData(const fs::directory_entry& entry, const std::vector<std::string>& layers) {
    const std::string name = entry.path().filename().string();
    for (const char* file : kPackedBoardFiles)
        if (Platform::SameNameIgnoringCase(name, file)) return true;
    std::error_code error;
    return entry.is_directory(error) &&
           (NamedIn(name, layers) ||
            !Platform::NamesInAnyCase(entry.path().string(), BoardRecords::LayerImageFileName).empty());
}

// One entry to `to`, a path that does not exist: a file with its bytes,
// rights and time, a link as the link, a folder made afresh (what it holds
// follows entry by entry). Pipes and devices hold no board file: they refuse
// the copy.
bool CopyOneEntry(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(from, error);
    if (error) return false;
    if (fs::is_symlink(status)) {
        fs::copy_symlink(from, to, error);
    } else if (fs::is_directory(status)) {
        fs::create_directory(to, error);
    } else if (fs::is_regular_file(status)) {
        if (!fs::copy_file(from, to, error)) return false;
        const fs::file_time_type written = fs::last_write_time(from, error);
        if (!error) fs::last_write_time(to, written, error);
    } else {
        return false;
    }
    return !error;
}

// The entry and, for a folder, everything below it, without following links.
bool CopyTree(const fs::path& from, const fs::path& to, std::string& failed) {
    failed = from.string();
    if (!CopyOneEntry(from, to)) return false;
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(from, error)) || !fs::is_directory(from, error)) return true;
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        failed = it->path().string();
        if (!CopyOneEntry(it->path(), to / it->path().lexically_relative(from))) return false;
    }
    return !error;
}

}  // namespace

bool CopyKeptBoardFiles(const std::string& old, const std::string& fresh, std::string& failed) {
    const std::vector<std::string> layers = ListedLayers(old);
    std::error_code error;
    for (fs::directory_iterator it(old, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsBoardData(*it, layers) || !Platform::NamesInAnyCase(fresh, name).empty()) continue;
        if (!CopyTree(it->path(), fs::path(fresh) / name, failed)) return false;
    }
    failed = old;
    return !error;
}
