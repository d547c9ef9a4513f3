#pragma once
// An unpacked board put into the data folder in place of the board of its
// name, with that board's own files carried into it (KeptBoardFiles.h), so
// that the two boards never mix and the technician's files stay.
#include <string>

// Moves the complete board folder `fresh` into the native folder `data`
// under its own name, in place of the entry `old` of `data` (its name as
// listed there; empty when the board is new). Once the new folder has come
// into the data folder's file system under a hidden name, the own files of
// `old`, when it is a folder, are copied into it; `old` is then set aside
// and removed only once the new folder is in place. No other entry of the
// data folder is set aside or removed: when another entry has the new
// folder's name in any case, nothing is done. Staging folders that an
// interrupted replace left in the data folder go first. False when the data
// folder is as it was, with `failed` naming the path that could not be made,
// copied or moved.
bool ReplaceBoardFolder(const std::string& fresh, const std::string& data, const std::string& old,
                        std::string& failed);
