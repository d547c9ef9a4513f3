/*
 * Reads files whole and turns hex listings into bytes for comparison. The listing parser works
 * line by line, then word by word, and decodes each word's pairs before it looks at the repeat
 * count.
 */
#include "tests/support/NativeFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <stdexcept>

std::string ReadNative(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Marks the test as failed without ending it, so the caller carries on with the
        // placeholder.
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
        for (std::string word; pairs >> word;) {
            const std::size_t star = word.find('*');
            const std::string run = word.substr(0, star);
            std::string once;
            // The second condition forces one pass for an empty run, so "*3" is refused rather
            // than read as nothing.
            for (std::size_t at = 0; at < run.size() || once.empty(); at += 2) {
                const std::string pair = run.substr(at, 2);
                std::size_t used = 0;
                // An odd digit at the end leaves used at 0 and is refused below.
                const unsigned long value = pair.size() == 2 ? std::stoul(pair, &used, 16) : 0;
                if (used != 2) throw std::runtime_error("\"" + word + "\" is no byte");
                once += static_cast<char>(value);
            }
            // Several pairs in one word need a count: "1400" alone is refused.
            if (star == std::string::npos && once.size() != 1) throw std::runtime_error("\"" + word + "\" is no byte");
            std::size_t times = 1;
            if (star != std::string::npos) {
                std::size_t used = 0;
                const std::string count = word.substr(star + 1);
                // The first character must be a digit because stoul would also take a sign, and
                // "-1" would wrap to a huge count. A count of 0 is valid and adds nothing.
                times = count.empty() || count[0] < '0' || count[0] > '9' ? 0 : std::stoul(count, &used);
                if (used == 0 || used != count.size()) throw std::runtime_error("\"" + word + "\" has no count");
            }
            for (std::size_t i = 0; i < times; ++i) bytes += once;
        }
    }
    return bytes;
}
