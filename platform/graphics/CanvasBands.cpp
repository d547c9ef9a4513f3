#include "platform/graphics/CanvasBands.h"

#include "platform/graphics/CanvasImpl.h"

#include <algorithm>
#include <atomic>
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
// Polygon points a kept list may hold room for between pictures.
constexpr std::size_t kKeptPoints = 1 << 16;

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

// The threads of the bands; each waits for the next job, then takes bands
// as they come until none is left, and reports back. Bands of unequal work
// (a board's figures are not spread evenly over its rows) so even out over
// the threads. The calling thread may take bands too.
class CanvasBands::Workers {
public:
    // Throws std::system_error when a thread cannot start; those started stop.
    explicit Workers(int threads) {
        try {
            for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
        } catch (...) {
            Stop();
            throw;
        }
    }

    ~Workers() { Stop(); }

    int Threads() const { return static_cast<int>(threads_.size()); }

    // job runs once for each band 0 .. bands - 1.
    void Start(const std::function<void(int)>* job, int bands) {
        {
            std::lock_guard lock(mutex_);
            job_ = job;
            bands_ = bands;
            next_ = 0;
            running_ = Threads();
            errors_.assign(static_cast<std::size_t>(bands), nullptr);
            ++generation_;
        }
        start_.notify_all();
    }

    // Takes bands of the job started on the calling thread until none is left.
    void Help() { TakeBands(); }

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

    void TakeBands() {
        for (;;) {
            const int band = next_.fetch_add(1);
            if (band >= bands_) return;
            std::exception_ptr error;
            try {
                (*job_)(band);
            } catch (...) {
                error = std::current_exception();
            }
            if (error) {
                std::lock_guard lock(mutex_);
                errors_[static_cast<std::size_t>(band)] = error;
            }
        }
    }

    void Serve() {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                start_.wait(lock, [&] { return quit_ || generation_ != seen; });
                if (quit_) return;
                seen = generation_;
            }
            TakeBands();
            std::lock_guard lock(mutex_);
            if (--running_ == 0) done_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int bands_ = 0;
    std::atomic<int> next_{0};
    std::uint64_t generation_ = 0;
    int running_ = 0;
    bool quit_ = false;
    std::vector<std::exception_ptr> errors_;
    std::vector<std::thread> threads_;
};

// Threads and lists kept from one picture to the next: a board is drawn layer
// by layer, each layer split anew, and starting threads and touching fresh
// list memory for every layer cost more than a small layer's drawing. Idle
// threads wait on a condition and take no time. One picture at a time uses
// it; another split at the same time (a second thread, a split inside a
// split) brings its own.
class CanvasBands::Shared {
public:
    // The kept threads, at least `threads` of them, and lists; nullptr when
    // they are in use or no thread may start.
    static std::unique_ptr<Shared> Take(int threads) {
        std::lock_guard lock(Mutex());
        std::unique_ptr<Shared>& kept = Kept();
        if (!kept) {
            if (Taken()) return nullptr;
            kept = std::make_unique<Shared>();
        }
        if (!kept->workers || kept->workers->Threads() < threads) {
            kept->workers.reset();
            try {
                kept->workers = std::make_unique<Workers>(threads);
            } catch (const std::system_error&) {
                return nullptr;
            }
        }
        Taken() = true;
        return std::move(kept);
    }

    static void StopThreads() {
        std::lock_guard lock(Mutex());
        if (Kept()) Kept()->workers.reset();
    }

    static void Give(std::unique_ptr<Shared> shared) {
        std::lock_guard lock(Mutex());
        shared->filling.OnFull({});
        shared->filling.Clear();
        shared->drawing.Clear();
        // A picture of large polygons leaves large point lists: not kept.
        shared->filling.TrimPoints(kKeptPoints);
        shared->drawing.TrimPoints(kKeptPoints);
        Kept() = std::move(shared);
        Taken() = false;
    }

    std::unique_ptr<Workers> workers;
    DrawingList filling{kListLimit};
    DrawingList drawing{kListLimit};

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::unique_ptr<Shared>& Kept() {
        static std::unique_ptr<Shared> kept;
        return kept;
    }
    static bool& Taken() {
        static bool taken = false;
        return taken;
    }
};

