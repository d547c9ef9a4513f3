/*
 * Cuts imported text into short lines, reads the numbers at their start, and writes points to a
 * binary file of one header followed by the records. The number helpers keep no state and tell of
 * bad text only through their result. The file writer needs its calls in order: the first Add
 * begins the file with an empty header, later ones append, Seal puts the real header in its place,
 * and Commit follows. A failure is remembered, so later calls return false without a second box.
 */
#include "station/import/ImportedPoints.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/text/Blanks.h"
#include "station/document/Form2.h"
#include "station/common/FileErrorBox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ImportedPoints {

namespace {

std::string_view AfterBlanks(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && Platform::IsScanSpace(text[at])) ++at;
    return text.substr(at);
}

// The integer at the start of the text, its magnitude held at 2^32 at most:
// enough to tell whether it fits in 32 bits.
std::int64_t LeadingWide(std::string_view text) {
    text = AfterBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        // At the cap of 4294967296 further digits change nothing, so a digit run of any length
        // cannot overflow 64 bits, and the value still lies beyond both 32-bit limits.
        value = std::min<std::int64_t>(value * 10 + (c - '0'), std::int64_t{1} << 32);
    }
    return negative ? -value : value;
}

}  // namespace

bool ShortLineReader::Next(std::string& line) {
    if (emptyLineNext_) {
        emptyLineNext_ = false;
        line.clear();
        return true;
    }
    // A piece, a CR and a line feed.
    const std::string_view ahead = window_.Ahead(kLineLength + 2);
    if (ahead.empty()) return false;
    const std::size_t lineFeed = ahead.substr(0, kLineLength + 2).find('\n');
    if (lineFeed != std::string_view::npos) {
        // With 79 characters and CR LF the line feed is found at 80 and the length is 79, so the
        // line fits. With 80 characters and a bare LF the length is 80, and the cut below gives 79
        // characters, then 1.
        const std::size_t length = lineFeed > 0 && ahead[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed;
        if (length <= kLineLength) {
            line.assign(ahead.substr(0, length));
            window_.Skip(lineFeed + 1);
            emptyLineNext_ = length == kLineLength;
            return true;
        }
    }
    // A full piece of a longer line, or the last line of a file without a
    // line end (its CR kept).
    const std::size_t length = std::min(ahead.size(), kLineLength);
    line.assign(ahead.substr(0, length));
    window_.Skip(length);
    return true;
}

std::int32_t LeadingInt(std::string_view text) {
    // 2147483648 becomes 2147483647 here, where LeadingInt32 gives nothing.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(LeadingWide(text), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::optional<std::int32_t> LeadingInt32(std::string_view text) {
    const std::int64_t value = LeadingWide(text);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

double LeadingReal(std::string_view text) {
    text = AfterBlanks(text);
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite test. Text behind the number is
    // ignored: "12.5mm" gives 12.5.
    if (end == text.data() || ec != std::errc{} || !std::isfinite(value)) return 0;
    return value;
}

void PointExtent::Add(const BoardRecords::POINT_DATA& p) {
    box_.Add(p.X, p.Y);
    // The side indexes arrays of two below, so any other value has to leave here.
    if (p.Side != BoardRecords::PointSideTop && p.Side != BoardRecords::PointSideBottom) return;
    const int side = p.Side;
    // The first point of a side sets both limits; otherwise the initial 0 would stay as the
    // lowest. Channels 5 and 9 give 5 to 9.
    lowest_[side] = sideCount_[side] == 0 ? p.Chnb : std::min(lowest_[side], p.Chnb);
    highest_[side] = sideCount_[side] == 0 ? p.Chnb : std::max(highest_[side], p.Chnb);
    ++sideCount_[side];
}

void PointExtent::Into(BoardRecords::POINT_FILE_HEADER& header) const {
    box_.Into(header);
    for (int side = 0; side < 2; ++side) {
        if (sideCount_[side] == 0) continue;
        header.LowestChnb[side] = lowest_[side];
        header.HighestChnb[side] = highest_[side];
    }
}

PointFileOut::PointFileOut(TForm2& form, const AnsiString& output) : form_(form), output_(output) {}

bool PointFileOut::Fail() {
    failed_ = true;
    out_.Discard();
    ShowFileErrorBox(form_.Handle, output_);
    return false;
}

bool PointFileOut::Add(const BoardRecords::POINT_DATA& point) {
    if (failed_) return false;
    if (!begun_) {
        begun_ = true;
        const BoardRecords::POINT_FILE_HEADER placeholder{};
        // The placeholder takes up the header's bytes, so the records land behind it.
        if (!out_.Begin(output_) || out_.Write(&placeholder, sizeof placeholder) != sizeof placeholder) return Fail();
    }
    ++count_;
    if (out_.Write(&point, sizeof point) == sizeof point) return true;
    return Fail();
}

bool PointFileOut::Seal(BoardRecords::POINT_FILE_HEADER header) {
    if (failed_) return false;
    if (count_ == 0) {
        ShowMessage("Error... <<Total=0>>");
        return false;
    }
    header.Count = static_cast<std::int32_t>(count_);
    // Same size as the placeholder, so the first record is not overwritten.
    const bool patched = out_.Out().Seek(0) && out_.Write(&header, sizeof header) == sizeof header;
    if (!patched || !out_.Seal()) return Fail();
    return true;
}

bool PointFileOut::Commit() {
    if (failed_) return false;
    if (out_.Commit()) return true;
    return Fail();
}

bool PointFileOut::Finish(BoardRecords::POINT_FILE_HEADER header) { return Seal(header) && Commit(); }

void ShowInputOpenError(const AnsiString& path) {
    constexpr int kInputFileRow = 285;  // "Input File "
    constexpr int kOpenErrorRow = 286;  // "Open Error !"
    ShowMessage(path + "\n\n" + MessageText(kInputFileRow) + MessageText(kOpenErrorRow));
}

}  // namespace ImportedPoints
