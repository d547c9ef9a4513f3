#include "platform/graphics/CanvasBands.h"

#include "platform/graphics/CanvasImpl.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

using Platform::Graphics::ImageSurface;
using Platform::Graphics::PixelRect;
using Platform::Graphics::SurfaceOf;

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

// The threads of the bands. Work comes as jobs, each a call for every band
// of a picture; a band may start once every band of an earlier job that
// shares one of its rows is done, so the pictures of a series land on each
// row in the order they were given. Each thread takes the first band that
// may start and waits when none may; bands of unequal work (a board's
// figures are not spread evenly over its rows) so even out over the
// threads. The calling thread may take bands too.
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

    // run is called once for each band, with the band's index; `rows` holds
    // each band's first and one-past-last row. A job given by pointer must
    // stay until Wait returns; one given by value is let go once its bands
    // are done.
    void Start(const std::function<void(int)>* run, std::vector<std::pair<int, int>> rows) {
        Add(run, {}, std::move(rows));
    }
    void StartOwned(std::function<void(int)> run, std::vector<std::pair<int, int>> rows) {
        Add(nullptr, std::move(run), std::move(rows));
    }

    // Takes bands on the calling thread until every job is done; the first
    // exception since the last wait, if any.
    std::exception_ptr Wait() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (RunOne(lock)) continue;
            if (pending_ == 0) break;
            ready_.wait(lock);
        }
        jobs_.clear();
        std::exception_ptr first = error_;
        error_ = nullptr;
        return first;
    }

    // Takes bands on the calling thread until `ready`, asked under the lock
    // after each band is done, is true; false once no band is left to wait
    // for. A band's exception waits for Wait.
    bool RunUntil(const std::function<bool()>& ready) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (ready()) return true;
            if (RunOne(lock)) continue;
            if (pending_ == 0) return false;
            ready_.wait(lock);
        }
    }

