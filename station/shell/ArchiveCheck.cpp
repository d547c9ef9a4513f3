#include "station/shell/ArchiveCheck.h"

#include "platform/system/files/Files.h"
#include "platform/system/files/Paths.h"
#include "station/shell/ArchiveEntries.h"
#include "station/shell/ArjVolumes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ArchiveCheck {
namespace {

namespace fs = std::filesystem;

ArchiveEntries::EntryVisitor StayingInside(std::uint64_t& room, const ArchiveEntries::NameVisitor& seen) {
    return [&room, &seen](const std::string& name, std::uint64_t bytes) {
        if (!ArchiveEntries::StaysInside(name) || bytes > room) return false;
        room -= bytes;
        return !seen || seen(name);
    };
}

}  // namespace

bool CabinetStaysInside(const AnsiString& path, std::uint64_t& room, const ArchiveEntries::NameVisitor& seen) {
    Platform::File file;
    return file.Open(path, Platform::File::Access::Read) &&
           ArchiveEntries::ReadCabinetNames(file, StayingInside(room, seen));
}

bool ArjSetStaysInside(const AnsiString& archive, std::uint64_t& room, const ArchiveEntries::NameVisitor& seen) {
    ArjVolumes::Set set;
    if (!ArjVolumes::SetOf(Platform::NativePath(archive), set)) return false;
    const std::string folder = fs::path(set.first).parent_path().string();
    // Volumes that lie beside the set are read too, whether or not the set
    // says it goes on to them.
    for (int volume = set.firstVolume;; ++volume) {
        const std::string path = ArjVolumes::VolumePath(set, volume);
        const std::string name = fs::path(path).filename().string();
        // Read by the very name the archiver opens: one that is on disk in
        // another letter case, as well or instead, leaves it unclear which
        // file a volume is.
        if (volume > ArjVolumes::kLastVolume || Platform::NamesInAnyCase(folder, name) != std::vector{name})
            return false;
        Platform::File file;
        bool continues = false;
        if (!file.OpenNative(path, Platform::File::Access::Read) ||
            !ArchiveEntries::ReadArjNames(file, StayingInside(room, seen), continues))
            return false;
        const std::string next = fs::path(ArjVolumes::VolumePath(set, volume + 1)).filename().string();
        if (!continues && Platform::NamesInAnyCase(folder, next).empty()) return true;
    }
}

}  // namespace ArchiveCheck
