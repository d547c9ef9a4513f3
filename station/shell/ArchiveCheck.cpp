#include "station/shell/ArchiveCheck.h"

#include "platform/system/Files.h"
#include "platform/system/Format.h"
#include "platform/system/SysFiles.h"
#include "station/shell/ArchiveEntries.h"
#include "station/shell/BoardArchivers.h"

namespace ArchiveCheck {
namespace {

// X.A01 to X.A99, then X.100 to X.999.
constexpr int kLastLetteredVolume = 99;
constexpr int kLastVolume = 999;

ArchiveEntries::NameVisitor StayingInside(const ArchiveEntries::NameVisitor& seen) {
    return [&seen](const std::string& name) { return ArchiveEntries::StaysInside(name) && (!seen || seen(name)); };
}

AnsiString VolumePath(const AnsiString& archive, int volume) {
    if (volume == 0) return ChangeFileExt(archive, kArjExtension);
    return ChangeFileExt(archive, volume <= kLastLetteredVolume ? Platform::Format(".A%02d", volume)
                                                                : Platform::Format(".%03d", volume));
}

}  // namespace

bool CabinetStaysInside(const AnsiString& path, const ArchiveEntries::NameVisitor& seen) {
    Platform::File file;
    return file.Open(path, Platform::File::Access::Read) &&
           ArchiveEntries::ReadCabinetNames(file, StayingInside(seen));
}

bool ArjSetStaysInside(const AnsiString& archive, const ArchiveEntries::NameVisitor& seen) {
    const AnsiString ext = ExtractFileExt(archive).UpperCase();
    int volume = 0;
    if (ext == kArjVolumeOne && !FileExists(VolumePath(archive, 0))) volume = 1;
    else if (ext != kArjExtension && ext != kArjVolumeOne) return false;
    // Volumes that lie beside the set are read too, whether or not the set
    // says it goes on to them.
    for (bool next = true; next; ++volume) {
        Platform::File file;
        bool continues = false;
        if (volume > kLastVolume || !file.Open(VolumePath(archive, volume), Platform::File::Access::Read) ||
            !ArchiveEntries::ReadArjNames(file, StayingInside(seen), continues))
            return false;
        next = continues || FileExists(VolumePath(archive, volume + 1));
    }
    return true;
}

}  // namespace ArchiveCheck
