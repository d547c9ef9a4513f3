// The per-net extent index built from the open layers, its look-ups, and the
// zooms onto nets and parts that it serves.
#include "platform/forms/PaintBox.h"
#include "platform/system/memory/MappedMemory.h"
#include "station/view/ViewTransform.h"
#include "station/view/NetExtentIndex.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <memory_resource>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <limits>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::PointRecord;
using BoardFixture::Polygon;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeDeleted;

struct Box {
    float minX, minY, maxX, maxY;
    friend bool operator==(const Box&, const Box&) = default;
};

class NetIndex : public BoardWindowTest {
protected:
    TForm2* Open(const Board& board, int width = 200, int height = 200) {
        Board withPoints = board;
        if (!withPoints.aps) withPoints.aps = std::vector<POINT_DATA>{};
        OpenWindow("NETS", withPoints);
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, width, height);
        EXPECT_EQ(window->OpenGerberImage(), static_cast<int>(board.layers.size()));
        return window;
    }
    std::optional<Box> NetBox(int net) const {
        Box b{};
        if (!window->GetNetBox(net, b.minX, b.minY, b.maxX, b.maxY)) return std::nullopt;
        return b;
    }
};

// Three layers: the middle one is read from its file.
Board ThreeLayers() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Line({.from = {0, 0}, .to = {1000, 0}, .halfWidth = 5, .net = 5}));
    top.records.push_back(Flash({.x = 2000, .y = 2000, .halfX = 10, .net = 999}));
    top.records.push_back(Flash({.x = 3000, .y = 3000, .halfX = 20, .halfY = 8, .net = 1000}));
    top.records.push_back(Flash({.x = 9000, .y = 9000, .net = 0}));
    Layer middle{"MID", LayerTypeSignalInner, {}};
    middle.records.push_back(Line({.from = {0, 1500}, .to = {0, 500}, .halfWidth = 5, .net = 5}));
    middle.records.push_back(Flash({.x = -9000, .y = -9000, .net = -7}));
    middle.records.push_back(Flash({.x = 9000, .y = -9000, .shape = ShapeDeleted, .net = 8}));
    for (IMAGE_OBJ_DATA r : Polygon({.vertices = {{100, 100}, {200, 100}, {200, 300}}, .net = 9})) middle.records.push_back(r);
    Layer bottom{"BOT", LayerTypeSignalBottom, {}};
    bottom.records.push_back(Flash({.x = 4000, .y = 4000, .halfX = 10, .net = 6}));
    bottom.records.push_back(Line({.from = {4000, 4000}, .to = {4000, 4100}, .halfWidth = 3, .net = 6}));
    return {{top, middle, bottom}};
}

TEST_F(NetIndex, BoxesAndLineCountsOverEveryLayer) {
    Open(ThreeLayers());
    ASSERT_NE(window->NetIndex, nullptr);

    EXPECT_EQ(NetBox(5), (Box{-5, -5, 1005, 1505}));   // a top line and a middle line
    EXPECT_EQ(window->GetNetValue(5), 2);
    EXPECT_EQ(NetBox(6), (Box{3990, 3990, 4010, 4103}));
    EXPECT_EQ(window->GetNetValue(6), 1);
    EXPECT_EQ(NetBox(1000), (Box{2980, 2992, 3020, 3008}));
    EXPECT_EQ(NetBox(9), (Box{95, 95, 205, 305}));     // polygon records are indexed too
    EXPECT_EQ(window->GetNetValue(9), 0);

    // Net 0, a negative net and a deleted record never reach the index.
    EXPECT_FALSE(NetBox(0));
    EXPECT_FALSE(NetBox(-7));
    EXPECT_FALSE(NetBox(7));
    EXPECT_FALSE(NetBox(8));
    // The box over everything indexed: max X, min X, max Y, min Y.
    EXPECT_EQ(window->NetIndexBox[0], 4010.0f);
    EXPECT_EQ(window->NetIndexBox[1], -5.0f);
    EXPECT_EQ(window->NetIndexBox[2], 4103.0f);
    EXPECT_EQ(window->NetIndexBox[3], -5.0f);
}

