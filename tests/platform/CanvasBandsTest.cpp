// Figures kept and then drawn by threads on bands of a canvas make the
// picture the canvas alone makes, pixel for pixel, whatever crosses the
// band borders.
#include "CanvasTestSupport.h"

#include "platform/graphics/CanvasBands.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <functional>
#include <memory>
#include <mutex>
#include <gtest/gtest.h>
#include <pthread.h>
#include <set>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

using CanvasTest::Fill;
using CanvasTest::FillPattern;
using CanvasTest::Snapshot;

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 400;  // room for several bands

// A small fixed generator, so that every run draws the same figures.
class Random {
public:
    int Below(int n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }
    int Between(int lo, int hi) { return lo + Below(hi - lo); }

private:
    std::uint64_t state_ = 12345;
};

// Many figures of every kind, in several pen modes and styles, most of them
// across band borders and some beyond the surface.
void DrawScene(TCanvas& c) {
    Random r;
    const TPenMode modes[] = {pmCopy, pmXor, pmNot, pmMerge, pmMaskNotPen};
    const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDot};
    const TBrushStyle brushes[] = {bsSolid, bsClear, bsCross, bsFDiagonal};
    for (int i = 0; i < 400; ++i) {
        c.Pen->Color = RGB(r.Below(256), r.Below(256), r.Below(256));
        c.Pen->Mode = modes[r.Below(5)];
        c.Pen->Style = styles[r.Below(4)];
        c.Pen->Width = r.Below(3) == 0 ? r.Between(2, 9) : 1;
        c.Brush->Color = RGB(r.Below(256), r.Below(256), r.Below(256));
        c.Brush->Style = brushes[r.Below(4)];
        const int x = r.Between(-40, kWidth + 40), y = r.Between(-40, kHeight + 40);
        const int x2 = r.Between(-40, kWidth + 40), y2 = r.Between(-40, kHeight + 40);
        const int w = r.Between(1, 90), h = r.Between(1, 120);
        switch (r.Below(11)) {
        case 0:
        case 1:
        case 2:
            c.MoveTo(x, y);
            c.LineTo(x2, y2);
            break;
        case 3: c.Ellipse(x, y, x + w, y + h); break;
        case 4: c.Rectangle(x, y, x + w, y + h); break;
        case 5: c.RoundRect(x, y, x + w, y + h, w / 2, h / 3); break;
        case 6: c.Polygon({{x, y}, {x2, y2}, {x + w, y2 - h}, {x2 - w, y + h}}); break;
        case 7: c.Polyline({{x, y}, {x2, y2}, {x + w, y}}); break;
        case 8: c.Pie(x, y, x + w, y + h, x2, y2, x, y2); break;
        case 9: c.FillRect(Rect(x, y, x + w, y + h)); break;
        default:
            c.FrameRect(Rect(x, y, x + w, y + h));
            c.Pixels[x2 % kWidth][y2 % kHeight] = c.Pen->Color;
            c.Arc(x, y, x + w, y + h, x2, y2, x, y2);
            break;
        }
    }
}

// The scene drawn on the whole canvas, and a surface to draw it on in bands.
void PrepareWholeAndBanded(TBitmap& whole, TBitmap& banded) {
    FillPattern(whole, kWidth, kHeight);
    FillPattern(banded, kWidth, kHeight);
    DrawScene(*whole.Canvas);
}

}  // namespace

TEST(CanvasBands, BandsDrawThePictureOfTheWholeCanvas) {
    TBitmap whole, banded;
    PrepareWholeAndBanded(whole, banded);
    CanvasBands bands(*banded.Canvas, 4);
    if (std::thread::hardware_concurrency() >= 2) {
        EXPECT_NE(&bands.Canvas(), banded.Canvas) << "the figures are kept for the bands";
    }
    DrawScene(bands.Canvas());
    bands.Flush();
    EXPECT_TRUE(Snapshot(whole) == Snapshot(banded)) << "some pixel differs";
}

