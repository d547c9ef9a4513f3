#include "platform/graphics/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <span>

namespace Platform::Graphics {
namespace {

// On/off run lengths of the dashed 1-pixel styles, in pixels along the line.
std::span<const int> DashPattern(TPenStyle style) {
    static constexpr std::array<int, 2> dash{18, 6};
    static constexpr std::array<int, 2> dot{3, 3};
    static constexpr std::array<int, 4> dashDot{9, 6, 3, 6};
    static constexpr std::array<int, 6> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
        case psDash: return dash;
        case psDot: return dot;
        case psDashDot: return dashDot;
        case psDashDotDot: return dashDotDot;
        default: return {};
    }
}

bool DashOn(std::span<const int> pattern, std::int64_t phase) {
    int period = 0;
    for (int n : pattern) period += n;
    int p = static_cast<int>(phase % period);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (p < pattern[i]) return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

std::int64_t CeilDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// The first step i in [0, n] of a line whose offset across,
// floor((i * minor + major / 2) / major), is at least k; n when none is.
std::int64_t FirstStepAtOffset(std::int64_t k, std::int64_t minor, std::int64_t major, std::int64_t n) {
    const __int128 need = static_cast<__int128>(k) * major - major / 2;  // i * minor >= need
    if (need <= 0) return 0;
    if (minor == 0) return n;
    const __int128 i = (need + minor - 1) / minor;
    return i > n ? n : static_cast<std::int64_t>(i);
}

// floor and ceil for values the callers keep within the int range: a
// truncation and a step, without the library rounding in every row.
int FloorToInt(double v) {
    const int t = static_cast<int>(v);
    return t > v ? t - 1 : t;
}
int CeilToInt(double v) {
    const int t = static_cast<int>(v);
    return t < v ? t + 1 : t;
}

// First and one-past-last pixel inside the open interval (lo, hi).
void OpenToPixels(double lo, double hi, int& x0, int& x1) {
    x0 = FloorToInt(lo) + 1;
    x1 = CeilToInt(hi);
}

struct Interval {
    double lo = 0, hi = 0;
    bool valid = false;
    void Unite(double l, double h) {
        if (!(l < h)) return;
        if (!valid) { lo = l; hi = h; valid = true; return; }
        lo = std::min(lo, l);
        hi = std::max(hi, h);
    }
};

// x where a*x + c lies strictly between lo and hi; false when no x does.
// Both ends are divided at once, one instruction for the pair: the same
// quotients as two divisions.
bool LinearRange(double a, double c, double lo, double hi, double& xl, double& xh) {
    using Pair = double __attribute__((vector_size(16)));
    if (a == 0) {
        if (c > lo && c < hi) { xl = -1e300; xh = 1e300; return true; }
        return false;
    }
    const Pair ends = (Pair{lo, hi} - c) / a;
    xl = std::min(ends[0], ends[1]);
    xh = ends[0] > ends[1] ? ends[0] : ends[1];
    return true;
}

// The points within distance r of the segment a-b (a capsule), row by row.
// What does not depend on the row is worked out once per line: for a
// horizontal segment the range along it, for a vertical one the range
// across it, are the same in every row (the row's term is a zero).
class Capsule {
public:
    Capsule(double ax, double ay, double bx, double by, double r)
        : ax_(ax), ay_(ay), bx_(bx), by_(by), r_(r), dx_(bx - ax), dy_(by - ay), len2_(dx_ * dx_ + dy_ * dy_),
          reach_(len2_ > 0 ? r * std::sqrt(len2_) : 0) {
        if (len2_ > 0 && dy_ == 0) along_ = FixedRange(dx_, -ax_ * dx_, 0, len2_);
        if (len2_ > 0 && dx_ == 0) across_ = FixedRange(dy_, -ax_ * dy_, -reach_, reach_);
    }

    // The part of row yc inside the capsule. Kept in the caller's loop: a
    // call per row cost as much as the row.
    [[gnu::always_inline]] Interval Row(double yc) const {
        Interval out;
        End(ax_, ay_, yc, out);
        End(bx_, by_, yc, out);
        if (len2_ > 0) {
            double l1, h1, l2, h2;
            // Projection onto the segment within [0, len2], distance from its line below r.
            if (Range(along_, dx_, (yc - ay_) * dy_ - ax_ * dx_, 0, len2_, l1, h1) &&
                Range(across_, dy_, -(yc - ay_) * dx_ - ax_ * dy_, -reach_, reach_, l2, h2)) {
                out.Unite(std::max(l1, l2), std::min(h1, h2));
            }
        }
        return out;
    }

private:
    // The round end at (cx, cy).
    [[gnu::always_inline]] void End(double cx, double cy, double yc, Interval& out) const {
        const double dy = yc - cy;
        if (std::abs(dy) < r_) {
            const double h = std::sqrt(r_ * r_ - dy * dy);
            out.Unite(cx - h, cx + h);
        }
    }

    // A range of LinearRange's, worked out for every row or once.
    struct RowRange {
        enum class Kind : std::uint8_t { PerRow, NoneInAnyRow, SameInEveryRow } kind = Kind::PerRow;
        double lo = 0, hi = 0;
    };
    static RowRange FixedRange(double a, double c, double lo, double hi) {
        RowRange range;
        range.kind = LinearRange(a, c, lo, hi, range.lo, range.hi) ? RowRange::Kind::SameInEveryRow
                                                                   : RowRange::Kind::NoneInAnyRow;
        return range;
    }
    static bool Range(const RowRange& range, double a, double c, double lo, double hi, double& xl, double& xh) {
        if (range.kind == RowRange::Kind::PerRow) return LinearRange(a, c, lo, hi, xl, xh);
        xl = range.lo;
        xh = range.hi;
        return range.kind == RowRange::Kind::SameInEveryRow;
    }

    double ax_, ay_, bx_, by_, r_;
    double dx_, dy_, len2_;
    double reach_;  // r times the segment's length
    RowRange along_, across_;  // along the segment, across it
};

// Row extent of a box with rounded corners, the box grown by s on every side
// (s < 0 shrinks it). Edges and corner centres are at pixel centres.
struct RoundedGeometry {
    double el, et, er, eb;  // edges (pixel centres)
    double ca, cb;          // corner radii

    Interval Row(int y, double s) const {
        Interval out;
        if (!(y > et - s && y < eb + s)) return out;
        const double cyT = et + cb, cyB = eb - cb;
        double dyc = 0;
        if (y < cyT) dyc = cyT - y;
        else if (y > cyB) dyc = y - cyB;
        const double rx = ca + s, ry = cb + s;
        if (dyc > 0 && rx > 0 && ry > 0) {
            const double t = dyc / ry;
            if (t >= 1) return out;
            const double half = rx * std::sqrt(1 - t * t);
            out.Unite(el + ca - half, er - ca + half);
        } else {
            out.Unite(el - s, er + s);
        }
        return out;
    }
};

double Angle(double x, double y, double cx, double cy) { return std::atan2(-(y - cy), x - cx); }

double CcwFrom(double from, double to) {
    double d = std::fmod(to - from, 2 * std::numbers::pi);
    if (d < 0) d += 2 * std::numbers::pi;
    return d;
}

// Forwards runs, keeping only the pixels of a sector.
class SectorFilter : public ShapeSink {
public:
    SectorFilter(ShapeSink& next, const Sector& s, double cx, double cy)
        : next_(next), s_(s), cx_(cx), cy_(cy), span_(CcwFrom(s.start, s.end)) {
        if (span_ == 0) span_ = 2 * std::numbers::pi;
    }
    void Pen(int y, int x0, int x1) override { Filter(y, x0, x1, true); }
    void Brush(int y, int x0, int x1) override { Filter(y, x0, x1, false); }
    TRect Limit() const override { return next_.Limit(); }

private:
    void Filter(int y, int x0, int x1, bool pen) {
        int runStart = x0;
        for (int x = x0; x <= x1; ++x) {
            const bool in = x < x1 && (x == cx_ && y == cy_ ? true : CcwFrom(s_.start, Angle(x, y, cx_, cy_)) <= span_);
            if (in) continue;
            if (x > runStart) pen ? next_.Pen(y, runStart, x) : next_.Brush(y, runStart, x);
            runStart = x + 1;
        }
    }
    ShapeSink& next_;
    Sector s_;
    double cx_, cy_;
    double span_;
};

}  // namespace

TRect Normalized(TRect r) {
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    return r;
}

namespace {

// The steps [first, last) of a solid 1-pixel line as runs: along the major
// axis a row's pixels follow each other, so an x-major line gives one run
// per row, ended where the offset across steps on; a y-major line one pixel
// per row.
template <typename Sink>
void SolidSteps(TPoint a, std::int64_t first, std::int64_t last, std::int64_t start, int majorStep, int minorStep,
                bool xMajor, std::int64_t major, std::int64_t minor, std::int64_t offset, std::int64_t remainder,
                Sink& sink) {
    if (xMajor) {
        std::int64_t runFirst = first;
        auto putRun = [&](std::int64_t from, std::int64_t to) {  // steps [from, to]
            const std::int64_t x0 = start + from * majorStep, x1 = start + to * majorStep;
            sink.Pen(static_cast<int>(a.y + offset * minorStep), static_cast<int>(std::min(x0, x1)),
                     static_cast<int>(std::max(x0, x1) + 1));
        };
        for (std::int64_t i = first; i < last; ++i) {
            remainder += minor;
            if (remainder >= major) {
                remainder -= major;
                putRun(runFirst, i);
                ++offset;
                runFirst = i + 1;
            }
        }
        if (runFirst < last) putRun(runFirst, last - 1);
        return;
    }
    for (std::int64_t i = first; i < last; ++i) {
        const int x = static_cast<int>(a.x + offset * minorStep);
        sink.Pen(static_cast<int>(start + i * majorStep), x, x + 1);
        remainder += minor;
        if (remainder >= major) {
            remainder -= major;
            ++offset;
        }
    }
}

template <typename Sink>
void CosmeticLineOn(TPoint a, TPoint b, DashState& dash, Sink& sink) {
    const std::int64_t dx = std::int64_t{b.x} - a.x, dy = std::int64_t{b.y} - a.y;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t n = std::max(adx, ady);
    if (n == 0) return;
    const auto pattern = DashPattern(dash.style);
    if (pattern.empty() && dy == 0) {
        // Horizontal runs are the common case: one run instead of n pixels,
        // cut to the limit first (an end at the int range has no pixel after it).
        const TRect limit = sink.Limit();
        const std::int64_t from = dx > 0 ? a.x : std::int64_t{b.x} + 1;
        const std::int64_t to = dx > 0 ? b.x : std::int64_t{a.x} + 1;
        const int x0 = static_cast<int>(std::max<std::int64_t>(from, limit.Left));
        const int x1 = static_cast<int>(std::min<std::int64_t>(to, limit.Right));
        if (x0 < x1) sink.Pen(a.y, x0, x1);
        return;
    }
    // Minor offset of step i: round(i * minor / major), halves away from zero,
    // kept as a running remainder.
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1, minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const std::int64_t start = xMajor ? a.x : a.y;

    // Only the steps whose coordinates lie within the limit are walked.
    const TRect limit = sink.Limit();
    const std::int64_t lo = xMajor ? limit.Left : limit.Top, hi = xMajor ? limit.Right : limit.Bottom;
    std::int64_t first = majorStep > 0 ? lo - start : start - hi + 1;
    std::int64_t last = majorStep > 0 ? hi - start : start - lo + 1;  // one past
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, n);
    {
        // Step i is offset(i) = floor((i * minor + major / 2) / major) across,
        // which never decreases: the steps within [minorLo, minorHi) are one range.
        const std::int64_t base = xMajor ? a.y : a.x;
        const std::int64_t minorLo = xMajor ? limit.Top : limit.Left, minorHi = xMajor ? limit.Bottom : limit.Right;
        const std::int64_t offsetLo = minorStep > 0 ? minorLo - base : base - minorHi + 1;
        const std::int64_t offsetHi = minorStep > 0 ? minorHi - base : base - minorLo + 1;  // one past
        // The offsets run from 0 to minor: a line across the limit whole
        // needs no division.
        if (offsetLo > 0) first = std::max(first, FirstStepAtOffset(offsetLo, minor, major, n));
        if (offsetHi <= minor) last = std::min(last, FirstStepAtOffset(offsetHi, minor, major, n));
    }
    if (first >= last) {
        dash.phase += n;
        return;
    }
    std::int64_t offset = 0, remainder = major / 2;
    if (first > 0) {
        const __int128 startNumerator = static_cast<__int128>(first) * minor + major / 2;
        offset = static_cast<std::int64_t>(startNumerator / major);
        remainder = static_cast<std::int64_t>(startNumerator % major);
    }
    if (pattern.empty()) {
        // Solid, every step within the limit (first and last were cut to it
        // on both axes): the runs the loop below would merge, one per row.
        SolidSteps(a, first, last, start, majorStep, minorStep, xMajor, major, minor, offset, remainder, sink);
        dash.phase += n;
        return;
    }
    dash.phase += first;

