#pragma once
// What of a board goes on into the board of its name unpacked over it: the
// technician's own files (repair notes and their backups, colours, reports,
// tester outputs), never the board data of the older board, so that the two
// boards never mix.
#include <string>

// Copies into the native folder `fresh` every entry of the native board
// folder `old` but its board data and those `fresh` already holds under
// that name in any case (the archive's own win). Board data: the files of
// kPackedBoardFiles, the part frames' files ("FrameName.Net",
// "PartsFrameW.QRN", made from the older board's parts) and every layer
// folder, a folder (or a link to one) named in the board's layer list or
// holding a layer image, current or old ("QRNW.QZL", "QRN.QZL"). Entries are
// copied by their names on disk, at any depth: files with their bytes,
// rights and times, links as links. `old` is not changed. False, with
// `failed` naming the entry of `old`, when one could not be copied.
bool CopyKeptBoardFiles(const std::string& old, const std::string& fresh, std::string& failed);
