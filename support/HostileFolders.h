#pragma once
// Folder trees that a walk through rebuilt Windows paths gets wrong: entry
// names that a path reads as other folders or trims, names that the code
// page of an English station cannot hold, and trees deeper than a path can
// be long. The deep trees are made and read one folder at a time, relative
// to the folder above, as no path can reach their bottom.
#include <string>
#include <vector>

namespace HostileFolders {

// Names that are one plain entry on Linux and something else joined into a
// Windows path: a way up ("..\X", "..\..\X"), a separator ("a\b"), dots and
// blanks that a path trims or reads ("...", "x..y", "x.", "x "), a name no
// single-byte code page holds ("基板"). Each says why it is there.
struct Name {
    const char* name;
    const char* why;
};
extern const std::vector<Name> kNames;

// A name that the English code page cannot hold, different for each number.
std::string NameOutsideTheCodePage(int number);

// `count` files of names outside the code page in `folder` (made when missing).
void WriteNamesOutsideTheCodePage(const std::string& folder, int count);

// A chain of `levels` folders named `name` below `folder` (made when
// missing), the deepest holding the file "BOTTOM.TXT". Throws
// std::runtime_error when a folder cannot be made.
void WriteDeepTree(const std::string& folder, int levels, const std::string& name);

// How many folders of that chain stand below `folder`, when the deepest
// holds "BOTTOM.TXT"; -1 otherwise.
int DeepTreeLevels(const std::string& folder, const std::string& name);

}  // namespace HostileFolders