    // Pixels that follow each other in a row go out as one run.
    int runY = 0, runX0 = 0, runX1 = 0;
    bool run = false;
    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t along = start + i * majorStep;
        const std::int64_t across = (xMajor ? a.y : a.x) + offset * minorStep;
        remainder += minor;
        if (remainder >= major) {
            remainder -= major;
            ++offset;
        }
        const bool on = pattern.empty() || DashOn(pattern, dash.phase);
        ++dash.phase;
        if (!on) continue;
        const std::int64_t x64 = xMajor ? along : across, y64 = xMajor ? across : along;
        if (y64 < limit.Top || y64 >= limit.Bottom || x64 < limit.Left || x64 >= limit.Right) continue;
        const int x = static_cast<int>(x64), y = static_cast<int>(y64);
        if (run && y == runY && (x == runX1 || x == runX0 - 1)) {
            runX0 = std::min(runX0, x);
            runX1 = std::max(runX1, x + 1);
            continue;
        }
        if (run) sink.Pen(runY, runX0, runX1);
        run = true;
        runY = y;
        runX0 = x;
        runX1 = x + 1;
    }
    if (run) sink.Pen(runY, runX0, runX1);
    dash.phase += n - last;
}

template <typename Sink>
void WideLineOn(TPoint a, TPoint b, int w, Sink& sink) {
    // An even width has no middle pixel: its centre sits on the pixel corner
    // up and left of the point.
    const double shift = (w % 2 == 0) ? -0.5 : 0.0;
    const double ax = a.x + shift, ay = a.y + shift, bx = b.x + shift, by = b.y + shift;
    const double r = w / 2.0;
    const TRect limit = sink.Limit();
    int y0, y1;
    OpenToPixels(std::max(std::min(ay, by) - r, limit.Top - 1.0), std::min(std::max(ay, by) + r, double(limit.Bottom)), y0, y1);
    const Capsule capsule(ax, ay, bx, by, r);
    for (int y = y0; y < y1; ++y) {
        const Interval row = capsule.Row(y);
        if (!row.valid) continue;
        int x0, x1;
        OpenToPixels(std::max(row.lo, limit.Left - 1.0), std::min(row.hi, double(limit.Right)), x0, x1);
        if (x0 < x1) sink.Pen(y, x0, x1);
    }
}

}  // namespace

