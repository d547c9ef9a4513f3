// The per-net extent index: for every net number the box of its image records
// over all open layers and its line count.
#include "station/document/Form2.h"
#include "station/document/LayerFileIO.h"
#include "station/document/PartNames.h"
#include "station/view/NetExtentIndex.h"
#include "station/view/RenderProgress.h"
#include "station/view/ViewTransform.h"

#include "station/view/Truncate.h"

#include <algorithm>
#include <cstring>

namespace {

using Ext = long double;
// The index shows progress only for boards above this many records.
constexpr long long kProgressThreshold = 1000000;

float BoxArea(float minX, float minY, float maxX, float maxY) {
    return static_cast<float>((Ext{maxX} - minX) * (Ext{maxY} - minY));
}

}  // namespace

void TForm2::FreeNetIndex() {
    delete NetIndex;
    NetIndex = nullptr;
}

bool TForm2::BuildNetIndex() {
    if (LayerCount < 1) return true;

    long long total = TopImageCount;
    if (LayerCount > 1) total += BottomImageCount;
    for (int j = 1; j < LayerCount - 1; ++j)
        if (LayerFile[j].IsOpen()) total += static_cast<long long>(LayerTable[j].FlashCount) + LayerTable[j].LineCount;
    BeginRenderProgress(*this, total, kProgressThreshold);

    FreeNetIndex();
    NetIndex = new NetExtentIndex;
    bool boxSet = false;

    auto enter = [&](const IMAGE_OBJ_DATA& record) {
        StepRenderProgress(*this);
        if (record.Net < 1 || (record.Shape & BoardRecords::ImageShapeMask) == BoardRecords::ShapeDeleted) return;
        const float minX = static_cast<float>(Ext{std::min(record.X, record.X2)} - record.SizeX);
        const float maxX = static_cast<float>(Ext{std::max(record.X, record.X2)} + record.SizeX);
        const float minY = static_cast<float>(Ext{std::min(record.Y, record.Y2)} - record.SizeY);
        const float maxY = static_cast<float>(Ext{std::max(record.Y, record.Y2)} + record.SizeY);

        NetIndex->Add(record.Net, minX, minY, maxX, maxY, record.Kind == BoardRecords::ImageKindLine);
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
