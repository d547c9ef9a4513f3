// The spatial index of the image layers: a query finds exactly the steps a
// plain scan finds, and every view drawn through the indexes is the picture
// the full pass over the records draws, pixel for pixel.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Script.h"
#include "platform/system/files/Files.h"
#include "platform/system/text/StringList.h"
#include "records/LayerFileIO.h"
#include "records/RecordBlocks.h"
#include "station/document/BoardTransforms.h"
#include "station/view/ImageIndexes.h"
#include "station/view/LayerIndex.h"
#include "station/view/LayerPainter.h"
#include "station/view/SharedBandWalk.h"
#include "station/view/Renderer.h"
#include "station/view/ShiftTools.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LayerRecords.h"
#include "tests/support/NativeFile.h"
#include "wq_test_paths.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::LayerFileBytes;
using BoardFixture::LayerHeaderFor;
using BoardFixture::LayerRecords;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::Polygon;
using BoardFixture::WriteNativeFile;
using BoardFixture::XY;
using BoardRecords::ImageClear;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindPolygonVertex;
using BoardRecords::LayerImageFileName;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::LayerPolarityPositive;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeCircle;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeHalfSquaredCircle;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRegularPolygon;
using BoardRecords::ShapeRing;
using BoardRecords::ShapeRingWithCross;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
using BoardRecords::ShapeRoundedRectangle;
using BoardRecords::ShapeThermal;
using BoardRecords::ShapeTripleRing;

constexpr float kBoardWidth = 1000;
constexpr float kBoardHeight = 750;

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 7) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ >> 11);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    float Between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() % 10000) / 1e4f; }

private:
    std::uint64_t state_;
};

constexpr std::int16_t kPadShapes[] = {ShapeRound,         ShapeRectangle,        ShapeRoundedRectangle,
                                       ShapeThermal,       ShapeRing,             ShapeRotatedRectangle,
                                       ShapeRegularPolygon, ShapeRingWithCross,   ShapeHalfSquaredCircle,
                                       ShapeTripleRing,    ShapeCircle};

// Flashes of every shape, routes of round and square-ended lines (some drawn
// twice), outlines, clear records among dark ones, and the odd records a
// file may hold: a deleted one, a vertex outside an outline, figures over
// the board's edge and a line across the whole board.
std::vector<IMAGE_OBJ_DATA> GeneratedRecords(std::uint64_t seed, int count) {
    Dice dice(seed);
    std::vector<IMAGE_OBJ_DATA> records;
    while (static_cast<int>(records.size()) < count) {
        const int what = dice.Below(10);
        const float x = dice.Between(-40, kBoardWidth + 40);
        const float y = dice.Between(-40, kBoardHeight + 40);
        const std::int16_t polarity = dice.Below(8) == 0 ? ImageClear : ImageDark;
        if (what < 5) {
            const std::int16_t shape = kPadShapes[dice.Below(static_cast<int>(std::size(kPadShapes)))];
            IMAGE_OBJ_DATA pad = Flash({.x = x, .y = y, .halfX = static_cast<std::int16_t>(2 + dice.Below(14)),
                                        .halfY = static_cast<std::int16_t>(dice.Below(12)), .shape = shape,
                                        .rotation = static_cast<std::int16_t>(15 * dice.Below(24))});
            pad.ShapeParam = static_cast<std::uint16_t>(shape == ShapeRegularPolygon ? 3 + dice.Below(6) : 1500);
            pad.Polarity = polarity;
            records.push_back(pad);
        } else if (what < 8) {
            XY at{x, y};
            const std::int16_t half = static_cast<std::int16_t>(1 + dice.Below(8));
            const std::int16_t shape = dice.Below(3) == 0 ? ShapeRectangle : ShapeRound;
            for (int s = 0, n = 1 + dice.Below(4); s < n; ++s) {
                const XY to{at.x + dice.Between(-120, 120), at.y + dice.Between(-120, 120)};
                IMAGE_OBJ_DATA line = Line({.from = at, .to = to, .halfWidth = half, .shape = shape});
                line.Polarity = polarity;
                records.push_back(line);
                if (dice.Below(6) == 0) records.push_back(line);
                at = to;
            }
        } else {
            std::vector<XY> vertices;
            for (int v = 0, n = 3 + dice.Below(6); v < n; ++v) {
                const float angle = 6.2831853f * static_cast<float>(v) / static_cast<float>(n);
                const float radius = dice.Between(10, 90);
                vertices.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
            }
            for (IMAGE_OBJ_DATA r : Polygon({.vertices = vertices, .polarity = polarity})) records.push_back(r);
        }
        switch (dice.Below(40)) {
        case 0: {
            IMAGE_OBJ_DATA deleted = Flash({.x = x, .y = y});
            deleted.Shape = ShapeDeleted;
            records.push_back(deleted);
            break;
        }
        case 1: {
            IMAGE_OBJ_DATA vertex = Flash({.x = x, .y = y});
            vertex.Kind = ImageKindPolygonVertex;
            records.push_back(vertex);
            break;
        }
        case 2: records.push_back(Line({.from = {-50, y}, .to = {kBoardWidth + 50, y}, .halfWidth = 2})); break;
        default: break;
        }
    }
    return records;
}

