#pragma once
// The fuzz targets of board archives: the input is an archive a user hands
// Unpack, and the name check that decides whether it goes to its archiver
// runs on it. When the check lets it through, the archiver extracts it into
// a private folder as Unpack would: a file written there under a name the
// check did not see ends the run (the check must see every entry the
// archiver extracts), as do files that hold more bytes in all than the
// check saw declared (what the archive declares bounds what it writes).
#include <cstddef>
#include <cstdint>

#include <string_view>

// The input as the cabinet "BOARD.CAB".
int FuzzArchiveCab(const std::uint8_t* data, std::size_t size);
// The input as an ARJ set, cut at each mark into "BOARD.ARJ", "BOARD.A01",
// "BOARD.A02"... (one piece: "BOARD.ARJ" alone), handed to the check and the
// archiver as "BOARD.ARJ". The mark before a piece names it: the next
// volume in upper case, the next volume in lower case ("board.a01"), or the
// volume before once more in the other case. The first piece is
// "board.arj" when the input starts with kArjLowerVolumeMark.
int FuzzArchiveArj(const std::uint8_t* data, std::size_t size);

inline constexpr std::string_view kArjVolumeMark = "\n--next volume--\n";
inline constexpr std::string_view kArjLowerVolumeMark = "\n--next volume in lower case--\n";
inline constexpr std::string_view kArjOtherCaseMark = "\n--this volume in the other case--\n";
