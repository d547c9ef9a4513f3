#pragma once
// The fuzz targets of board archives: the input is an archive a user hands
// Unpack, and the name check that decides whether it goes to its archiver
// runs on it. When the check lets it through, the archiver extracts it into
// a private folder as Unpack would: a file written there under a name the
// check did not see ends the run (the check must see every entry the
// archiver extracts).
#include <cstddef>
#include <cstdint>

#include <string_view>

// The input as the cabinet "BOARD.CAB".
int FuzzArchiveCab(const std::uint8_t* data, std::size_t size);
// The input as an ARJ set, cut at each kArjVolumeMark into "BOARD.ARJ",
// "BOARD.A01", "BOARD.A02"... (one piece: "BOARD.ARJ" alone).
int FuzzArchiveArj(const std::uint8_t* data, std::size_t size);

inline constexpr std::string_view kArjVolumeMark = "\n--next volume--\n";