// Where a step is drawn, found without the index: a flash at its centre, a
// line by its ends, a polygon by its vertices.
struct ScanBox {
    double minX, minY, maxX, maxY;
    bool finite;
};

ScanBox PlainBox(const std::vector<IMAGE_OBJ_DATA>& records, const ImageStep& step) {
    std::vector<std::pair<float, float>> points;
    const IMAGE_OBJ_DATA& r = records[static_cast<std::size_t>(step.first)];
    if (step.figure == StepFigure::Polygon) {
        for (int i = step.first + 1; i < step.vertexEnd; ++i)
            points.emplace_back(records[static_cast<std::size_t>(i)].X, records[static_cast<std::size_t>(i)].Y);
        if (points.empty()) points.emplace_back(r.X, r.Y);
    } else {
        points.emplace_back(r.X, r.Y);
        if (step.figure == StepFigure::Line) points.emplace_back(r.X2, r.Y2);
    }
    ScanBox box{points[0].first, points[0].second, points[0].first, points[0].second, true};
    for (auto [x, y] : points) {
        box.finite = box.finite && std::isfinite(x) && std::isfinite(y);
        box.minX = std::min<double>(box.minX, x);
        box.maxX = std::max<double>(box.maxX, x);
        box.minY = std::min<double>(box.minY, y);
        box.maxY = std::max<double>(box.maxY, y);
    }
    return box;
}

std::vector<int> PlainScan(const std::vector<IMAGE_OBJ_DATA>& records, const StepRules& rules, const IndexBox& w) {
    std::vector<int> firsts;
    const int count = static_cast<int>(records.size());
    for (int i = 0; i < count;) {
        const ImageStep step = StepAt(records.data(), count, i, rules);
        if (step.figure != StepFigure::None) {
            const ScanBox b = PlainBox(records, step);
            if (!b.finite || (b.minX <= w.maxX && w.minX <= b.maxX && b.minY <= w.maxY && w.minY <= b.maxY))
                firsts.push_back(i);
        }
        i = step.end;
    }
    return firsts;
}

TEST(LayerIndex, AQueryFindsExactlyTheStepsAPlainScanFinds) {
    std::vector<IMAGE_OBJ_DATA> records = GeneratedRecords(3, 3000);
    // A figure at no number is found by every query.
    IMAGE_OBJ_DATA lost = Flash({.x = 10, .y = 10});
    lost.X = NAN;
    records.insert(records.begin() + 100, lost);
    const IMAGE_OBJ_DATA& pad = *std::find_if(records.begin() + 200, records.end(),
                                              [](const IMAGE_OBJ_DATA& r) { return r.Kind == ImageKindFlash; });
    const struct {
        const char* name;
        IndexBox window;
    } windows[] = {
        {"inside", {400, 300, 450, 340}},
        {"across the board's edge", {-100, -100, 100, 80}},
        {"beside the board", {2000, 2000, 2100, 2100}},
        {"empty", {500, 500, 500, 500}},
        {"one pixel on a pad's centre", {pad.X, pad.Y, pad.X + 0.25, pad.Y + 0.25}},
        {"ending at a pad's centre", {pad.X - 30, pad.Y - 30, pad.X, pad.Y}},
        {"the whole board", {-1e6, -1e6, 1e6, 1e6}},
        {"a thin band", {-1e6, 370, 1e6, 371}},
        // Bounds no float holds, a hair short of a pad's centre.
        {"ending just before a pad's centre", {pad.X - 30, pad.Y - 30, pad.X - 1e-9, pad.Y + 30}},
        {"beginning just after a pad's centre", {pad.X - 30, pad.Y + 1e-9, pad.X + 30, pad.Y + 30}},
    };
    for (const StepRules rules : {StepRules{.fileRules = false, .lines = true},
                                  StepRules{.fileRules = true, .lines = true},
                                  StepRules{.fileRules = false, .lines = false, .objectBoard = true}}) {
        const LayerIndex index(records.data(), static_cast<int>(records.size()), rules, LayerPolarityPositive);
        // Without bins a query passes over every box.
        const LayerIndex unbinned(records.data(), static_cast<int>(records.size()), rules, LayerPolarityPositive, false);
        auto firstsOf = [](const LayerIndex& from, const std::vector<int>& found) {
            std::vector<int> firsts;
            for (const int s : found) firsts.push_back(from.Steps()[static_cast<std::size_t>(s)].first);
            return firsts;
        };
        for (const auto& [name, window] : windows) {
            SCOPED_TRACE(std::string(name) + (rules.fileRules ? ", file rules" : ", buffer rules") +
                         (rules.lines ? "" : ", no lines"));
            const std::vector<int> expected = PlainScan(records, rules, window);
            std::vector<int> found;
            index.Query(window, found);
            EXPECT_EQ(firstsOf(index, found), expected);
            unbinned.Query(window, found);
            EXPECT_EQ(firstsOf(unbinned, found), expected);
            index.Scan(window, found);
            EXPECT_EQ(firstsOf(index, found), expected);
            EXPECT_FALSE(expected.empty());   // the NaN figure at least
        }
        std::vector<int> all;
        index.Query(windows[6].window, all);
        EXPECT_EQ(all.size(), index.Steps().size());
    }
}

