#include "converter/LmObjImage.h"

#include "converter/LayerSlots.h"

#include "records/FieldCopy.h"

#include <algorithm>

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageClear;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageKindPolygonVertex;
using BoardRecords::ShapeRound;

namespace {

// The shape of the two flashes that cover a polygon's box.
constexpr std::int16_t kPolygonBoxShape = 6;
// Outline records are this wide and high, in mils.
constexpr float kOutlineSize = 10.0f;
// A stroke thinner than this takes its other size, and then this default.
constexpr float kThinnestStroke = 1.0f;
constexpr float kDefaultStroke = 10.0f;
constexpr std::int16_t kRecordFlags = 1;

// The steps of one polygon of a pad: the positive and the negative box
// flash, the outline's start, its vertices, the vertex that closes it, and
// its end. After the end the walk goes on past the polygon.
enum PolygonStep : int {
    kNoStep = 0,
    kDarkBox = 1,
    kClearBox = 2,
    kOutlineStart = 3,
    kOutlineVertex = 4,
    kOutlineClose = 5,
    kOutlineEnd = 6,
    kPolygonDone = 7,
};

// One record in the making, in mils with full sizes.
struct Draft {
    std::int16_t kind = ImageKindFlash;
    std::int16_t shape = 0;
    std::int16_t polarity = ImageDark;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    float w = 0, h = 0;
    int step = kNoStep;
};

struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Vertices of one polygon share their D-code and sequence number.
bool SameGroup(const QZL_DCODE_DATA& a, const QZL_DCODE_DATA& b) {
    return a.Dcode == b.Dcode && a.Sequence == b.Sequence && b.Kind == kLmObjPolygonVertex;
}

bool IsInList(int position) { return position >= 0 && position < DcodePrimitiveCount(); }

const QZL_DCODE_DATA& Primitive(int position) { return DcodePrimitiveList[static_cast<std::size_t>(position)]; }

// The polygon that starts at `first`: its vertices are the primitives
// directly after it of the same D-code and sequence number.
Box GroupBox(int first) {
    const QZL_DCODE_DATA& start = Primitive(first);
    Box box{start.X, start.Y, start.X, start.Y};
    for (int i = first + 1; IsInList(i) && SameGroup(Primitive(i), start); ++i) {
        box.minX = std::min(box.minX, Primitive(i).X);
        box.minY = std::min(box.minY, Primitive(i).Y);
        box.maxX = std::max(box.maxX, Primitive(i).X);
        box.maxY = std::max(box.maxY, Primitive(i).Y);
    }
    return box;
}

class ItemWalk {
public:
    ItemWalk(const QZL_TMPOBJ_DATA& item, int pass, int layerPolarity, float areaThreshold, bool selectMode,
             const LmObjRecordSink& sink)
        : item_(item), pass_(pass), layerPolarity_(layerPolarity), areaThreshold_(areaThreshold),
          selectMode_(selectMode), sink_(sink), x1_(LmObjMils(static_cast<float>(item.X1))),
          y1_(LmObjMils(static_cast<float>(item.Y1))), x2_(LmObjMils(static_cast<float>(item.X2))),
          y2_(LmObjMils(static_cast<float>(item.Y2))) {}

    // Only the D-code's first run of primitives counts: a second type-6
    // record of it after other D-codes is never reached.
    void Run(int first) {
        groupStart_ = first;
        int a = first;
        for (;;) {
            const int next = Handle(a);
            const bool vertex = Primitive(a).Kind == kLmObjPolygonVertex;
            a = next;
            if (!IsInList(a) || Primitive(a).Dcode != item_.Dcode) break;
            if (vertex && step_ >= kPolygonDone) step_ = kNoStep;
        }
    }

private:
    // Handles primitive a; the position the walk goes to next.
    int Handle(int a) {
        const QZL_DCODE_DATA& p = Primitive(a);
        if (item_.Kind != kLmObjPad) {
            // A polygon aperture draws no line.
            if (p.Kind != kLmObjPolygonVertex) Emit(LineDraft(p));
            return a + 1;
        }
        if (p.Kind == kLmObjPolygonVertex) return PolygonStepAt(a);
        Draft r;
        r.shape = static_cast<std::int16_t>(p.Kind);
        // A pad's primitives take the polarity of the D-code's first one, or
        // after a polygon that of the polygon's first vertex.
        r.polarity = static_cast<std::int16_t>(Primitive(groupStart_).Polarity);
        r.x = r.x2 = x1_ + p.X;
        r.y = r.y2 = y1_ + p.Y;
        r.w = p.SizeX;
        r.h = p.SizeY;
        Emit(r);
        return a + 1;
    }

