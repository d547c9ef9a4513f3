/*
 * Makes and measures folder trees for tests, using POSIX directory descriptors where a path string
 * would grow too long. The writer and the reader of the deep tree both walk down with openat,
 * holding one descriptor for the current folder, so neither path length nor open descriptors grow
 * with the depth. They share the bottom file's name and the open flags, which refuse a symbolic
 * link in place of a folder.
 */
#include "support/HostileFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace HostileFolders {
namespace {

constexpr char kBottomFile[] = "BOTTOM.TXT";
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The descriptor `folder` closed, and its sub-folder `name` opened in its place.
int Down(int folder, const std::string& name) {
    // The open must come before the close, as the name is looked up relative to the folder. On
    // failure the caller gets -1 and has nothing left to close.
    const int below = ::openat(folder, name.c_str(), kFolderFlags);
    ::close(folder);
    return below;
}

}  // namespace

const std::vector<Name> kNames = {
    {"..\\OTHER", "reads as the board OTHER beside this one"},
    {"..\\..\\outside", "reads as a folder beside the data folder"},
    {"a\\b", "reads as the folder b of a folder a"},
    {"...", "dots alone, neither . nor .."},
    {"x..y", "two dots inside"},
    {"..x", "two dots in front"},
    {"x.", "a trailing dot"},
    {"x ", "a trailing blank, which a trimmed path loses"},
    {"\xE5\x9F\xBA\xE6\x9D\xBF", "no single-byte code page holds it: ?? in the English one"},
};

std::string NameOutsideTheCodePage(int number) {
    // "基板の部品" and the number.
    return "\xE5\x9F\xBA\xE6\x9D\xBF\xE3\x81\xAE\xE9\x83\xA8\xE5\x93\x81" + std::to_string(number);
}

void WriteNamesOutsideTheCodePage(const std::string& folder, int count) {
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) std::ofstream(folder + "/" + NameOutsideTheCodePage(i)) << i;
}

void WriteDeepTree(const std::string& folder, int levels, const std::string& name) {
    std::filesystem::create_directories(folder);
    int at = ::open(folder.c_str(), kFolderFlags);
    for (int level = 0; at >= 0 && level < levels; ++level) {
        // A folder that already exists is entered like a new one, so a tree can be written again.
        if (::mkdirat(at, name.c_str(), 0777) != 0 && errno != EEXIST) break;
        at = Down(at, name);
    }
    const int file = at < 0 ? -1 : ::openat(at, kBottomFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (at >= 0) ::close(at);
    if (file < 0) throw std::runtime_error("cannot make a tree of " + std::to_string(levels) + " levels in " + folder);
    ::close(file);
}

int DeepTreeLevels(const std::string& folder, const std::string& name) {
    int at = ::open(folder.c_str(), kFolderFlags);
    int levels = 0;
    while (at >= 0) {
        const int below = ::openat(at, name.c_str(), kFolderFlags);
        // Leaving before the close keeps the last folder open for the look at its file.
        if (below < 0) break;
        ::close(at);
        at = below;
        ++levels;
    }
    if (at < 0) return -1;
    struct stat st {};
    // With the file in the third folder, levels is 3; a regular file is required, so a link of
    // that name gives -1.
    const bool bottom = ::fstatat(at, kBottomFile, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    ::close(at);
    return bottom ? levels : -1;
}

}  // namespace HostileFolders