void CosmeticLine(TPoint a, TPoint b, DashState& dash, ShapeSink& sink) { CosmeticLineOn(a, b, dash, sink); }
void CosmeticLine(TPoint a, TPoint b, DashState& dash, SpanPainter& sink) { CosmeticLineOn(a, b, dash, sink); }
void WideLine(TPoint a, TPoint b, int w, ShapeSink& sink) { WideLineOn(a, b, w, sink); }
void WideLine(TPoint a, TPoint b, int w, SpanPainter& sink) { WideLineOn(a, b, w, sink); }

TRect GrownBox(TRect box, int grow) {
    box = Normalized(box);
    const auto clampInt = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return {clampInt(std::int64_t{box.Left} - grow), clampInt(std::int64_t{box.Top} - grow),
            clampInt(std::int64_t{box.Right} + grow), clampInt(std::int64_t{box.Bottom} + grow)};
}

TRect RoundedBoxBounds(TRect box, int penWidth) { return GrownBox(box, penWidth > 0 ? (penWidth - 1) / 2 + 1 : 0); }

namespace {

// The box normalised, and without a pen one pixel smaller to the right and
// below; false when nothing is left.
bool RoundedGeometryOf(TRect box, int cornerW, int cornerH, int penWidth, RoundedGeometry& g) {
    box = Normalized(box);
    if (penWidth <= 0) {
        box.Right -= 1;
        box.Bottom -= 1;
    }
    if (std::int64_t{box.Right} - box.Left < 1 || std::int64_t{box.Bottom} - box.Top < 1) return false;
    g = {double(box.Left), double(box.Top), double(box.Right - 1), double(box.Bottom - 1), 0, 0};
    g.ca = std::clamp((std::abs(double(cornerW)) - 1) / 2, 0.0, (g.er - g.el) / 2);
    g.cb = std::clamp((std::abs(double(cornerH)) - 1) / 2, 0.0, (g.eb - g.et) / 2);
    return true;
}

template <typename Sink>
void RoundedBoxOn(const RoundedGeometry& g, int penWidth, bool brush, Sink& sink) {
    const double outer = penWidth > 0 ? penWidth / 2.0 : 0.5;
    const double inner = penWidth > 0 ? -penWidth / 2.0 : 0.5;
    const TRect limit = sink.Limit();
    int y0, y1;
    OpenToPixels(std::max(g.et - outer, limit.Top - 1.0), std::min(g.eb + outer, double(limit.Bottom)), y0, y1);
    for (int y = y0; y < y1; ++y) {
        const Interval o = g.Row(y, outer);
        if (!o.valid) continue;
        int ox0, ox1;
        OpenToPixels(std::max(o.lo, limit.Left - 1.0), std::min(o.hi, double(limit.Right)), ox0, ox1);
        if (ox0 >= ox1) continue;
        if (penWidth <= 0) {
            if (brush) sink.Brush(y, ox0, ox1);
            continue;
        }
        // A pad drawn in one colour: outline and inside cover the whole row.
        if constexpr (requires { sink.OneInk(); }) {
            if (brush && sink.OneInk()) {
                sink.Pen(y, ox0, ox1);
                continue;
            }
        }
        const Interval i = g.Row(y, inner);
        int ix0 = ox1, ix1 = ox1;
        if (i.valid) {
            OpenToPixels(std::max(i.lo, limit.Left - 1.0), std::min(i.hi, double(limit.Right)), ix0, ix1);
            ix0 = std::max(ix0, ox0);
            ix1 = std::min(ix1, ox1);
            if (ix0 >= ix1) ix0 = ix1 = ox1;
        }
        sink.Pen(y, ox0, ix0);
        if (brush && ix0 < ix1) sink.Brush(y, ix0, ix1);
        if (ix1 < ox1) sink.Pen(y, std::max(ix1, ix0), ox1);
    }
}

}  // namespace

