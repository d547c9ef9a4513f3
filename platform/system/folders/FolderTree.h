#pragma once
// Deleting a folder with everything in it. Only the folder given is found by
// its path; what lies in it is deleted by the names listed on disk, through
// the folder that lists them (FolderCursor.h), so no entry name reaches
// outside its folder, and the work grows with the number of entries alone,
// at any depth. Links are unlinked, never followed or descended, and no root
// is ever deleted: not "/", not the folder of a drive letter, and no path of
// three characters or fewer ("C:\").
#include "platform/system/text/AnsiString.h"

#include <string>

namespace Platform {

// Every entry of a folder is handled in one pass.
constexpr int kEveryEntry = 0;

// True for the paths that a recursive delete refuses.
bool IsRootFolder(const AnsiString& path);

// One recursive pass over the folder: a folder whose entries will not go
// (one that cannot be read or written) is made readable and writable for
// its owner and tried again; at most entriesPerPass entries of each folder
// are handled, "." and ".." counted among them (kEveryEntry: all of them).
// True when the folder is gone, also when it never existed; a link given as
// the folder is unlinked.
bool DeleteFolderTree(const AnsiString& folder, int entriesPerPass = kEveryEntry);

// The same for a native path, which is taken as it stands.
bool DeleteNativeFolderTree(const std::string& folder, int entriesPerPass = kEveryEntry);

}  // namespace Platform
