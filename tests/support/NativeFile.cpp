#include "tests/support/NativeFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

std::string ReadNative(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return "<missing>";
    }
    return {std::istreambuf_iterator<char>(in), {}};
}
