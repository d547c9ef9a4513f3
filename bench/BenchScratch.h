#pragma once
// A private scratch folder for a benchmark program: the layer's drives (with
// the folder "C:\<folder>"), registry and runtime folder, and the current
// folder, all inside it, so that nothing of the user's own is read or
// changed; removed when it goes. The application object starts offscreen
// unless QT_QPA_PLATFORM names a platform.
#include <string>

class BenchScratch {
public:
    // std::runtime_error when the folder cannot be made.
    explicit BenchScratch(const char* driveFolder);
    ~BenchScratch();
    BenchScratch(const BenchScratch&) = delete;
    BenchScratch& operator=(const BenchScratch&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
