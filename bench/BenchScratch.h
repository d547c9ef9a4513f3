#pragma once
// A private scratch folder for a benchmark program: the layer's drives,
// registry and runtime folder inside it, so that nothing of the user's own
// is read or changed; removed when it goes. The application object starts
// offscreen unless QT_QPA_PLATFORM names a platform.
#include <string>

class BenchScratch {
public:
    // Given a screen size, the offscreen screen has it. std::runtime_error
    // when the folder cannot be made.
    explicit BenchScratch(int screenWidth = 0, int screenHeight = 0);
    ~BenchScratch();
    BenchScratch(const BenchScratch&) = delete;
    BenchScratch& operator=(const BenchScratch&) = delete;

    // Makes the folder "C:\<driveFolder>" and the scratch folder the current
    // one, for programs that write beside themselves; the current folder is
    // left when the scratch folder goes.
    void Enter(const char* driveFolder);

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool entered_ = false;
};