TEST(CanvasBands, WithoutBandsTheTargetIsDrawnOnDirectly) {
    TBitmap low;
    low.SetSize(50, 20);
    CanvasBands lowBands(*low.Canvas, 8);
    EXPECT_EQ(&lowBands.Canvas(), low.Canvas);
    TBitmap high;
    high.SetSize(50, kHeight);
    CanvasBands noneAsked(*high.Canvas, 0);
    EXPECT_EQ(&noneAsked.Canvas(), high.Canvas);
    TCanvas nothing;
    CanvasBands noBands(nothing, 8);
    EXPECT_EQ(&noBands.Canvas(), &nothing);
}

TEST(CanvasBands, TheKeepingCanvasStartsAsTheTargetAndKeepsNoTextNorCopies) {
    TBitmap b;
    b.SetSize(100, kHeight);
    b.Canvas->Pen->Color = clRed;
    b.Canvas->Pen->Width = 3;
    b.Canvas->Brush->Color = clBlue;
    CanvasBands bands(*b.Canvas, 4);
    TCanvas& c = bands.Canvas();
    EXPECT_EQ(c.Pen->Color, clRed);
    EXPECT_EQ(c.Pen->Width, 3);
    EXPECT_EQ(c.Brush->Color, clBlue);
    EXPECT_EQ(TRect(c.ClipRect), Rect(0, 0, 100, kHeight));
    if (&c == b.Canvas) GTEST_SKIP() << "one thread: the target is drawn on directly";
    EXPECT_THROW(c.TextOut(1, 1, "x"), std::exception);
    EXPECT_THROW(c.Draw(0, 0, &b), std::exception);
}

TEST(CanvasBands, NothingShowsBeforeAFlushAndTheListenerHearsTheBoxOnce) {
    TBitmap surface;
    surface.SetSize(120, kHeight);
    std::vector<TRect> heard;
    TCanvas canvas;
    canvas.SetImageTarget(surface.Image(), [&](const TRect& r) { heard.push_back(r); });
    CanvasBands bands(canvas, 4);
    if (&bands.Canvas() == &canvas) GTEST_SKIP() << "one thread: the target is drawn on directly";
    bands.Canvas().MoveTo(10, 5);
    bands.Canvas().LineTo(30, kHeight - 7);
    bands.Canvas().Pixels[100][200] = clRed;
    EXPECT_TRUE(heard.empty());
    EXPECT_NE(surface.Canvas->Pixels[100][200], clRed);
    bands.Flush();
    EXPECT_EQ(surface.Canvas->Pixels[100][200], clRed);
    // The same figures on the canvas itself: the united box of its changes.
    TBitmap alone;
    alone.SetSize(120, kHeight);
    TRect expected;
    TCanvas single;
    single.SetImageTarget(alone.Image(), [&](const TRect& r) {
        expected = expected.IsEmpty() ? r
                                      : TRect(std::min(expected.Left, r.Left), std::min(expected.Top, r.Top),
                                              std::max(expected.Right, r.Right), std::max(expected.Bottom, r.Bottom));
    });
    single.MoveTo(10, 5);
    single.LineTo(30, kHeight - 7);
    single.Pixels[100][200] = clRed;
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], expected);
    bands.Flush();
    EXPECT_EQ(heard.size(), 1u) << "nothing kept, nothing told";
}

TEST(CanvasBands, ALongDrawingIsDrawnAsItGoes) {
    TBitmap whole, banded;
    Fill(whole, 200, kHeight, clWhite);
    Fill(banded, 200, kHeight, clWhite);
    CanvasBands bands(*banded.Canvas, 4);
    // Far more figures than the list keeps at once, over each other in XOR.
    for (TCanvas* c : {whole.Canvas, &bands.Canvas()}) {
        c->Pen->Mode = pmXor;
        c->Pen->Color = clYellow;
        for (int i = 0; i < 40000; ++i) {
            c->MoveTo(i % 200, (i * 7) % kHeight);
            c->LineTo((i * 13) % 200, (i * 3) % kHeight);
        }
    }
    bands.Flush();
    EXPECT_TRUE(Snapshot(whole) == Snapshot(banded)) << "some pixel differs";
}

