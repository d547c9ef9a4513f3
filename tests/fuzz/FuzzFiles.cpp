/*
 * Splits a fuzz input into files and lays them out on the session's drive C:, which lives natively
 * under drives/c of the scratch folder. A target cuts its bytes, empties a folder, puts each piece
 * there and passes on the Windows path it gets back. Emptying must come first, as it deletes
 * everything below the folder.
 */
#include "tests/fuzz/FuzzFiles.h"

#include "platform/system/files/Paths.h"
#include "tests/fuzz/FuzzBoard.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace FuzzFiles {

std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::vector<std::string_view> Cut(std::string_view input, std::size_t most) {
    // The pieces are views into the input's own memory, which must outlive them.
    std::vector<std::string_view> files;
    // With most = 2, A, marker, B, marker, C gives A and then B, marker, C; a most of 0 or 1 skips
    // the loop.
    while (files.size() + 1 < most) {
        const std::size_t marker = input.find(kNextFile);
        if (marker == std::string_view::npos) break;
        files.push_back(input.substr(0, marker));
        input.remove_prefix(marker + kNextFile.size());
    }
    files.push_back(input);
    return files;
}

std::string Join(const std::vector<std::string>& files) {
    std::string joined;
    for (const std::string& file : files) {
        // Compares addresses, not contents, so a later file equal to the first still gets its
        // marker.
        if (&file != &files.front()) joined += kNextFile;
        joined += file;
    }
    return joined;
}

AnsiString EmptyFolder(const std::string& name) {
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const fs::path folder = fs::path(FuzzBoard::ScratchFolder()) / "drives" / "c" / relative;
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    return AnsiString(("C:\\" + name).c_str());
}

void WriteNative(const std::string& nativePath, std::string_view bytes) {
    std::error_code ec;
    // The error is dropped here because a missing folder makes the write below fail and throw.
    fs::create_directories(fs::path(nativePath).parent_path(), ec);
    std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + nativePath);
}

AnsiString Put(const AnsiString& folder, const std::string& name, std::string_view bytes) {
    const AnsiString path = folder + "\\" + name.c_str();
    WriteNative(Platform::NativePath(path), bytes);
    return path;
}

std::string Read(const AnsiString& path) {
    std::ifstream in(Platform::NativePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace FuzzFiles