CanvasBands::CanvasBands(TCanvas& target, int most) : target_(target) {
    TCanvas::Impl& d = *target.d_;
    if (!d.image || d.image->isNull()) return;
    const int height = d.image->height();
    const int count = std::min(most, height / kLeastRows);
    // The calling thread fills the lists while the others draw.
    const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    if (count < 1 || threads < 1) return;
    shared_ = Shared::Take(threads);
    kept_ = shared_ != nullptr;
    if (!shared_) {
        shared_ = std::make_unique<Shared>();
        try {
            shared_->workers = std::make_unique<Workers>(threads);
        } catch (const std::system_error&) {
            // The system lets no more threads start: drawn directly, as on one core.
            shared_.reset();
            return;
        }
    }
    try {
        // Made the image's own here, once, so that no band detaches it.
        const ImageSurface whole = SurfaceOf(d);
        for (int i = 0; i < count; ++i) {
            auto band = std::make_unique<BandState>();
            TCanvas::Impl& b = *band->canvas.d_;
            b.image = d.image;
            b.isBand = true;
            b.band = {whole.bits, whole.stride, {whole.clip.left, height * i / count, whole.clip.right, height * (i + 1) / count}};
            // A band keeps what it changed only for the target's listener.
            if (d.changed) b.changed = [slot = &band->changed](const TRect& box) { *slot = United(*slot, box); };
            band->canvas.Pen->Assign(target.Pen);
            band->canvas.Brush->Assign(target.Brush);
            band->canvas.Font->Assign(target.Font);
            band->canvas.CopyMode = target.CopyMode;
            band->canvas.PenPos = target.PenPos;
            bands_.push_back(std::move(band));
        }
        job_ = [this](int band) { shared_->drawing.ReplayOnto(bands_[static_cast<std::size_t>(band)]->canvas); };
        shared_->filling.OnFull([this] { HandOver(); });
        recorder_.SetListTarget(&shared_->filling, target.ClipRect);
        recorder_.Pen->Assign(target.Pen);
        recorder_.Brush->Assign(target.Brush);
        recorder_.Font->Assign(target.Font);
        recorder_.CopyMode = target.CopyMode;
        recorder_.PenPos = target.PenPos;
    } catch (...) {
        // Kept threads taken go back, or every later picture would start its own.
        bands_.clear();
        if (kept_) Shared::Give(std::move(shared_));
        throw;
    }
}

CanvasBands::~CanvasBands() {
    if (!shared_) return;
    // The bands must be done with the list before it goes.
    if (busy_) shared_->workers->Wait();
    shared_->filling.OnFull({});
    if (kept_) Shared::Give(std::move(shared_));
}

void CanvasBands::StopKeptThreads() { Shared::StopThreads(); }

TCanvas& CanvasBands::Canvas() { return bands_.empty() ? target_ : recorder_; }

void CanvasBands::Flush() {
    if (bands_.empty()) return;
    if (!shared_->filling.Empty()) HandOver();
    Drain();
}

int CanvasBands::Rows() const { return bands_.empty() ? 0 : target_.d_->image->height(); }

void CanvasBands::DrawEach(const std::function<void(TCanvas&)>& draw, const std::vector<double>& rowWeights) {
    if (!bands_.empty() && static_cast<int>(rowWeights.size()) == Rows()) {
        Flush();
        CutByWeight(rowWeights);
    }
    DrawEach(draw);
}

void CanvasBands::CutByWeight(const std::vector<double>& rowWeights) {
    const int rows = static_cast<int>(rowWeights.size()), count = static_cast<int>(bands_.size());
    std::vector<double> before(static_cast<std::size_t>(rows) + 1, 0.0);  // the weight above each row
    for (int y = 0; y < rows; ++y)
        before[static_cast<std::size_t>(y) + 1] = before[static_cast<std::size_t>(y)] + std::max(rowWeights[static_cast<std::size_t>(y)], 0.0);
    const double total = before.back();
    if (!(total > 0) || rows < count) return;
    // Each band ends where its share of the weight is reached: one row at
    // least, and rows left for every band after it.
    int top = 0;
    for (int i = 0; i < count; ++i) {
        int bottom = rows;
        if (i + 1 < count) {
            const double share = total * (i + 1) / count;
            bottom = static_cast<int>(std::upper_bound(before.begin(), before.end(), share) - before.begin()) - 1;
            bottom = std::clamp(bottom, top + 1, rows - (count - 1 - i));
        }
        PixelRect& clip = bands_[static_cast<std::size_t>(i)]->canvas.d_->band.clip;
        clip.top = top;
        clip.bottom = bottom;
        top = bottom;
    }
}

void CanvasBands::DrawEach(const std::function<void(TCanvas&)>& draw) {
    if (bands_.empty()) {
        draw(target_);
        return;
    }
    Flush();
    const std::function<void(int)> each = [&](int band) { draw(bands_[static_cast<std::size_t>(band)]->canvas); };
    busy_ = true;
    shared_->workers->Start(&each, static_cast<int>(bands_.size()));
    shared_->workers->Help();
    Drain();
}

void CanvasBands::HandOver() {
    Drain();
    shared_->drawing.Swap(shared_->filling);
    busy_ = true;
    shared_->workers->Start(&job_, static_cast<int>(bands_.size()));
}

void CanvasBands::Drain() {
    if (!busy_) return;
    const std::exception_ptr error = shared_->workers->Wait();
    busy_ = false;
    shared_->drawing.Clear();
    TRect all;
    for (auto& band : bands_) {
        all = United(all, band->changed);
        band->changed = TRect();
    }
    if (error) std::rethrow_exception(error);
    if (!all.IsEmpty() && target_.d_->changed) target_.d_->changed(all);
}