// A layer's polarity changes are counted per step only from the first one on;
// the steps before it, and every step of a layer of one polarity, count none.
TEST(LayerIndex, CountsThePolarityChangesUpToEachStep) {
    auto flash = [](std::int16_t polarity) {
        IMAGE_OBJ_DATA r = Flash({.x = 10, .y = 10});
        r.Polarity = polarity;
        return r;
    };
    const struct {
        const char* name;
        std::vector<IMAGE_OBJ_DATA> records;
        std::vector<std::int32_t> counts;
    } cases[] = {
        {"one polarity", {flash(ImageDark), flash(ImageDark)}, {0, 0}},
        {"a change late", {flash(ImageDark), flash(ImageDark), flash(ImageClear), flash(ImageDark)}, {0, 0, 1, 2}},
        {"a change first", {flash(ImageClear), flash(ImageClear)}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LayerIndex index(c.records.data(), static_cast<int>(c.records.size()), StepRules{},
                               LayerPolarityPositive);
        ASSERT_EQ(index.Steps().size(), c.counts.size());
        for (std::size_t s = 0; s < c.counts.size(); ++s) EXPECT_EQ(index.PolarityChanges(s), c.counts[s]) << s;
    }
}

// A layer's walk made once for eight bands, in pieces walked side by side:
// every step that draws, with its counts of aperture and polarity changes,
// its figure, whether the view draws it and the bands its box meets, as one
// walk of every record finds them, however the records are cut (pieces that
// would begin inside an outline, more pieces than steps) and whatever the
// bands' boxes (rows going down, up, or in no order).
TEST(SharedBandWalk, ItsPiecesHoldWhatOneWalkOfEveryRecordFinds) {
    std::vector<IMAGE_OBJ_DATA> records = GeneratedRecords(7, 2500);
    IMAGE_OBJ_DATA lost = Flash({.x = 10, .y = 10});
    lost.X = NAN;
    records.insert(records.begin() + 300, lost);
    IMAGE_OBJ_DATA far = Line({.from = {100, 100}, .to = {200, 200}});
    far.Y2 = INFINITY;
    records.insert(records.begin() + 600, far);
    // A long outline: several pieces would begin inside it.
    std::vector<XY> vertices;
    for (int v = 0; v < 400; ++v) vertices.push_back({500 + 300 * std::cos(v / 64.0f), 370 + 300 * std::sin(v / 64.0f)});
    const std::vector<IMAGE_OBJ_DATA> outline = Polygon({.vertices = vertices});
    records.insert(records.begin() + 1000, outline.begin(), outline.end());
    const int count = static_cast<int>(records.size());

    std::vector<IndexBox> down;
    for (int b = 0; b < 8; ++b) down.push_back({-15, 760 - 100.0 * b - 115, 1015, 760 - 100.0 * b + 15});
    const struct {
        const char* name;
        std::vector<IndexBox> boxes;
    } rows[] = {{"rows down", down},
                {"rows up", {down.rbegin(), down.rend()}},
                {"rows in no order", {down[3], down[0], down[6], down[1], down[7], down[2], down[5], down[4]}}};
    const struct {
        const char* name;
        float window[4];
    } views[] = {{"home", {-40, -40, 1040, 790}}, {"zoomed", {200, 150, 700, 500}}};
    for (const StepRules rules : {StepRules{.fileRules = true, .lines = true},
                                  StepRules{.fileRules = false, .lines = true},
                                  StepRules{.fileRules = true, .lines = false, .objectBoard = true}}) {
        for (const std::int32_t layerPolarity : {LayerPolarityPositive, LayerPolarityNegative}) {
            for (const auto& [rowsName, boxes] : rows) {
                for (const auto& [viewName, view] : views) {
                    // The walk of every record, step by step.
                    struct Expected {
                        int first;
                        std::int32_t apertures, polarities;
                        StepFigure figure;
                        bool draws;
                        std::uint8_t bands;
                    };
                    std::vector<Expected> expected;
                    StepState state(layerPolarity);
                    for (int i = 0; i < count;) {
                        const ImageStep step = StepAt(records.data(), count, i, rules);
                        i = step.end;
                        const IMAGE_OBJ_DATA& r = records[static_cast<std::size_t>(step.first)];
                        if (step.takesState) state.Take(r);
                        if (step.figure == StepFigure::None) continue;
                        std::uint8_t bands = 0;
                        for (std::size_t b = 0; b < boxes.size(); ++b)
                            if (BoxShows(StepBoxOf(records.data(), step), boxes[b])) bands |= 1u << b;
                        const bool draws = step.figure != StepFigure::Polygon &&
                                           LayerPainter::DrawsIn(r, view[0], view[1], view[2], view[3]);
                        expected.push_back({step.first, state.ApertureChanges(), state.PolarityChanges(), step.figure,
                                            draws, bands});
                    }
                    for (const int pieces : {1, 2, 3, 16, 61, 4000}) {
                        SCOPED_TRACE(std::to_string(pieces) + " pieces" + (rules.fileRules ? ", file rules" : "") +
                                     (rules.lines ? "" : ", no lines") + (layerPolarity < 0 ? ", negative" : "") +
                                     ", " + rowsName + ", " + viewName);
                        const auto walk =
                            SharedBandWalk::Plan(records.data(), count, rules, layerPolarity, boxes, view, pieces);
                        ASSERT_NE(walk, nullptr);
                        // Taken by four threads at once, as bands take it.
                        std::vector<std::thread> bands;
                        std::atomic<int> whole{0};
                        for (int t = 0; t < 4; ++t) bands.emplace_back([&] { whole += walk->Complete() ? 1 : 0; });
                        for (std::thread& t : bands) t.join();
                        ASSERT_EQ(whole, 4);
                        std::size_t e = 0;
                        for (std::size_t p = 0; p < walk->PieceCount(); ++p) {
                            const SharedBandWalk::Piece& piece = walk->PieceAt(p);
                            for (std::size_t s = 0; s < piece.steps.size(); ++s, ++e) {
                                ASSERT_LT(e, expected.size());
                                const Expected& x = expected[e];
                                ASSERT_EQ(piece.steps[s].first, x.first) << "step " << e;
                                EXPECT_EQ(piece.ApertureChanges(s), x.apertures) << "record " << x.first;
                                EXPECT_EQ(piece.PolarityChanges(s), x.polarities) << "record " << x.first;
                                EXPECT_EQ(piece.Figure(s), x.figure) << "record " << x.first;
                                EXPECT_EQ(piece.Draws(s), x.draws) << "record " << x.first;
                                EXPECT_EQ(piece.bands[s], x.bands) << "record " << x.first;
                            }
                        }
                        EXPECT_EQ(e, expected.size());
                    }
                }
            }
        }
    }
}

bool SameRecords(const IMAGE_OBJ_DATA* records, int count, const std::vector<IMAGE_OBJ_DATA>& expected) {
    return records && count == static_cast<int>(expected.size()) &&
           std::equal(records, records + count, expected.begin(), [](const IMAGE_OBJ_DATA& a, const IMAGE_OBJ_DATA& b) {
               return std::memcmp(&a, &b, sizeof a) == 0;
           });
}

// A middle layer's records held since the board opened are handed out for
// its file while the file has the size and header they were read with:
// without an index at the first drawing whole (the bands walk them once),
// with one after; a file of another header is not served from them. The
// held copy differs from the file in one record, so what is handed out
// tells by its content where it came from (a block freed and a new one may
// share an address).
TEST(ImageIndexes, ALayerHeldAtOpeningIsHandedOutForItsOwnFileOnly) {
    const Layer layer{"IN1", LayerTypeSignalInner, GeneratedRecords(3, 200)};
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "held-layer.qzl").string();
    WriteNativeFile(path, LayerFileBytes(layer));
    Platform::File file;
    ASSERT_TRUE(file.OpenNative(path, Platform::File::Access::Read));
    LAYER_HEAD_DATA header;
    ASSERT_TRUE(LayerFiles::ReadHeader(file, header));
    const int count = static_cast<int>(layer.records.size());
    std::vector<IMAGE_OBJ_DATA> heldRecords = layer.records;
    heldRecords[count / 2].X += 7;
    OwnedRecordBlock<IMAGE_OBJ_DATA> block(AllocateRecordBlock<IMAGE_OBJ_DATA>(count));
    std::copy(heldRecords.begin(), heldRecords.end(), block.get());

    ImageIndexes indexes;
    indexes.Hold(1, header, file.Size(), std::move(block), count);
    const StepRules rules{.fileRules = true, .lines = true, .objectBoard = false};
    const ImageIndexes::Layer first = indexes.ForFile(1, file, header, rules, false);
    EXPECT_TRUE(SameRecords(first.records, first.count, heldRecords));
    EXPECT_EQ(first.index, nullptr);
    const ImageIndexes::Layer second = indexes.ForFile(1, file, header, rules, false);
    EXPECT_TRUE(SameRecords(second.records, second.count, heldRecords));
    EXPECT_NE(second.index, nullptr);

    LAYER_HEAD_DATA rewritten = header;
    rewritten.MaxNet += 1;
    const ImageIndexes::Layer reread = indexes.ForFile(1, file, rewritten, rules, true);
    EXPECT_TRUE(SameRecords(reread.records, reread.count, layer.records)) << "read again from the file";

    // Cut short by another program under the same header: the records still
    // in the file are read again, none past its end.
    constexpr int kLeft = 100;
    std::filesystem::resize_file(path, sizeof(LAYER_HEAD_DATA) + kLeft * sizeof(IMAGE_OBJ_DATA) + 20);
    const ImageIndexes::Layer cut = indexes.ForFile(1, file, rewritten, rules, true);
    ASSERT_NE(cut.records, nullptr);
    EXPECT_EQ(cut.count, kLeft);
    EXPECT_TRUE(SameRecords(cut.records, cut.count, {layer.records.begin(), layer.records.begin() + kLeft}));
    std::filesystem::remove(path);
}

