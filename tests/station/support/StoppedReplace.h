#pragma once
// A station stopped before one step of a board folder replace, as a kill or
// a power cut leaves it: the data folder as it stood before that step is
// copied aside while the replace goes on, and put back in its place once
// the replace has ended.
#include "station/shell/BoardFolderReplace.h"

#include <filesystem>
#include <string>
#include <utility>

namespace StationTest {

class StoppedReplace {
public:
    // `swapError`: the errno the one-step swap fails with (EINVAL: a file
    // system that cannot swap), 0 for none.
    StoppedReplace(std::string data, ReplaceStep step, int swapError = 0)
        : data_(std::move(data)), aside_(data_ + ".stopped") {
        WatchReplaceSteps([this, step, swapError](ReplaceStep now) {
            if (now == step && !reached_) {
                reached_ = true;
                namespace fs = std::filesystem;
                fs::copy(data_, aside_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            }
            return now == ReplaceStep::Swap ? swapError : 0;
        });
    }
    ~StoppedReplace() { WatchReplaceSteps({}); }
    StoppedReplace(const StoppedReplace&) = delete;
    StoppedReplace& operator=(const StoppedReplace&) = delete;

    // The data folder as the stopped station left it; false when the
    // replace never came to the step.
    bool Restore() {
        WatchReplaceSteps({});
        if (!reached_) return false;
        std::filesystem::remove_all(data_);
        std::filesystem::rename(aside_, data_);
        return true;
    }

private:
    std::string data_;
    std::string aside_;
    bool reached_ = false;
};

}  // namespace StationTest