// Runs of one net (a pad and its traces) widen the entry of the run, also
// after other nets and after the table grew; a coordinate that is no number
// gives way to the next that is.
TEST(NetExtents, RunsOfOneNetWidenTheirOwnEntry) {
    NetExtentIndex index;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    index.Add(5, 0, 0, 10, 10, true);
    index.Add(5, -4, 2, 3, 20, false);
    index.Add(6, nan, 1, 2, 3, true);
    index.Add(6, -100, 0, 200, 300, true);
    for (std::int32_t net = 100; net < 200; ++net) index.Add(net, 0, 0, 1, 1, false);
    index.Add(5, 1, -7, 2, 2, true);
    index.Add(5, 1, 1, 50, 2, true);
    const NetExtentIndex::Extent* five = index.Find(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ((Box{five->minX, five->minY, five->maxX, five->maxY}), (Box{-4, -7, 50, 20}));
    EXPECT_EQ(five->lineCount, 3);
    const NetExtentIndex::Extent* six = index.Find(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ((Box{six->minX, six->minY, six->maxX, six->maxY}), (Box{-100, 0, 200, 300}));
    EXPECT_EQ(six->lineCount, 2);
    EXPECT_EQ(index.NetCount(), 102u);
}

// Records cut into runs at any points, each run entered into an index of
// its own (in memory of its own) and the indexes merged one after another,
// or each run cut by nets into parts as a board's layers are and the parts
// merged part by part, give the boxes and counts of one index that entered
// them all, coordinates that are no number and zeros of either sign
// included.
TEST(NetExtents, IndexesMergedEqualOneBuiltFromEveryRecord) {
    struct Record {
        std::int32_t net;
        float minX, minY, maxX, maxY;
        bool line;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr std::int32_t kZeroNet = 41;
    std::vector<Record> records;
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 3000; ++i) {
        const auto net = static_cast<std::int32_t>(next() % 40) + 1;
        const float x = static_cast<float>(next() % 20000) - 10000.0f;
        const float y = static_cast<float>(next() % 20000) - 10000.0f;
        const float side = static_cast<float>(next() % 50);
        const bool noNumber = next() % 23 == 0;
        records.push_back({net, noNumber ? nan : x - side, y - side, x + side, noNumber ? nan : y + side, next() % 3 == 0});
        // A net whose box is equal coordinates that differ in sign: the
        // later one is kept.
        if (next() % 5 == 0) {
            const float zero = next() % 2 ? -0.0f : 0.0f;
            records.push_back({kZeroNet, zero, zero, zero, zero, false});
        }
    }
    NetExtentIndex whole;
    for (const Record& r : records) whole.Add(r.net, r.minX, r.minY, r.maxX, r.maxY, r.line);
    auto expectSame = [&](auto& merged, const std::string& how) {
        ASSERT_EQ(merged.NetCount(), whole.NetCount()) << how;
        for (std::int32_t net = 1; net <= kZeroNet; ++net) {
            const NetExtentIndex::Extent* a = whole.Find(net);
            const NetExtentIndex::Extent* b = merged.Find(net);
            ASSERT_EQ(a == nullptr, b == nullptr) << net << ", " << how;
            if (!a) continue;
            EXPECT_EQ(std::memcmp(a, b, sizeof *a), 0) << "net " << net << ", " << how;
        }
    };

    const std::size_t n = records.size();
    for (const std::vector<std::size_t>& cuts :
         {std::vector<std::size_t>{0, n}, {0, 1, n}, {0, 700, 701, n - 1, n}, {0, 1000, 2000, n},
          {0, 300, 900, 1500, 1501, 2200, 2900, 3100, n}}) {
        const std::string runs = std::to_string(cuts.size() - 1) + " runs";
        struct Run {
            Platform::MappedMemory pages;
            std::pmr::monotonic_buffer_resource memory{&pages};
            NetExtentIndex index{&memory};
        };
        std::deque<Run> parts(cuts.size() - 1);
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c)
            for (std::size_t i = cuts[c]; i < cuts[c + 1]; ++i) {
                const Record& r = records[i];
                parts[c].index.Add(r.net, r.minX, r.minY, r.maxX, r.maxY, r.line);
            }
        NetExtentIndex oneByOne;
        for (const Run& run : parts) oneByOne.MergeAbove(run.index, 0);
        expectSame(oneByOne, runs + " one by one");

        for (const std::size_t cutInto : {1u, 4u, 8u}) {
            Platform::MappedMemory pages;
            std::pmr::monotonic_buffer_resource memory{&pages};
            std::deque<NetExtentParts> layers;
            for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
                NetExtentParts& layer = layers.emplace_back(cutInto, &memory);
                for (std::size_t i = cuts[c]; i < cuts[c + 1]; ++i) {
                    const Record& r = records[i];
                    layer.Add(r.net, r.minX, r.minY, r.maxX, r.maxY, r.line);
                }
            }
            NetExtentParts board(cutInto, nullptr);
            ASSERT_EQ(board.Parts(), cutInto);
            // Last part first: no part depends on another.
            for (std::size_t part = cutInto; part-- > 0;)
                for (const NetExtentParts& layer : layers) board.MergePartAbove(part, layer, 0);
            expectSame(board, runs + " in " + std::to_string(cutInto) + " parts");
        }
    }
}