// ---------------------------------------------------------------------------
// Pixels

// The records of a layer file of the sample board.
std::vector<IMAGE_OBJ_DATA> SampleRecords(const std::string& layer) {
    return LayerRecords(ReadNative(std::filesystem::path(WQ_SAMPLES_DIR) / "DEMO" / layer / LayerImageFileName));
}

struct View {
    const char* name;
    bool home;
    float box[4];
};

int Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

constexpr int kViewWidth = 320;
constexpr int kViewHeight = 200;

class IndexedView : public BoardWindowTest {
protected:
    void TearDown() override {
        UseImageIndexes(true);
        BoardWindowTest::TearDown();
    }

    // Top and bottom (drawn from buffers), two middle layers (drawn from
    // their files), the second of them negative.
    void Open() {
        Board board;
        board.layers = {{"TOP", LayerTypeSignalTop, GeneratedRecords(1, 1200)},
                        {"IN1", LayerTypeSignalInner, GeneratedRecords(2, 1200)},
                        {"IN2", LayerTypeSignalInner, GeneratedRecords(4, 600)},
                        {"BOT", LayerTypeSignalBottom, GeneratedRecords(5, 1200)}};
        board.layers[0].records.insert(board.layers[0].records.begin(), Gaps().begin(), Gaps().end());
        board.aps = std::vector<POINT_DATA>{};
        OpenWindow("INDEXED", board);
        LAYER_HEAD_DATA negative = LayerHeaderFor(board.layers[2]);
        negative.Polarity = LayerPolarityNegative;
        WriteNativeFile(folder.native + "/IN2/QRNW.QZL", LayerFileBytes(negative, board.layers[2].records));
        Show(4);
    }

