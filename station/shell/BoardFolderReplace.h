#pragma once
// An unpacked board put into the data folder whole, in place of the board of
// its name, so that the two never mix.
#include <string>

// Moves the complete board folder `fresh` into the native folder `data`
// under its own name. Whatever stands there under that name, in any case, is
// set aside first and removed only once the new folder is in place; when the
// new folder cannot be put in place, what was set aside is put back. False
// when the data folder is as it was, with `failed` naming the path that
// could not be made or moved.
bool ReplaceBoardFolder(const std::string& fresh, const std::string& data, std::string& failed);
