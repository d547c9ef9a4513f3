#pragma once
// A file of the user's own temporary folder ($TMPDIR, else /tmp) under a name
// no other program can take: made empty, readable and writable by the user
// only, and deleted when the object goes.
#include "platform/system/text/AnsiString.h"

#include <string>
#include <string_view>

namespace Platform {

class PrivateTempFile {
public:
    PrivateTempFile() = default;
    ~PrivateTempFile();
    PrivateTempFile(const PrivateTempFile&) = delete;
    PrivateTempFile& operator=(const PrivateTempFile&) = delete;

    // A new empty file whose name starts with `prefix`; the one made before is
    // deleted. False (with Error) when it cannot be made.
    bool Create(const std::string& prefix);
    void Remove();
    // Replaces what the file holds with `bytes`; false unless all were written.
    bool Write(std::string_view bytes) const;

    const std::string& NativePath() const { return path_; }
    // The name as the system's readers and writers take it.
    AnsiString Path() const;
    const std::string& Error() const { return error_; }
    // The folder the files are made in.
    static std::string Folder();

private:
    std::string path_;
    std::string error_;
};

// A folder of the user's own temporary folder that only the user can enter,
// removed with everything in it when the object goes (links inside are
// unlinked, never followed). Its names may be ones no code page maps, so it
// is handled natively.
class PrivateTempFolder {
public:
    // A new folder whose name starts with `prefix`; Path() is empty (and
    // Error() says why) when it cannot be made.
    explicit PrivateTempFolder(const std::string& prefix);
    // The same, made inside the native folder `parent`: a folder that is to
    // be renamed into that folder's file system.
    PrivateTempFolder(const std::string& parent, const std::string& prefix);
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }
    // The folder stays, with what it holds, when the object goes.
    void Keep() { kept_ = true; }

private:
    std::string path_;
    std::string error_;
    bool kept_ = false;
};

}  // namespace Platform