    // The sample board's two layers.
    void OpenSample() {
        Board board;
        board.layers = {{"TOP", LayerTypeSignalTop, SampleRecords("TOP")},
                        {"BOTTOM", LayerTypeSignalBottom, SampleRecords("BOTTOM")}};
        ASSERT_GT(board.layers[0].records.size(), 10u);
        board.aps = std::vector<POINT_DATA>{};
        OpenWindow("DEMO", board);
        Show(2);
    }

    void Show(int layers) {
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, kViewWidth, kViewHeight);
        window->Color = clBlack;
        window->FirstLayerColor = clRed;
        const TColor colours[] = {clRed, clLime, clAqua, clBlue};
        for (int i = 0; i < 4; ++i) window->LayerColor[i] = colours[i];
        window->LayerColor[layers - 1] = clBlue;
        ASSERT_EQ(window->OpenGerberImage(), layers);
        ShowBoardWindow(kViewWidth, kViewHeight, kBoardWidth);
    }

    // Figures in a zoomed view whose pen and colour depend on records that
    // view passes over: a thick line, then off the view a flash of another
    // aperture and a clear flash, then an outline of the line's aperture (its
    // outline pen is the reset one) and a dark flash.
    static const std::vector<IMAGE_OBJ_DATA>& Gaps() {
        static const std::vector<IMAGE_OBJ_DATA> records = [] {
            std::vector<IMAGE_OBJ_DATA> r;
            r.push_back(Line({.from = {480, 360}, .to = {520, 380}, .halfWidth = 9}));
            r.push_back(Flash({.x = 900, .y = 700, .halfX = 30}));
            IMAGE_OBJ_DATA clear = Flash({.x = 950, .y = 50, .halfX = 9});
            clear.Polarity = ImageClear;
            r.push_back(clear);
            for (IMAGE_OBJ_DATA v : Polygon({.vertices = {{490, 340}, {530, 340}, {530, 355}}})) {
                v.SizeX = v.SizeY = 9;
                r.push_back(v);
            }
            r.push_back(Flash({.x = 505, .y = 345, .halfX = 4}));
            return r;
        }();
        return records;
    }

    // A top layer of the given records over a bottom layer of one pad.
    void OpenWith(const std::vector<IMAGE_OBJ_DATA>& top) {
        Board board;
        board.layers = {{"TOP", LayerTypeSignalTop, top},
                        {"BOT",
                         LayerTypeSignalBottom,
                         {Flash({.x = 0, .y = 0}), Flash({.x = kBoardWidth, .y = kBoardHeight})}}};
        board.aps = std::vector<POINT_DATA>{};
        OpenWindow("BANDS", board);
        Show(2);
    }

    void Zoom(float minX, float minY, float maxX, float maxY) {
        window->ViewWindow[ViewMinX] = minX;
        window->ViewWindow[ViewMinY] = minY;
        window->ViewWindow[ViewMaxX] = maxX;
        window->ViewWindow[ViewMaxY] = maxY;
        FitViewScale(window);
        window->AtHomeView = false;
    }

    void Home() {
        window->DeferRedraw = true;
        LoadBoardView(window, false);
        window->DeferRedraw = false;
    }

    template <std::size_t N>
    void CompareViews(const View (&views)[N]) {
        for (const bool reverse : {false, true}) {
            if (reverse) {
                window->RSideY1->Click();
                ASSERT_LT(window->ViewFlipY, 0);
            }
            for (const View& view : views) {
                for (const bool lines : {true, false}) {
                    for (const bool thin : {false, true}) {
                        SCOPED_TRACE(std::string(view.name) + (reverse ? ", reverse side" : "") +
                                     (lines ? ", lines" : ", no lines") + (thin ? ", thin" : ""));
                        if (view.home) Home();
                        else Zoom(view.box[0], view.box[1], view.box[2], view.box[3]);
                        RenderOptions options;
                        options.light = false;
                        options.lines = lines;
                        options.thin = thin;
                        const std::vector<std::uint32_t> full = Render(options, false);
                        const std::vector<std::uint32_t> indexed = Render(options, true);
                        EXPECT_EQ(Differences(full, indexed), 0);
                        if (!view.home) {
                            EXPECT_NE(window->ImageIndex, nullptr);
                        }
                    }
                }
            }
        }
    }

    std::vector<std::uint32_t> Render(const RenderOptions& options, bool indexed) {
        UseImageIndexes(indexed);
        window->TopHomeCached = window->BottomHomeCached = false;
        DrawBoard(window, options);
        std::vector<std::uint32_t> pixels;
        TBitmap& back = *window->BackBuffer;
        for (int row = 0; row < back.Height; ++row) {
            const auto* line = static_cast<const std::uint32_t*>(back.ScanLine[row]);
            pixels.insert(pixels.end(), line, line + back.Width);
        }
        return pixels;
    }
};


