// The committed demonstration board is the generator's output, and it is a
// sound board: every pin and test point sits on a pad of its own net, every
// net's copper is connected, and copper of different nets keeps apart.
#include "tests/station/support/SampleBoard.h"

#include "platform/testing/TestEnvironment.h"
#include "wq_test_paths.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <numeric>
#include <set>

namespace {

using BoardFixture::Board;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Layer;
using BoardFixture::LayerHeaderFor;
using BoardFixture::POINT_DATA;
using BoardFixture::POINT_FILE_HEADER;
using BoardFixture::PointFileHeaderFor;
using BoardFixture::WriteBoard;
using BoardFixture::XY;
using BoardRecords::ImageFlagNoTestPoint;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageShapeMask;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;
namespace fs = std::filesystem;

// Maps each file's path below root to its bytes. A root that is no folder gives an empty map and
// no exception, so a missing sample folder appears as a difference in names.
std::map<std::string, std::string> FilesBelow(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps line ends untranslated, which a byte comparison relies on.
        std::ifstream in(entry.path(), std::ios::binary);
        // The key is relative and uses forward slashes, so two trees under different roots can be
        // compared name by name on any platform.
        files[fs::relative(entry.path(), root).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(SampleBoard, CommittedFilesEqualTheGeneratorOutput) {
    // The generator's board goes into the test's own folder, so the committed files are read but
    // not touched.
    const fs::path fresh = fs::path(Platform::Testing::TestFolder()) / "DEMO";
    WriteBoard(fresh.string(), SampleBoard::DemoBoard());
    const auto expected = FilesBelow(fresh);
    const auto committed = FilesBelow(fs::path(WQ_SAMPLES_DIR) / "DEMO");
    const char* hint = "regenerate with: cmake --build build/test --target make_sample_board && "
                       "build/test/bin/make_sample_board samples/DEMO samples/DEMO.IPC";
    // Guards the comparison below: if writing produced nothing and the samples were missing too,
    // two empty sets would be equal.
    ASSERT_EQ(expected.size(), 5u);
    std::set<std::string> names, committedNames;
    // The names are compared first and with ASSERT. After that, committed.at(name) cannot throw
    // for a file that is absent.
    for (const auto& [name, bytes] : expected) names.insert(name);
    for (const auto& [name, bytes] : committed) committedNames.insert(name);
    ASSERT_EQ(committedNames, names) << hint;
    // The comparison sits inside EXPECT_TRUE, so a mismatch prints the file name and the hint and
    // not the file's contents.
    for (const auto& [name, bytes] : expected) EXPECT_TRUE(committed.at(name) == bytes) << name << ": " << hint;
    // A stream that fails to open reads as an empty string, so a missing file fails the comparison
    // with the same hint.
    std::ifstream ipc(fs::path(WQ_SAMPLES_DIR) / "DEMO.IPC", std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(ipc), std::istreambuf_iterator<char>()) ==
                SampleBoard::DemoIpcD356())
        << "DEMO.IPC: " << hint;
}

// Copper as a convex outline (a point, a segment or a polygon) grown by a radius.
struct Copper {
    // One point stands for a round pad, two for a line, and more for a rectangle or a pour. Gap
    // reads the first point, so the outline must not be empty.
    std::vector<XY> outline;
    // Half the width of a line or the radius of a round pad. Rectangles and pours have 0, because
    // their outline is already the edge.
    double radius = 0;
    std::int32_t net = 0;
    bool pad = false;                 // a flash, centred on centre
    XY centre;
};

double SegmentDistance(XY a, XY b, XY c, XY d);

// Projects p onto the line through a and b and clamps the foot to the segment. For p (13, 4) and
// the segment (0, 0) to (10, 0), t is 1.3, clamped to 1, and the distance is hypot(3, 4) = 5. A
// segment of no length would divide by zero, so t is 0 there.
double PointSegment(XY p, XY a, XY b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / len;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Its sign says on which side of the line from o to a the point b lies, and 0 means it is on that
// line.
double Cross(XY o, XY a, XY b) { return (a.x - o.x) * double(b.y - o.y) - (a.y - o.y) * double(b.x - o.x); }

double SegmentDistance(XY a, XY b, XY c, XY d) {
    const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    // A true crossing needs the ends of each segment strictly on opposite sides of the other.
    // Segments that just touch or lie in one line fail this test but still get 0 from the end
    // point distances below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    // When two segments do not cross, the shortest way between them starts at an end of one of
    // them, so four point distances are enough.
    return std::min({PointSegment(a, c, d), PointSegment(b, c, d), PointSegment(c, a, b), PointSegment(d, a, b)});
}

// Counts how many edges a ray to the right of p crosses; an odd number means inside. Points and
// segments enclose nothing.
bool Inside(XY p, const std::vector<XY>& polygon) {
    if (polygon.size() < 3) return false;
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const XY a = polygon[i], b = polygon[j];
        // An edge counts when exactly one of its ends is above p. A corner shared by two edges is
        // therefore not counted twice by mistake, and a level edge is skipped before the division
        // by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// A single point becomes an edge of no length, so round pads go through the same distance code as
// everything else. Three or more points are closed from the last back to the first.
std::vector<std::pair<XY, XY>> Edges(const std::vector<XY>& outline) {
    std::vector<std::pair<XY, XY>> edges;
    if (outline.size() == 1) edges.push_back({outline[0], outline[0]});
    for (std::size_t i = 0; outline.size() > 1 && i < outline.size(); ++i) {
        // A two-point outline is one edge; closing it would list the same segment again backwards.
        if (outline.size() == 2 && i == 1) break;
        edges.push_back({outline[i], outline[(i + 1) % outline.size()]});
    }
    return edges;
}

// Gap between the copper edges; negative when they overlap.
double Gap(const Copper& a, const Copper& b) {
    double d = 1e18;
    for (const auto& [p, q] : Edges(a.outline))
        for (const auto& [r, s] : Edges(b.outline)) d = std::min(d, SegmentDistance(p, q, r, s));
    // Copper lying wholly within another outline has edges that are far apart, so the edge
    // distance alone would report a gap. With no edges crossing, one corner of each outline is
    // enough to tell.
    if (Inside(a.outline[0], b.outline) || Inside(b.outline[0], a.outline)) d = 0;
    // Two round pads of radius 6 with centres 30 apart have a gap of 30 - 6 - 6 = 18.
    return d - a.radius - b.radius;
}

std::vector<Copper> CopperOf(const Layer& layer) {
    std::vector<Copper> copper;
    const auto& records = layer.records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const IMAGE_OBJ_DATA& r = records[i];
        if (r.Kind == ImageKindPolygonStart) {
            Copper pour{{}, 0, r.Net};
            // The inner loop advances the outer index, so the corner records are not taken for
            // copper of their own. It stops on the end record, which the outer loop then steps
            // over.
            for (++i; i < records.size() && records[i].Kind != ImageKindPolygonEnd; ++i)
                pour.outline.push_back({records[i].X, records[i].Y});
            // A pour may repeat its first corner at the end. Edges closes the outline itself, so
            // the repeat is dropped.
            if (pour.outline.size() > 1 && pour.outline.back().x == pour.outline.front().x &&
                pour.outline.back().y == pour.outline.front().y)
                pour.outline.pop_back();
            copper.push_back(pour);
        } else if (r.Kind == ImageKindLine) {
            copper.push_back({{{r.X, r.Y}, {r.X2, r.Y2}}, double(r.SizeX), r.Net});
        } else if ((r.Shape & ImageShapeMask) == ShapeRectangle) {
            const float hx = r.SizeX, hy = r.SizeY;
            copper.push_back({{{r.X - hx, r.Y - hy}, {r.X + hx, r.Y - hy}, {r.X + hx, r.Y + hy}, {r.X - hx, r.Y + hy}},
                              0, r.Net, true, {r.X, r.Y}});
        } else {
            copper.push_back({{{r.X, r.Y}}, double(r.SizeX), r.Net, true, {r.X, r.Y}});
        }
    }
    return copper;
}

// Compares the coordinates exactly, so a pad a fraction of a mil away does not count. The result
// points into the layer's records and is valid as long as they are.
const IMAGE_OBJ_DATA* PadAt(const Layer& layer, float x, float y) {
    for (const IMAGE_OBJ_DATA& r : layer.records)
        if (r.Kind == ImageKindFlash && r.X == x && r.Y == y) return &r;
    return nullptr;
}

TEST(SampleBoard, PinsAndTestPointsSitOnPadsOfTheirNet) {
    const Board board = SampleBoard::DemoBoard();
    ASSERT_EQ(board.layers.size(), 2u);
    ASSERT_EQ(board.parts->size(), 60u);
    ASSERT_EQ(board.aps->size(), 40u);
    for (const auto* set : {&*board.parts, &*board.aps}) {
        for (const POINT_DATA& p : *set) {
            const Layer& layer = p.Side == PointSideTop ? board.layers.front() : board.layers.back();
            const IMAGE_OBJ_DATA* pad = PadAt(layer, p.X, p.Y);
            // ASSERT and not EXPECT, because the checks below read through the pointer.
            ASSERT_NE(pad, nullptr) << p.PartsId << " at " << p.X << "," << p.Y;
            EXPECT_EQ(pad->Net, p.Net) << p.PartsId;
            // The comparison above would accept a point and a pad that both have net 0, so that is
            // ruled out here.
            EXPECT_GT(p.Net, 0) << p.PartsId;
            EXPECT_EQ(pad->SizeX, p.PadHalfWidth) << p.PartsId;
            EXPECT_EQ(pad->Shape, p.Shape) << p.PartsId;
            // Only the pads that carry a test point on their layer are test points.
            const bool isTestPoint = !(pad->Flags & ImageFlagNoTestPoint);
            if (set == &*board.aps) {
                EXPECT_TRUE(isTestPoint) << p.PartsId;
            }
        }
    }
}

TEST(SampleBoard, CopperOfDifferentNetsKeepsAClearance) {
    constexpr double clearance = 10;  // mils
    for (const Layer& layer : SampleBoard::DemoBoard().layers) {
        const auto copper = CopperOf(layer);
        // Takes each pair of one layer once. Copper on different layers is not compared, and
        // copper of one net may touch.
        for (std::size_t i = 0; i < copper.size(); ++i)
            for (std::size_t j = i + 1; j < copper.size(); ++j)
                if (copper[i].net != copper[j].net) {
                    EXPECT_GE(Gap(copper[i], copper[j]), clearance)
                        << layer.name << ": nets " << copper[i].net << " and " << copper[j].net << " near "
                        << copper[i].outline[0].x << "," << copper[i].outline[0].y << " / " << copper[j].outline[0].x
                        << "," << copper[j].outline[0].y;
                }
    }
}

TEST(SampleBoard, EachNetIsOneConnectedPieceOfCopper) {
    const Board board = SampleBoard::DemoBoard();
    std::vector<Copper> all;
    // Runs parallel to all: entry i is the layer of copper i.
    std::vector<int> layerOf;
    for (int l = 0; l < 2; ++l)
        for (const Copper& c : CopperOf(board.layers[l])) {
            all.push_back(c);
            layerOf.push_back(l);
        }
    // A union-find forest. Every piece of copper starts as its own root, and joining two pieces
    // hangs one root below the other. The search shortens the path as it climbs, so later searches
    // are quicker.
    std::vector<std::size_t> parent(all.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto find = [&](std::size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            // Since nets are not mixed here, a root belongs to a single net, which the grouping
            // below relies on.
            if (all[i].net != all[j].net) continue;
            // On one layer copper joins where it touches; across the layers a
            // drilled pad (the same pad on both layers) joins.
            const bool joined = layerOf[i] == layerOf[j]
                                    ? Gap(all[i], all[j]) <= 0.01
                                    : all[i].pad && all[j].pad && all[i].centre.x == all[j].centre.x &&
                                          all[i].centre.y == all[j].centre.y;
            if (joined) parent[find(i)] = find(j);
        }
    std::map<std::int32_t, std::set<std::size_t>> pieces;
    // The roots are looked up after the last join; taken earlier they could name a piece that was
    // later hung below another. A net in two separate parts ends with two roots.
    for (std::size_t i = 0; i < all.size(); ++i) pieces[all[i].net].insert(find(i));
    ASSERT_EQ(pieces.size(), 22u);
    for (const auto& [net, roots] : pieces) EXPECT_EQ(roots.size(), 1u) << "net " << net;
}

TEST(SampleBoard, HeadersDescribeABoardOfAbout2000By1500Mils) {
    const Board board = SampleBoard::DemoBoard();
    const LAYER_HEAD_DATA bottom = LayerHeaderFor(board.layers.back());
    EXPECT_FLOAT_EQ(bottom.MinX, 0);
    EXPECT_FLOAT_EQ(bottom.MinY, 0);
    EXPECT_FLOAT_EQ(bottom.MaxX, 2000);
    EXPECT_FLOAT_EQ(bottom.MaxY, 1400);
    EXPECT_EQ(bottom.MaxNet, 22);
    const POINT_FILE_HEADER aps = PointFileHeaderFor(*board.aps);
    // Channels 1 to 32 and 33 to 40 make 40, the number of test points the board is expected to
    // have, so the two sides share no channel.
    EXPECT_EQ(aps.LowestChnb[PointSideBottom], 1);
    EXPECT_EQ(aps.HighestChnb[PointSideBottom], 32);
    EXPECT_EQ(aps.LowestChnb[PointSideTop], 33);
    EXPECT_EQ(aps.HighestChnb[PointSideTop], 40);
}

}  // namespace
