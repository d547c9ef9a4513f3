#pragma once
// JMT ".AN2" point lists: after the line holding "DATA BLOCK", one point per
// line of thirteen comma-separated integers (net, -, X, Y in hundredths of a
// millimetre, side 0 bottom / 1 top, second X, Y, five unused, channel).
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"
#include "station/import/ImportedPoints.h"

#include <cstdint>
#include <string_view>
#include <vector>

class TForm2;

namespace JmtData {

inline constexpr char kDataBlockMarker[] = "DATA BLOCK";

enum class LoadSide { Bottom, Top, Both };

// A point as the list gives it: what its record is made from, kept small
// while the list is read and the points are put in channel order.
struct Point {
    std::int32_t chnb;
    std::int32_t net;
    std::int32_t x;
    std::int32_t y;
    std::int32_t secondX;
    std::int32_t secondY;
    std::int32_t side;
    std::uint32_t order;   // in the file, for equal channels
};

// The lines of the list in turn: the points of `side`, once a "DATA BLOCK"
// line has been read. A line that does not read as thirteen numbers is
// passed over.
class PointLines {
public:
    explicit PointLines(LoadSide side) : side_(side) {}
    void Read(std::string_view line);
    bool FoundDataBlock() const { return inData_; }
    // The points in ascending channel order (equal channels keep their file
    // order).
    std::vector<Point> Sorted();

private:
    LoadSide side_;
    bool inData_ = false;
    std::vector<Point> points_;
};

// The record of a point read with `side` chosen.
BoardRecords::POINT_DATA RecordOf(const Point& point, LoadSide side);

// The working file header of the records: their box, per side the lowest
// and highest channel (-1 for a side without points) and their count.
class HeaderBuilder {
public:
    void Add(const BoardRecords::POINT_DATA& p) {
        ++count_;
        extent_.Add(p);
    }
    BoardRecords::POINT_FILE_HEADER Header() const;

private:
    std::int32_t count_ = 0;
    ImportedPoints::PointExtent extent_;
};

// The points of `side` of a list into the working file `output`, in channel
// order; false after the user was told why (no "DATA BLOCK" line, no point,
// a file that cannot be read or written).
bool ImportPoints(TForm2& form, const AnsiString& file, LoadSide side, const AnsiString& output);

}  // namespace JmtData