private:
    enum class BandRun : std::uint8_t { Waiting, Running, Done };
    struct Job {
        const std::function<void(int)>* given = nullptr;
        std::function<void(int)> owned;
        std::vector<std::pair<int, int>> rows;
        std::vector<BandRun> runs;
        int left = 0;
    };

    void Add(const std::function<void(int)>* given, std::function<void(int)> owned,
             std::vector<std::pair<int, int>> rows) {
        {
            std::lock_guard lock(mutex_);
            Job& job = jobs_.emplace_back();
            job.given = given;
            job.owned = std::move(owned);
            job.runs.assign(rows.size(), BandRun::Waiting);
            job.left = static_cast<int>(rows.size());
            job.rows = std::move(rows);
            pending_ += job.left;
        }
        ready_.notify_all();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        ready_.notify_all();
        for (auto& t : threads_) t.join();
    }

    // Whether every band of the earlier jobs on rows [top, bottom) is done.
    bool RowsFree(std::size_t job, int top, int bottom) const {
        for (std::size_t j = 0; j < job; ++j) {
            const Job& earlier = jobs_[j];
            if (earlier.left == 0) continue;
            for (std::size_t b = 0; b < earlier.rows.size(); ++b)
                if (earlier.runs[b] != BandRun::Done && earlier.rows[b].first < bottom && top < earlier.rows[b].second)
                    return false;
        }
        return true;
    }

    // Runs the first band that may start, unlocked while it draws; false
    // when none may.
    bool RunOne(std::unique_lock<std::mutex>& lock) {
        for (std::size_t j = 0; j < jobs_.size(); ++j) {
            Job& job = jobs_[j];
            if (job.left == 0) continue;
            for (std::size_t b = 0; b < job.rows.size(); ++b) {
                if (job.runs[b] != BandRun::Waiting || !RowsFree(j, job.rows[b].first, job.rows[b].second)) continue;
                job.runs[b] = BandRun::Running;
                const std::function<void(int)>& run = job.given ? *job.given : job.owned;
                lock.unlock();
                std::exception_ptr error;
                try {
                    run(static_cast<int>(b));
                } catch (...) {
                    error = std::current_exception();
                }
                lock.lock();
                // The deque only grows until Wait clears it: the job is where it was.
                Job& same = jobs_[j];
                same.runs[b] = BandRun::Done;
                if (error && !error_) error_ = error;
                if (--same.left == 0) {
                    // What the job held goes outside the lock, before a
                    // waiter can see the job done.
                    std::function<void(int)> done = std::move(same.owned);
                    lock.unlock();
                    done = nullptr;
                    lock.lock();
                }
                --pending_;
                lock.unlock();
                ready_.notify_all();
                lock.lock();
                return true;
            }
        }
        return false;
    }

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (quit_) return;
            if (RunOne(lock)) continue;
            ready_.wait(lock);
        }
    }

    std::mutex mutex_;
    // A band may start, a band is done, or the threads are to stop.
    std::condition_variable ready_;
    std::deque<Job> jobs_;
    int pending_ = 0;  // bands not done
    bool quit_ = false;
    std::exception_ptr error_;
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
    // The kept threads, at least `threads` of them (or as many as are kept,
    // when `asKept` and any are), and lists; nullptr when they are in use or
    // no thread may start.
    static std::unique_ptr<Shared> Take(int threads, bool asKept = false) {
        std::lock_guard lock(Mutex());
        std::unique_ptr<Shared>& kept = Kept();
        if (!kept) {
            if (Taken()) return nullptr;
            kept = std::make_unique<Shared>();
        }
        if (!kept->workers || (kept->workers->Threads() < threads && !asKept)) {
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

namespace {

// The bands a target of `height` rows is split into for at most `most`, and
// the threads drawing them: the calling thread fills the lists while the
// others draw. No band when either is none.
struct BandSplit {
    int bands = 0;
    int threads = 0;
};
BandSplit SplitFor(const TCanvas::Impl& d, int most) {
    if (!d.image || d.image->isNull()) return {};
    const int count = std::min(most, d.image->height() / kLeastRows);
    const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    if (count < 1 || threads < 1) return {};
    return {count, threads};
}

}  // namespace

CanvasBands::CanvasBands(TCanvas& target, int most) : target_(target) {
    TCanvas::Impl& d = *target.d_;
    const BandSplit split = SplitFor(d, most);
    CanvasBandsSeries* series = d.series;
    if (series && !series->shared_) series = nullptr;
    if (split.bands < 1) {
        // The target is drawn on directly: after what the series holds.
        if (series) series->Settle();
        return;
    }
    if (series) {
        series_ = series;
        shared_ = series->shared_.get();
    } else {
        own_ = Shared::Take(split.threads);
        kept_ = own_ != nullptr;
        if (!own_) {
            own_ = std::make_unique<Shared>();
            try {
                own_->workers = std::make_unique<Workers>(split.threads);
            } catch (const std::system_error&) {
                // The system lets no more threads start: drawn directly, as on one core.
                own_.reset();
                return;
            }
        }
        shared_ = own_.get();
    }
    try {
        bands_ = MakeBands(split.bands);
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
        if (kept_) Shared::Give(std::move(own_));
        throw;
    }
}

CanvasBands::BandStates CanvasBands::MakeBands(int count) const {
    TCanvas::Impl& d = *target_.d_;
    // Made the image's own here, before any band draws, so that no band detaches it.
    const ImageSurface whole = SurfaceOf(d);
    const int height = d.image->height();
    BandStates bands;
    for (int i = 0; i < count; ++i) {
        auto band = std::make_unique<BandState>();
        TCanvas::Impl& b = *band->canvas.d_;
        b.image = d.image;
        b.isBand = true;
        b.band = {whole.bits, whole.stride, {whole.clip.left, height * i / count, whole.clip.right, height * (i + 1) / count}};
        // A band keeps what it changed only for the target's listener.
        if (d.changed) b.changed = [slot = &band->changed](const TRect& box) { *slot = United(*slot, box); };
        band->canvas.Pen->Assign(target_.Pen);
        band->canvas.Brush->Assign(target_.Brush);
        band->canvas.Font->Assign(target_.Font);
        band->canvas.CopyMode = target_.CopyMode;
        band->canvas.PenPos = target_.PenPos;
        bands.push_back(std::move(band));
    }
    return bands;
}

CanvasBands::~CanvasBands() {
    if (!shared_) return;
    // The bands must be done with the list before it goes.
    if (busy_) shared_->workers->Wait();
    shared_->filling.OnFull({});
    if (series_) {
        // The series's lists serve its next split.
        shared_->filling.Clear();
        shared_->drawing.Clear();
        return;
    }
    if (kept_) Shared::Give(std::move(own_));
}

std::vector<std::pair<int, int>> CanvasBands::RowsOf(const BandStates& bands) {
    std::vector<std::pair<int, int>> rows;
    for (const auto& band : bands) rows.emplace_back(band->canvas.d_->band.clip.top, band->canvas.d_->band.clip.bottom);
    return rows;
}

void CanvasBands::StopKeptThreads() { Shared::StopThreads(); }

void CanvasBands::RunEach(int count, const std::function<void(int)>& run) {
    const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    // One part is run here: no thread is woken, nor started for it.
    std::unique_ptr<Shared> shared = count >= 2 && threads >= 1 ? Shared::Take(threads, true) : nullptr;
    if (!shared) {
        for (int i = 0; i < count; ++i) run(i);
        return;
    }
    // Rows apart: no part waits for another.
    std::vector<std::pair<int, int>> parts;
    for (int i = 0; i < count; ++i) parts.emplace_back(i, i + 1);
    shared->workers->Start(&run, std::move(parts));
    const std::exception_ptr error = shared->workers->Wait();
    Shared::Give(std::move(shared));
    if (error) std::rethrow_exception(error);
}

TCanvas& CanvasBands::Canvas() { return bands_.empty() ? target_ : recorder_; }

void CanvasBands::Flush() {
    if (bands_.empty()) return;
    if (!shared_->filling.Empty()) HandOver();
    Drain();
}

int CanvasBands::Rows() const { return bands_.empty() ? 0 : target_.d_->image->height(); }

bool CanvasBands::DrawUntil(const std::function<bool()>& ready) {
    if (ready()) return true;
    return shared_ && shared_->workers->RunUntil(ready);
}

void CanvasBands::DrawEach(const std::function<void(TCanvas&)>& draw, const std::vector<double>& rowWeights) {
    if (!bands_.empty() && static_cast<int>(rowWeights.size()) == Rows()) {
        Flush();
        CutByWeight(rowWeights);
    }
    DrawEach(draw);
}

void CanvasBands::DrawEachLater(std::function<void(TCanvas&)> draw, const std::vector<double>& rowWeights) {
    if (!series_ || bands_.empty()) {
        DrawEach(draw, rowWeights);
        return;
    }
    Flush();
    if (static_cast<int>(rowWeights.size()) == Rows()) CutByWeight(rowWeights);
    // The bands go to the series, which hears what they change; this split
    // takes new ones.
    std::vector<std::pair<int, int>> rows = RowsOf(bands_);
    std::vector<TCanvas*> canvases;
    for (auto& band : bands_) {
        canvases.push_back(&band->canvas);
        series_->drawn_.push_back(std::move(band));
    }
    bands_ = MakeBands(static_cast<int>(canvases.size()));
    shared_->workers->StartOwned(
        [draw = std::move(draw), canvases = std::move(canvases)](int band) {
            draw(*canvases[static_cast<std::size_t>(band)]);
        },
        std::move(rows));
}

std::vector<std::pair<int, int>> CanvasBands::RowsCutBy(const std::vector<double>& rowWeights) const {
    std::vector<std::pair<int, int>> cut = RowsOf(bands_);
    const int rows = static_cast<int>(rowWeights.size()), count = static_cast<int>(bands_.size());
    if (rows != Rows()) return cut;
    std::vector<double> before(static_cast<std::size_t>(rows) + 1, 0.0);  // the weight above each row
    for (int y = 0; y < rows; ++y)
        before[static_cast<std::size_t>(y) + 1] = before[static_cast<std::size_t>(y)] + std::max(rowWeights[static_cast<std::size_t>(y)], 0.0);
    const double total = before.back();
    if (!(total > 0) || rows < count) return cut;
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
        cut[static_cast<std::size_t>(i)] = {top, bottom};
        top = bottom;
    }
    return cut;
}

void CanvasBands::CutByWeight(const std::vector<double>& rowWeights) {
    const std::vector<std::pair<int, int>> cut = RowsCutBy(rowWeights);
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        PixelRect& clip = bands_[i]->canvas.d_->band.clip;
        clip.top = cut[i].first;
        clip.bottom = cut[i].second;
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
    shared_->workers->Start(&each, RowsOf(bands_));
    // The calling thread takes bands too while it waits.
    Drain();
}

void CanvasBands::HandOver() {
    Drain();
    shared_->drawing.Swap(shared_->filling);
    busy_ = true;
    shared_->workers->Start(&job_, RowsOf(bands_));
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

CanvasBandsSeries::CanvasBandsSeries(TCanvas& target, int most) : target_(target) {
    TCanvas::Impl& d = *target.d_;
    const BandSplit split = SplitFor(d, most);
    if (split.bands < 1 || d.series) return;
    // Only the kept threads: a series beside another picture is drawn at once.
    shared_ = CanvasBands::Shared::Take(split.threads);
    if (shared_) d.series = this;
}

CanvasBandsSeries::~CanvasBandsSeries() {
    try {
        Finish();
    } catch (...) {
        // Finish was not called: the drawing failed before, and that error goes on.
    }
}

void CanvasBandsSeries::Settle() {
    if (!shared_) return;
    const std::exception_ptr error = shared_->workers->Wait();
    TRect all;
    for (auto& band : drawn_) all = United(all, band->changed);
    drawn_.clear();
    if (!all.IsEmpty() && target_.d_->changed) target_.d_->changed(all);
    if (error) std::rethrow_exception(error);
}

void CanvasBandsSeries::Finish() {
    if (!shared_) return;
    std::exception_ptr error;
    try {
        Settle();
    } catch (...) {
        error = std::current_exception();
    }
    target_.d_->series = nullptr;
    CanvasBands::Shared::Give(std::move(shared_));
    if (error) std::rethrow_exception(error);
}
