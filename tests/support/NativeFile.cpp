#include "tests/support/NativeFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <stdexcept>

std::string ReadNative(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return "<missing>";
    }
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string BytesOfHexText(const std::string& text) {
    std::istringstream lines(text);
    std::string bytes;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream pairs(line.substr(0, line.find('#')));
        for (std::string pair; pairs >> pair;) {
            std::size_t used = 0;
            const unsigned long value = pair.size() == 2 ? std::stoul(pair, &used, 16) : 0;
            if (used != 2) throw std::runtime_error("\"" + pair + "\" is no byte");
            bytes += static_cast<char>(value);
        }
    }
    return bytes;
}