TEST_F(IndexedView, EveryViewIsThePictureOfTheFullPass) {
    Open();
    const View views[] = {
        {"home", true, {}},
        {"zoomed at the centre", false, {470, 330, 540, 390}},
        {"zoomed over the board's corner", false, {-60, -40, 140, 90}},
        {"a tall window on a wide view", false, {300, 100, 340, 400}},
        {"a few mils", false, {505, 344, 507, 346}},
    };
    CompareViews(views);
}

// A layer drawn whole for the first time is walked once for all its bands
// (later pictures use its index): each home view drawn so, on either side,
// with lines or without, thin or not, is the picture of the full pass.
TEST_F(IndexedView, EveryHomeViewDrawnWholeTheFirstTimeIsThePictureOfTheFullPass) {
    Open();
    for (const bool reverse : {false, true}) {
        if (reverse) window->RSideY1->Click();
        for (const bool lines : {true, false}) {
            for (const bool thin : {false, true}) {
                SCOPED_TRACE(std::string(reverse ? "reverse side" : "") + (lines ? ", lines" : ", no lines") +
                             (thin ? ", thin" : ""));
                Home();
                RenderOptions options;
                options.light = false;
                options.lines = lines;
                options.thin = thin;
                const std::vector<std::uint32_t> full = Render(options, false);
                window->FreeImageIndexes();
                const std::vector<std::uint32_t> shared = Render(options, true);
                EXPECT_EQ(Differences(full, shared), 0);
            }
        }
    }
}

// The middle layers read whole for the net index as the board opens are
// kept: the first home view after each opening draws them from those
// records, walked once for all bands, and is the picture of the full pass.
TEST_F(IndexedView, TheFirstHomeViewDrawsTheMiddleLayersReadAsTheBoardOpened) {
    Open();
    for (const bool lines : {true, false}) {
        for (const bool thin : {false, true}) {
            SCOPED_TRACE(std::string(lines ? "lines" : "no lines") + (thin ? ", thin" : ""));
            ASSERT_EQ(window->OpenGerberImage(), 4);
            ASSERT_NE(window->ImageIndex, nullptr);
            Home();
            RenderOptions options;
            options.light = false;
            options.lines = lines;
            options.thin = thin;
            const std::vector<std::uint32_t> held = Render(options, true);
            const std::vector<std::uint32_t> full = Render(options, false);
            EXPECT_EQ(Differences(full, held), 0);
        }
    }
}

TEST_F(IndexedView, EveryViewOfTheSampleBoardIsThePictureOfTheFullPass) {
    OpenSample();
    const TForm2::LAYER_HEAD_DATA& top = window->LayerTable[0];
    const float cx = (top.MinX + top.MaxX) / 2, cy = (top.MinY + top.MaxY) / 2;
    const float w = top.MaxX - top.MinX, h = top.MaxY - top.MinY;
    const View views[] = {
        {"home", true, {}},
        {"a quarter at the centre", false, {cx - w / 8, cy - h / 8, cx + w / 8, cy + h / 8}},
        {"the first corner", false, {top.MinX - w / 10, top.MinY - h / 10, top.MinX + w / 5, top.MinY + h / 5}},
        {"a tall strip", false, {cx - w / 20, top.MinY, cx + w / 20, top.MaxY}},
    };
    CompareViews(views);
}
TEST_F(IndexedView, AZoomedViewDrawsWhatThePassedOverRecordsLeftBehind) {
    Open();
    Zoom(470, 330, 540, 390);
    RenderOptions options;
    options.light = false;
    options.lines = true;
    const std::vector<std::uint32_t> full = Render(options, false);
    const std::vector<std::uint32_t> indexed = Render(options, true);
    EXPECT_EQ(Differences(full, indexed), 0);
    // The view draws only part of the picture's figures.
    ASSERT_NE(window->ImageIndex, nullptr);
}

TEST_F(IndexedView, LayersReadAgainDropTheirIndexes) {
    Open();
    Zoom(470, 330, 540, 390);
    RenderOptions options;
    options.light = false;
    DrawBoard(window, options);
    ASSERT_NE(window->ImageIndex, nullptr);
    ASSERT_EQ(window->OpenGerberImage(), 4);
    // The middle layers are held as just read, without the zoom's indexes.
    const StepRules rules{.fileRules = true, .lines = options.lines, .objectBoard = window->ObjBoard};
    for (const int layer : {1, 2}) {
        LAYER_HEAD_DATA header;
        ASSERT_TRUE(LayerFiles::ReadHeader(window->LayerFile[layer], header));
        const ImageIndexes::Layer held = IndexesOf(*window).ForFile(layer, window->LayerFile[layer], header, rules, false);
        EXPECT_NE(held.records, nullptr) << layer;
        EXPECT_EQ(held.index, nullptr) << layer;
    }
}

