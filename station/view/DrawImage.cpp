// The two record drawers: a layer held in memory (the outer layers, also in
// net mode for the highlight) and a middle layer streamed from its file.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasBands.h"
#include "station/document/Form2.h"
#include "records/LayerFileIO.h"
#include "station/view/BandSteps.h"
#include "station/view/ImageIndexes.h"
#include "station/view/ImageSteps.h"
#include "station/view/LayerPainter.h"
#include "station/view/RenderProgress.h"
#include "station/view/SharedBandWalk.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

#include <algorithm>
#include <memory>
#include <semaphore>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageShapeMask;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::ShapeRoundedRectangle;
constexpr int kLayerCodeStep = 1000;

int ActionLayers(const TForm2& form, const RenderOptions& options) {
    return std::clamp(options.actionLayers, 1, std::max(form.LayerCount, 1));
}

// A view that was never fitted has no scale to draw with.
bool HasScale(const TForm2& form) { return form.ViewScale > 0; }

// Whether a net draws as big, from the per-net index.
struct BigNets {
    bool a = false;
    bool b = false;
};

// A negative layer is composed on a surface of its own and drawn directly.
int BandsFor(const TForm2::LAYER_HEAD_DATA& header) { return header.Polarity == LayerPolarityNegative ? 0 : kLayerBands; }

BigNets FindBigNets(const TForm2& form, int netA, int netB, const RenderOptions& options) {
    BigNets big;
    if (!form.NetIndex) return big;
    big.a = netA > 0 && form.GetNetValue(netA) >= options.bigNetLines;
    big.b = netB > 0 && form.GetNetValue(netB) >= options.bigNetLines;
    return big;
}

// Below this share of a layer's box in view, its index finds the records
// shown; a view of more draws nearly every record anyway, straight through.
constexpr double kIndexedShare = 0.25;

bool WantsIndex(const DrawingWindow& window, const TForm2::LAYER_HEAD_DATA& header) {
    if (!ImageIndexesUsed() || !window.known) return false;
    const IndexBox view = window.Reaching(0);
    const double width = static_cast<double>(header.MaxX) - header.MinX;
    const double height = static_cast<double>(header.MaxY) - header.MinY;
    const double seenWidth = std::min<double>(view.maxX, header.MaxX) - std::max<double>(view.minX, header.MinX);
    const double seenHeight = std::min<double>(view.maxY, header.MaxY) - std::max<double>(view.minY, header.MinY);
    // A box that is no number or has no area gives false.
    return std::max(seenWidth, 0.0) * std::max(seenHeight, 0.0) < kIndexedShare * width * height;
}

// At most about this many steps are counted for the weights of a layer's
// rows: an even sample of a large layer cuts its bands as well as all of
// its steps would, and the count is made before any band may start.
constexpr int kWeighedSteps = 16384;

// The work the steps give each row of the picture, about: a count of steps
// by the row of their box's centre (of their first record's point, without
// an index). Bands cut by it take about as long as each other.
std::vector<double> RowWeights(const TForm2& form, int rows, const ImageIndexes::Layer& steps,
                               const std::vector<int>* found) {
    std::vector<double> weights(static_cast<std::size_t>(std::max(rows, 0)), 0.0);
    if (rows < 1 || !(form.ViewScale > 0)) return weights;
    // Rows are linear in board y: two points give the line.
    const float y0 = 0, y1 = form.ViewScale * 10000.0f;
    int x, r0, r1;
    BoardToScreen(&form, &x, &r0, 0, y0);
    BoardToScreen(&form, &x, &r1, 0, y1);
    const double slope = (r1 - r0) / (static_cast<double>(y1) - y0);
    auto add = [&](double y) {
        const double row = r0 + (y - y0) * slope;
        if (row >= 0 && row < rows) weights[static_cast<std::size_t>(row)] += 1;
    };
    auto stride = [](std::size_t count) { return std::max<std::size_t>(1, count / kWeighedSteps); };
    if (steps.index) {
        const LayerIndex& index = *steps.index;
        auto centre = [&](int s) {
            const IndexBox b = index.BoxOf(s);
            add((b.minY + b.maxY) / 2);
        };
        if (found) {
            const std::size_t step = stride(found->size());
            for (std::size_t k = 0; k < found->size(); k += step) centre((*found)[k]);
        } else {
            const std::size_t count = index.Steps().size(), step = stride(count);
            for (std::size_t s = 0; s < count; s += step) centre(static_cast<int>(s));
        }
    } else {
        const std::size_t count = static_cast<std::size_t>(std::max(steps.count, 0)), step = stride(count);
        for (std::size_t i = 0; i < count; i += step) add(steps.records[i].Y);
    }
    return weights;
}

