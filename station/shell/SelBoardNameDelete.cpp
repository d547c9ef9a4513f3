// Deleting a board folder with everything in it. Links are removed, never
// followed, and no drive root is ever deleted.
#include "station/shell/SelBoardName.h"

#include "platform/forms/Application.h"
#include "platform/system/FolderTree.h"

namespace {
// Entries handled per pass of one folder, "." and ".." counted as the system lists them.
constexpr int kEntriesPerPass = 1024;
}  // namespace

bool TSelBoardName::DeleteFolder(const AnsiString& path) {
    const AnsiString trimmed = path.Trim();
    if (Platform::IsRootFolder(trimmed)) return false;
    const TCursor saved = Screen->Cursor;
    Screen->Cursor = crHourGlass;
    bool done = false;
    for (int attempt = 0; attempt < 2 && !done; ++attempt) done = Platform::DeleteFolderTree(trimmed, kEntriesPerPass);
    Screen->Cursor = saved;
    return done;
}
