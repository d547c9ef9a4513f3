#pragma once
// The station's binding of the external-format converter library, loaded by
// its file name for one call and freed after it. Its export takes five
// caller-owned texts; on a result of 1 the fourth holds the chosen input
// file and the fifth the job folder it converted into.
#include <cstddef>
#include <cstdint>

extern "C" {
using Ext2QrnFunction = std::int32_t (*)(char* first, char* second, char* third, char* fourth, char* fifth);
}

inline constexpr char kExt2QrnLibrary[] = "Ext2QrnD.dll";
inline constexpr char kExt2QrnExport[] = "LmExt2Qrn";
inline constexpr std::size_t kExt2QrnTextSize = 128;
