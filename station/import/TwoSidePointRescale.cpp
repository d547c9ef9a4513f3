// A two-side board point file copied for an older tester generation, which
// reads the second coordinate pair in tenths of a mil.
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/output/TwoSidePointFile.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"

#include <limits>
#include <optional>
#include <string>

namespace {

constexpr int kRescaleFactor = 10;

// The value ten times as large, when a 16-bit field holds it.
std::optional<std::int16_t> Rescaled(std::int16_t value) {
    const int scaled = value * kRescaleFactor;
    if (scaled < std::numeric_limits<std::int16_t>::min() || scaled > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

bool TForm2::RescaleBoardPointFile(const AnsiString& source, const AnsiString& destination) {
    std::string bytes;
    if (!Platform::ReadWholeFile(source, bytes)) {
        ShowFileErrorBox(Handle, source);
        return false;
    }
    Platform::AtomicFileWriter out;
    if (!out.Begin(destination)) {
        ShowFileErrorBox(Handle, destination);
        return false;
    }
    const std::optional<TwoSidePointFile::Layout> layout = TwoSidePointFile::ReadLayout(bytes);
    if (!layout) {
        ShowFileErrorBox(Handle, MessageRow::FormatError, source);
        return false;
    }

    std::string copy(bytes, 0, TwoSidePointFile::HeaderSize);
    copy.append(layout->recordsAt - TwoSidePointFile::HeaderSize, '\0');
    copy.reserve(layout->recordsAt + layout->recordCount * TwoSidePointFile::RecordSize);
    for (std::size_t i = 0; i < layout->recordCount; ++i) {
        TwoSidePointFile::Record record = TwoSidePointFile::RecordAt(bytes, *layout, i);
        const std::optional<std::int16_t> x = Rescaled(record.FixtureX);
        const std::optional<std::int16_t> y = Rescaled(record.FixtureY);
        // A wrapped coordinate would send the tester's probe elsewhere: no copy.
        if (!x || !y) {
            ShowFileErrorBox(Handle, MessageRow::FormatError, source);
            return false;
        }
        record.FixtureX = *x;
        record.FixtureY = *y;
        copy.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    out.Write(copy);
    if (!out.Commit()) {
        ShowFileErrorBox(Handle, destination);
        return false;
    }
    return true;
}