// The blocks of middle layers read whole for one picture that bands still
// draw: the next layer is read while the bands draw the last, and no more
// than two are held at a time. A slot is taken before a block is read; while
// the most are held, the taker draws bands itself until one is let go, as
// the band threads are one fewer than the processors. The bands that hold a
// block are drawn whatever the taker does, and let their slot go when they
// are done.
class ReadSlot {
public:
    static constexpr int kMostHeld = 2;

    explicit ReadSlot(CanvasBands& bands) {
        if (!bands.DrawUntil([] { return Held().try_acquire(); })) Held().acquire();
    }
    ~ReadSlot() { Held().release(); }
    ReadSlot(const ReadSlot&) = delete;
    ReadSlot& operator=(const ReadSlot&) = delete;

private:
    // Never destroyed: slots are let go on band threads, which may outlive
    // the statics.
    static std::counting_semaphore<kMostHeld>& Held() {
        static auto* const held = new std::counting_semaphore<kMostHeld>(kMostHeld);
        return *held;
    }
};

// A middle layer's records read for this picture alone, with their slot.
struct ReadBlock {
    std::unique_ptr<ReadSlot> slot;
    OwnedRecordBlock<IMAGE_OBJ_DATA> records;
};

// The walk of a layer drawn whole, to be made once for bands of these rows
// by the bands themselves: each band's box as its own window will give it.
std::shared_ptr<SharedBandWalk> WalkForBands(const TForm2& form, const TCanvas& target,
                                             const std::vector<std::pair<int, int>>& rows,
                                             const ImageIndexes::Layer& steps, const StepRules& rules,
                                             std::int32_t layerPolarity, double reach) {
    const TRect clip = target.GetClipRect();
    std::vector<IndexBox> boxes;
    for (const auto& [top, bottom] : rows) {
        const DrawingWindow window(form, TRect{clip.Left, top, clip.Right, bottom}, true);
        if (!window.known) return nullptr;
        boxes.push_back(window.Reaching(reach));
    }
    const float view[4] = {form.ViewWindow[ViewMinX], form.ViewWindow[ViewMinY], form.ViewWindow[ViewMaxX],
                           form.ViewWindow[ViewMaxY]};
    const int pieces = 2 * static_cast<int>(rows.size());
    return SharedBandWalk::Plan(steps.records, steps.count, rules, layerPolarity, std::move(boxes), view, pieces);
}

// A layer split into bands: each band's thread walks the steps with a
// painter of its own, and draws those reaching its rows: for a view of part
// of the layer (`query`), the steps its index finds in the view; else every
// step, through the index's blocks when there is one. A band draws only on
// its rows, and draws there what the whole picture's walk would. Records
// that outlive the picture (`held`), or whose block the bands are given
// (`read`), may still be drawn after the return, within a series of layers
// open on the picture.
void DrawOnBands(TForm2& form, CanvasBands& bands, const TCanvas& target, const DrawingWindow& whole,
                 const LayerPainter::Setup& setup, const ImageIndexes::Layer& steps, const StepRules& rules, bool query,
                 bool held, ReadBlock read = {}) {
    struct Walk {
        LayerPainter::Setup setup;
        ImageIndexes::Layer steps;
        StepRules rules;
        bool used = ImageIndexesUsed();
        bool indexed = false;
        double reach = 0;
        std::vector<int> found;
        ReadBlock read;
        // A layer drawn whole without an index: its steps walked once for
        // all its bands, by the bands.
        std::shared_ptr<SharedBandWalk> shared;
    };
    const bool later = held || read.records;
    auto walk = std::make_shared<Walk>(Walk{.setup = setup, .steps = steps, .rules = rules, .read = std::move(read)});
    if (walk->used && steps.index) {
        walk->reach = steps.index->PenReach();
        const IndexBox view = whole.Reaching(walk->reach);
        walk->indexed = query && whole.known && !view.Holds(steps.index->Bounds());
        if (walk->indexed) steps.index->Query(view, walk->found);
    } else if (walk->used) {
        walk->reach = LayerPenReach(steps.records, steps.count);
    }
    const std::vector<double> weights =
        RowWeights(form, bands.Rows(), steps, walk->indexed ? &walk->found : nullptr);
    const bool share = later && walk->used && !steps.index && !walk->indexed && bands.Deferring();
    if (share)
        walk->shared =
            WalkForBands(form, target, bands.RowsCutBy(weights), steps, rules, setup.layerPolarity, walk->reach);
    auto draw = [&form, walk](TCanvas& band) {
        LayerPainter::Setup own = walk->setup;
        own.target = &band;
        LayerPainter painter(form, own);
        const DrawingWindow window(form, band, true);
        const IndexBox box = window.known ? window.Reaching(walk->reach) : IndexBox{};
        SharedBandWalk* const shared = walk->shared.get();
        const int place = shared && window.known ? shared->BandOf(box) : -1;
        if (place >= 0 && shared->Complete())
            DrawBandSteps(painter, walk->steps, *shared, place, box);
        else if (walk->used && window.known)
            DrawBandSteps(painter, walk->steps, walk->indexed ? &walk->found : nullptr, walk->rules,
                          walk->setup.layerPolarity, box);
        else
            DrawLayerSteps(form, painter, {walk->steps.records, walk->steps.count, nullptr}, walk->rules, window, false);
        painter.Finish();
    };
    if (later) bands.DrawEachLater(std::move(draw), weights);
    else bands.DrawEach(draw, weights);
    StepRenderProgress(form, steps.count);
}

}  // namespace

