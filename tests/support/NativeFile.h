#pragma once
// The bytes of a file at a native path, read with the standard library so
// that a check never goes through the file layer under test.
#include <filesystem>
#include <string>

// A file that cannot be read fails the running test and reads as
// "<missing>", which no expected content equals.
std::string ReadNative(const std::filesystem::path& path);

// The bytes a hex listing gives: pairs of hex digits between white space,
// "#" starting a comment that runs to the end of its line. "1400*3" stands
// for the bytes before the "*" written the given number of times (14 00 14
// 00 14 00). Throws std::runtime_error on anything else.
std::string BytesOfHexText(const std::string& text);
