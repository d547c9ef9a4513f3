#pragma once
// Deleting a folder with everything in it. Links are unlinked, never followed
// or descended, and no root is ever deleted: not "/", not the folder of a
// drive letter, and no path of three characters or fewer ("C:\").
#include "platform/system/AnsiString.h"

namespace Platform {

// Every entry of a folder is handled in one pass.
constexpr int kEveryEntry = 0;

// True for the paths that a recursive delete refuses.
bool IsRootFolder(const AnsiString& path);

// One recursive pass over the folder: entries that will not go are made
// writable and tried again; at most entriesPerPass entries of each folder are
// handled (kEveryEntry: all of them). True when the folder is gone, also when
// it never existed; a link given as the folder is unlinked.
bool DeleteFolderTree(const AnsiString& folder, int entriesPerPass = kEveryEntry);

}  // namespace Platform
