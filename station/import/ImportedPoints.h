#pragma once
// What the station's own importers share: the text lines as their readers
// take them, the numbers at the start of a text, and the working point file
// written whole or not at all.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/TextWindow.h"
#include "records/BoardRecords.h"
#include "records/PointBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TForm2;

namespace ImportedPoints {

// The longest line a reader takes; a longer line goes on as further lines.
inline constexpr std::size_t kLineLength = 79;

// The pad half width and height of an imported point whose format gives no
// pad size.
inline constexpr std::int16_t kPadHalfSize = 10;

// The lines of a file as a reader of 80-byte line buffers gets them, one at a
// time as they are taken: CR LF or LF ends a line, and a line longer than
// kLineLength characters is cut into lines of that length (when the last of
// them is full, an empty line, its line end, follows).
class ShortLineReader {
public:
    bool Open(const AnsiString& path) { return window_.Open(path); }
    // The bytes given, which must outlive the reader.
    void View(std::string_view text) { window_.View(text); }
    bool Next(std::string& line);
    // A read of the file failed part-way.
    bool Failed() const { return window_.Failed(); }

private:
    Platform::TextWindow window_;
    bool emptyLineNext_ = false;
};

// The number at the start of a text, after blanks: an integer with an
// optional sign (0 when there is none; beyond 32 bits it is cut to the
// nearest limit) or a decimal number (0 when there is none or it is not
// finite).
std::int32_t LeadingInt(std::string_view text);
double LeadingReal(std::string_view text);
// As LeadingInt, but nothing when the number lies beyond 32 bits.
std::optional<std::int32_t> LeadingInt32(std::string_view text);

// The box of the points' X and Y and each side's lowest and highest channel
// and count, widened a point at a time: a point of side 0 or 1 counts for
// its side, any other for the box alone.
class PointExtent {
public:
    void Add(const BoardRecords::POINT_DATA& p);
    // Into the header: the box once there was a point, the channel range of
    // each side that had one; the rest as the header held it.
    void Into(BoardRecords::POINT_FILE_HEADER& header) const;
    std::int32_t SideCount(int side) const { return sideCount_[side]; }

private:
    BoardRecords::PointBox box_;
    std::int32_t lowest_[2] = {0, 0};
    std::int32_t highest_[2] = {0, 0};
    std::int32_t sideCount_[2] = {0, 0};
};

// An imported working point file written a record at a time: the file is
// begun at the first record, and Finish writes the header over the
// placeholder and puts the file in place. Without records, or when the file
// cannot be written, the old file stays, the user is told and Finish gives
// false; so does a file left unfinished.
class PointFileOut {
public:
    PointFileOut(TForm2& form, const AnsiString& output);
    // False, after the user was told, when the file cannot be begun.
    bool Add(const BoardRecords::POINT_DATA& point);
    std::int64_t Count() const { return count_; }
    // The header is written with Count() as its count.
    bool Finish(BoardRecords::POINT_FILE_HEADER header);
    // The file sealed but not in place, for files that belong together;
    // Commit puts it in place. False, after the user was told, on a failure.
    bool Seal(BoardRecords::POINT_FILE_HEADER header);
    bool Commit();

private:
    bool Fail();

    TForm2& form_;
    AnsiString output_;
    Platform::AtomicFileWriter out_;
    bool begun_ = false;
    bool failed_ = false;
    std::int64_t count_ = 0;
};

// The plain box of a tester's point list that cannot be read: the path, then
// "Input File Open Error !".
void ShowInputOpenError(const AnsiString& path);

}  // namespace ImportedPoints
