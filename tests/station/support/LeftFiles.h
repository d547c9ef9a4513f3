#pragma once
// What a command that writes a temporary file left behind: the files of the
// test's temporary folder whose names start with `prefix`.
#include "platform/testing/TestEnvironment.h"

#include <filesystem>

namespace StationTest {

inline int FilesLeftInTestFolder(const char* prefix) {
    int left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Platform::Testing::TestFolder()))
        if (entry.path().filename().string().starts_with(prefix)) ++left;
    return left;
}

}  // namespace StationTest