// The commands that rewrite the layers in place (Shift Image, Rotate's
// rewrite, a net edit) may leave a middle layer's file of the size and the
// header it had as the board opened, when its records were held for the
// net index. The layers here are made so: a square frame of pads about the
// board's centre keeps the box (the header's) through a quarter turn and
// through a shift of the area inside it, and the merge keeps the highest
// net. Whatever the command, the middle layers are then drawn from the new
// records, never from the copy held from the opening.
class HeldLayerRewrite : public IndexedView {
protected:
    static constexpr int kLineNet = 5, kFlashNet = 7;
    static constexpr float kCentreX = 500, kCentreY = 375, kHalfSide = 300;

    static std::vector<IMAGE_OBJ_DATA> FramedRecords() {
        std::vector<IMAGE_OBJ_DATA> r;
        int net = 0;
        for (const float dx : {-kHalfSide, kHalfSide})
            for (const float dy : {-kHalfSide, kHalfSide})
                r.push_back(Flash({.x = kCentreX + dx, .y = kCentreY + dy, .halfX = 12, .net = ++net}));
        r.push_back(Line({.from = {450, 375}, .to = {550, 375}, .halfWidth = 9, .net = kLineNet}));
        r.push_back(Flash({.x = 420, .y = 300, .halfX = 15, .halfY = 6, .shape = ShapeRectangle, .net = kFlashNet}));
        return r;
    }

    void OpenFramed() {
        Board board;
        for (const char* name : {"TOP", "IN1", "IN2", "BOT"})
            board.layers.push_back({name, LayerTypeSignalInner, FramedRecords()});
        board.layers.front().type = LayerTypeSignalTop;
        board.layers.back().type = LayerTypeSignalBottom;
        board.aps = std::vector<POINT_DATA>{};
        OpenWindow("REWRITE", board);
        Show(4);
        ASSERT_NE(window->ImageIndex, nullptr) << "the middle layers are held from the opening";
    }

    std::string MiddleFile(int layer) const {
        return ReadNative(folder.native + "/" + (*window->LayerList)[layer].str() + "/" + LayerImageFileName);
    }

    // Runs the command on a board just opened, then checks both middle layers.
    void ExpectTheNewRecordsDrawn(const std::function<void()>& command) {
        OpenFramed();
        const std::string before[2] = {MiddleFile(1), MiddleFile(2)};
        command();
        ASSERT_EQ(window->LayerCount, 4);
        const StepRules rules{.fileRules = true, .lines = true, .objectBoard = window->ObjBoard};
        for (const int layer : {1, 2}) {
            SCOPED_TRACE("layer " + std::to_string(layer));
            const std::string after = MiddleFile(layer);
            const std::string& old = before[layer - 1];
            ASSERT_EQ(after.size(), old.size()) << "the file keeps its size";
            ASSERT_EQ(after.compare(0, sizeof(LAYER_HEAD_DATA), old, 0, sizeof(LAYER_HEAD_DATA)), 0)
                << "the file keeps its header";
            ASSERT_NE(after, old) << "the command changed the records";
            LAYER_HEAD_DATA header;
            ASSERT_TRUE(LayerFiles::ReadHeader(window->LayerFile[layer], header));
            const ImageIndexes::Layer held =
                IndexesOf(*window).ForFile(layer, window->LayerFile[layer], header, rules, false);
            EXPECT_TRUE(SameRecords(held.records, held.count, LayerRecords(after)));
        }
        // The pictures through the held records are those of the files.
        const View views[] = {{"home", true, {}}, {"zoomed at the centre", false, {380, 280, 620, 470}}};
        CompareViews(views);
    }
};

TEST_F(HeldLayerRewrite, ShiftImageOfAnAreaDrawsTheNewRecords) {
    ExpectTheNewRecordsDrawn([this] {
        window->ShiftArea[0] = 300;   // left, top, right, bottom
        window->ShiftArea[1] = 500;
        window->ShiftArea[2] = 700;
        window->ShiftArea[3] = 250;
        ApplyGerberShift(window, true, -30, 20);
    });
}

TEST_F(HeldLayerRewrite, RotatesRewriteDrawsTheNewRecords) {
    ExpectTheNewRecordsDrawn([this] {
        TransformGerberImage(window, GerberTransform::Rotate, kCentreX, kCentreY);
        window->OpenGerberImage();
    });
}

TEST_F(HeldLayerRewrite, MergeNetDrawsTheNewRecords) {
    ExpectTheNewRecordsDrawn([this] {
        const int marked[4] = {-1, -1, kLineNet, kFlashNet};
        std::copy(std::begin(marked), std::end(marked), window->MarkedNets);
        Script::expectMessageBox(IDYES);
        window->MergeNet1Click(window->MergeNet1);
    });
}

