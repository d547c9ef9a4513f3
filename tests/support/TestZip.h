#pragma once
// Zip files for the tests, written by libzip: workbooks that are zips, and
// zip bombs, whose blanks are made as they are packed and never held.
#include <cstdint>
#include <string>
#include <vector>

struct TestZipEntry {
    std::string name;
    std::string bytes;
    // This many blanks after the bytes.
    std::uint64_t blanks = 0;
};

// False when libzip could not write it.
bool WriteTestZip(const std::string& nativePath, const std::vector<TestZipEntry>& entries);