TEST(CanvasBands, WithoutThreadsToStartTheTargetIsDrawnOnDirectly) {
    // A default stack larger than any address space: no new thread starts.
    struct ImpossibleThreads {
        pthread_attr_t saved, impossible;
        bool set = false;
        ImpossibleThreads() {
            if (pthread_getattr_default_np(&saved) != 0) return;
            pthread_attr_init(&impossible);
            set = pthread_attr_setstacksize(&impossible, std::size_t{1} << 62) == 0 &&
                  pthread_setattr_default_np(&impossible) == 0;
        }
        ~ImpossibleThreads() {
            if (set) pthread_setattr_default_np(&saved);
        }
    } noThreads;
    ASSERT_TRUE(noThreads.set);
    // Threads kept from an earlier picture would serve without starting.
    CanvasBands::StopKeptThreads();
    TBitmap whole, banded;
    PrepareWholeAndBanded(whole, banded);
    CanvasBands bands(*banded.Canvas, 4);
    EXPECT_EQ(&bands.Canvas(), banded.Canvas);
    DrawScene(bands.Canvas());
    bands.Flush();
    EXPECT_TRUE(Snapshot(whole) == Snapshot(banded)) << "some pixel differs";
}

// The band threads and lists are kept from one picture to the next; a
// picture split while another is still being drawn brings its own.
TEST(CanvasBands, PicturesSplitOneAfterAnotherAndAtOnceEachGetTheirOwnPicture) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one thread: the target is drawn on directly";
    struct Picture {
        TBitmap whole, banded;
        explicit Picture(int height) {
            FillPattern(whole, kWidth, height);
            FillPattern(banded, kWidth, height);
            DrawScene(*whole.Canvas);
        }
        bool Same() { return Snapshot(whole) == Snapshot(banded); }
    };
    // Heights that split into different numbers of bands, one after another.
    for (const int height : {kHeight, 130, kHeight}) {
        Picture p(height);
        CanvasBands bands(*p.banded.Canvas, 4);
        ASSERT_NE(&bands.Canvas(), p.banded.Canvas) << height;
        DrawScene(bands.Canvas());
        bands.Flush();
        EXPECT_TRUE(p.Same()) << "height " << height;
    }
    // Two at once, their figures interleaved.
    Picture first(kHeight), second(kHeight);
    CanvasBands a(*first.banded.Canvas, 4);
    CanvasBands b(*second.banded.Canvas, 4);
    DrawScene(a.Canvas());
    DrawScene(b.Canvas());
    b.Flush();
    a.Flush();
    EXPECT_TRUE(first.Same());
    EXPECT_TRUE(second.Same());
}

// Pictures drawn one after another are drawn by the same threads: over many
// pictures, no more threads draw than one picture may use. (Kernel thread
// ids: a new thread gets a new one, where a library id may come again.)
TEST(CanvasBands, ThePicturesAfterTheFirstAreDrawnByItsThreads) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one thread: the target is drawn on directly";
    constexpr int kBands = 4;
    std::mutex guard;
    std::set<pid_t> drawing;
    for (int picture = 0; picture < 6; ++picture) {
        TBitmap target;
        FillPattern(target, kWidth, kHeight);
        CanvasBands bands(*target.Canvas, kBands);
        ASSERT_TRUE(bands.Split());
        bands.DrawEach([&](TCanvas& band) {
            DrawScene(band);
            std::lock_guard lock(guard);
            drawing.insert(gettid());
        });
    }
    // The band threads and the calling thread, which takes bands too.
    const auto most = std::min<std::size_t>(kBands, std::thread::hardware_concurrency() - 1) + 1;
    EXPECT_LE(drawing.size(), most);
}

// Work cut into parts runs on the band threads a picture drew with, as
// many as it kept, each part once; a part's failure comes out of the call,
// and while a picture holds the threads the parts run on the caller alone.
TEST(CanvasBands, RunEachCallsEveryPartOnceOnTheKeptThreads) {
    if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "too few threads to tell";
    auto threadCount = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator{});
    };
    {
        TBitmap target;
        FillPattern(target, kWidth, kHeight);
        CanvasBands bands(*target.Canvas, 2);
        ASSERT_TRUE(bands.Split());
        bands.DrawEach([](TCanvas& band) { DrawScene(band); });
    }
    const auto before = threadCount();
    std::vector<std::atomic<int>> calls(64);
    CanvasBands::RunEach(64, [&](int part) { ++calls[static_cast<std::size_t>(part)]; });
    for (const auto& c : calls) EXPECT_EQ(c.load(), 1);
    EXPECT_EQ(threadCount(), before) << "threads were started for the parts";

    EXPECT_THROW(CanvasBands::RunEach(8, [](int part) { if (part == 5) throw std::runtime_error("part 5"); }),
                 std::runtime_error);

    TBitmap target;
    FillPattern(target, kWidth, kHeight);
    CanvasBands bands(*target.Canvas, 2);
    ASSERT_TRUE(bands.Split());
    std::set<pid_t> whileHeld;
    CanvasBands::RunEach(8, [&](int) { whileHeld.insert(gettid()); });
    EXPECT_EQ(whileHeld, std::set<pid_t>{gettid()});
}

