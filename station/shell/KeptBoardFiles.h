#pragma once
// What of a board goes on into the board of its name unpacked over it: the
// technician's own files (repair notes and their backups, colours, reports,
// tester outputs), never the board data an archive carries, so that the two
// boards never mix.
#include <string>

// Copies into the native folder `fresh` every entry of the native board
// folder `old` but its board data (the files of kPackedBoardFiles and every
// layer folder: a folder, or a link to one, named in its layer list or
// holding a layer image) and
// but those `fresh` already holds under that name in any case: the
// archive's own win. Files keep their bytes, rights and times, links stay
// links. `old` is not changed. False, with `failed` naming the entry of
// `old`, when one could not be copied.
bool CopyKeptBoardFiles(const std::string& old, const std::string& fresh, std::string& failed);
