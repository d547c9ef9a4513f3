/*
 * Holds the conversion's pins, frames and test points in one growing array and derives the frames'
 * nets and the file header from them. A caller first asks MakeRoom, then adds a blank record
 * through Append or AddPoint, and the form's MakePointRecord fills it by index. AddPoint also
 * widens PointBox and raises HighestNet; frames go through Append alone and touch neither.
 * NumberFrames therefore belongs after the last point.
 */
#include "converter/fabmaster/FabmasterRecords.h"

#include "converter/entry/MainForm.h"
#include "converter/fabmaster/FabmasterNets.h"

#include "records/FieldCopy.h"

#include <algorithm>
#include <limits>
#include <new>

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointFileVersion;

namespace {

constexpr std::size_t kRoomStep = 1000;
constexpr std::size_t kRoomReserve = 10;

// Cuts to 31 characters, leaving the last byte of a 32-byte field for the NUL.
std::string_view CutName(std::string_view name) { return name.substr(0, std::min(name.size(), kFabmasterNameMax)); }

}  // namespace

// The first box is taken as it is, because the zeros in the fields are no real corner: merged with
// them, a box from 95 to 105 would start at 0. Callers give the lower corner first.
void RecordBox::Take(float x1, float y1, float x2, float y2) {
    MinX = Empty ? x1 : std::min(MinX, x1);
    MinY = Empty ? y1 : std::min(MinY, y1);
    MaxX = Empty ? x2 : std::max(MaxX, x2);
    MaxY = Empty ? y2 : std::max(MaxY, y2);
    Empty = false;
}

bool FabmasterRecords::Start() {
    records_.clear();
    room_ = 0;
    try {
        records_.reserve(kRoomStep);
    } catch (const std::bad_alloc&) {
        return false;
    }
    room_ = kRoomStep;
    return true;
}

bool FabmasterRecords::MakeRoom() {
    // With room for 1000 the array grows once it holds 990 records. The room then goes 1000, 2000,
    // 3000, 4500: a thousand at a time at first, by half once that is more.
    if (records_.size() + kRoomReserve < room_) return true;
    // Growing by half keeps the copies of a large board linear in its size.
    const std::size_t grown = room_ + std::max(kRoomStep, room_ / 2);
    try {
        // A reserve that fails leaves the records and the old room unchanged, so what was read so
        // far remains usable.
        records_.reserve(grown);
    } catch (const std::bad_alloc&) {
        return false;
    }
    room_ = grown;
    return true;
}

// Gives an index, not a pointer, since later growth may move the records.
int FabmasterRecords::Append() {
    records_.emplace_back();
    return static_cast<int>(records_.size()) - 1;
}

RecordBox FabmasterRecords::AddPoint(TMainForm& form, std::string_view firstName, std::string_view secondName,
                                     float x, float y, int side, std::int32_t net, std::int16_t shape,
                                     std::int32_t channel) {
    RecordBox box;
    box.Take(x - kPointBoxReach, y - kPointBoxReach, x + kPointBoxReach, y + kPointBoxReach);
    form.MakePointRecord(Append(), Data(), firstName, secondName, box.MinX, box.MinY, box.MaxX, box.MaxY, side, net,
                         shape, channel);
    PointBox.Take(box.MinX, box.MinY, box.MaxX, box.MaxY);
    // Starts from 0, so a net of -1 never lowers it; if no point has a positive net, the frames
    // begin at 1.
    HighestNet = std::max(HighestNet, net);
    return box;
}

// Walks the array in order: with a highest net of 55 the frames become 56, 57 and so on.
void FabmasterRecords::NumberFrames() {
    std::int32_t net = HighestNet;
    for (POINT_DATA& r : records_) {
        if (r.Shape != kFrameShape) continue;
        // Past the last net number the frames share it rather than wrap.
        if (net < std::numeric_limits<std::int32_t>::max()) ++net;
        r.Net = net;
    }
}

POINT_FILE_HEADER FabmasterHeader(const RecordBox& box, int count) {
    POINT_FILE_HEADER header{};
    header.Version = PointFileVersion;
    header.DataOffset = static_cast<std::int32_t>(sizeof header);
    header.MinX = box.MinX;
    header.MinY = box.MinY;
    header.MaxX = box.MaxX;
    header.MaxY = box.MaxY;
    header.Count = count;
    return header;
}

void TMainForm::MakePointRecord(int index, POINT_DATA* records, std::string_view firstName,
                                std::string_view secondName, float x1, float y1, float x2, float y2, int side,
                                int net, int shape, int channel) {
    POINT_DATA& r = records[index];
    // Clears the fields that are not set below.
    r = POINT_DATA{};
    r.Chnb = channel;
    r.Net = net;
    // The corners become a centre and half sizes: a frame from 90 to 310 is stored as X 200 with a
    // half width of 110.
    r.ImportX = r.X = (x1 + x2) / 2;
    r.ImportY = r.Y = (y1 + y2) / 2;
    r.PadHalfWidth = TruncToInt16((x2 - x1) / 2);
    r.PadHalfHeight = TruncToInt16((y2 - y1) / 2);
    r.Shape = static_cast<std::int16_t>(shape);
    r.Side = static_cast<std::int16_t>(side);
    CopyTextField(r.PartsId, CutName(firstName));
    CopyTextField(r.Contents, CutName(secondName));
}
