#pragma once
// Test boards: point and image records from a few readable values, board
// folders written with the header statistics that the station's own save
// stores, and hostile variants of the files for the loaders' tests.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BoardFixture {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

struct XY {
    float x = 0;
    float y = 0;
};

// ---------------------------------------------------------------------------
// Records

// An APS test point. Its imported and fixture positions start at its position.
struct ApsFields {
    float x = 0;
    float y = 0;
    std::int32_t chnb = -1;
    std::int32_t net = 0;
    std::int16_t side = BoardRecords::PointSideTop;
    std::int16_t padHalfWidth = 10;
    std::int16_t padHalfHeight = 10;
    std::int16_t shape = BoardRecords::ShapeRound;
    std::string name;                 // parts ID, if any
};
POINT_DATA ApsPoint(const ApsFields& fields);

// A part pin, named "part.pin". Its imported position starts at its position.
struct PinFields {
    std::string part;
    std::string pin;
    float x = 0;
    float y = 0;
    std::int32_t net = 0;
    std::int16_t side = BoardRecords::PointSideTop;
    std::int16_t padHalfWidth = 10;
    std::int16_t padHalfHeight = 10;
    std::int16_t shape = BoardRecords::ShapeRound;
    std::string contents;
    std::int32_t chnb = -1;
};
POINT_DATA PartPin(const PinFields& fields);

// A trace from one point to another, drawn with a round aperture.
struct LineFields {
    XY from;
    XY to;
    std::int16_t halfWidth = 5;
    std::int32_t net = 0;
    std::int16_t shape = BoardRecords::ShapeRound;
};
IMAGE_OBJ_DATA Line(const LineFields& fields);

// A pad. A zero halfY takes halfX.
struct FlashFields {
    float x = 0;
    float y = 0;
    std::int16_t halfX = 10;
    std::int16_t halfY = 0;
    std::int16_t shape = BoardRecords::ShapeRound;
    std::int32_t net = 0;
    std::uint8_t flags = 0;
    std::int16_t rotation = 0;
};
IMAGE_OBJ_DATA Flash(const FlashFields& fields);

// A filled outline: the start record at the first vertex, one vertex record
// per vertex, the first vertex again, and the end record at the first vertex.
struct PolygonFields {
    std::vector<XY> vertices;
    std::int32_t net = 0;
    std::int16_t polarity = BoardRecords::ImageDark;
};
std::vector<IMAGE_OBJ_DATA> Polygon(const PolygonFields& fields);

// ---------------------------------------------------------------------------
// Files

struct Layer {
    std::string name;                 // the layer folder's name
    std::int32_t type = BoardRecords::LayerTypeUnknown;
    std::vector<IMAGE_OBJ_DATA> records;
};

// A board folder's contents; a point set that is absent has no file.
struct Board {
    std::vector<Layer> layers;        // layer order: the first is the top, the last the bottom
    std::optional<std::vector<POINT_DATA>> aps;
    std::optional<std::vector<POINT_DATA>> parts;
    std::optional<std::vector<POINT_DATA>> partsFrame;
};

// Header statistics over every record given (count, extents, per-side channel
// ranges, version, data offset), as the station's save computes them.
POINT_FILE_HEADER PointFileHeaderFor(const std::vector<POINT_DATA>& points);
// Counts, offsets, box widened by the margin, highest net, version and
// positive polarity, as the station's layer save computes them.
LAYER_HEAD_DATA LayerHeaderFor(const Layer& layer);

// Whole files; every record given is written.
std::string PointFileBytes(const std::vector<POINT_DATA>& points);
std::string PointFileBytes(const POINT_FILE_HEADER& header, const std::vector<POINT_DATA>& points);
std::string LayerFileBytes(const Layer& layer);
std::string LayerFileBytes(const LAYER_HEAD_DATA& header, const std::vector<IMAGE_OBJ_DATA>& records);
// One name per line, each ended by CR LF.
std::string LayerListBytes(const std::vector<std::string>& names);

// Files of the older layouts that a load upgrades, made from current records
// with their texts cut to the old fields. A working point file of the 1999
// layout (88-byte records) with the given version:
std::string PointFile1999Bytes(const std::vector<POINT_DATA>& points, std::int32_t version = 19990603);
// An old point file ("QRNAPS.DAT", "QRNPARTS.REF"): channels, nets and grid as
// 16-bit words, fixture positions in whole mils without half-steps, and the
// shape word 1 for a round pad, 0 for any other.
std::string OldPointFileBytes(const std::vector<POINT_DATA>& points);

// Writes the bytes whole, creating missing folders; throws std::runtime_error
// on failure.
void WriteNativeFile(const std::string& nativePath, std::string_view bytes);
// Writes "LayerName.QRN", "<layer>/QRNW.QZL" for each layer and the point files
// that are present into a native folder.
void WriteBoard(const std::string& nativeFolder, const Board& board);

// A new folder "C:\<name>" under the running test's drive root.
struct BoardFolder {
    std::string native;
    AnsiString windows;
};
BoardFolder NewBoardFolder(const std::string& name);

// ---------------------------------------------------------------------------
// Hostile files

// Overwrites 4 bytes in place; the offset must lie inside the bytes.
void PatchInt32(std::string& bytes, std::size_t offset, std::int32_t value);

struct HostileFile {
    std::string what;
    std::string bytes;
};
// Point files whose header does not match what follows it: a header cut short,
// counts beyond the records (up to INT32_MAX), a negative count, records cut
// mid-way. Built from the given points (at least one).
std::vector<HostileFile> HostilePointFiles(const std::vector<POINT_DATA>& points);
// Layer files likewise: a header cut short, counts beyond the records, counts
// whose sum overflows int32, negative counts, offsets past the end, records
// cut mid-way. Built from the given layer (at least one record).
std::vector<HostileFile> HostileLayerFiles(const Layer& layer);
// Layer list entries that must never become a path component.
std::vector<std::string> HostileLayerNames();

}  // namespace BoardFixture