// Seven middle layers of figures over each other, each in a colour of its
// own, drawn at home from their files: the bands draw a layer while the
// next is read (two such layers held at most, so reading waits for the
// bands), and every row still gets the layers in their order.
TEST_F(IndexedView, MiddleLayersReadWhileTheBandsDrawLandInTheirOrder) {
    constexpr int kMiddle = 7;
    Board board;
    board.layers.push_back({"TOP", LayerTypeSignalTop, GeneratedRecords(11, 300)});
    for (int i = 0; i < kMiddle; ++i)
        board.layers.push_back({"IN" + std::to_string(i + 1), LayerTypeSignalInner, GeneratedRecords(20 + i, 500)});
    board.layers.push_back({"BOT", LayerTypeSignalBottom, GeneratedRecords(30, 300)});
    board.aps = std::vector<POINT_DATA>{};
    OpenWindow("LAYERS", board);
    window->PaintBox1->Align = alNone;
    window->PaintBox1->SetBounds(0, 0, kViewWidth, kViewHeight);
    window->Color = clBlack;
    window->FirstLayerColor = clRed;
    const TColor colours[] = {clRed, clLime, clAqua, clYellow, clFuchsia, clWhite, clOlive, clTeal, clBlue};
    for (int i = 0; i < kMiddle + 2; ++i) window->LayerColor[i] = colours[i];
    ASSERT_EQ(window->OpenGerberImage(), kMiddle + 2);
    ShowBoardWindow(kViewWidth, kViewHeight, kBoardWidth);
    const View views[] = {{"home", true, {}}};
    CompareViews(views);
}

// A picture split into bands of rows: what a band draws may depend on
// figures drawn only on other bands' rows. An outline takes the pen the
// figure before it left (a thick trace of its aperture far above), and a
// trace drawn again after a clear pad covered it is drawn again only when
// another trace came between (one far above).
std::vector<IMAGE_OBJ_DATA> AcrossBands() {
    std::vector<IMAGE_OBJ_DATA> records;
    records.push_back(Flash({.x = 100, .y = 80, .halfX = 12}));
    records.push_back(Line({.from = {50, 700}, .to = {950, 700}, .halfWidth = 9}));
    for (IMAGE_OBJ_DATA v : Polygon({.vertices = {{400, 40}, {600, 40}, {600, 120}}})) {
        v.SizeX = v.SizeY = 9;
        records.push_back(v);
    }
    const IMAGE_OBJ_DATA below = Line({.from = {100, 150}, .to = {900, 150}, .halfWidth = 9});
    records.push_back(below);
    records.push_back(Line({.from = {50, 650}, .to = {950, 660}, .halfWidth = 9}));
    IMAGE_OBJ_DATA clear = Flash({.x = 500, .y = 150, .halfX = 30});
    clear.Polarity = ImageClear;
    records.push_back(clear);
    records.push_back(below);
    // A second outline in the same run, after a flash passed over.
    records.push_back(Flash({.x = 200, .y = 690, .halfX = 9, .shape = ShapeRound}));
    records.back().SizeY = 9;
    for (IMAGE_OBJ_DATA v : Polygon({.vertices = {{700, 30}, {800, 30}, {800, 100}}})) {
        v.SizeX = v.SizeY = 9;
        records.push_back(v);
    }
    return records;
}

TEST_F(IndexedView, ABandDrawsWhatTheFiguresOnOtherBandsLeftBehind) {
    OpenWith(AcrossBands());
    const View views[] = {{"home", true, {}}};
    CompareViews(views);
}

// Long runs of steps along one row each (a band passes over the steps
// between two of its own at once): the pen an outline takes comes from
// lines passed over, whose aperture began among them, and the segment a
// line is compared with from another such run.
TEST_F(IndexedView, ABandPassesOverRunsOfStepsOnOtherRows) {
    constexpr int kRun = 64;  // steps in each run along a row
    std::vector<IMAGE_OBJ_DATA> records;
    auto row = [&](float y, int n, std::int16_t half) {
        for (int i = 0; i < n; ++i) {
            const float x = 40 + 11.0f * static_cast<float>(i);
            records.push_back(Line({.from = {x, y}, .to = {x + 9, y + 3}, .halfWidth = half}));
        }
    };
    for (int i = 0; i < kRun; ++i) records.push_back(Flash({.x = 40 + 11.0f * i, .y = 400, .halfX = 12}));
    row(700, kRun, 6);
    row(700, kRun, 9);
    for (IMAGE_OBJ_DATA v : Polygon({.vertices = {{400, 40}, {600, 40}, {600, 120}}})) {
        v.SizeX = v.SizeY = 9;
        records.push_back(v);
    }
    const IMAGE_OBJ_DATA below = Line({.from = {100, 150}, .to = {900, 150}, .halfWidth = 9});
    records.push_back(below);
    for (int i = 0; i < kRun - 2; ++i) records.push_back(Flash({.x = 40 + 11.0f * i, .y = 60, .halfX = 3}));
    row(650, kRun, 6);
    IMAGE_OBJ_DATA clear = Flash({.x = 500, .y = 150, .halfX = 30});
    clear.Polarity = ImageClear;
    records.push_back(clear);
    records.push_back(below);
    OpenWith(records);
    const View views[] = {{"home", true, {}}};
    CompareViews(views);
}

// The same through the index: the layer reaches far beyond the view.
TEST_F(IndexedView, ABandOfAZoomedViewDrawsWhatTheFiguresOnOtherBandsLeftBehind) {
    std::vector<IMAGE_OBJ_DATA> records = AcrossBands();
    records.push_back(Flash({.x = -4000, .y = -4000, .halfX = 2}));
    records.push_back(Flash({.x = 5000, .y = 5000, .halfX = 2}));
    OpenWith(records);
    const View views[] = {{"both rows", false, {430, 0, 570, 750}}};
    CompareViews(views);
}

}  // namespace
