/*
 * Works out which file an ARJ set starts with and what its later volumes are called. SetOf looks
 * the names up on disk regardless of letter case and fills a Set; VolumePath then derives names
 * from that Set by text alone, without touching the disk.
 */
#include "station/shell/ArjVolumes.h"

#include "platform/system/files/Paths.h"

#include <filesystem>
#include <vector>

namespace ArjVolumes {
namespace {

namespace fs = std::filesystem;

// Volumes up to here keep the extension's first letter: X.A01 to X.A99.
constexpr int kLastLetteredVolume = 99;

// The extension is compared with its dot, from the last dot on, so "a.b.arj" matches ".ARJ".
bool HasExtension(const std::string& name, const char* ext) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && Platform::SameNameIgnoringCase(name.substr(dot), ext);
}

}  // namespace

bool SetOf(const std::string& chosen, Set& set) {
    const fs::path path(chosen);
    const fs::path folder = path.parent_path();
    const std::vector<std::string> names = Platform::NamesInAnyCase(folder.string(), path.filename().string());
    if (names.size() > 1) return false;
    // A name not on disk stays as it was given: the archiver will not find it.
    const std::string name = names.empty() ? path.filename().string() : names.front();
    // Filled before the extension is checked, so a false return can still leave a changed set
    // behind.
    set = {(folder / name).string(), 0};
    if (HasExtension(name, ".ARJ")) return true;
    if (!HasExtension(name, ".A01")) return false;
    const std::vector<std::string> archives = Platform::NamesInAnyCase(folder.string(), path.stem().string() + ".ARJ");
    if (archives.size() > 1) return false;
    // With no X.ARJ beside it, the chosen X.A01 is itself the start, and numbering begins at 1 so
    // that VolumePath returns it for volume 1.
    if (archives.empty()) set.firstVolume = 1;
    else set.first = (folder / archives.front()).string();
    return true;
}

std::string VolumePath(const Set& set, int volume) {
    if (volume == set.firstVolume) return set.first;
    const std::string name = fs::path(set.first).filename().string();
    const std::size_t dot = name.rfind('.');
    std::string ext = std::to_string(volume);
    // From "Set.ArJ", volume 7 gives "A" + "0" + "7", so "Set.A07"; volume 100 drops the letter
    // and gives "Set.100".
    if (volume <= kLastLetteredVolume) ext = name[dot + 1] + std::string(volume < 10 ? "0" : "") + ext;
    return (fs::path(set.first).parent_path() / (name.substr(0, dot + 1) + ext)).string();
}

}  // namespace ArjVolumes
