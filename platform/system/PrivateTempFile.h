#pragma once
// A file of the user's own temporary folder ($TMPDIR, else /tmp) under a name
// no other program can take: made empty, readable and writable by the user
// only, and deleted when the object goes.
#include "platform/system/AnsiString.h"

#include <string>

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

}  // namespace Platform
