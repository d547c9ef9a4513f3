// The pads of an ".IPC" file: every line holding "NET" is a pad, its fields
// found by their key letters one after the other: the net, the mid-point
// mark "M", the drill "D", the access side "A", the centre "X" "Y", the size
// "X" "Y" and, in U-CAM files, the rotation "R".
#include "converter/ipcntd/IpcNtd.h"
#include "converter/ipcntd/IpcNtdText.h"

#include "converter/InchUnits.h"
#include "converter/LayerSlots.h"
#include "converter/TextChars.h"
#include "converter/TextPieces.h"

#include "records/FieldCopy.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace IpcNtd {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindFlash;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
using InchUnits::Mils;

namespace {

// Pad flags: a plain pad, one with the mid-point mark, a drilled hole.
constexpr std::uint8_t kPlainPad = 0x01;
constexpr std::uint8_t kMidPointPad = 0x14;
constexpr std::uint8_t kDrilledPad = 0x20;
// A pad without size or drill, in 0.0001 inch.
constexpr std::int32_t kDefaultPadSize = 200;
// Field widths the values are read from.
constexpr std::size_t kDrillWidth = 6;
constexpr std::size_t kCoordinateWidth = 7;
// Access sides: the top (lowest) layer; every layer.
constexpr std::int32_t kAccessTop = 1;
constexpr std::int32_t kAccessEvery = 0;
// Rotations that only exchange width and height.
constexpr std::int32_t kQuarterTurn = 90;
constexpr std::int32_t kThreeQuarterTurn = 270;

struct Pad {
    std::int32_t net = 0;
    bool midPoint = false;
    std::int32_t drill = 0;
    std::int32_t access = kAccessEvery;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::optional<std::int32_t> height;
    std::optional<std::int32_t> rotation;
};

// The fields of a line, each searched for after the one before.
class FieldCursor {
public:
    FieldCursor(const std::string& text, std::size_t from) : text_(text), pos_(from) {}
    // Moves past the next `key`; false, staying put, without one.
    bool Skip(char key) {
        const std::size_t at = text_.find(key, pos_);
        if (at == kNoPosition) return false;
        pos_ = at + 1;
        return true;
    }
    // The integer in the `width` characters after the next `key`.
    std::optional<std::int32_t> Take(char key, std::size_t width = kNoPosition) {
        if (!Skip(key)) return std::nullopt;
        return IntegerAt(text_, pos_, width);
    }
    // The integer after the next `key`, read up to the next ",".
    std::optional<std::int32_t> TakeUpToComma(char key) {
        if (!Skip(key)) return std::nullopt;
        const std::size_t comma = text_.find(',', pos_);
        return IntegerAt(text_, pos_, comma == kNoPosition ? kNoPosition : comma - pos_);
    }

private:
    const std::string& text_;
    std::size_t pos_;
};

// False when the line is no pad: no "NET", or no centre after its access
// side (as a comment that holds "NET").
bool ReadPad(const std::string& line, Pad& pad) {
    const std::size_t key = line.find("NET");
    if (key == kNoPosition) return false;
    std::size_t pos = key + 3;
    while (pos < line.size() && !IsDigit(line[pos])) ++pos;
    pad.net = NetNumberAt(line, pos, pos);

    FieldCursor cursor(line, pos);
    pad.midPoint = cursor.Skip('M');
    pad.drill = std::max(cursor.Take('D', kDrillWidth).value_or(0), 0);
    pad.access = cursor.TakeUpToComma('A').value_or(kAccessEvery);
    const std::optional<std::int32_t> x = cursor.Take('X', kCoordinateWidth);
    const std::optional<std::int32_t> y = x ? cursor.Take('Y', kCoordinateWidth) : std::nullopt;
    if (!x || !y) return false;
    pad.x = *x;
    pad.y = *y;
    pad.width = cursor.Take('X', kCoordinateWidth).value_or(0);
    pad.height = cursor.Take('Y', kCoordinateWidth);
    if (UcamMode) pad.rotation = cursor.Take('R');
    return true;
}

IMAGE_OBJ_DATA FlashOf(const Pad& pad) {
    std::int32_t width = pad.width >= 1 ? pad.width : pad.drill > 0 ? pad.drill : kDefaultPadSize;
    const bool rectangle = pad.height && *pad.height >= 1;
    std::int32_t height = rectangle ? *pad.height : width;
    IMAGE_OBJ_DATA flash{};
    flash.Kind = ImageKindFlash;
    flash.Shape = rectangle ? ShapeRectangle : ShapeRound;
    if (pad.rotation) {
        if (*pad.rotation == kQuarterTurn || *pad.rotation == kThreeQuarterTurn) {
            std::swap(width, height);
        } else {
            flash.Shape = ShapeRotatedRectangle;
            flash.Rotation = TruncToInt16(static_cast<float>(*pad.rotation));
        }
    }
    flash.Polarity = ImageDark;
    flash.SizeX = TruncToInt16(Mils(width) / 2);
    flash.SizeY = TruncToInt16(Mils(height) / 2);
    flash.Flags = static_cast<std::uint8_t>((pad.midPoint ? kMidPointPad : kPlainPad) | (pad.drill > 1 ? kDrilledPad : 0));
    flash.X = flash.X2 = Mils(pad.x);
    flash.Y = flash.Y2 = Mils(pad.y);
    flash.Net = pad.net;
    return flash;
}

void AppendToAccessSide(std::int32_t access, const IMAGE_OBJ_DATA& flash) {
    if (access == kAccessTop) {
        AppendSlotRecord(LowestUsedSlot(), flash);
    } else if (access == kAccessEvery) {
        for (int slot = 0; slot < LayerSlotCount; ++slot)
            if (LayerSlotTable[slot].Used > 0) AppendSlotRecord(slot, flash);
    } else {
        AppendSlotRecord(LayerSlotCount - 1, flash);
    }
}

}  // namespace

void ReadPads(TextPieceReader& ipc) {
    bool firstPadKept = false;
    std::string line;
    while (ipc.Next(line)) {
        Pad pad;
        if (!ReadPad(line, pad)) continue;
        RaiseHighestNet(pad.net);
        const IMAGE_OBJ_DATA flash = FlashOf(pad);
        if (flash.SizeX == 0 && flash.SizeY == 0) continue;
        AppendToAccessSide(pad.access, flash);
        // The first pad kept starts the box, whichever layer took it.
        if (firstPadKept) {
            GrowImageExtents(flash.X, flash.Y);
        } else {
            StartImageExtents(flash.X, flash.Y);
            firstPadKept = true;
        }
    }
}

}  // namespace IpcNtd
