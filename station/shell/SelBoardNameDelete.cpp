// Deleting a board folder with everything in it. Links are removed, never
// followed, and no drive root is ever deleted.
#include "station/shell/SelBoardName.h"

#include "platform/forms/Application.h"
#include "platform/system/Paths.h"
#include "platform/system/SysFiles.h"

#include <filesystem>
#include <string>

namespace {

// Entries handled per pass, "." and ".." counted as the system lists them.
constexpr int kEntriesPerPass = 1024 - 2;

std::string Normalised(const std::string& native) {
    std::string out = std::filesystem::path(native).lexically_normal().string();
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

// "/", a drive root, or a path of three characters or fewer ("C:\").
bool IsRoot(const AnsiString& path) {
    if (path.Length() <= 3) return true;
    const std::string native = Normalised(Platform::NativePath(path));
    if (native.empty() || native == "/" || native == ".") return true;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (native == Normalised(Platform::DriveRoot(letter))) return true;
    return false;
}

bool RemoveTree(const AnsiString& folder);

bool RemoveEntry(const AnsiString& path, bool directory) {
    if (directory) {
        if (RemoveDir(path) || RemoveTree(path)) return true;
        if (!DirectoryExists(path)) return false;
        FileSetAttr(path, 0);
        return RemoveTree(path);
    }
    if (DeleteFile(path)) return true;
    if (!FileExists(path)) return false;
    FileSetAttr(path, 0);
    return DeleteFile(path);
}

bool RemoveTree(const AnsiString& folder) {
    if (IsSymbolicLink(folder)) return DeleteFile(folder);
    if (!DirectoryExists(folder)) return true;
    AnsiString path = folder.Trim();
    if (!path.IsEmpty() && path[path.Length()] != '\\') path = path + "\\";
    if (path.Length() <= 3 || IsRoot(path)) return false;
    TSearchRec found;
    if (FindFirst(path + "*.*", faAnyFile, found) == 0) {
        int handled = 0;
        do {
            const AnsiString name = found.Name.Trim();
            // A link is listed as a file: it is unlinked, its target untouched.
            RemoveEntry(path + name, (found.Attr & faDirectory) != 0);
        } while (++handled < kEntriesPerPass && FindNext(found) == 0);
        FindClose(found);
    }
    const AnsiString self = path.SubString(1, path.Length() - 1);
    if (RemoveDir(self)) return true;
    if (!DirectoryExists(self)) return false;
    FileSetAttr(self, 0);
    return RemoveDir(self);
}

}  // namespace

bool TSelBoardName::DeleteFolder(const AnsiString& path) {
    const AnsiString trimmed = path.Trim();
    if (IsRoot(trimmed)) return false;
    const TCursor saved = Screen->Cursor;
    Screen->Cursor = crHourGlass;
    bool done = false;
    for (int attempt = 0; attempt < 2 && !done; ++attempt) done = RemoveTree(trimmed);
    Screen->Cursor = saved;
    return done;
}
