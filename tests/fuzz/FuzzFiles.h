#pragma once
// The files a fuzz target hands the program. Readers of a set of files
// (ZUKEN's pair, an IPC/NTD pair, the Fabmaster ASC set, two-side point
// files...) take one input cut at a fixed marker: the bytes before the first
// marker are the first file, those up to the next the second, and so on; the
// last file takes the rest, markers and all. Files live in folders of the
// session's drive C:, emptied at every run.
#include "platform/system/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzFiles {

// The marker between two files of one input. A seed of a set is its files
// joined by it (fuzz_replay --seeds does so for "a + b").
inline constexpr std::string_view kNextFile = "<<<NEXT FILE>>>";

std::string_view Bytes(const std::uint8_t* data, std::size_t size);

// The input's files: at most `most` of them (at least one, perhaps empty).
std::vector<std::string_view> Cut(std::string_view input, std::size_t most);
// The files joined by the marker: what Cut takes apart.
std::string Join(const std::vector<std::string>& files);

// The folder of drive C: that the targets put their input files in.
inline constexpr char kInputFolder[] = "INPUT";

// "C:\<name>" (a folder path, no trailing backslash; the name may hold
// backslashes), made empty.
AnsiString EmptyFolder(const std::string& name);
// Writes `bytes` at a native path, making its folders. A plain write: the
// target's own files need no atomic replace, and a run makes thousands.
void WriteNative(const std::string& nativePath, std::string_view bytes);
// Writes `bytes` as folder + "\" + name; its Windows path.
AnsiString Put(const AnsiString& folder, const std::string& name, std::string_view bytes);
// The bytes of a file, empty when there is none.
std::string Read(const AnsiString& path);

}  // namespace FuzzFiles
