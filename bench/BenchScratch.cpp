/*
 * Makes a uniquely named folder under the system's temporary folder and points the process at it
 * through environment variables. The object must therefore exist before the code that reads them
 * starts.
 */
#include "bench/BenchScratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

BenchScratch::BenchScratch(int screenWidth, int screenHeight) {
    std::string path = (fs::temp_directory_path() / "wqzqrnx-bench-XXXXXX").string();
    if (!::mkdtemp(path.data())) throw std::runtime_error("cannot create a scratch folder");
    path_ = path;
    // Both settings of QT_QPA_PLATFORM pass 0 and so never replace a value: the user's own wins,
    // then the one with the screen file, then plain offscreen.
    if (screenWidth > 0 && screenHeight > 0) {
        // The offscreen platform reads its screens from a file.
        const std::string screens = path_ + "/screens.json";
        std::ofstream(screens) << "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": "
                               << screenWidth << ", \"height\": " << screenHeight << "}]}\n";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str(), 0);
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    fs::create_directories(path_ + "/drives");
    ::setenv("WQZQRNX_DRIVES", (path_ + "/drives").c_str(), 1);
    ::setenv("WQZQRNX_REGISTRY", (path_ + "/registry").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

void BenchScratch::Enter(const char* driveFolder) {
    fs::create_directories(path_ + "/drives/c/" + driveFolder);
    fs::current_path(path_);
    entered_ = true;
}

BenchScratch::~BenchScratch() {
    // Errors are dropped, since a destructor must not throw.
    std::error_code ignored;
    if (entered_) fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(path_, ignored);
}
