#include "station/shell/UnpackedTree.h"

#include "platform/system/files/Paths.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Links, devices and pipes are not board files. Links are seen, never
// followed.
bool OnlyFilesAndFolders(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (error || (!fs::is_regular_file(status) && !fs::is_directory(status))) return false;
    }
    return !error;
}

}  // namespace

UnpackedTree JudgeUnpackedTree(const std::string& folder, const AnsiString& name, std::string& board) {
    board.clear();
    int entries = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        ++entries;
        if (entry.is_directory(error) && !entry.is_symlink(error) &&
            Platform::WindowsPath(entry.path().filename().string()).UpperCase() == name.UpperCase())
            board = entry.path().string();
    }
    if (error || board.empty()) return UnpackedTree::NoBoard;
    // An archive holds its board and nothing beside it: anything more would
    // reach other boards of the data folder.
    if (entries != 1 || !OnlyFilesAndFolders(folder)) return UnpackedTree::Refused;
    return UnpackedTree::Board;
}