// Each band's thread may draw the whole picture's figures itself: every
// call lands only on the band's rows, and together the bands make the
// picture the canvas alone makes.
TEST(CanvasBands, FiguresDrawnOnEveryBandMakeThePictureOfTheWholeCanvas) {
    TBitmap whole, banded;
    PrepareWholeAndBanded(whole, banded);
    CanvasBands bands(*banded.Canvas, 4);
    std::atomic<int> calls{0};
    bands.DrawEach([&](TCanvas& band) {
        DrawScene(band);
        ++calls;
    });
    EXPECT_TRUE(Snapshot(whole) == Snapshot(banded)) << "some pixel differs";
    if (bands.Split()) {
        EXPECT_GT(calls.load(), 1);
    }
}

TEST(CanvasBands, BandsCutByTheWorkOfTheirRowsTileThePictureAndDrawItWhole) {
    TBitmap whole, banded;
    PrepareWholeAndBanded(whole, banded);
    CanvasBands bands(*banded.Canvas, 4);
    if (!bands.Split()) GTEST_SKIP() << "one thread: the target is drawn on directly";
    ASSERT_EQ(bands.Rows(), kHeight);
    // Nearly all the work on the top tenth of the rows.
    std::vector<double> weights(kHeight, 0.01);
    for (int y = 0; y < kHeight / 10; ++y) weights[static_cast<std::size_t>(y)] = 100;
    std::mutex mutex;
    std::vector<std::pair<int, int>> rows;
    bands.DrawEach(
        [&](TCanvas& band) {
            const TRect clip = band.ClipRect;
            {
                std::lock_guard lock(mutex);
                rows.emplace_back(clip.Top, clip.Bottom);
            }
            DrawScene(band);
        },
        weights);
    EXPECT_TRUE(Snapshot(whole) == Snapshot(banded)) << "some pixel differs";
    std::sort(rows.begin(), rows.end());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().first, 0);
    EXPECT_EQ(rows.back().second, kHeight);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].first, rows[i - 1].second) << "gap or overlap";
    // The heavy rows are shared out: every band but the last lies within them.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_LE(rows[i].second, kHeight / 10 + 1);
}

namespace {

// A picture of its own for each layer of a series: solid copies over each
// other, so that the order they land in on a row shows.
void DrawLayer(TCanvas& c, int layer) {
    Random r;
    for (int skip = 0; skip < layer * 7; ++skip) r.Below(2);
    c.Pen->Mode = pmCopy;
    c.Pen->Style = psSolid;
    c.Brush->Style = bsSolid;
    for (int i = 0; i < 60; ++i) {
        c.Pen->Color = RGB(40 * layer, r.Below(256), r.Below(256));
        c.Brush->Color = c.Pen->Color;
        c.Pen->Width = r.Between(1, 6);
        const int x = r.Between(-20, kWidth + 20), y = r.Between(-20, kHeight + 20);
        const int w = r.Between(5, 150), h = r.Between(5, 200);
        if (i % 2) {
            c.MoveTo(x, y);
            c.LineTo(x + w, y + h);
        } else {
            c.Ellipse(x, y, x + w, y + h);
        }
    }
}

// Row weights that cut every layer's bands apart from the others'.
std::vector<double> LayerWeights(int layer) {
    std::vector<double> weights(kHeight, 1.0);
    for (int y = 0; y < kHeight; ++y)
        if ((y / 40) % 3 == layer % 3) weights[static_cast<std::size_t>(y)] = 1 + layer;
    return weights;
}

}  // namespace

