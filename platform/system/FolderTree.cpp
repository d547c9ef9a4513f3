/*
 * Deletes a folder tree depth first: DeleteFolderTree lists a folder and passes each entry to
 * RemoveEntry, which recurses into subfolders. Results for single entries are ignored; whether the
 * folder itself can be removed at the end decides the outcome.
 */
#include "platform/system/FolderTree.h"

#include "platform/system/Paths.h"
#include "platform/system/SysFiles.h"

#include <filesystem>
#include <string>

namespace Platform {
namespace {

std::string Normalised(const std::string& native) {
    // Works on the text alone: "/a/b/../c/" becomes "/a/c".
    std::string out = std::filesystem::path(native).lexically_normal().string();
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool RemoveEntry(const AnsiString& path, bool directory, int entriesPerPass) {
    if (directory) {
        if (RemoveDir(path) || DeleteFolderTree(path, entriesPerPass)) return true;
        if (!DirectoryExists(path)) return false;
        FileSetAttr(path, 0);
        return DeleteFolderTree(path, entriesPerPass);
    }
    if (DeleteFile(path)) return true;
    if (!FileExists(path) && !IsSymbolicLink(path)) return false;
    FileSetAttr(path, 0);
    return DeleteFile(path);
}

}  // namespace

bool IsRootFolder(const AnsiString& path) {
    if (path.Trim().Length() <= 3) return true;
    // Compared in normalised form, so a path that climbs back to a root through ".." is recognised
    // too.
    const std::string native = Normalised(NativePath(path.Trim()));
    if (native.empty() || native == "/" || native == ".") return true;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (native == Normalised(DriveRoot(letter))) return true;
    return false;
}

bool DeleteFolderTree(const AnsiString& folder, int entriesPerPass) {
    AnsiString path = folder.Trim();
    // Tested before DirectoryExists, so that a link to a folder is unlinked and not descended.
    if (IsSymbolicLink(path)) return DeleteFile(path);
    if (!DirectoryExists(path)) return true;
    if (!path.IsEmpty() && path[path.Length()] != '\\') path = path + "\\";
    if (IsRootFolder(path)) return false;
    TSearchRec found;
    if (FindFirst(path + "*.*", faAnyFile, found) == 0) {
        // "." and ".." count among the entries of a pass, as the system lists them.
        int handled = 2;
        // With entriesPerPass 5 the count runs 3, 4, 5 and stops after three entries; at least one
        // is handled whatever the limit.
        do {
            // A link is listed as a file: it is unlinked, its target untouched.
            RemoveEntry(path + found.Name, (found.Attr & faDirectory) != 0, entriesPerPass);
        } while ((entriesPerPass == kEveryEntry || ++handled < entriesPerPass) && FindNext(found) == 0);
        FindClose(found);
    }
    // Drops the trailing backslash that was added for the search pattern.
    const AnsiString self = path.SubString(1, path.Length() - 1);
    if (RemoveDir(self)) return true;
    if (!DirectoryExists(self)) return false;
    FileSetAttr(self, 0);
    return RemoveDir(self);
}

}  // namespace Platform
