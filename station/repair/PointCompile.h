#pragma once
// The compile of a point set against the first layer's image: the routines
// behind TForm2::CompilePointNets that its tests and benchmarks call directly.
#include "station/document/Form2.h"
#include "station/repair/CandidateGrid.h"
#include "station/common/CompileOptions.h"
#include "station/common/PointSets.h"

#include <vector>

// Net numbers handed to unusual points: one counter for the whole process.
extern int AutoNetCounter;

namespace PointCompile {

// The box test of a pad grows the entry's box by this much.
inline constexpr double PadTolerance = 1;
// A trace's box is its ends' box grown by its smaller aperture size and this.
inline constexpr float TraceMargin = 0.5f;

struct ProbeOffset {
    float dx;
    float dy;
};
// In the order they are tried; the first one is the point itself.
inline constexpr ProbeOffset Probes[] = {{0, 0}, {1.5f, 1.5f}, {-1.5f, 1.5f}, {-1.5f, -1.5f}, {1.5f, -1.5f}};
// Distances from a trace, beyond its half width, tried in order at the point
// itself; the other probes try the last one only.
inline constexpr double TraceSteps[] = {0.1, 0.3, 0.5};

// How a probe finds the index entries whose box holds it: every entry in
// turn (the plain scan), or the grid's candidates. Both give the same entries
// in the same order.
enum class Scan { Plain, Indexed };

// The exact box tests of the three searches, shared by the scan and the grid.
inline Bounds PadBounds(const TForm2::COMPILE_DATA_INDEX& e) {
    return {double{e.MinX} - PadTolerance, double{e.MinY} - PadTolerance, double{e.MaxX} + PadTolerance,
            double{e.MaxY} + PadTolerance};
}
inline Bounds TraceBounds(const TForm2::COMPILE_DATA_INDEX& e) { return {e.MinX, e.MinY, e.MaxX, e.MaxY}; }
inline Bounds PolygonBounds(const TForm2::POLYGON_DATA_INDEX& e) { return {e.MinX, e.MinY, e.MaxX, e.MaxY}; }

// The flash, trace and polygon index lists of one run, and their grids when
// the run is indexed.
struct ImageIndex {
    std::vector<TForm2::COMPILE_DATA_INDEX> flashes;
    std::vector<TForm2::COMPILE_DATA_INDEX> traces;
    std::vector<TForm2::POLYGON_DATA_INDEX> polygons;
    bool gridded = false;
    CandidateGrid flashGrid;
    CandidateGrid traceGrid;
    CandidateGrid polygonGrid;
};
void BuildImageIndex(TForm2& board, bool searchInterior, Scan scan, ImageIndex& index);

// One polygon of the image read from its opening marker record on: its
// vertices, its last record, and the polarity and net of the opening record.
struct PolygonOutline {
    std::vector<TForm2::FLOAT_XYVAL> vertices;
    int last = 0;
    int resume = 0;               // where a walk over the whole image goes on
    int polarity = 0;
    int net = 0;
};
void ReadPolygon(const TForm2& board, int first, PolygonOutline& outline);

// The searches at one probe position; each true when it found something.
bool SearchPads(TForm2& board, const ImageIndex& index, TForm2::POINT_DATA& point, float px, float py);
bool SearchTraces(TForm2& board, const ImageIndex& index, TForm2::POINT_DATA& point, float px, float py,
                  bool firstProbe);
bool SearchPolygons(const TForm2& board, const ImageIndex& index, TForm2::POINT_DATA& point, float px, float py);

// The whole run, as TForm2::CompilePointNets makes it with Scan::Indexed.
int CompilePoints(TForm2& board, int count, TForm2::POINT_DATA* points, PointSets which, Scan scan);

// The name of a set in the reports: the parts points, else the APS points.
AnsiString SetNameText(PointSets which);

// The unusual points of one run and the report they make.
class UnusualPoints {
public:
    void Add(int chnb);
    int Count() const { return count_; }
    // The listed channel numbers, each after " chnb= ", four to a line.
    const AnsiString& List() const { return list_; }
    // True once " chnb= ......" ends the list: later points are only counted.
    bool ListClosed() const;
    // What the run of the set `which` appends to a report that holds
    // `earlier`.
    AnsiString ReportText(PointSets which, const AnsiString& earlier) const;

private:
    int count_ = 0;
    AnsiString list_;
};

}  // namespace PointCompile
