#pragma once
// Every file below a folder, by its path from there, with its bytes: the
// folders are seen through the files they hold, hidden ones too. Links are
// listed by what they lead to.
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <map>
#include <string>

namespace StationTest {

inline std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            files[std::filesystem::relative(entry.path(), folder).string()] = ReadNative(entry.path());
    return files;
}

}  // namespace StationTest
