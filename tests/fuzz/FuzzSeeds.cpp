/*
 * Turns a target's seed patterns into numbered input files. A pattern is split at " + ", each part
 * is resolved to a sorted list of files, and their bytes are copied out. A pattern of one part
 * gives an input per matching file, while a pattern of several parts gives a single input, joined
 * in the order of the parts.
 */
#include "tests/fuzz/FuzzSeeds.h"

#include "tests/fuzz/FuzzFiles.h"
#include "wq_test_paths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJoin = " + ";
constexpr std::string_view kSharedCorpus = "../shared/corpus/";

// Where a part names its file: the project's folder, or for the shared
// corpus the folder FUZZ_SHARED_CORPUS names when it is set (a checkout
// elsewhere than beside the shared folder).
fs::path Located(const fs::path& root, const std::string& part) {
    const char* shared = std::getenv("FUZZ_SHARED_CORPUS");
    if (shared && part.starts_with(kSharedCorpus)) return fs::path(shared) / part.substr(kSharedCorpus.size());
    return root / part;
}

std::vector<std::string> Split(std::string_view pattern) {
    std::vector<std::string> parts;
    for (std::size_t at; (at = pattern.find(kJoin)) != std::string_view::npos; pattern.remove_prefix(at + kJoin.size()))
        parts.emplace_back(pattern.substr(0, at));
    parts.emplace_back(pattern);
    return parts;
}

// A name against a pattern whose "*" stands for any run of characters.
bool Matches(std::string_view name, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    const std::string_view head = pattern.substr(0, star);
    const std::string_view tail = pattern.substr(star + 1);
    if (name.size() < head.size() || !name.starts_with(head)) return false;
    name.remove_prefix(head.size());
    // The star may take nothing or the whole rest, hence <=: for the pattern "*" the tail is empty
    // and matches only at name.size(). Further stars in the tail are handled by the recursion.
    for (std::size_t at = 0; at <= name.size(); ++at)
        if (Matches(name.substr(at), tail)) return true;
    return false;
}

// The files one part of a seed names, sorted.
std::vector<fs::path> FilesOf(const fs::path& root, const std::string& part) {
    const fs::path path = Located(root, part);
    std::vector<fs::path> files;
    std::error_code ec;
    // An existing file is taken by its exact name before any pattern is tried. The error code
    // makes a missing path answer false here instead of throwing.
    if (fs::is_regular_file(path, ec)) return {path};
    const bool folder = fs::is_directory(path, ec);
    const fs::path parent = folder ? path : path.parent_path();
    if (!fs::is_directory(parent, ec)) return {};
    const std::string pattern = folder ? "*" : path.filename().string();
    for (const auto& entry : fs::directory_iterator(parent, ec))
        if (entry.is_regular_file() && Matches(entry.path().filename().string(), pattern))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the numbers in the seed names the same from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

}  // namespace

int WriteSeeds(const FuzzTarget& target, const fs::path& folder) {
    const fs::path projectFolder = WQ_SOURCE_DIR;
    int written = 0;
    for (const std::string& pattern : target.seeds) {
        const std::vector<std::string> parts = Split(pattern);
        if (parts.size() == 1) {
            // The running number keeps files of the same name from different folders apart.
            for (const fs::path& file : FilesOf(projectFolder, parts[0]))
                Write(folder / (std::to_string(++written) + "-" + file.filename().string()), Bytes(file));
            continue;
        }
        // A set: one input of exactly one file per part.
        std::vector<std::string> files;
        for (const std::string& part : parts) {
            const std::vector<fs::path> found = FilesOf(projectFolder, part);
            // A part with no file or several leaves the set short, and the size check below then
            // passes over the whole set.
            if (found.size() != 1) break;
            files.push_back(Bytes(found.front()));
        }
        if (files.size() != parts.size()) continue;
        Write(folder / (std::to_string(++written) + "-" + fs::path(parts[0]).filename().string() + "-set"),
              FuzzFiles::Join(files));
    }
    return written;
}
