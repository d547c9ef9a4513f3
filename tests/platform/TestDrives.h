#pragma once
// The running test's drives as native folders, and files laid out in them
// with the standard library, so that setting a test up never goes through
// the layer under test.
#include "platform/testing/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <string>

// The folder that holds one folder per drive letter.
inline std::string Drives() { return Platform::Testing::TestFolder() + "/drives"; }
// Drive C:.
inline std::string Drive() { return Drives() + "/c"; }

// Writes a file with these bytes, making its folders first.
inline void WriteNative(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that only has to be there.
inline void Touch(const std::filesystem::path& path) { WriteNative(path, "x"); }
