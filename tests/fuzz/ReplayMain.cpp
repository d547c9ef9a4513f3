// Runs every input of a target's regression folder through its entry point:
//   fuzz_replay <target> <folder>
// Under the sanitizers any finding ends the program with a failure status.
#include "tests/fuzz/FuzzBoard.h"
#include "tests/fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <target> <folder>\n", argv[0]);
        return 2;
    }
    const FuzzEntry entry = FuzzTargetNamed(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "no fuzz target named %s\n", argv[1]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (const auto& file : fs::directory_iterator(argv[2]))
        if (file.is_regular_file()) inputs.push_back(file.path());
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs in %s\n", argv[2]);
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "%s\n", input.filename().c_str());
        entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    FuzzBoard::End();
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
