#pragma once
// A library that a test loads in place of one of the system's libraries, for
// as long as the object lives: LoadLibraryA of `windowsName` ("QzRdCad.dll")
// then finds `standInName` ("RdCadStub.dll") in the program folder.
#include <string>

namespace Platform::Testing {

class LibraryStandIn {
public:
    LibraryStandIn(std::string windowsName, const std::string& standInName);
    ~LibraryStandIn();
    LibraryStandIn(const LibraryStandIn&) = delete;
    LibraryStandIn& operator=(const LibraryStandIn&) = delete;

private:
    std::string windowsName_;
    std::string replaced_;
};

}  // namespace Platform::Testing
