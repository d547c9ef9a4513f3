// Runs inputs through a target's entry, and tells make fuzz what it needs:
//   fuzz_replay TARGET PATH...           every file of the folders (and each file) named
//   fuzz_replay --list                   the targets' names, one a line
//   fuzz_replay --seeds TARGET FOLDER    the target's seeds written into the folder
// Each input is named before it runs and timed after. Under the sanitizers
// any finding ends the program with a failure status.
#include "tests/fuzz/FuzzBoard.h"
#include "tests/fuzz/FuzzSeeds.h"
#include "tests/fuzz/FuzzTargets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s TARGET PATH... | --list | --seeds TARGET FOLDER\n", program);
    return 2;
}

const FuzzTarget* Target(const char* name) {
    const FuzzTarget* target = FuzzTargetNamed(name);
    if (!target) std::fprintf(stderr, "no fuzz target named %s\n", name);
    return target;
}

int Replay(const FuzzTarget& target, const std::vector<fs::path>& paths) {
    std::vector<fs::path> inputs;
    for (const fs::path& path : paths) {
        if (fs::is_directory(path)) {
            for (const auto& file : fs::directory_iterator(path))
                if (file.is_regular_file()) inputs.push_back(file.path());
        } else if (fs::is_regular_file(path)) {
            inputs.push_back(path);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs for %s\n", target.name);
        return 1;
    }
    for (const fs::path& input : inputs) {
        // Named before it runs: a crash or a hang ends the output here, and
        // its report must say which input it was.
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto start = std::chrono::steady_clock::now();
        target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::fprintf(stderr, "%s: %lld ms\n", input.filename().c_str(), static_cast<long long>(took.count()));
    }
    FuzzBoard::End();
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const FuzzTarget& target : FuzzTargets()) std::printf("%s\n", target.name);
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--seeds") {
        const FuzzTarget* target = Target(argv[2]);
        if (!target) return 2;
        std::printf("%d seeds\n", WriteSeeds(*target, argv[3]));
        return 0;
    }
    if (argc < 3) return Usage(argv[0]);
    const FuzzTarget* target = Target(argv[1]);
    if (!target) return 2;
    return Replay(*target, std::vector<fs::path>(argv + 2, argv + argc));
}
