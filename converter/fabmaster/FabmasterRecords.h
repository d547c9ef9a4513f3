#pragma once
// The records a Fabmaster conversion makes, in file order: pins, part frames
// and test points, with the box and the highest net the point files' header
// and the frames' nets are built from.
#include "records/BoardRecords.h"

#include <cstdint>
#include <string_view>
#include <vector>

class TMainForm;

// Shapes of the records: a pin, a part frame, a test point.
constexpr std::int16_t kPinShape = BoardRecords::ShapeRound;
constexpr std::int16_t kFrameShape = BoardRecords::ShapeRectangle;
constexpr std::int16_t kTestPointShape = BoardRecords::ShapeRotatedRectangle;
constexpr std::int32_t kNoChannel = -1;
constexpr std::int32_t kNoNet = -1;
// A pin or test point's box reaches this far from its position, and a
// part's frame this far beyond its pins' boxes (mils).
constexpr float kPointBoxReach = 5;
constexpr float kFrameMargin = 5;

struct RecordBox {
    bool Empty = true;
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
    void Take(float x1, float y1, float x2, float y2);
};

// The growing array: room for a first thousand records, a thousand more
// whenever the records come within ten of the room.
class FabmasterRecords {
public:
    // False when the first room cannot be had.
    bool Start();
    // Room for the next record; false when the array cannot grow.
    bool MakeRoom();
    // A zeroed record at the end, for MakePointRecord to fill.
    int Append();

    BoardRecords::POINT_DATA* Data() { return records_.data(); }
    const std::vector<BoardRecords::POINT_DATA>& All() const { return records_; }
    int Count() const { return static_cast<int>(records_.size()); }

    // Over the pins and test points: their boxes and their highest net.
    RecordBox PointBox;
    std::int32_t HighestNet = 0;
    // A pin or test point at (x, y) with its box, after MakeRoom; returns the box.
    RecordBox AddPoint(TMainForm& form, std::string_view firstName, std::string_view secondName, float x, float y,
                       int side, std::int32_t net, std::int16_t shape, std::int32_t channel);

    // Each part frame gets the next net above the pins and test points.
    void NumberFrames();

private:
    std::vector<BoardRecords::POINT_DATA> records_;
    std::size_t room_ = 0;
};

// The header the conversion's point files share: the version, the data
// offset, the box over the pins and test points, and a record count.
BoardRecords::POINT_FILE_HEADER FabmasterHeader(const RecordBox& box, int count);
