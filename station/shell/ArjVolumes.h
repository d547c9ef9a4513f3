#pragma once
// The files of an ARJ set by the names the archiver itself opens: it starts
// at the name it is given and derives each next volume from it, keeping the
// stem and the letter case of the extension's first letter ("Set.ArJ",
// "Set.A01" ... "Set.A99", "Set.100" ... "Set.999"). The names are native
// and used exactly as they are on disk.
#include <string>

namespace ArjVolumes {

// The last volume number the archiver names.
inline constexpr int kLastVolume = 999;

// A set as the archiver reads it, from the volume `first` (a native path).
struct Set {
    std::string first;
    int firstVolume = 0;   // 0 for X.ARJ, 1 for X.A01 read alone
};

// The set the archiver reads for the chosen native path, by the names on
// disk: X.A01 with X.ARJ beside it starts at X.ARJ. False for another
// extension, or when the chosen file or the X.ARJ beside it has its name on
// disk in more than one letter case, so that which file is meant depends on
// who looks.
bool SetOf(const std::string& chosen, Set& set);

// The native path of volume `volume` (firstVolume up to kLastVolume), as the
// archiver derives it from the set's first volume.
std::string VolumePath(const Set& set, int volume);

}  // namespace ArjVolumes
