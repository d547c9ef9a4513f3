/*
 * Makes uniquely named temporary files and folders and deletes them again when their objects go.
 * An empty path_ means that nothing is owned: a failed creation leaves it empty, and removal then
 * does nothing. A file is held by its name alone, so each Write opens it anew.
 */
#include "platform/system/folders/PrivateTempFile.h"

#include "platform/system/files/Files.h"
#include "platform/system/folders/FolderTree.h"
#include "platform/system/files/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

std::string PrivateTempFile::Folder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

PrivateTempFile::~PrivateTempFile() { Remove(); }

bool PrivateTempFile::Create(const std::string& prefix) {
    Remove();
    error_.clear();
    // mkostemp puts the unique letters over the six X in place, so it needs a writable buffer;
    // afterwards the same string is the path to keep.
    std::string name = Folder() + "/" + prefix + "XXXXXX";
    // mkstemp makes the file with mode 0600.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = "cannot create a temporary file in " + Folder() + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    path_ = name;
    return true;
}

void PrivateTempFile::Remove() {
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}

bool PrivateTempFile::Write(std::string_view bytes) const {
    File out;
    if (path_.empty() || !out.OpenNative(path_, File::Access::Create)) return false;
    const bool written = out.Write(bytes.data(), bytes.size()) == bytes.size();
    // Close comes first so that it also runs after a short write, and its own failure makes the
    // result false.
    return out.Close() && written;
}

AnsiString PrivateTempFile::Path() const { return WindowsPath(path_); }

PrivateTempFolder::PrivateTempFolder(const std::string& prefix)
    : PrivateTempFolder(PrivateTempFile::Folder(), prefix) {}

PrivateTempFolder::PrivateTempFolder(const std::string& parent, const std::string& prefix) {
    std::string name = parent + "/" + prefix + "XXXXXX";
    if (::mkdtemp(name.data())) path_ = name;
    else error_ = std::strerror(errno);
}

PrivateTempFolder::~PrivateTempFolder() {
    if (!path_.empty() && !kept_) DeleteNativeFolderTree(path_);
}

}  // namespace Platform
