#include "platform/graphics/CanvasBands.h"

#include "platform/graphics/CanvasImpl.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

using namespace Platform::Graphics;

namespace {

// Lower bands cost more in repeated calls than their pixels save.
constexpr int kLeastRows = 64;
// Calls kept before they are drawn: enough to keep every thread busy for a
// while, few enough to stay small.
constexpr std::size_t kListLimit = 16384;

TRect United(const TRect& a, const TRect& b) {
    if (a.IsEmpty()) return b;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

// What one band's thread writes, on cache lines of its own: bands that
// shared a line would take it from each other at every call.
struct alignas(128) CanvasBands::BandState {
    TCanvas canvas;
    TRect changed;
};

// The threads of the bands; each waits for the next job, runs it on its band
// and reports back.
class CanvasBands::Workers {
public:
    // Throws std::system_error when a thread cannot start; those started stop.
    Workers(int bands, std::function<void(int)> job) : job_(std::move(job)), errors_(static_cast<std::size_t>(bands)) {
        try {
            for (int i = 0; i < bands; ++i) threads_.emplace_back([this, i] { Serve(i); });
        } catch (...) {
            Stop();
            throw;
        }
    }

    ~Workers() { Stop(); }

    void Start() {
        {
            std::lock_guard lock(mutex_);
            running_ = static_cast<int>(threads_.size());
            ++generation_;
        }
        start_.notify_all();
    }

    // Waits for every band; the first exception of the run, if any.
    std::exception_ptr Wait() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return running_ == 0; });
        std::exception_ptr first;
        for (auto& e : errors_) {
            if (e && !first) first = e;
            e = nullptr;
        }
        return first;
    }

private:
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        start_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Serve(int band) {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                start_.wait(lock, [&] { return quit_ || generation_ != seen; });
                if (quit_) return;
                seen = generation_;
            }
            std::exception_ptr error;
            try {
                job_(band);
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard lock(mutex_);
            errors_[static_cast<std::size_t>(band)] = error;
            if (--running_ == 0) done_.notify_one();
        }
    }

    const std::function<void(int)> job_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    std::uint64_t generation_ = 0;
    int running_ = 0;
    bool quit_ = false;
    std::vector<std::exception_ptr> errors_;
    std::vector<std::thread> threads_;
};

CanvasBands::CanvasBands(TCanvas& target, int most) : target_(target), filling_(kListLimit, [this] { HandOver(); }) {
    TCanvas::Impl& d = *target.d_;
    if (!d.image || d.image->isNull()) return;
    const int threads = static_cast<int>(std::thread::hardware_concurrency());
    const int height = d.image->height();
    const int count = std::min({most, threads - 1, height / kLeastRows});
    if (count < 1) return;
    // Made the image's own here, once, so that no band detaches it.
    const ImageSurface whole = SurfaceOf(d);
    for (int i = 0; i < count; ++i) {
        auto band = std::make_unique<BandState>();
        TCanvas::Impl& b = *band->canvas.d_;
        b.image = d.image;
        b.isBand = true;
        b.band = {whole.bits, whole.stride, {whole.clip.left, height * i / count, whole.clip.right, height * (i + 1) / count}};
        b.changed = [slot = &band->changed](const TRect& box) { *slot = United(*slot, box); };
        bands_.push_back(std::move(band));
    }
    try {
        workers_ = std::make_unique<Workers>(
            count, [this](int band) { drawing_.ReplayOnto(bands_[static_cast<std::size_t>(band)]->canvas); });
    } catch (const std::system_error&) {
        // The system lets no more threads start: drawn directly, as on one core.
        bands_.clear();
        return;
    }
    recorder_.SetListTarget(&filling_, target.ClipRect);
    recorder_.Pen->Assign(target.Pen);
    recorder_.Brush->Assign(target.Brush);
    recorder_.Font->Assign(target.Font);
    recorder_.CopyMode = target.CopyMode;
    recorder_.PenPos = target.PenPos;
}

CanvasBands::~CanvasBands() {
    // The bands must be done with the list before it goes.
    if (busy_) workers_->Wait();
}

TCanvas& CanvasBands::Canvas() { return bands_.empty() ? target_ : recorder_; }

void CanvasBands::Flush() {
    if (bands_.empty()) return;
    if (!filling_.Empty()) HandOver();
    Drain();
}

void CanvasBands::HandOver() {
    Drain();
    drawing_.Swap(filling_);
    busy_ = true;
    workers_->Start();
}

void CanvasBands::Drain() {
    if (!busy_) return;
    const std::exception_ptr error = workers_->Wait();
    busy_ = false;
    drawing_.Clear();
    TRect all;
    for (auto& band : bands_) {
        all = United(all, band->changed);
        band->changed = TRect();
    }
    if (error) std::rethrow_exception(error);
    if (!all.IsEmpty() && target_.d_->changed) target_.d_->changed(all);
}
