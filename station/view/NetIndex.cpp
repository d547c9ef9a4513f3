// The per-net extent index: for every net number the box of its image records
// over all open layers and its line count, paged in blocks of 1000 nets so
// that sparse, large net numbers cost memory only where they occur.
#include "station/document/Form2.h"
#include "station/document/LayerFileIO.h"
#include "station/document/PartNames.h"
#include "station/view/RenderProgress.h"
#include "station/view/ViewTransform.h"

#include "station/view/Truncate.h"

#include <algorithm>
#include <cstring>

namespace {

using Ext = long double;
constexpr int kSlotsPerGrowth = 100;
constexpr int kNetsPerBlock = 1000;
// The index shows progress only for boards above this many records.
constexpr long long kProgressThreshold = 1000000;

// The slot whose range holds the net, or the first unused one; `count` when
// every slot is in use by other ranges.
int FindSlot(const TForm2::NET_INDEX_RANGE* ranges, int count, int net) {
    int slot = 0;
    for (; slot < count; ++slot) {
        const auto& range = ranges[slot];
        if (range.FirstNet == -1 || (net >= range.FirstNet && net <= range.LastNet)) break;
    }
    return slot;
}

float BoxArea(float minX, float minY, float maxX, float maxY) {
    return static_cast<float>((Ext{maxX} - minX) * (Ext{maxY} - minY));
}

}  // namespace

void TForm2::FreeNetIndex() {
    if (NetIndexBlocks) {
        for (int i = 0; i < NetIndexBlockCount; ++i) delete[] NetIndexBlocks[i];
        delete[] NetIndexBlocks;
        NetIndexBlocks = nullptr;
    }
    delete[] NetIndexRanges;
    NetIndexRanges = nullptr;
    NetIndexBlockCount = 0;
}

bool TForm2::BuildNetIndex() {
    if (LayerCount < 1) return true;

    long long total = TopImageCount;
    if (LayerCount > 1) total += BottomImageCount;
    for (int j = 1; j < LayerCount - 1; ++j)
        if (LayerFile[j].IsOpen()) total += static_cast<long long>(LayerTable[j].FlashCount) + LayerTable[j].LineCount;
    BeginRenderProgress(*this, total, kProgressThreshold);

    FreeNetIndex();
    NetIndexBlockCount = kSlotsPerGrowth;
    NetIndexBlocks = new NET_INDEX_ENTRY*[NetIndexBlockCount]();
    NetIndexRanges = new NET_INDEX_RANGE[NetIndexBlockCount];
    NetIndexBlockSize = kNetsPerBlock;
    bool boxSet = false;

    auto enter = [&](const IMAGE_OBJ_DATA& record) {
        StepRenderProgress(*this);
        if (record.Net < 1 || (record.Shape & BoardRecords::ImageShapeMask) == BoardRecords::ShapeDeleted) return;
        const float minX = static_cast<float>(Ext{std::min(record.X, record.X2)} - record.SizeX);
        const float maxX = static_cast<float>(Ext{std::max(record.X, record.X2)} + record.SizeX);
        const float minY = static_cast<float>(Ext{std::min(record.Y, record.Y2)} - record.SizeY);
        const float maxY = static_cast<float>(Ext{std::max(record.Y, record.Y2)} + record.SizeY);

        int slot = FindSlot(NetIndexRanges, NetIndexBlockCount, record.Net);
        if (slot == NetIndexBlockCount) {
            const int grown = NetIndexBlockCount + kSlotsPerGrowth;
            auto* blocks = new NET_INDEX_ENTRY*[grown]();
            auto* ranges = new NET_INDEX_RANGE[grown];
            std::copy(NetIndexBlocks, NetIndexBlocks + NetIndexBlockCount, blocks);
            std::copy(NetIndexRanges, NetIndexRanges + NetIndexBlockCount, ranges);
            delete[] NetIndexBlocks;
            delete[] NetIndexRanges;
            NetIndexBlocks = blocks;
            NetIndexRanges = ranges;
            NetIndexBlockCount = grown;
        }
        if (!NetIndexBlocks[slot]) {
            NetIndexBlocks[slot] = new NET_INDEX_ENTRY[kNetsPerBlock]();
            NetIndexRanges[slot].FirstNet = record.Net / kNetsPerBlock * kNetsPerBlock;
            NetIndexRanges[slot].LastNet = NetIndexRanges[slot].FirstNet + kNetsPerBlock - 1;
        }
        NET_INDEX_ENTRY& entry = NetIndexBlocks[slot][record.Net % kNetsPerBlock];
        if (entry.Used) {
            entry.MinX = std::min(entry.MinX, minX);
            entry.MinY = std::min(entry.MinY, minY);
            entry.MaxX = std::max(entry.MaxX, maxX);
            entry.MaxY = std::max(entry.MaxY, maxY);
        } else {
            entry.MinX = minX;
            entry.MinY = minY;
            entry.MaxX = maxX;
            entry.MaxY = maxY;
            entry.Used = true;
        }
        if (boxSet) {
            NetIndexBox[0] = std::max(NetIndexBox[0], maxX);
            NetIndexBox[1] = std::min(NetIndexBox[1], minX);
            NetIndexBox[2] = std::max(NetIndexBox[2], maxY);
            NetIndexBox[3] = std::min(NetIndexBox[3], minY);
        } else {
            NetIndexBox[0] = maxX;
            NetIndexBox[1] = minX;
            NetIndexBox[2] = maxY;
            NetIndexBox[3] = minY;
            boxSet = true;
        }
        if (record.Kind == BoardRecords::ImageKindLine) ++entry.LineCount;
    };

    for (int layer = 0; layer < LayerCount; ++layer) {
        if (layer == 0 || layer == LayerCount - 1) {
            const IMAGE_OBJ_DATA* records = layer == 0 ? TopImage : BottomImage;
            const int count = layer == 0 ? TopImageCount : BottomImageCount;
            if (records)
                for (int i = 0; i < count; ++i) enter(records[i]);
            continue;
        }
        Platform::File& file = LayerFile[layer];
        if (!file.IsOpen() || !file.Seek(LayerTable[layer].FirstOffset)) continue;
        LayerFiles::RecordStream stream(file, static_cast<long long>(LayerTable[layer].FlashCount) + LayerTable[layer].LineCount);
        while (const IMAGE_OBJ_DATA* record = stream.Next()) enter(*record);
    }
    EndRenderProgress(*this);
    return true;
}

namespace {

const TForm2::NET_INDEX_ENTRY* FindEntry(const TForm2& form, int net) {
    if (!form.NetIndexBlocks || !form.NetIndexRanges || net < 1) return nullptr;
    const int slot = FindSlot(form.NetIndexRanges, form.NetIndexBlockCount, net);
    if (slot == form.NetIndexBlockCount || !form.NetIndexBlocks[slot]) return nullptr;
    const TForm2::NET_INDEX_ENTRY& entry = form.NetIndexBlocks[slot][net % kNetsPerBlock];
    return entry.Used ? &entry : nullptr;
}

}  // namespace

int TForm2::GetNetValue(int net) const {
    const NET_INDEX_ENTRY* entry = FindEntry(*this, net);
    return entry ? entry->LineCount : 0;
}

bool TForm2::GetNetBox(int net, float& minX, float& minY, float& maxX, float& maxY) const {
    const NET_INDEX_ENTRY* entry = FindEntry(*this, net);
    if (!entry) return false;
    minX = entry->MinX;
    minY = entry->MinY;
    maxX = entry->MaxX;
    maxY = entry->MaxY;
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
    if (!NetIndexBlocks) return false;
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
