#include "station/import/ImportedPoints.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/AtomicFile.h"
#include "station/document/Form2.h"
#include "station/document/PointText.h"
#include "station/shell/FileErrorBox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ImportedPoints {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view AfterBlanks(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at])) ++at;
    return text.substr(at);
}

}  // namespace

std::vector<std::string> ShortLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r' && end != std::string_view::npos) line.remove_suffix(1);
        do {
            lines.emplace_back(line.substr(0, kLineLength));
            line.remove_prefix(std::min(line.size(), kLineLength));
        } while (!line.empty());
        const bool filled = lines.back().size() == kLineLength;
        if (end == std::string_view::npos) break;
        if (filled) lines.emplace_back();
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::int32_t LeadingInt(std::string_view text) {
    text = AfterBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min<std::int64_t>(value * 10 + (c - '0'), std::int64_t{1} << 32);
    }
    if (negative) value = -value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

double LeadingReal(std::string_view text) {
    text = AfterBlanks(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end == text.data() || ec != std::errc{} || !std::isfinite(value)) return 0;
    return value;
}

bool WritePointFile(TForm2& form, const AnsiString& output, const std::vector<BoardRecords::POINT_DATA>& points) {
    return WritePointFile(form, output, PointText::HeaderFor(static_cast<int>(points.size())), points);
}

bool WritePointFile(TForm2& form, const AnsiString& output, const BoardRecords::POINT_FILE_HEADER& header,
                    const std::vector<BoardRecords::POINT_DATA>& points) {
    if (points.empty()) {
        ShowMessage("Error... <<Total=0>>");
        return false;
    }
    Platform::AtomicFileWriter out;
    if (out.Begin(output)) {
        out.Write(&header, sizeof header);
        out.Write(points.data(), points.size() * sizeof(BoardRecords::POINT_DATA));
        if (out.Commit()) return true;
    }
    ShowFileErrorBox(form.Handle, output);
    return false;
}

void ShowInputOpenError(const AnsiString& path) {
    constexpr int kInputFileRow = 285;  // "Input File "
    constexpr int kOpenErrorRow = 286;  // "Open Error !"
    ShowMessage(path + "\n\n" + MessageText(kInputFileRow) + MessageText(kOpenErrorRow));
}

}  // namespace ImportedPoints
