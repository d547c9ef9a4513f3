#pragma once
// Copying an entry of a folder with everything below it, by the names listed
// on disk and through the folders that list them (FolderCursor.h): no name
// reaches outside its folder, links are copied as links and never followed,
// and the work grows with the number of entries alone, at any depth.
#include <string>

namespace Platform {

// Copies the entry `name` of the native folder `from` into the native
// folder `to`, where nothing may stand under that name: a file with its
// bytes, rights and time of last change, a link as the link, a folder made
// afresh with everything below it copied the same way. Pipes, devices and
// sockets hold no file: they refuse the copy. False, with `failed` naming the
// entry of `from` that could not be copied (what was copied before stays).
bool CopyFolderEntry(const std::string& from, const std::string& to, const std::string& name, std::string& failed);

// Every entry of the native folder `from` copied into the native folder
// `to`, where none of their names may stand, each as CopyFolderEntry copies
// it. `from` must be a folder and not a link. False, with `failed` naming
// what could not be read or copied (what was copied before stays).
bool CopyFolderContents(const std::string& from, const std::string& to, std::string& failed);

}  // namespace Platform
