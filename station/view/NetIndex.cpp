// The per-net extent index: for every net number the box of its image records
// over all open layers and its line count.
#include "platform/graphics/CanvasBands.h"
#include "platform/system/memory/LargeBlocks.h"
#include "platform/system/memory/MappedMemory.h"
#include "station/document/Form2.h"
#include "records/LayerFileIO.h"
#include "records/RecordBlocks.h"
#include "station/document/PartNames.h"
#include "station/view/DenseNetExtents.h"
#include "station/view/ImageIndexes.h"
#include "station/view/NetExtentIndex.h"
#include "station/view/NetIndexTime.h"
#include "station/view/RenderProgress.h"
#include "station/view/ViewTransform.h"

#include "station/view/Truncate.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Ext = long double;
// The index shows progress only for boards above this many records.
constexpr long long kProgressThreshold = 1000000;
// The layers' slices of their block begin on cache lines.
constexpr std::size_t kSliceAlign = 64;

std::atomic<double> lastIndexMilliseconds{0};

float BoxArea(float minX, float minY, float maxX, float maxY) {
    return static_cast<float>((Ext{maxX} - minX) * (Ext{maxY} - minY));
}

}  // namespace

void TForm2::FreeNetIndex() {
    delete NetIndex;
    NetIndex = nullptr;
}

namespace {

// The box over every record indexed, in the index's order: max X, min X,
// max Y, min Y. As in the index's own boxes, a coordinate that is no number
// gives way to one that is.
struct IndexedBox {
    float box[4] = {};
    bool set = false;

