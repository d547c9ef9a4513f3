#pragma once
// The bytes of a file at a native path, read with the standard library so
// that a check never goes through the file layer under test.
#include <filesystem>
#include <string>

// A file that cannot be read fails the running test and reads as
// "<missing>", which no expected content equals.
std::string ReadNative(const std::filesystem::path& path);
