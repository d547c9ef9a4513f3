#pragma once
// ATG-ATF ".LES" point lists. The head (up to the line "%") gives the unit
// and the step lines of the panel; the data lines from the first "%" on give
// one point each of the first panel. The file is read a line at a time: the
// head in one pass, the data lines in a second.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"
#include "station/import/PanelDataFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AtgAtfData {

// The most points one import makes, every panel's copies counted: far past
// any tester's fixture, while the station loads every point it imports (at
// this count about 1.5 GB of point file).
inline constexpr std::int64_t kMostImportedPoints = 10'000'000;

// A data line longer than this, its line end counted as one character, is
// passed over: no more of a line than this need be read.
inline constexpr std::size_t kLongestDataLine = 128;
// A refused line is shown up to this many characters.
inline constexpr std::size_t kShownLine = 80;

// One "STEP:" line: count ":" orientation ":" X0 "," Y0 ":" DX "," DY, each
// part as its text (blanks around it trimmed, the orientation kept whole).
struct StepLine {
    std::string text;   // the start of the line as it stands, for a refusal to show
    std::string count = "0";
    AnsiString orientation = "O";
    std::string x0 = "0";
    std::string y0 = "0";
    std::string dx = "0";
    std::string dy = "0";
};

struct Head {
    float milsPerUnit = 0;  // the file unit in mils
    std::vector<StepLine> steps;
};

StepLine ReadStepLine(std::string_view afterStep);

// The head, from its lines in turn.
class HeadLines {
public:
    HeadLines();
    // False once the line is "%": the head is over.
    bool Read(std::string_view line);
    const Head& Result() const { return head_; }

private:
    Head head_;
};

// The first step line whose count goes beyond kMostImportedPoints: by
// itself, or with the copies of the first panel's `points` points that the
// panels up to it make; null when every count fits. A count that is no
// number places no panel.
const StepLine* StepBeyondTheMostPoints(const Head& head, std::int64_t points);

// Panel 1, where the points lie as they were read.
PanelEntry FirstPanel();

// The data lines, in turn: the first panel's points and the channel ranges
// they give (side 0 or 1 that side's, side 2 both sides').
class PointLines {
public:
    explicit PointLines(float milsPerUnit);

    enum class Outcome {
        NoPoint,
        Point,
        // A net or channel number beyond 32 bits, given or counted on.
        OutOfRange,
    };
    // `line` is the start of a line of `length` characters (its line end
    // not counted): at least kLongestDataLine of them when it is longer.
    Outcome Read(std::string_view line, std::size_t length, BoardRecords::POINT_DATA& point);

    std::int32_t lowestChnb[2];
    std::int32_t highestChnb[2];

private:
    struct State {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t channel = 0;
        std::int32_t net = 1;
        std::int32_t lastAtNet = 0;
    };

    void Widen(int side, std::int32_t channel);

    float milsPerUnit_;
    bool inData_ = false;
    State state_;
};

// The panels after the first, numbered from 2 in the order the step lines
// give them, their offsets in mils; one at a time.
class PanelWalk {
public:
    explicit PanelWalk(const Head& head) : head_(head) {}
    bool Next(PanelEntry& panel);

private:
    const Head& head_;
    std::size_t step_ = 0;
    bool rowStarted_ = false;
    std::int64_t stepsLeft_ = 0;   // of the current row
    float x_ = 0;
    float y_ = 0;
    float dx_ = 0;
    float dy_ = 0;
    int number_ = 1;
};

// How the points of panel 1 are placed in another panel: turned and moved
// by its orientation and offset, sides 0 and 1 exchanged when it is mirrored
// ("XO" or "YO"). Panel 1 takes them as they are.
class PanelPlacement {
public:
    explicit PanelPlacement(const PanelEntry& panel);
    BoardRecords::POINT_DATA Place(BoardRecords::POINT_DATA p) const;

private:
    PanelEntry panel_;
    bool mirrored_;
};

// The box of points, widened by one point at a time; nothing can lie inside
// it before the first.
class PointBox {
public:
    void Add(float x, float y);
    PanelBox Box() const { return empty_ ? kNoPointsPanelBox : box_; }

private:
    bool empty_ = true;
    PanelBox box_{};
};

}  // namespace AtgAtfData