void RoundedBox(TRect box, int cornerW, int cornerH, int penWidth, bool brush, const Sector& sector, ShapeSink& out) {
    RoundedGeometry g{};
    if (!RoundedGeometryOf(box, cornerW, cornerH, penWidth, g)) return;
    if (!sector.active) {
        RoundedBoxOn(g, penWidth, brush, out);
        return;
    }
    SectorFilter filtered(out, sector, (g.el + g.er) / 2, (g.et + g.eb) / 2);
    RoundedBoxOn(g, penWidth, brush, static_cast<ShapeSink&>(filtered));
}

void RoundedBox(TRect box, int cornerW, int cornerH, int penWidth, bool brush, SpanPainter& sink) {
    RoundedGeometry g{};
    if (RoundedGeometryOf(box, cornerW, cornerH, penWidth, g)) RoundedBoxOn(g, penWidth, brush, sink);
}

void PolygonFill(const std::vector<TPoint>& points, ShapeSink& sink) {
    const std::size_t n = points.size();
    if (n < 3) return;
    int yMin = points[0].y, yMax = points[0].y;
    for (const auto& p : points) {
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    const TRect limit = sink.Limit();
    yMin = std::max(yMin, limit.Top);
    yMax = std::min(yMax, limit.Bottom);
    if (yMin >= yMax) return;
    // The edges that cross rows, top end first, gathered once for all rows.
    std::vector<std::pair<TPoint, TPoint>> edges;
    edges.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        TPoint p = points[i], q = points[i + 1 < n ? i + 1 : 0];
        if (p.y == q.y) continue;
        if (p.y > q.y) std::swap(p, q);
        edges.emplace_back(p, q);
    }
    std::vector<int> xs;
    xs.reserve(edges.size());
    for (int y = yMin; y < yMax; ++y) {
        xs.clear();
        for (const auto& [p, q] : edges) {
            if (y < p.y || y >= q.y) continue;
            // First pixel at or right of the crossing: the crossing itself is exact.
            const std::int64_t num = (std::int64_t{y} - p.y) * (std::int64_t{q.x} - p.x);
            const std::int64_t x = p.x + CeilDiv(num, std::int64_t{q.y} - p.y);
            xs.push_back(static_cast<int>(std::clamp<std::int64_t>(x, limit.Left - 1, limit.Right + 1)));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
            if (xs[k] < xs[k + 1]) sink.Brush(y, xs[k], xs[k + 1]);
    }
}

CoverageMask::CoverageMask(TRect bounds) : bounds_(Normalized(bounds)) {
    const auto w = static_cast<std::size_t>(std::max(0, bounds_.Width()));
    const auto h = static_cast<std::size_t>(std::max(0, bounds_.Height()));
    cells_.assign(w * h, 0);
}

void CoverageMask::Mark(int y, int x0, int x1, unsigned char v) {
    if (y < bounds_.Top || y >= bounds_.Bottom) return;
    x0 = std::max(x0, bounds_.Left);
    x1 = std::min(x1, bounds_.Right);
    if (x0 >= x1) return;
    unsigned char* row = cells_.data() + static_cast<std::size_t>(y - bounds_.Top) * bounds_.Width();
    for (int x = x0; x < x1; ++x) row[x - bounds_.Left] = std::max(row[x - bounds_.Left], v);
}

void CoverageMask::Replay(ShapeSink& sink) const {
    const int w = bounds_.Width();
    for (int y = bounds_.Top; y < bounds_.Bottom; ++y) {
        const unsigned char* row = cells_.data() + static_cast<std::size_t>(y - bounds_.Top) * w;
        int x = 0;
        while (x < w) {
            const unsigned char v = row[x];
            int e = x + 1;
            while (e < w && row[e] == v) ++e;
            if (v == 2) sink.Pen(y, bounds_.Left + x, bounds_.Left + e);
            else if (v == 1) sink.Brush(y, bounds_.Left + x, bounds_.Left + e);
            x = e;
        }
    }
}

}  // namespace Platform::Graphics
