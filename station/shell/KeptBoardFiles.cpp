#include "station/shell/KeptBoardFiles.h"

#include "platform/system/text/CodePage.h"
#include "platform/system/files/Files.h"
#include "platform/system/folders/FolderCopy.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "records/BoardRecords.h"
#include "station/shell/PackedBoardFiles.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace {

namespace fs = std::filesystem;
using NameSet = std::unordered_set<std::string>;

// Files of the older board's own parts: its part frames, drawn from its
// parts, and their names.
constexpr const char* kFrameFiles[] = {BoardRecords::FrameNameFileName, BoardRecords::PartsFrameFileName};
// A folder holding either is a layer: the layer dialog makes the current
// image from the old one.
constexpr const char* kLayerImages[] = {BoardRecords::LayerImageFileName, BoardRecords::OldLayerImageFileName};

bool IsOneOf(std::string_view name, const auto& names) {
    for (const char* one : names)
        if (Platform::SameNameIgnoringCase(name, one)) return true;
    return false;
}

// The names of a native folder, folded.
NameSet FoldedNames(const fs::path& folder) {
    NameSet names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.insert(Platform::FoldedName(it->path().filename().string()));
    return names;
}

// The bytes of the board's layer list as the board opens with it: the
// file of that exact name, else the first of that name in another case.
std::string LayerListBytes(const fs::path& board) {
    const std::vector<std::string> names = Platform::NamesInAnyCase(board.string(), BoardRecords::LayerListFileName);
    if (names.empty()) return {};
    std::string name = names.front();
    for (const std::string& one : names)
        if (one == BoardRecords::LayerListFileName) name = one;
    Platform::File file;
    if (!file.OpenNative((board / name).string(), Platform::File::Access::Read)) return {};
    const std::int64_t size = file.Size();
    if (size < 0 || static_cast<std::size_t>(size) > TStringList::kListFileLimit) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
}

// The layer names of the board's list, folded; a list that cannot be read
// names none.
NameSet ListedLayers(const fs::path& board) {
    TStringList list;
    list.Text = AnsiString(LayerListBytes(board));
    NameSet names;
    for (int i = 0; i < list.Count; ++i) names.insert(Platform::FoldedName(Platform::ToUtf8(list[i].str())));
    return names;
}

bool HoldsLayerImage(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (IsOneOf(it->path().filename().string(), kLayerImages)) return true;
    return false;
}

bool IsBoardData(const fs::directory_entry& entry, const NameSet& layers) {
    const std::string name = entry.path().filename().string();
    if (IsOneOf(name, kPackedBoardFiles) || IsOneOf(name, kFrameFiles)) return true;
    std::error_code error;
    return entry.is_directory(error) &&
           (layers.count(Platform::FoldedName(name)) != 0 || HoldsLayerImage(entry.path()));
}

}  // namespace

bool CopyKeptBoardFiles(const std::string& old, const std::string& fresh, std::string& failed) {
    const NameSet layers = ListedLayers(old);
    const NameSet archives = FoldedNames(fresh);
    std::error_code error;
    for (fs::directory_iterator it(old, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsBoardData(*it, layers) || archives.count(Platform::FoldedName(name)) != 0) continue;
        if (!Platform::CopyFolderEntry(old, fresh, name, failed)) return false;
    }
    failed = old;
    return !error;
}