TEST_F(NetIndex, NeighbouringNetsAreApart) {
    Open(ThreeLayers());
    // Flashes only: a box, but no lines.
    EXPECT_TRUE(NetBox(999));
    EXPECT_EQ(window->GetNetValue(999), 0);
    EXPECT_EQ(NetBox(1000), (Box{2980, 2992, 3020, 3008}));
    // Nets next to indexed ones, with no records of their own.
    EXPECT_FALSE(NetBox(998));
    EXPECT_FALSE(NetBox(1001));
    EXPECT_FALSE(NetBox(5000));
}

// Nets at the ends of the int range, and a layer whose every flash carries a
// net of its own far from the others: each net is found, and the index holds
// no more than a few dozen bytes per record. The layer's nets need more
// memory than the first block a layer's index is given.
TEST_F(NetIndex, ScatteredAndExtremeNetsCostMemoryByTheRecord) {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    const std::int32_t extremes[] = {1, 2147483647, 2147483000, 2147482999};
    for (std::int32_t net : extremes)
        layer.records.push_back(Line({.from = {0, 0}, .to = {10, 0}, .halfWidth = 1, .net = net}));
    constexpr int kScattered = 100000;
    constexpr int kApart = 21000;
    for (int i = 0; i < kScattered; ++i)
        layer.records.push_back(Flash({.x = float(i % 200), .y = float(i / 200), .halfX = 1, .net = 1000 + i * kApart}));
    Open({{layer}});
    for (std::int32_t net : extremes) EXPECT_EQ(window->GetNetValue(net), 1) << net;
    EXPECT_EQ(window->GetNetValue(2147483646), 0);
    for (int i : {0, 1, 7777, 60000, kScattered - 1}) {
        EXPECT_EQ(NetBox(1000 + i * kApart), (Box{i % 200 - 1.0f, i / 200 - 1.0f, i % 200 + 1.0f, i / 200 + 1.0f})) << i;
        EXPECT_FALSE(NetBox(1001 + i * kApart)) << i;
    }
    EXPECT_EQ(window->NetIndex->NetCount(), static_cast<std::size_t>(kScattered + 4));
    EXPECT_LE(window->NetIndex->MemoryBytes(), layer.records.size() * sizeof(IMAGE_OBJ_DATA));
}