    void Widen(float maxX, float minX, float maxY, float minY) {
        if (set) {
            box[0] = NetExtentIndex::Larger(box[0], maxX);
            box[1] = NetExtentIndex::Smaller(box[1], minX);
            box[2] = NetExtentIndex::Larger(box[2], maxY);
            box[3] = NetExtentIndex::Smaller(box[3], minY);
        } else {
            box[0] = maxX;
            box[1] = minX;
            box[2] = maxY;
            box[3] = minY;
            set = true;
        }
    }
};

// As many parts as there are processors, about: each is made on one.
std::size_t IndexParts() {
    return std::bit_floor(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

// A middle layer's records read whole (from the header's end to the file's,
// as a drawing reads them), into a block made on the calling thread (a band
// thread's heap would keep it) whose pages its band thread fills: they enter
// the index and are then held for the drawings (ImageIndexes::Hold).
struct WholeLayer {
    OwnedRecordBlock<BoardRecords::IMAGE_OBJ_DATA> records;
    std::size_t bytes = 0;
    std::int64_t count = 0;
    std::int64_t fileSize = 0;
    TForm2::LAYER_HEAD_DATA header;
    bool read = false;
};

// What one layer gives the index: the records it holds (a buffer's, or as
// many as its header counts) and the top of its nets' table.
struct LayerPlan {
    std::int64_t count = 0;
    std::int32_t top = 0;
    bool streamed = false;   // read from its file
    WholeLayer whole;        // its block, when it is read whole

    LayerPlan(TForm2& form, int layer) {
        const bool outer = layer == 0 || layer == form.LayerCount - 1;
        const TForm2::LAYER_HEAD_DATA& header = form.LayerTable[layer];
        if (outer) count = layer == 0 ? form.TopImageCount : form.BottomImageCount;
        else if (form.LayerFile[layer].IsOpen()) count = static_cast<std::int64_t>(header.FlashCount) + header.LineCount;
        top = DenseNetExtents::TopFor(header.MaxNet, count);
        streamed = !outer;
        // The counted records are the first of the whole when they start
        // after the header; a layer whose records start elsewhere is only
        // streamed. Without the memory the layer is streamed too.
        Platform::File& file = form.LayerFile[layer];
        if (!streamed || !file.IsOpen() || header.FirstOffset != sizeof(TForm2::LAYER_HEAD_DATA)) return;
        whole.fileSize = file.Size();
        whole.count = LayerFiles::EveryRecordCount(whole.fileSize);
        if (whole.count >= count && whole.count <= std::numeric_limits<int>::max() &&
            RecordBlockBytes<BoardRecords::IMAGE_OBJ_DATA>(whole.count, whole.bytes))
            whole.records.reset(static_cast<BoardRecords::IMAGE_OBJ_DATA*>(
                Platform::AllocateLargeBlock(whole.bytes, Platform::LargeBlockPages::Later)));
    }

    // The memory the layer's part takes to begin with: its table, its read
    // block and its index's first tables. What outgrows it is mapped.
    std::size_t Bytes() const {
        constexpr std::size_t kIndexBytes = std::size_t{16} << 10;
        const bool blocks = streamed && !whole.records;
        return DenseNetExtents::BytesFor(top) + (blocks ? LayerFiles::RecordStream::BlockBytes(count) : 0) +
               kIndexBytes;
    }
};

// What one layer's records give the index, entered on a band thread. Its
// memory is a slice of one block that the calling thread filled, or mapped
// for it: a band thread's heap would keep it.
struct LayerNets {
    LayerNets(void* slice, std::size_t bytes)
        : memory(slice ? std::pmr::monotonic_buffer_resource(slice, bytes, &pages)
                       : std::pmr::monotonic_buffer_resource(bytes, &pages)) {}

    Platform::MappedMemory pages;
    std::pmr::monotonic_buffer_resource memory;
    // Nets up to the layer's highest go to a plain table, made on the
    // layer's thread; any above (a header may say too little) to the index.
    std::optional<DenseNetExtents> dense;
    NetExtentParts index{IndexParts(), &memory};
    IndexedBox box;
    long long records = 0;

    void MakeTable(std::int32_t top) { dense.emplace(top, &memory); }

    void Enter(const BoardRecords::IMAGE_OBJ_DATA& record) {
        ++records;
        if (record.Net < 1 || (record.Shape & BoardRecords::ImageShapeMask) == BoardRecords::ShapeDeleted) return;
        // A size is a whole number a float holds exactly, so one float sum is
        // the exact sum rounded once: what any wider sum rounded to float gives.
        const float sizeX = record.SizeX;
        const float sizeY = record.SizeY;
        const float minX = std::min(record.X, record.X2) - sizeX;
        const float maxX = std::max(record.X, record.X2) + sizeX;
        const float minY = std::min(record.Y, record.Y2) - sizeY;
        const float maxY = std::max(record.Y, record.Y2) + sizeY;
        const bool line = record.Kind == BoardRecords::ImageKindLine;
        if (!dense->Add(record.Net, minX, minY, maxX, maxY, line)) index.Add(record.Net, minX, minY, maxX, maxY, line);
        box.Widen(maxX, minX, maxY, minY);
    }
};

void EnterLayer(TForm2& form, int layer, LayerPlan& plan, LayerNets& nets) {
    nets.MakeTable(plan.top);
    if (!plan.streamed) {
        const BoardRecords::IMAGE_OBJ_DATA* records = layer == 0 ? form.TopImage : form.BottomImage;
        if (records)
            for (std::int64_t i = 0; i < plan.count; ++i) nets.Enter(records[i]);
        return;
    }
    Platform::File& file = form.LayerFile[layer];
    WholeLayer& whole = plan.whole;
    if (whole.records) Platform::FillLargeBlockPages(whole.records.get(), whole.bytes);
    if (whole.records && LayerFiles::ReadHeader(file, whole.header) &&
        LayerFiles::ReadEveryRecordInto(file, whole.records.get(), whole.count)) {
        whole.read = true;
        for (std::int64_t i = 0; i < plan.count; ++i) nets.Enter(whole.records[i]);
        return;
    }
    if (!file.IsOpen() || !file.Seek(form.LayerTable[layer].FirstOffset)) return;
    LayerFiles::RecordStream stream(file, plan.count, &nets.memory);
    while (const BoardRecords::IMAGE_OBJ_DATA* record = stream.Next()) nets.Enter(*record);
}

// The nets up to the highest top of the layers' tables are combined into one
// table first, by ranges of nets side by side, each net from every layer in
// order: from its table, or its index where the net is above the table's
// top. The board's parts are then made side by side, each from the combined
// table's nets of the part and from the same part of every layer's index
// above that top, the layers in order. Every net is widened by the layers in
// their order, as entering all records one after another does.
std::unique_ptr<NetExtentParts> MergeLayers(std::deque<LayerNets>& layers) {
    std::int32_t top = 0;
    for (const LayerNets& nets : layers) top = std::max(top, nets.dense->Top());
    // In the first layer's memory, whose pages are there: fresh ones would
    // cost a fault each.
    DenseNetExtents combined(top, &layers.front().memory);
    const auto ranges = static_cast<std::int64_t>(IndexParts());
    CanvasBands::RunEach(static_cast<int>(ranges), [&](int range) {
        const auto first = static_cast<std::int32_t>(top * std::int64_t{range} / ranges + 1);
        const auto last = static_cast<std::int32_t>(top * std::int64_t{range + 1} / ranges);
        for (const LayerNets& nets : layers) {
            const DenseNetExtents& table = *nets.dense;
            const bool hashed = nets.index.NetCount() > 0;
            for (std::int32_t net = first; net <= last; ++net) {
                const NetExtentIndex::Extent* extent =
                    net <= table.Top() ? table.Find(net) : hashed ? nets.index.Find(net) : nullptr;
                if (extent) combined.Merge(net, *extent);
            }
        }
    });

    auto index = std::make_unique<NetExtentParts>(IndexParts(), nullptr);
    CanvasBands::RunEach(static_cast<int>(index->Parts()), [&](int part) {
        const auto at = static_cast<std::size_t>(part);
        combined.ForEach([&](std::int32_t net, const NetExtentIndex::Extent& extent) {
            if (NetExtentIndex::PartOf(net, index->Parts()) == at) index->MergeNet(at, net, extent);
        });
        for (const LayerNets& nets : layers) index->MergePartAbove(at, nets.index, top);
    });
    return index;
}

}  // namespace

// The layers (each its own file, or a buffer) are entered side by side on
// the band threads; their indexes are then merged, which gives every net the
// box and count that entering all records one after another gives.
bool TForm2::BuildNetIndex() {
    if (LayerCount < 1) return true;
    const auto started = std::chrono::steady_clock::now();

    // Every layer's part starts in its slice of one block, as large as they
    // take.
    std::deque<LayerPlan> plans;
    std::vector<std::size_t> bytes;
    std::int32_t top = 0;
    long long records = 0;
    for (int layer = 0; layer < LayerCount; ++layer) {
        const LayerPlan& plan = plans.emplace_back(*this, layer);
        bytes.push_back(plan.Bytes());
        top = std::max(top, plan.top);
        records += plan.count;
    }
    BeginRenderProgress(*this, records, kProgressThreshold);
    FreeNetIndex();
    bytes.front() += DenseNetExtents::BytesFor(top);   // the combined table
    for (std::size_t& b : bytes) b = (b + kSliceAlign - 1) / kSliceAlign * kSliceAlign;
    std::size_t total = 0;
    for (const std::size_t b : bytes) total += b;
    // Its pages come in here at once instead of fault by fault on the band
    // threads side by side; a line longer, so that the slices begin on lines.
    // Without it each layer's memory is mapped for it.
    const std::unique_ptr<void, decltype(&std::free)> block(Platform::AllocateClearedLargeBlock(total + kSliceAlign),
                                                            &std::free);
    unsigned char* first = nullptr;
    if (block) {
        void* start = block.get();
        std::size_t room = total + kSliceAlign;
        first = static_cast<unsigned char*>(std::align(kSliceAlign, total, start, room));
    }
    std::deque<LayerNets> layers;
    for (std::size_t layer = 0, at = 0; layer < bytes.size(); at += bytes[layer++])
        layers.emplace_back(first ? first + at : nullptr, bytes[layer]);

    std::unique_ptr<NetExtentParts> index;
    try {
        CanvasBands::RunEach(LayerCount, [&](int layer) {
            const auto at = static_cast<std::size_t>(layer);
            EnterLayer(*this, layer, plans[at], layers[at]);
        });
        // The bar moves once the layers are in, by the same steps.
        for (const LayerNets& nets : layers) StepRenderProgress(*this, nets.records);
        index = MergeLayers(layers);
    } catch (...) {
        EndRenderProgress(*this);
        throw;
    }
    NetIndex = index.release();
    for (int layer = 0; layer < LayerCount; ++layer) {
        WholeLayer& whole = plans[static_cast<std::size_t>(layer)].whole;
        if (whole.read)
            IndexesOf(*this).Hold(layer, whole.header, whole.fileSize, std::move(whole.records),
                                  static_cast<int>(whole.count));
    }
    IndexedBox whole;
    for (const LayerNets& nets : layers)
        if (nets.box.set) whole.Widen(nets.box.box[0], nets.box.box[1], nets.box.box[2], nets.box.box[3]);
    if (whole.set) std::copy(whole.box, whole.box + 4, NetIndexBox);
    EndRenderProgress(*this);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    lastIndexMilliseconds = took.count();
    return true;
}

double LastNetIndexMilliseconds() { return lastIndexMilliseconds; }

namespace {

const NetExtentIndex::Extent* FindEntry(const TForm2& form, int net) {
    return form.NetIndex ? form.NetIndex->Find(net) : nullptr;
}

}  // namespace

int TForm2::GetNetValue(int net) const {
    const NetExtentIndex::Extent* entry = FindEntry(*this, net);
    return entry ? entry->lineCount : 0;
}

bool TForm2::GetNetBox(int net, float& minX, float& minY, float& maxX, float& maxY) const {
    const NetExtentIndex::Extent* entry = FindEntry(*this, net);
    if (!entry) return false;
    minX = entry->minX;
    minY = entry->minY;
    maxX = entry->maxX;
    maxY = entry->maxY;
    return true;
}

namespace {

float IndexArea(const TForm2& form) {
    const float* box = form.NetIndexBox;
    return BoxArea(box[1], box[3], box[0], box[2]);
}

void ShowWholeBoardWithoutDrawing(TForm2& form) {
    form.DeferRedraw = true;
    form.RedrawView();
    form.DeferRedraw = false;
}

// Stores the window, fits it, then keeps the fitted centre at a scale of at
// least 0.4 mils per pixel.
void ZoomOntoWindow(TForm2& form, float minX, float minY, float maxX, float maxY) {
    constexpr float kFinestScale = 0.4f;
    form.ViewWindow[ViewMinX] = minX;
    form.ViewWindow[ViewMinY] = minY;
    form.ViewWindow[ViewMaxX] = maxX;
    form.ViewWindow[ViewMaxY] = maxY;
    FitViewScale(&form);
    const float cx = form.ViewWindow[ViewCentreX];
    const float cy = form.ViewWindow[ViewCentreY];
    SetViewWindow(&form, form.ViewScale, cx, cy);
    if (form.ViewScale < kFinestScale) {
        form.ViewScale = kFinestScale;
        SetViewWindow(&form, kFinestScale, cx, cy);
        FitViewScale(&form);
    }
    form.AtHomeView = false;
}

}  // namespace

bool TForm2::ZoomToNets(int netA, int netB) {
    if (!NetIndex) return false;
    float a[4];
    float b[4];
    const bool foundA = GetNetBox(netA, a[0], a[1], a[2], a[3]);
    const bool foundB = GetNetBox(netB, b[0], b[1], b[2], b[3]);
    if (!foundA && !foundB) return false;
    float box[4];
    if (foundA && foundB) {
        box[0] = std::min(a[0], b[0]);
        box[1] = std::min(a[1], b[1]);
        box[2] = std::max(a[2], b[2]);
        box[3] = std::max(a[3], b[3]);
    } else {
        std::copy(foundA ? a : b, (foundA ? a : b) + 4, box);
    }

    const float indexArea = IndexArea(*this);
    float area = BoxArea(box[0], box[1], box[2], box[3]);
    if (!(area > 0)) area = indexArea;
    if (indexArea == 0) return true;
    if (area / indexArea > 0.6f) {
        ShowWholeBoardWithoutDrawing(*this);
        return true;
    }

    // Every step in whole mils.
    auto axis = [](float min, float max, float& low, float& high) {
        const int centre = TruncToInt((Ext{min} + max) * 0.5);
        const int half = TruncToInt((Ext{max} - min) * 0.5);
        const int margin = TruncToInt(half * 1.2L);
        low = static_cast<float>(static_cast<long long>(centre) - margin);
        high = static_cast<float>(static_cast<long long>(centre) + margin);
    };
    float minX, maxX, minY, maxY;
    axis(box[0], box[2], minX, maxX);
    axis(box[1], box[3], minY, maxY);
    ZoomOntoWindow(*this, minX, minY, maxX, maxY);
    return true;
}

bool TForm2::ZoomToPart(const AnsiString& name) {
    if (!PartsPoints || PartsCount < 1 || name.IsEmpty()) return false;
    const AnsiString key = AnsiString(PartNames::PartOf(name.str())).UpperCase();

    bool found = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < PartsCount; ++i) {
        const POINT_DATA& point = PartsPoints[i];
        if (!PartNames::UpperEquals(PartNames::PartOf(PartNames::Of(point)), key)) continue;
        if (!found) {
            minX = maxX = point.X;
            minY = maxY = point.Y;
            found = true;
        } else {
            minX = std::min(minX, point.X);
            maxX = std::max(maxX, point.X);
            minY = std::min(minY, point.Y);
            maxY = std::max(maxY, point.Y);
        }
    }
    if (!found) return false;
    const float area = BoxArea(minX, minY, maxX, maxY);
    const float indexArea = IndexArea(*this);
    if (area > indexArea) return false;
    if (indexArea == 0) return true;
    if (area / indexArea > 0.8f) {
        ShowWholeBoardWithoutDrawing(*this);
        return true;
    }

    auto axis = [](float min, float max, float& low, float& high) {
        const float centre = static_cast<float>((Ext{min} + max) * 0.5);
        const float half = static_cast<float>((Ext{max} - min) * 0.5 * 3.0);
        low = static_cast<float>(Ext{centre} - half);
        high = static_cast<float>(Ext{centre} + half);
    };
    float lowX, highX, lowY, highY;
    axis(minX, maxX, lowX, highX);
    axis(minY, maxY, lowY, highY);
    ZoomOntoWindow(*this, lowX, lowY, highX, highY);
    return true;
}
