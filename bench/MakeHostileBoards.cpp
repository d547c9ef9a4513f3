// Writes two boards that once cost out of proportion to their files:
//   make_hostile_boards <folder>
// <folder>/SPARSE: one layer of 60,000 flashes (2.4 MB), each with a net of
// its own, a thousand nets or more from the next;
// <folder>/HUGEPADS: 200,000 APS points and 200,000 part pins whose pads
// are 32,767 mils across half, over a small layer.
// Load them with `render_board --points` under `/usr/bin/time -v`.
#include "support/BoardFixture.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;

constexpr int kSparseFlashes = 60000;
constexpr int kNetStride = 35000;   // past the 1,000-net blocks: one block per flash
constexpr int kHugePoints = 200000;
constexpr std::int16_t kLargestPad = 32767;

Board Sparse() {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    for (int i = 0; i < kSparseFlashes; ++i)
        layer.records.push_back(
            Flash({.x = float(i % 300) * 20, .y = float(i / 300) * 20, .halfX = 5, .net = 1 + i * kNetStride}));
    Board board;
    board.layers.push_back(std::move(layer));
    return board;
}

Board HugePads() {
    Layer layer{"TOP", LayerTypeSignalTop, {}};
    layer.records.push_back(Flash({.x = 0, .y = 0, .halfX = 10, .net = 1}));
    layer.records.push_back(Flash({.x = 10000, .y = 8000, .halfX = 10, .net = 2}));
    std::vector<POINT_DATA> aps, pins;
    for (int i = 0; i < kHugePoints; ++i) {
        const float x = float(i % 500) * 20, y = float(i / 500) * 20;
        const std::int16_t shape = i % 3 == 0 ? ShapeRound : i % 3 == 1 ? ShapeRectangle : ShapeRotatedRectangle;
        POINT_DATA point = ApsPoint({.x = x, .y = y, .chnb = i, .net = 1 + i % 1000, .padHalfWidth = kLargestPad,
                                     .padHalfHeight = kLargestPad, .shape = shape});
        point.Rotation = 30;
        aps.push_back(point);
        POINT_DATA pin = PartPin({.part = "U" + std::to_string(i), .pin = "1", .x = x, .y = y,
                                  .padHalfWidth = kLargestPad, .padHalfHeight = kLargestPad, .shape = shape});
        pin.Rotation = 30;
        if (i % 2 == 0) pin.PartsId[0] = '\0';   // without a name: drawn hatched
        pins.push_back(pin);
    }
    Board board;
    board.layers.push_back(std::move(layer));
    board.aps = std::move(aps);
    board.parts = std::move(pins);
    return board;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::string folder = argv[1];
        WriteBoard(folder + "/SPARSE", Sparse());
        WriteBoard(folder + "/HUGEPADS", HugePads());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