// A layer's nets up to its header's highest go through a plain table, any
// above through the hash index. Headers that say too little, nothing, or far
// too much give the index that true ones give, byte for byte: also a net
// taken by the table on one layer and by the hash index on the next, whose
// zeros of either sign keep the last layer's.
TEST_F(NetIndex, WhatLayerHeadersSayOfTheirHighestNetChangesNothing) {
    Board board = ThreeLayers();
    board.layers[0].records.push_back(Flash({.x = 0.0f, .y = 0.0f, .halfX = 0, .net = 7}));
    board.layers[1].records.push_back(Flash({.x = -0.0f, .y = -0.0f, .halfX = 0, .net = 7}));
    board.layers[2].records.push_back(Flash({.x = -0.0f, .y = -0.0f, .halfX = 0, .net = 7}));
    Open(board);
    struct Entry {
        bool found;
        Box box;
        int lines;
    };
    auto snapshot = [&] {
        std::vector<Entry> entries;
        for (int net = -1; net <= 1002; ++net) {
            Entry e{};
            e.found = window->GetNetBox(net, e.box.minX, e.box.minY, e.box.maxX, e.box.maxY);
            e.lines = window->GetNetValue(net);
            entries.push_back(e);
        }
        return entries;
    };
    const std::vector<Entry> truth = snapshot();
    ASSERT_TRUE(truth[7 + 1].found);
    EXPECT_TRUE(std::signbit(truth[7 + 1].box.minX));   // the later layers' -0 came last
    float truthBox[4];
    std::memcpy(truthBox, window->NetIndexBox, sizeof truthBox);

    const std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
    for (const std::vector<std::int32_t>& highest :
         {std::vector<std::int32_t>{0, 0, 0}, {6, 1, 1000}, {1, 7, 5}, {1, 7, 7}, {7, 0, kHuge}, {kHuge, kHuge, kHuge}, {-3, 999, 6}}) {
        for (int layer = 0; layer < 3; ++layer) window->LayerTable[layer].MaxNet = highest[static_cast<std::size_t>(layer)];
        window->BuildNetIndex();
        const std::vector<Entry> got = snapshot();
        const std::string said = std::to_string(highest[0]) + ", " + std::to_string(highest[1]) + ", " + std::to_string(highest[2]);
        for (std::size_t i = 0; i < truth.size(); ++i) {
            EXPECT_EQ(got[i].found, truth[i].found) << "net " << int(i) - 1 << " with " << said;
            EXPECT_EQ(std::memcmp(&got[i].box, &truth[i].box, sizeof(Box)), 0) << "net " << int(i) - 1 << " with " << said;
            EXPECT_EQ(got[i].lines, truth[i].lines) << "net " << int(i) - 1 << " with " << said;
        }
        EXPECT_EQ(std::memcmp(window->NetIndexBox, truthBox, sizeof truthBox), 0) << said;
    }
}

TEST_F(NetIndex, ANewLoadRebuildsAndNoLayersKeepsTheOldIndex) {
    Open(ThreeLayers());
    window->BuildNetIndex();
    EXPECT_EQ(window->GetNetValue(5), 2);      // not counted twice
    window->CloseGerberImage(1);
    EXPECT_TRUE(window->BuildNetIndex());
    EXPECT_EQ(window->GetNetValue(5), 2);      // nothing open: the index stays
}

// A board whose index box is 0..1000 square (two corner pads of net 1),
// with a small net 2 and the given extra records.
Board Square(std::vector<IMAGE_OBJ_DATA> extra = {}) {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    layer.records.push_back(Flash({.x = 10, .y = 10, .halfX = 10, .net = 1}));
    layer.records.push_back(Flash({.x = 990, .y = 990, .halfX = 10, .net = 1}));
    layer.records.push_back(Flash({.x = 300, .y = 400, .halfX = 50, .net = 2}));
    for (const auto& r : extra) layer.records.push_back(r);
    return {{layer}};
}

TEST_F(NetIndex, ZoomToNetsFramesTheNetsWithAMargin) {
    Open(Square({Flash({.x = 600, .y = 450, .halfX = 50, .net = 3})}));
    LoadBoardView(window, false);
    window->ViewWidth = window->ViewHeight = 200;

    ASSERT_TRUE(window->ZoomToNets(2, 3));
    // Union 250..650 x 350..500: centre 450, 425; halves 200, 75; margins 240, 90.
    // The fitted scale, 480 / 200, then sets the window around the centre.
    EXPECT_FALSE(window->AtHomeView);
    EXPECT_EQ(window->ViewScale, 2.4f);
    EXPECT_EQ(window->ViewWindow[ViewCentreX], 450.0f);
    EXPECT_EQ(window->ViewWindow[ViewCentreY], 425.0f);
    EXPECT_FLOAT_EQ(window->ViewWindow[ViewMinX], 210.0f);
    EXPECT_FLOAT_EQ(window->ViewWindow[ViewMaxY], 665.0f);

    // One unknown net: the other alone.
    ASSERT_TRUE(window->ZoomToNets(77, 2));
    EXPECT_EQ(window->ViewWindow[ViewCentreX], 300.0f);
    EXPECT_EQ(window->ViewScale, 0.6f);       // margin 60 x 2 over 200 pixels

    // Two unknown nets: false, and the view stays.
    const float scale = window->ViewScale;
    EXPECT_FALSE(window->ZoomToNets(77, -1));
    EXPECT_EQ(window->ViewScale, scale);
}