void DrawImageBuffer(TForm2* form, int layerCode, TCanvas* canvas, bool direct, const IMAGE_OBJ_DATA* records,
                     int count, const RenderOptions& options) {
    if (!records || count <= 0 || !canvas || form->LayerCount < 1 || !HasScale(*form)) return;
    const int actionLayers = ActionLayers(*form, options);
    int layer = layerCode % kLayerCodeStep;
    const bool netMode = layer >= form->LayerCount;
    int pair = 0;
    TColor colourA = 0, colourB = 0;
    if (netMode) {
        layer -= form->LayerCount;
        pair = std::clamp(layerCode / kLayerCodeStep, 0, 2);
        if (layer < actionLayers) {
            colourA = options.netColorA;
            colourB = options.netColorB;
        } else if (layer == form->LayerCount - 1) {
            colourA = colourB = form->LayerColor[layer];
        } else {
            return;
        }
    }
    if (layer < 0 || layer >= TForm2::MaxLayers) return;

    const bool overview = form->OverviewBitmap && canvas == form->OverviewBitmap->Canvas;
    const TForm2::LAYER_HEAD_DATA& header = form->LayerTable[layer];
    CanvasBands bands(*canvas, BandsFor(header));
    LayerPainter::Setup setup;
    setup.target = &bands.Canvas();
    setup.direct = direct;
    setup.layerColor = layer == 0 ? form->FirstLayerColor : form->LayerColor[layer];
    setup.background = form->Color.get();
    setup.layerPolarity = header.Polarity;
    setup.thin = (options.thin && !netMode) || overview;
    setup.lines = options.lines || netMode;
    setup.base = 1;
    if (!netMode && bands.Split()) {
        const StepRules rules{.fileRules = false, .lines = setup.lines, .objectBoard = form->ObjBoard};
        ImageIndexes::Layer steps{records, count, nullptr};
        const DrawingWindow whole(*form, *canvas);
        const bool query = WantsIndex(whole, header);
        if (ImageIndexesUsed()) steps = IndexesOf(*form).ForBuffer(records, count, rules, header.Polarity, query);
        DrawOnBands(*form, bands, *canvas, whole, setup, steps, rules, query, true);
        return;
    }
    LayerPainter painter(*form, setup);
    if (header.Polarity == LayerPolarityNegative) painter.BeginNegative(painter.ViewWindowPixels());

    if (!netMode) {
        const StepRules rules{.fileRules = false, .lines = setup.lines, .objectBoard = form->ObjBoard};
        const DrawingWindow window(*form, bands.Canvas());
        ImageIndexes::Layer steps{records, count, nullptr};
        if (WantsIndex(window, header)) steps = IndexesOf(*form).ForBuffer(records, count, rules, header.Polarity);
        DrawLayerSteps(*form, painter, steps, rules, window);
        painter.Finish();
        bands.Flush();
        return;
    }

    // Net mode: only the records of the net pair.
    const int netA = form->MarkedNets[pair];
    const int netB = form->MarkedNets[pair + 1];
    const int netBase = options.thinNet ? 1 : 2;
    const BigNets big = FindBigNets(*form, netA, netB, options);
    painter.SetNetStyle(colourA, true, false, netBase);
    const bool bigA = big.a && options.bigNetMode != 0;
    const bool bigB = big.b && options.bigNetMode != 0;
    int lastNet = INT_MIN;

    for (int i = 0; i < count; ++i) {
        const IMAGE_OBJ_DATA& r = records[i];
        StepRenderProgress(*form);
        if (PassedOver(r, form->ObjBoard)) continue;
        if (r.Net != netA && r.Net != netB) {
            if (r.Kind == ImageKindPolygonStart) {
                while (i + 1 < count && records[i + 1].Kind != ImageKindPolygonEnd) {
                    ++i;
                    StepRenderProgress(*form);
                }
            }
            continue;
        }
        const bool isBig = r.Net == netA ? bigA : bigB;
        if (isBig && options.bigNetMode == 2 && r.Kind == ImageKindLine) continue;
        if (r.Net != lastNet) {
            lastNet = r.Net;
            const bool thinBig = isBig && options.bigNetMode == 1;
            painter.SetNetStyle(r.Net == netA ? colourA : colourB, !(isBig && options.bigNetMode == 2), thinBig,
                                thinBig ? 1 : netBase);
        }
        // In a buffer a vertex outside a polygon is passed over.
        if (!DrawRecord(painter, r, true) || r.Kind != ImageKindPolygonStart) continue;
        while (i + 1 < count && records[i + 1].Kind != ImageKindPolygonEnd) {
            ++i;
            StepRenderProgress(*form);
            painter.AddVertex(records[i]);
        }
        painter.ClosePolygon();
    }
    painter.Finish();
    bands.Flush();
}