// A series of layers whose bands go on as they finish lands on every row in
// the order given, also when drawn at once, kept and replayed, or directly
// (a split of no bands) between them.
TEST(CanvasBandsSeries, LayersDrawnLaterLandInTheOrderGiven) {
    constexpr int kLayers = 6;
    TBitmap whole, banded;
    std::vector<TRect> heard;
    FillPattern(whole, kWidth, kHeight);
    FillPattern(banded, kWidth, kHeight);
    for (int layer = 0; layer < kLayers; ++layer) DrawLayer(*whole.Canvas, layer);
    TCanvas target;
    target.SetImageTarget(banded.Image(), [&](const TRect& r) { heard.push_back(r); });
    CanvasBandsSeries series(target, 4);
    auto holds = std::make_shared<int>(0);
    for (int layer = 0; layer < kLayers; ++layer) {
        CanvasBands bands(target, layer == 4 ? 0 : 4);
        switch (layer) {
        case 2: bands.DrawEach([&](TCanvas& band) { DrawLayer(band, layer); }, LayerWeights(layer)); break;
        case 3:
            DrawLayer(bands.Canvas(), layer);
            bands.Flush();
            break;
        case 4: DrawLayer(bands.Canvas(), layer); break;
        default:
            bands.DrawEachLater(
                [layer, holds](TCanvas& band) {
                    // The first layer's bands lag: what follows must wait for them.
                    if (layer == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    DrawLayer(band, layer);
                },
                LayerWeights(layer));
        }
    }
    series.Finish();
    EXPECT_TRUE(Snapshot(whole) == Snapshot(banded)) << "some pixel differs";
    EXPECT_EQ(holds.use_count(), 1) << "what a layer drawn later holds is let go once it is drawn";
    ASSERT_FALSE(heard.empty());
    const TRect last = heard.back();
    EXPECT_TRUE(last.Left <= 0 && last.Top <= 0 && last.Right >= kWidth && last.Bottom >= kHeight)
        << "the listener hears the layers drawn later";
}

TEST(CanvasBandsSeries, ABandsFailureDrawnLaterIsThrownByFinish) {
    TBitmap target;
    FillPattern(target, kWidth, kHeight);
    CanvasBandsSeries series(*target.Canvas, 4);
    {
        CanvasBands bands(*target.Canvas, 4);
        bands.DrawEachLater([](TCanvas&) { throw std::runtime_error("band failed"); }, {});
    }
    EXPECT_THROW(series.Finish(), std::runtime_error);
    // Closed: the next picture on the target is drawn at once.
    CanvasBands after(*target.Canvas, 4);
    std::atomic<int> calls{0};
    after.DrawEachLater([&](TCanvas&) { ++calls; }, {});
    EXPECT_EQ(calls.load(), after.Split() ? 4 : 1);
}

// A caller waiting for what bands drawn later do (a slot they let go) takes
// bands itself meanwhile: it returns once the bands have made its condition
// true, and when no band is left that could, it says so instead of waiting
// for ever.
TEST(CanvasBandsSeries, DrawUntilTakesBandsUntilTheConditionHolds) {
    TBitmap target;
    FillPattern(target, kWidth, kHeight);
    CanvasBandsSeries series(*target.Canvas, 4);
    CanvasBands bands(*target.Canvas, 4);
    if (!bands.Split()) GTEST_SKIP() << "one thread: the target is drawn on directly";
    std::atomic<int> drawn{0};
    auto draw = [&](TCanvas& band) {
        // Slow enough that the caller finds bands still waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        band.FillRect(Rect(0, 0, kWidth, kHeight));
        ++drawn;
    };
    for (int picture = 0; picture < 3; ++picture) bands.DrawEachLater(draw, {});
    int asked = 0;
    EXPECT_TRUE(bands.DrawUntil([&] {
        ++asked;
        return drawn.load() >= 8;
    }));
    EXPECT_GE(drawn.load(), 8);
    EXPECT_GT(asked, 1) << "asked again as bands are done";
    EXPECT_FALSE(bands.DrawUntil([] { return false; })) << "no band left: no wait for ever";
    EXPECT_EQ(drawn.load(), 12);
    EXPECT_TRUE(bands.DrawUntil([] { return true; }));
    series.Finish();
}