    Draft LineDraft(const QZL_DCODE_DATA& p) const {
        Draft r;
        r.kind = ImageKindLine;
        r.shape = static_cast<std::int16_t>(p.Kind);
        r.polarity = static_cast<std::int16_t>(Primitive(groupStart_).Polarity);
        r.x = x1_ + p.X;
        r.y = y1_ + p.Y;
        r.x2 = x2_ + p.X;
        r.y2 = y2_ + p.Y;
        const float width = p.SizeX >= kThinnestStroke ? p.SizeX : p.SizeY >= kThinnestStroke ? p.SizeY : kDefaultStroke;
        r.w = r.h = width;
        return r;
    }

    int PolygonStepAt(int a) {
        if (step_ < kDarkBox) step_ = kDarkBox;
        Draft r;
        r.kind = ImageKindPolygonVertex;
        r.shape = ShapeRound;
        r.w = r.h = kOutlineSize;
        r.step = step_;
        int next = groupStart_;
        const QZL_DCODE_DATA* at = &Primitive(groupStart_);
        switch (step_) {
        case kDarkBox:
            groupStart_ = a;
            box_ = GroupBox(a);
            next = a;
            [[fallthrough]];
        case kClearBox:
            r.kind = ImageKindFlash;
            r.shape = kPolygonBoxShape;
            r.polarity = step_ == kDarkBox ? ImageDark : ImageClear;
            r.x = x1_ + (box_.minX + box_.maxX) * 0.5f;
            r.y = y1_ + (box_.minY + box_.maxY) * 0.5f;
            r.w = box_.maxX - box_.minX;
            r.h = box_.maxY - box_.minY;
            break;
        case kOutlineStart:
            r.kind = ImageKindPolygonStart;
            break;
        case kOutlineVertex:
            at = &Primitive(a);
            if (IsInList(a + 1) && SameGroup(Primitive(a + 1), Primitive(a))) {
                next = a + 1;
                step_ = kOutlineVertex - 1;   // stays on the outline's vertices
            } else {
                next = a;
            }
            break;
        case kOutlineClose:
            next = a;
            break;
        default:   // kOutlineEnd
            r.kind = ImageKindPolygonEnd;
            next = a + 1;
            break;
        }
        if (r.kind != ImageKindFlash) {
            r.x = x1_ + at->X;
            r.y = y1_ + at->Y;
        }
        r.x2 = r.x;
        r.y2 = r.y;
        ++step_;
        Emit(r);
        return next;
    }

    void Emit(Draft r) const {
        if (!selectMode_ && r.shape != kPolygonBoxShape && layerPolarity_ == -1)
            r.polarity = r.polarity == ImageClear ? ImageDark : ImageClear;
        std::int16_t halfW = TruncToInt16(r.w * 0.5f);
        std::int16_t halfH = TruncToInt16(r.h * 0.5f);
        // A flash too large to fill is drawn as a line along its longer side.
        if (r.w * r.h > areaThreshold_) {
            if (halfH < halfW) {
                const float d = static_cast<float>(halfW - halfH);
                r.x -= d;
                r.x2 += d;
            } else {
                const float d = static_cast<float>(halfH - halfW);
                r.y -= d;
                r.y2 += d;
            }
            halfW = halfH = std::min(halfW, halfH);
            r.kind = ImageKindLine;
        }
        // The dark box flash of a polygon belongs to the box pass, the rest
        // of the polygon to the main pass; other records to every pass.
        if (r.step != kNoStep && (pass_ == kLmObjBoxPass) != (r.step == kDarkBox)) return;
        IMAGE_OBJ_DATA record{};
        record.Kind = r.kind;
        record.Shape = r.shape;
        record.Polarity = r.polarity;
        record.SizeX = halfW;
        record.SizeY = halfH;
        record.Flags = kRecordFlags;
        record.X = r.x;
        record.Y = r.y;
        record.X2 = r.x2;
        record.Y2 = r.y2;
        record.Net = item_.Net;
        sink_(record);
    }

    const QZL_TMPOBJ_DATA item_;
    const int pass_;
    const int layerPolarity_;
    const float areaThreshold_;
    const bool selectMode_;
    const LmObjRecordSink& sink_;
    const float x1_, y1_, x2_, y2_;
    int step_ = kNoStep;
    int groupStart_ = 0;
    Box box_;
};

}  // namespace

void BuildItemRecords(const QZL_TMPOBJ_DATA& item, int pass, int layerPolarity, float areaThreshold, bool selectMode,
                      const LmObjRecordSink& sink) {
    const int d = item.Dcode;
    if (d < 0 || d >= kLmObjDcodeMax || DcodeIndexTable.empty()) return;
    const int first = DcodeIndexTable[static_cast<std::size_t>(d)].FirstPosition;
    const bool defined = IsInList(first);
    // The box pass visits only pads whose aperture starts with a polygon.
    if (pass == kLmObjBoxPass &&
        !(item.Kind == kLmObjPad && defined && Primitive(first).Kind == kLmObjPolygonVertex))
        return;
    RaiseHighestNet(item.Net);
    if (!defined) return;
    ItemWalk(item, pass, layerPolarity, areaThreshold, selectMode, sink).Run(first);
}
