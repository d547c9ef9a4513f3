#pragma once
// An unpacked board put into the data folder in place of the board of its
// name, with that board's own files carried into it (KeptBoardFiles.h), so
// that the two boards never mix and the technician's files stay.
#include <string>

// Moves the complete board folder `fresh` into the native folder `data`
// under its own name. Once it has come into the data folder's file system
// under a hidden name, the kept files of the native board folder `keptFrom`
// (none when it is empty) are copied into it. Whatever stands in the data
// folder under that name, in any case, is then set aside and removed only
// once the new folder is in place; when the new folder cannot be put in
// place, what was set aside is put back. False when the data folder is as it
// was, with `failed` naming the path that could not be made, copied or
// moved.
bool ReplaceBoardFolder(const std::string& fresh, const std::string& data, const std::string& keptFrom,
                        std::string& failed);
