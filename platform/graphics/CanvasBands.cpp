#include "platform/graphics/CanvasBands.h"

#include "platform/graphics/CanvasImpl.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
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

// The threads of bands 1 and up; each waits for the next job, runs it on its
// band and reports back.
class CanvasBands::Workers {
public:
    explicit Workers(int bands) : errors_(static_cast<std::size_t>(bands)) {
        for (int i = 1; i < bands; ++i) threads_.emplace_back([this, i] { Serve(i); });
    }

    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        start_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Start(const std::function<void(int)>& job) {
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            running_ = static_cast<int>(threads_.size());
            ++generation_;
        }
        start_.notify_all();
    }

    // Waits for every worker; the first exception of the run, if any.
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
    void Serve(int band) {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job = nullptr;
            {
                std::unique_lock lock(mutex_);
                start_.wait(lock, [&] { return quit_ || generation_ != seen; });
                if (quit_) return;
                seen = generation_;
                job = job_;
            }
            std::exception_ptr error;
            try {
                (*job)(band);
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard lock(mutex_);
            errors_[static_cast<std::size_t>(band)] = error;
            if (--running_ == 0) done_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t generation_ = 0;
    int running_ = 0;
    bool quit_ = false;
    std::vector<std::exception_ptr> errors_;
    std::vector<std::thread> threads_;
};

CanvasBands::CanvasBands(TCanvas& target, int most) : target_(target), list_(kListLimit, [this] { Flush(); }) {
    TCanvas::Impl& d = *target.d_;
    if (!d.image || d.image->isNull()) return;
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int height = d.image->height();
    const int count = std::min({most, threads, height / kLeastRows});
    if (count <= 1) return;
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
    workers_ = std::make_unique<Workers>(count);
    recorder_.SetListTarget(&list_, target.ClipRect);
    recorder_.Pen->Assign(target.Pen);
    recorder_.Brush->Assign(target.Brush);
    recorder_.Font->Assign(target.Font);
    recorder_.CopyMode = target.CopyMode;
    recorder_.PenPos = target.PenPos;
}

CanvasBands::~CanvasBands() = default;

TCanvas& CanvasBands::Canvas() { return bands_.empty() ? target_ : recorder_; }

void CanvasBands::Flush() {
    if (list_.Empty()) return;
    Run([this](int band) { list_.ReplayOnto(bands_[static_cast<std::size_t>(band)]->canvas); });
    list_.Clear();
    TRect all;
    for (auto& band : bands_) {
        all = United(all, band->changed);
        band->changed = TRect();
    }
    if (!all.IsEmpty() && target_.d_->changed) target_.d_->changed(all);
}

void CanvasBands::Run(const std::function<void(int band)>& job) {
    workers_->Start(job);
    std::exception_ptr error;
    try {
        job(0);
    } catch (...) {
        error = std::current_exception();
    }
    const std::exception_ptr workerError = workers_->Wait();
    if (error) std::rethrow_exception(error);
    if (workerError) std::rethrow_exception(workerError);
}
