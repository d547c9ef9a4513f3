/*
 * Builds one pad flash from a test record: ReadFields collects the numbers, then ReadTestPoint
 * works out size, shape, rotation, slot and flags from them. The fields are read in one forward
 * sweep, since "X" and "Y" stand first for the centre and then for the pad size, and only their
 * order tells them apart. The caller checks that the net was found. When the result is false,
 * flash and slot are left unset.
 */
#include "converter/ipc356/Ipc356TestPoint.h"

#include "records/FieldCopy.h"

#include <utility>

namespace Ipc356 {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindFlash;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;

namespace {

// Pad flags: a plain test point, one with the mid-point mark, a drilled hole.
constexpr std::uint8_t kPlainTestPoint = 0x01;
constexpr std::uint8_t kMidPointTestPoint = 0x14;
constexpr std::uint8_t kDrilledHole = 0x20;
// A pad without sizes or drill, in 0.0001 inch.
constexpr std::int32_t kDefaultPadSize = 200;
// Pads whose half sizes are both below this many mils are not written.
constexpr std::int16_t kSmallestHalfSize = 2;

// The fields after the net, each found by its key letter after the one before.
struct Fields {
    bool midPoint = false;
    bool plated = false;
    bool unplated = false;
    std::int32_t drill = 0;
    std::int32_t access = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool hasHeight = false;
    bool hasRotation = false;
    std::int32_t rotation = 0;
};

// A key that is found moves the position behind its letter, so the next search cannot see it
// again. The text is held by reference and must outlive the cursor.
class FieldCursor {
public:
    FieldCursor(const std::string& text, std::size_t from) : text_(text), pos_(from) {}
    // The integer after the next `key`; false, staying put, without one.
    bool Take(char key, std::int32_t& value) {
        const std::size_t at = Find(text_, key, pos_);
        if (at == kNoPosition) return false;
        value = IntegerAt(text_, at + 1);
        pos_ = at + 1;
        return true;
    }
    bool Skip(char key) {
        const std::size_t at = Find(text_, key, pos_);
        if (at == kNoPosition) return false;
        pos_ = at + 1;
        return true;
    }

private:
    const std::string& text_;
    std::size_t pos_;
};

bool ReadFields(const Record& record, const NetField& net, Fields& f) {
    const std::string& text = record.text;
    // In the fixed columns the part and pin names (D1, M12, A1) are passed by.
    std::size_t from = net.after;
    // Searched from the net on, the "D" of a part called D1 would pass for the drill key.
    if (record.fixedLayout) {
        f.midPoint = record.midPointMark == 'M';
        f.plated = record.platingMark == 'P';
        f.unplated = record.platingMark == 'U';
        from = record.fieldsFrom;
    } else {
        f.plated = text.find("PA") != kNoPosition;
        f.unplated = text.find("UA") != kNoPosition;
    }
    FieldCursor cursor(text, from);
    if (!record.fixedLayout) f.midPoint = cursor.Skip('M');
    if (cursor.Take('D', f.drill) && f.drill < 1) f.drill = 0;
    // Access and centre are required, the later fields are not.
    // "A01X+010000Y+020000X0600Y0300R090" gives access 1, centre 10000 and 20000, width 600,
    // height 300 and rotation 90.
    if (!cursor.Take('A', f.access)) return false;
    if (!cursor.Take('X', f.x) || !cursor.Take('Y', f.y)) return false;
    cursor.Take('X', f.width);
    f.hasHeight = cursor.Take('Y', f.height) && f.height >= 1;
    f.hasRotation = cursor.Take('R', f.rotation);
    return true;
}

}  // namespace

bool ReadTestPoint(const Record& record, const NetField& net, int lowestLayer, int highestLayer, IMAGE_OBJ_DATA& flash,
                   int& slot) {
    Fields f;
    if (!ReadFields(record, net, f)) return false;

    // Without a height of at least 1 the pad is round and the width is its diameter: "X0600Y0000"
    // gives 600, or 60 mils.
    std::int32_t width = f.width >= 1 ? f.width : f.drill > 0 ? f.drill : kDefaultPadSize;
    std::int32_t height = f.hasHeight ? f.height : width;
    std::int16_t shape = f.hasHeight ? ShapeRectangle : ShapeRound;
    std::int16_t rotation = 0;
    if (f.hasRotation) {
        // A quarter turn only swaps the sides, so the shape stays as it is; other angles are kept
        // in the record.
        if (f.rotation == 90 || f.rotation == 270) {
            std::swap(width, height);
        } else {
            shape = ShapeRotatedRectangle;
            rotation = static_cast<std::int16_t>(f.rotation);
        }
    }
    const std::int16_t halfWidth = TruncToInt16(Mils(width) / 2);
    const std::int16_t halfHeight = TruncToInt16(Mils(height) / 2);
    // A width of 40 is 4 mils and gives a half size of 2, which is kept; 39 gives 1.95, cut to 1.
    // One side of 2 or more is enough.
    if (halfWidth < kSmallestHalfSize && halfHeight < kSmallestHalfSize) return false;

    std::int32_t access = f.access;
    // Access 0 is settled by the plating: highest layer for plated, lowest for unplated. With
    // conductor layers 1 to 4, access 1 then gives slot 1 and access 2 gives slot 4.
    if (access == 0 && f.plated) access = highestLayer;
    else if (access == 0 && f.unplated) access = lowestLayer;
    slot = access <= lowestLayer ? lowestLayer : highestLayer;

    flash = IMAGE_OBJ_DATA{};
    flash.Kind = ImageKindFlash;
    flash.Shape = shape;
    flash.Polarity = ImageDark;
    flash.SizeX = halfWidth;
    flash.SizeY = halfHeight;
    flash.Rotation = rotation;
    flash.Flags = static_cast<std::uint8_t>((f.midPoint ? kMidPointTestPoint : kPlainTestPoint) |
                                            (f.drill > 1 ? kDrilledHole : 0));
    // A flash has a single point, so both ends of the record hold the centre.
    flash.X = flash.X2 = Mils(f.x);
    flash.Y = flash.Y2 = Mils(f.y);
    flash.Net = net.number;
    return true;
}

}  // namespace Ipc356
