#include "bench/BenchScratch.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

BenchScratch::BenchScratch(const char* driveFolder) {
    std::string path = (fs::temp_directory_path() / "wqzqrnx-bench-XXXXXX").string();
    if (!::mkdtemp(path.data())) throw std::runtime_error("cannot create a scratch folder");
    path_ = path;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("WQZQRNX_DRIVES", (path_ + "/drives").c_str(), 1);
    ::setenv("WQZQRNX_REGISTRY", (path_ + "/registry").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    fs::create_directories(path_ + "/drives/c/" + driveFolder);
    fs::current_path(path_);
}

BenchScratch::~BenchScratch() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(path_, ignored);
}
