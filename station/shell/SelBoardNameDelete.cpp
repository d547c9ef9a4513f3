// Deleting a board folder with everything in it, by the names listed on
// disk. Links are removed, never followed, and no drive root is ever
// deleted.
#include "station/shell/SelBoardName.h"

#include "platform/forms/HourGlass.h"
#include "platform/system/folders/FolderTree.h"

namespace {
// Entries handled per pass of one folder, "." and ".." counted as the system lists them.
constexpr int kEntriesPerPass = 1024;
// A folder too full for one pass takes the second.
constexpr int kDeleteAttempts = 2;
}  // namespace

bool TSelBoardName::DeleteNativeFolder(const std::string& folder) {
    const HourGlass busy;
    bool done = false;
    for (int attempt = 0; attempt < kDeleteAttempts && !done; ++attempt)
        done = Platform::DeleteNativeFolderTree(folder, kEntriesPerPass);
    return done;
}
