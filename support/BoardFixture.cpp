/*
 * Builds small boards for tests, from single records up to whole folders on disk. Record builders
 * fill points and image objects, header builders derive counts, boxes and offsets from them, and
 * the byte functions join both into file images. WriteBoard puts such images into a folder made by
 * NewBoardFolder. The hostile builders start from a correct image and damage one aspect of it, so
 * a reader's refusal can be traced to that damage.
 */
#include "support/BoardFixture.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace BoardFixture {

using BoardRecords::ApsFileName;
using BoardRecords::CountsAsFlash;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageKindPolygonVertex;
using BoardRecords::LayerBoxMargin;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerImageFileName;
using BoardRecords::LayerListFileName;
using BoardRecords::LayerPolarityPositive;
using BoardRecords::NoHighestChnb;
using BoardRecords::NoLowestChnb;
using BoardRecords::OLD_POINT_DATA;
using BoardRecords::OLD_POINT_FILE_HEADER;
using BoardRecords::PartsFileName;
using BoardRecords::PartsFrameFileName;
using BoardRecords::POINT_DATA_1999;
using BoardRecords::PointFileVersion;
using BoardRecords::PointShapeMask;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRound;

namespace {

// Text that is too long is cut to leave room for the NUL: in a field of 5, "ABCDEF" becomes
// "ABCD". Bytes after the NUL are left as they were.
template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text) {
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// A text field up to its NUL, never beyond the field.
template <std::size_t N>
std::string TextOf(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// Copies the record's memory as it stands, padding and byte order included, so T must be a plain
// struct whose layout is the file's layout.
template <typename T>
void AppendRecord(std::string& bytes, const T& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace

POINT_DATA ApsPoint(const ApsFields& fields) {
    POINT_DATA p;
    p.Chnb = fields.chnb;
    p.Net = fields.net;
    // Import, current and fixture positions all start out equal, as for a point that has not been
    // moved.
    p.ImportX = p.X = p.FixtureX = fields.x;
    p.ImportY = p.Y = p.FixtureY = fields.y;
    p.PadHalfWidth = fields.padHalfWidth;
    p.PadHalfHeight = fields.padHalfHeight;
    p.Shape = fields.shape;
    p.Side = fields.side;
    CopyText(p.PartsId, fields.name);
    return p;
}

// Differs from ApsPoint in that the fixture position is not set from x and y.
POINT_DATA PartPin(const PinFields& fields) {
    POINT_DATA p;
    p.Chnb = fields.chnb;
    p.Net = fields.net;
    p.ImportX = p.X = fields.x;
    p.ImportY = p.Y = fields.y;
    p.PadHalfWidth = fields.padHalfWidth;
    p.PadHalfHeight = fields.padHalfHeight;
    p.Shape = fields.shape;
    p.Side = fields.side;
    // Part and pin share one field: part "R1" and pin "2" give "R1.2". If the whole is too long,
    // the pin's end is what gets cut.
    CopyText(p.PartsId, fields.part + "." + fields.pin);
    CopyText(p.Contents, fields.contents);
    return p;
}

IMAGE_OBJ_DATA Line(const LineFields& fields) {
    IMAGE_OBJ_DATA r;
    r.Kind = ImageKindLine;
    r.Shape = fields.shape;
    r.Polarity = ImageDark;
    // The size fields hold half the line's width, the same value in both directions.
    r.SizeX = r.SizeY = fields.halfWidth;
    r.X = fields.from.x;
    r.Y = fields.from.y;
    r.X2 = fields.to.x;
    r.Y2 = fields.to.y;
    r.Net = fields.net;
    return r;
}

IMAGE_OBJ_DATA Flash(const FlashFields& fields) {
    IMAGE_OBJ_DATA r;
    r.Kind = ImageKindFlash;
    r.Shape = fields.shape;
    r.Polarity = ImageDark;
    r.SizeX = fields.halfX;
    // A halfY of 0 means the same as halfX: 10 and 0 give a flash with half sizes 10 and 10.
    r.SizeY = fields.halfY != 0 ? fields.halfY : fields.halfX;
    r.Rotation = fields.rotation;
    r.Flags = fields.flags;
    // A flash has one position, so the second point repeats the first.
    r.X = r.X2 = fields.x;
    r.Y = r.Y2 = fields.y;
    r.Net = fields.net;
    return r;
}

// Gives n + 3 records for n vertices: a start, the n vertices, the first vertex again and an end.
// A square with 4 corners makes 7. Without vertices there are no records at all, not even a start
// and an end.
std::vector<IMAGE_OBJ_DATA> Polygon(const PolygonFields& fields) {
    std::vector<IMAGE_OBJ_DATA> records;
    if (fields.vertices.empty()) return records;
    auto at = [&](std::int16_t kind, XY v) {
        IMAGE_OBJ_DATA r;
        r.Kind = kind;
        r.Shape = ShapeRound;
        // The polarity comes from the caller here, whereas Line and Flash are fixed to dark.
        r.Polarity = fields.polarity;
        r.SizeX = r.SizeY = 5;
        r.X = r.X2 = v.x;
        r.Y = r.Y2 = v.y;
        r.Net = fields.net;
        records.push_back(r);
    };
    const XY first = fields.vertices.front();
    at(ImageKindPolygonStart, first);
    for (const XY& v : fields.vertices) at(ImageKindPolygonVertex, v);
    // Closes the outline, so callers list each corner once and do not repeat the first.
    at(ImageKindPolygonVertex, first);
    at(ImageKindPolygonEnd, first);
    return records;
}

// Derives the header from the points, so the count and ranges agree with the records that follow
// it.
POINT_FILE_HEADER PointFileHeaderFor(const std::vector<POINT_DATA>& points) {
    POINT_FILE_HEADER h;
    h.Count = static_cast<std::int32_t>(points.size());
    h.Version = PointFileVersion;
    h.DataOffset = sizeof(POINT_FILE_HEADER);
    // The box starts at the first point. Starting from zero would pull the origin into a box that
    // lies elsewhere. Without points the box is not set here.
    if (!points.empty()) {
        h.MinX = h.MaxX = points.front().X;
        h.MinY = h.MaxY = points.front().Y;
    }
    for (int side = 0; side < 2; ++side) {
        // These start values give way to the first channel found; a side without numbered points
        // keeps them.
        h.LowestChnb[side] = NoLowestChnb;
        h.HighestChnb[side] = NoHighestChnb;
    }
    for (const POINT_DATA& p : points) {
        h.MinX = std::min(h.MinX, p.X);
        h.MaxX = std::max(h.MaxX, p.X);
        h.MinY = std::min(h.MinY, p.Y);
        h.MaxY = std::max(h.MaxY, p.Y);
        // Such a point still counts in Count and in the box, but not in the channel range. The
        // side test also keeps the index within the two entries. Top channels 5, -1 and 9 give
        // lowest 5 and highest 9.
        if (p.Chnb < 0 || (p.Side != PointSideTop && p.Side != PointSideBottom)) continue;
        h.LowestChnb[p.Side] = std::min(h.LowestChnb[p.Side], p.Chnb);
        h.HighestChnb[p.Side] = std::max(h.HighestChnb[p.Side], p.Chnb);
    }
    return h;
}

LAYER_HEAD_DATA LayerHeaderFor(const Layer& layer) {
    LAYER_HEAD_DATA h;
    h.FirstOffset = sizeof(LAYER_HEAD_DATA);
    // Both offsets count bytes from the start of the file: the records begin right after the
    // header, and the end lies just behind the last one.
    h.EndOffset = static_cast<std::int32_t>(sizeof(LAYER_HEAD_DATA) + layer.records.size() * sizeof(IMAGE_OBJ_DATA));
    h.LayerType = layer.type;
    h.Version = LayerFileVersion;
    h.Polarity = LayerPolarityPositive;
    // An empty layer has no first record to start the box from, so it leaves with the offsets and
    // type set and no box.
    if (layer.records.empty()) return h;
    float minX = layer.records.front().X, maxX = minX;
    float minY = layer.records.front().Y, maxY = minY;
    auto widen = [&](float x, float y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (const IMAGE_OBJ_DATA& r : layer.records) {
        widen(r.X, r.Y);
        h.MaxNet = std::max(h.MaxNet, r.Net);
        if (CountsAsFlash(r.Kind)) {
            ++h.FlashCount;
        } else {
            // The second point widens the box just for records that are not flashes; on a flash
            // made by Flash it equals the first.
            widen(r.X2, r.Y2);
            ++h.LineCount;
        }
    }
    // The box is built from positions alone, not from pad sizes or line widths; the margin is
    // added on all four sides afterwards.
    h.MinX = minX - LayerBoxMargin;
    h.MinY = minY - LayerBoxMargin;
    h.MaxX = maxX + LayerBoxMargin;
    h.MaxY = maxY + LayerBoxMargin;
    return h;
}

// Takes the header as given, without comparing it with the points, so a test can write a header
// that disagrees with its records.
std::string PointFileBytes(const POINT_FILE_HEADER& header, const std::vector<POINT_DATA>& points) {
    std::string bytes;
    AppendRecord(bytes, header);
    for (const POINT_DATA& p : points) AppendRecord(bytes, p);
    return bytes;
}

std::string PointFileBytes(const std::vector<POINT_DATA>& points) {
    return PointFileBytes(PointFileHeaderFor(points), points);
}

// As with the point files, the header is written unchecked; the overload below derives a matching
// one.
std::string LayerFileBytes(const LAYER_HEAD_DATA& header, const std::vector<IMAGE_OBJ_DATA>& records) {
    std::string bytes;
    AppendRecord(bytes, header);
    for (const IMAGE_OBJ_DATA& r : records) AppendRecord(bytes, r);
    return bytes;
}

std::string LayerFileBytes(const Layer& layer) {
    return LayerFileBytes(LayerHeaderFor(layer), layer.records);
}

// Each name ends with CR LF, the last one too. No names give an empty file.
std::string LayerListBytes(const std::vector<std::string>& names) {
    std::string bytes;
    for (const std::string& name : names) bytes += name + "\r\n";
    return bytes;
}

// The header keeps its present form and just its version changes; the records are copied field by
// field because the 1999 record is a struct of its own.
std::string PointFile1999Bytes(const std::vector<POINT_DATA>& points, std::int32_t version) {
    POINT_FILE_HEADER header = PointFileHeaderFor(points);
    header.Version = version;
    std::string bytes;
    AppendRecord(bytes, header);
    for (const POINT_DATA& p : points) {
        POINT_DATA_1999 old;
        old.Chnb = p.Chnb;
        old.Net = p.Net;
        old.ImportX = p.ImportX;
        old.ImportY = p.ImportY;
        old.X = p.X;
        old.Y = p.Y;
        old.PadHalfWidth = p.PadHalfWidth;
        old.PadHalfHeight = p.PadHalfHeight;
        old.FixtureX = p.FixtureX;
        old.FixtureY = p.FixtureY;
        old.Shape = p.Shape;
        old.Rotation = p.Rotation;
        old.Side = p.Side;
        old.State = p.State;
        old.Grid = p.Grid;
        // Text passes through a string, so a field of another length gets it cut to fit and ended
        // with a NUL.
        CopyText(old.PartsId, TextOf(p.PartsId));
        CopyText(old.Contents, TextOf(p.Contents));
        AppendRecord(bytes, old);
    }
    return bytes;
}

// The old header carries counts per side that are known only after the loop. The records therefore
// gather in a string of their own, and the header goes in front at the end.
std::string OldPointFileBytes(const std::vector<POINT_DATA>& points) {
    const POINT_FILE_HEADER current = PointFileHeaderFor(points);
    // Old files hold these numbers as unsigned 16-bit values. Numbers outside the range are
    // clamped, not wrapped: -1 becomes 0 and 70000 becomes 65535.
    auto word = [](std::int32_t v) { return static_cast<std::uint16_t>(std::clamp(v, 0, 65535)); };
    OLD_POINT_FILE_HEADER header;
    header.MinX = current.MinX;
    header.MinY = current.MinY;
    header.MaxX = current.MaxX;
    header.MaxY = current.MaxY;
    header.LowestChnbTop = word(current.LowestChnb[0]);
    header.LowestChnbBottom = word(current.LowestChnb[1]);
    header.HighestChnbTop = word(current.HighestChnb[0]);
    header.HighestChnbBottom = word(current.HighestChnb[1]);
    header.Count = word(current.Count);
    std::string bytes;
    std::string records;
    for (const POINT_DATA& p : points) {
        OLD_POINT_DATA old;
        old.Chnb = word(p.Chnb);
        old.Net = word(p.Net);
        old.ImportX = p.ImportX;
        old.ImportY = p.ImportY;
        // Unlike word, this cast does not clamp, so fixture positions have to lie within -32768
        // and 32767.
        old.FixtureX = static_cast<std::int16_t>(p.FixtureX);
        old.FixtureY = static_cast<std::int16_t>(p.FixtureY);
        // The old format tells round from not round and nothing more. The mask drops the other
        // bits of Shape before the comparison.
        old.Shape = (p.Shape & PointShapeMask) == ShapeRound ? 1 : 0;
        old.X = p.X;
        old.Y = p.Y;
        old.PadHalfWidth = p.PadHalfWidth;
        old.PadHalfHeight = p.PadHalfHeight;
        old.Side = p.Side;
        CopyText(old.PartsId, TextOf(p.PartsId));
        CopyText(old.Contents, TextOf(p.Contents));
        old.Grid = word(p.Grid);
        // A point on neither side is still written and counted in Count, but in neither of these
        // two.
        if (p.Side == PointSideTop) ++header.SideCountTop;
        if (p.Side == PointSideBottom) ++header.SideCountBottom;
        AppendRecord(records, old);
    }
    AppendRecord(bytes, header);
    return bytes + records;
}

void WriteNativeFile(const std::string& nativePath, std::string_view bytes) {
    std::error_code ec;
    // An error here is left in ec on purpose of the next step: if the folder is missing, the write
    // below fails and throws with the path.
    std::filesystem::create_directories(std::filesystem::path(nativePath).parent_path(), ec);
    std::string error;
    if (!Platform::ReplaceFileContents(nativePath, bytes, &error))
        throw std::runtime_error("cannot write " + nativePath + ": " + error);
}

// Each layer gets a subfolder with its own name, and the list names them in the order of
// board.layers. A point file that the board lacks is not written, and one left from an earlier
// call stays. A point list that is present but empty gives a file with just a header.
void WriteBoard(const std::string& nativeFolder, const Board& board) {
    const std::filesystem::path folder(nativeFolder);
    std::vector<std::string> names;
    for (const Layer& layer : board.layers) {
        names.push_back(layer.name);
        WriteNativeFile((folder / layer.name / LayerImageFileName).string(), LayerFileBytes(layer));
    }
    WriteNativeFile((folder / LayerListFileName).string(), LayerListBytes(names));
    if (board.aps) WriteNativeFile((folder / ApsFileName).string(), PointFileBytes(*board.aps));
    if (board.parts) WriteNativeFile((folder / PartsFileName).string(), PointFileBytes(*board.parts));
    if (board.partsFrame) WriteNativeFile((folder / PartsFrameFileName).string(), PointFileBytes(*board.partsFrame));
}

BoardFolder NewBoardFolder(const std::string& name) {
    BoardFolder folder;
    folder.native = (std::filesystem::path(Platform::DriveRoot('C')) / name).string();
    std::filesystem::create_directories(folder.native);
    folder.windows = AnsiString("C:\\") + AnsiString(name.c_str());
    return folder;
}

void PatchInt32(std::string& bytes, std::size_t offset, std::int32_t value) {
    // Comparing the remaining bytes avoids adding to offset, which could wrap. With 10 bytes,
    // offset 6 is the last that fits; 7 leaves 3 bytes and throws.
    if (offset > bytes.size() || bytes.size() - offset < sizeof value)
        throw std::out_of_range("patch beyond the bytes");
    // Copying bytes works at any offset, aligned or not.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Each entry pairs a description with a full file image. One point at least is needed, because the
// last case cuts a record in half.
std::vector<HostileFile> HostilePointFiles(const std::vector<POINT_DATA>& points) {
    if (points.empty()) throw std::invalid_argument("hostile point files need a point");
    const std::string good = PointFileBytes(points);
    const auto n = static_cast<std::int32_t>(points.size());
    // The offset comes from the struct, so the patches follow the field if the header changes.
    constexpr std::size_t count = offsetof(POINT_FILE_HEADER, Count);
    std::vector<HostileFile> files;
    auto withCount = [&](const std::string& what, std::int32_t value) {
        std::string bytes = good;
        PatchInt32(bytes, count, value);
        files.push_back({what, bytes});
    };
    files.push_back({"header cut short", good.substr(0, sizeof(POINT_FILE_HEADER) - 1)});
    withCount("count one beyond the records", n + 1);
    withCount("count INT32_MAX", INT32_MAX);
    // For a record of 152 bytes this is 14128182, and 14128182 * 152 = 2147483664, just 17 above
    // INT32_MAX. A 32-bit product would turn negative. The 152 has to follow the record's size.
    withCount("count whose byte size overflows int32", INT32_MAX / 152 + 1);
    withCount("negative count", -1);
    withCount("count INT32_MIN", INT32_MIN);
    // The header still promises the whole record, so the count and the file's length disagree by
    // half a record.
    files.push_back({"last record cut mid-way", good.substr(0, good.size() - sizeof(POINT_DATA) / 2)});
    return files;
}

std::vector<HostileFile> HostileLayerFiles(const Layer& layer) {
    if (layer.records.empty()) throw std::invalid_argument("hostile layer files need a record");
    const LAYER_HEAD_DATA header = LayerHeaderFor(layer);
    const std::string good = LayerFileBytes(header, layer.records);
    const auto size = static_cast<std::int32_t>(good.size());
    std::vector<HostileFile> files;
    // Takes several edits at once, because some cases arise only from two fields together. Each
    // call starts again from the correct image.
    auto patched = [&](const std::string& what, std::initializer_list<std::pair<std::size_t, std::int32_t>> edits) {
        std::string bytes = good;
        for (const auto& [offset, value] : edits) PatchInt32(bytes, offset, value);
        files.push_back({what, bytes});
    };
    constexpr std::size_t flashes = offsetof(LAYER_HEAD_DATA, FlashCount);
    constexpr std::size_t lines = offsetof(LAYER_HEAD_DATA, LineCount);
    constexpr std::size_t first = offsetof(LAYER_HEAD_DATA, FirstOffset);
    constexpr std::size_t end = offsetof(LAYER_HEAD_DATA, EndOffset);
    files.push_back({"header cut short", good.substr(0, sizeof(LAYER_HEAD_DATA) - 1)});
    patched("line count one beyond the records", {{lines, header.LineCount + 1}});
    patched("flash count INT32_MAX", {{flashes, INT32_MAX}});
    // Each count alone is a valid int32, but their sum wraps to -2 in 32 bits.
    patched("counts whose sum overflows int32", {{flashes, INT32_MAX}, {lines, INT32_MAX}});
    // 53687092 records of 40 bytes make 2147483680 bytes, 33 above INT32_MAX. The line count is 0,
    // so the flash count alone causes it.
    patched("counts whose byte size overflows int32", {{flashes, INT32_MAX / 40 + 1}, {lines, 0}});
    // The sum is still right: with 2 flashes and 3 lines the counts become -1 and 6, again 5. A
    // check of the total alone passes this file, so each count needs its own check.
    patched("negative flash count", {{flashes, -1}, {lines, header.FlashCount + header.LineCount + 1}});
    patched("negative counts", {{flashes, -5}, {lines, -7}});
    patched("end offset past the end", {{end, size + 40 * 1000}});
    // The end offset keeps its correct value, so the first offset now lies behind it as well as
    // behind the file's end.
    patched("first offset past the end", {{first, size + 40}});
    patched("end offset before the first record", {{end, 0}});
    files.push_back({"last record cut mid-way", good.substr(0, good.size() - sizeof(IMAGE_OBJ_DATA) / 2)});
    return files;
}

// Names that would lead out of the board's folder or cannot serve as a plain folder name: parent
// steps, both kinds of separator, drive letters, rooted paths and control characters. Backslashes
// are doubled in the source, so "A\\B" is three characters long.
std::vector<std::string> HostileLayerNames() {
    return {
        "..",
        ".",
        "..\\..\\ETC",
        "../../etc",
        "TOP\\..\\..",
        "A\\B",
        "A/B",
        "C:",
        "C:\\WINDOWS",
        "D:TOP",
        "\\ROOT",
        "/tmp",
        std::string("TO\tP"),
        std::string("TO\nP"),
        std::string(1, '\x01'),
        "",
    };
}

}  // namespace BoardFixture