TEST_F(NetIndex, ZoomToNetsShowsTheWholeBoardAboveSixTenthsAndStopsAtPointFour) {
    // Net 4 covers exactly 0.6 of the board's area; net 5 a bit more; net 6 is tiny.
    Open(Square({Flash({.x = 500, .y = 300, .halfX = 500, .halfY = 300, .net = 4}),
                 Flash({.x = 500, .y = 301, .halfX = 500, .halfY = 301, .net = 5}),
                 Flash({.x = 700, .y = 700, .halfX = 1, .net = 6})}));
    LoadBoardView(window, false);
    const float homeScale = window->ViewScale;

    ASSERT_TRUE(window->ZoomToNets(4, 0));
    EXPECT_FALSE(window->AtHomeView);          // zoomed onto, not the whole board
    EXPECT_EQ(window->ViewWindow[ViewCentreY], 300.0f);
    EXPECT_EQ(window->ViewScale, 6.0f);        // 1200 mils with the margin over 200 pixels

    ASSERT_TRUE(window->ZoomToNets(5, 0));
    EXPECT_TRUE(window->AtHomeView);           // the whole board, fitted without drawing
    EXPECT_EQ(window->ViewScale, homeScale);
    EXPECT_FALSE(window->DeferRedraw);

    ASSERT_TRUE(window->ZoomToNets(6, 6));
    EXPECT_EQ(window->ViewScale, 0.4f);
    EXPECT_EQ(window->ViewWindow[ViewCentreX], 700.0f);
    EXPECT_FALSE(window->AtHomeView);
}

TEST_F(NetIndex, ZoomToNetsWithoutAnIndexFindsNothing) {
    OpenWindow("NOINDEX", {});
    EXPECT_FALSE(window->ZoomToNets(1, 2));
    EXPECT_FALSE(window->ZoomToPart("U1"));
}

TEST_F(NetIndex, ZoomToPartMatchesTheNameBeforeItsPinCaseBlind) {
    Board board = Square();
    const POINT_DATA pin = PartPin({});
    board.parts = std::vector<POINT_DATA>{PointRecord(pin, {.id = "U12.1", .x = 100, .y = 100}),
                                          PointRecord(pin, {.id = "U12-7", .x = 200, .y = 140}),
                                          PointRecord(pin, {.id = "u12", .x = 160, .y = 120}),
                                          PointRecord(pin, {.id = "U120.1", .x = 900, .y = 900}),
                                          PointRecord(pin, {.id = "R-1.5", .x = 500, .y = 500}),
                                          PointRecord(pin, {.id = "R-1.6", .x = 520, .y = 540}),
                                          PointRecord(pin, {.id = "R-12", .x = 800, .y = 100})};
    Open(board);
    LoadBoardView(window, false);
    window->LoadPartsData();
    ASSERT_EQ(window->PartsCount, 7);

    for (const char* query : {"u12.3", "U12-3", "U12"}) {
        ASSERT_TRUE(window->ZoomToPart(query)) << query;
        // 100..200 x 100..140 tripled about its centre; the fit is 300 / 200 pixels.
        EXPECT_EQ(window->ViewWindow[ViewCentreX], 150.0f) << query;
        EXPECT_EQ(window->ViewWindow[ViewCentreY], 120.0f) << query;
        EXPECT_EQ(window->ViewScale, 1.5f) << query;
        EXPECT_FALSE(window->AtHomeView);
    }
    ASSERT_TRUE(window->ZoomToPart("R-1.2"));   // key R-1: not R-12
    EXPECT_EQ(window->ViewWindow[ViewCentreX], 510.0f);
    EXPECT_EQ(window->ViewWindow[ViewCentreY], 520.0f);

    EXPECT_FALSE(window->ZoomToPart("C7"));
    EXPECT_FALSE(window->ZoomToPart(""));
}

}  // namespace
