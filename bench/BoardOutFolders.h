#pragma once
// The two arguments of the tools that read a board folder and write what they
// make into another folder: both made canonical, the out folder created.
#include <filesystem>
#include <optional>

struct BoardOutFolders {
    std::filesystem::path Board;
    std::filesystem::path Out;
};

// Prints the usage or the reason and gives nothing when the arguments are
// not two folders, when they are the same folder or when the out folder
// cannot be made; *exitCode is then the tool's exit status.
std::optional<BoardOutFolders> ReadBoardOutFolders(int argc, char** argv, int* exitCode);