void DrawImageFile(TForm2* form, int layer, Platform::File& file, bool direct, TCanvas* canvas,
                   const RenderOptions& options) {
    if (!canvas || !file.IsOpen() || layer < 0 || layer >= TForm2::MaxLayers || !HasScale(*form)) return;
    TForm2::LAYER_HEAD_DATA header;
    if (!file.Seek(0) || file.Read(&header, sizeof header) != sizeof header) return;

    CanvasBands bands(*canvas, BandsFor(header));
    LayerPainter::Setup setup;
    setup.target = &bands.Canvas();
    setup.direct = direct;
    setup.layerColor = form->LayerColor[layer];
    setup.background = form->Color.get();
    setup.layerPolarity = header.Polarity;
    setup.thin = options.thin;
    setup.lines = options.lines;
    setup.base = 1;
    setup.markedShapes = false;
    const StepRules rules{.fileRules = true, .lines = options.lines, .objectBoard = form->ObjBoard};
    const bool middle = layer > 0 && layer < form->LayerCount - 1;
    if (bands.Split()) {
        const DrawingWindow whole(*form, *canvas);
        const bool query = WantsIndex(whole, header);
        if (middle && ImageIndexesUsed()) {
            // Held records, with their index or (at their first drawing whole) without.
            const ImageIndexes::Layer held = IndexesOf(*form).ForFile(layer, file, header, rules, query);
            if (held.index || held.records) {
                DrawOnBands(*form, bands, *canvas, whole, setup, held, rules, query, true);
                return;
            }
        }
        // Every band walks all the records: read once for all of them.
        ReadBlock read{std::make_unique<ReadSlot>(bands), {}};
        int count = 0;
        if (LayerFiles::ReadEveryRecord(file, read.records, count)) {
            const ImageIndexes::Layer steps{read.records.get(), count, nullptr};
            DrawOnBands(*form, bands, *canvas, whole, setup, steps, rules, false, false, std::move(read));
            return;
        }
        if (!file.Seek(sizeof header)) return;
    }
    LayerPainter painter(*form, setup);
    if (header.Polarity == LayerPolarityNegative) painter.BeginNegative(form->BackBufferRect);

    // A middle layer seen in part is drawn from its records held in memory.
    const DrawingWindow window(*form, bands.Canvas());
    if (middle && WantsIndex(window, header)) {
        const ImageIndexes::Layer held = IndexesOf(*form).ForFile(layer, file, header, rules);
        if (held.index) {
            DrawLayerSteps(*form, painter, held, rules, window);
            painter.Finish();
            bands.Flush();
            return;
        }
        if (!file.Seek(sizeof header)) {
            painter.Finish();
            bands.Flush();
            return;
        }
    }

    LayerFiles::RecordStream stream(file);
    while (const IMAGE_OBJ_DATA* next = stream.Next()) {
        StepRenderProgress(*form);
        const IMAGE_OBJ_DATA& r = *next;
        const int shape = r.Shape & ImageShapeMask;
        if (form->ObjBoard && shape == ShapeRoundedRectangle) continue;
        // A vertex met outside a polygon starts one, as a start record does.
        if (!DrawRecord(painter, r, false)) continue;
        std::size_t points = 0;
        while (const IMAGE_OBJ_DATA* v = stream.Next()) {
            StepRenderProgress(*form);
            if (v->Kind == ImageKindPolygonEnd) break;
            // Another start once the polygon has its points ends it and
            // is taken no further.
            if (v->Kind == ImageKindPolygonStart && points >= std::size_t{kFilePolygonLeastPoints}) break;
            painter.AddVertex(*v);
            ++points;
        }
        painter.ClosePolygon();
    }
    painter.Finish();
    bands.Flush();
}
