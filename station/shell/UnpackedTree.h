#pragma once
// What an archiver left in its private folder, judged before anything of it
// reaches the data folder.
#include "platform/system/text/AnsiString.h"

#include <string>

enum class UnpackedTree {
    Board,     // the one board folder of the name, of files and folders only
    NoBoard,   // no folder of the name: the archive had no such board
    Refused,   // anything more, or a link, device or pipe anywhere in it
};

// The private folder `folder` (native) judged for the board `name`, found
// without regard to case; `board` receives the board folder's native path.
UnpackedTree JudgeUnpackedTree(const std::string& folder, const AnsiString& name, std::string& board);
