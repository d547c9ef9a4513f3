#pragma once
// The drawn records of an IPC-D-356A file: conductors (378) and the board
// outline (389), each with its continuation records (078, 089). Their points
// are joined into polylines, one line record per segment.
#include "converter/ipc356/Ipc356Record.h"

#include "records/BoardRecords.h"

#include <cstdint>
#include <string_view>

namespace Ipc356 {

class DrawnRecords {
public:
    // A conductor (its net number with the offset added; skipped without a
    // net): its layer after the next "L", else the default layer, its width
    // and height, then its points.
    void StartConductor(const Record& record, const NetField& net, int defaultLayer);
    // A "BOARD_EDGE" outline on the board-edge slot; any other outline, or
    // one without a board-edge slot, is skipped with its continuations.
    void StartOutline(const Record& record, int edgeSlot);
    // More points of the drawn record before; nothing after a skipped one.
    void Continue(const Record& record);

private:
    struct Point {
        float x = 0;
        float y = 0;
    };
    enum class State { None, Skipped, Drawing };

    void Start(int slot, std::int32_t net, std::int32_t width, std::int32_t height);
    void Draw(std::string_view text);
    void Star();
    void NextPoint(Point p);
    Point PointOf(std::string_view token);
    void Segment(Point from, Point to);

    State state_ = State::None;
    int slot_ = -1;
    BoardRecords::IMAGE_OBJ_DATA line_{};
    // The polyline in hand: a "*" waiting for its first point, the first
    // point while no segment follows it, the point the next segment starts at.
    bool starPending_ = false;
    bool firstOnly_ = false;
    Point first_;
    Point previous_;
    // The last X and Y read, which complete a point given by one of them.
    std::int32_t lastX_ = 0;
    std::int32_t lastY_ = 0;
};

}  // namespace Ipc356
