/*
 * Keeps texts in fixed, zero-filled fields and reads them back as views, which the twin removal
 * uses as name keys and the writer as line values. Removal changes the list in place and reorders
 * it, so it has to run before the writing to affect the lines.
 */
#include "cadreader/import/PadsRecords.h"

#include "cadreader/import/NetTable.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>

namespace QzRdCad {

void SetPadsText(char (&field)[PadsTextSize], std::string_view text) {
    // At most 31 characters are kept, so the zero fill always leaves a terminating NUL.
    const std::size_t length = std::min(text.size(), PadsTextSize - 1);
    std::memset(field, 0, PadsTextSize);
    std::memcpy(field, text.data(), length);
}

std::string_view PadsText(const char (&field)[PadsTextSize]) {
    // The view points into the field and lasts no longer than the record.
    return std::string_view(field, strnlen(field, PadsTextSize));
}

// The places of each name are kept in order, so that the next twin of a
// record is found without a walk over the list; the moves of the last
// record are those of the pairwise walk.
void RemoveTwinPins(std::vector<PadsPinRecord>& records) {
    std::unordered_map<std::string, std::set<std::size_t>> places;
    for (std::size_t i = 0; i < records.size(); ++i) places[std::string(PadsText(records[i].Name))].insert(i);

    for (std::size_t i = 0; i < records.size(); ++i) {
        std::set<std::size_t>& twins = places.at(std::string(PadsText(records[i].Name)));
        for (auto next = twins.upper_bound(i); next != twins.end(); next = twins.upper_bound(i)) {
            const std::size_t twin = *next;
            const std::size_t last = records.size() - 1;
            // Erased before the move, since the last record may share this name and set. Names A B
            // A C A become A B A C, then A B C.
            twins.erase(next);
            if (twin != last) {
                // The index must follow the moved record, or a later lookup would reach a place
                // already popped.
                std::set<std::size_t>& moved = places.at(std::string(PadsText(records[last].Name)));
                moved.erase(last);
                moved.insert(twin);
                records[twin] = records[last];
            }
            records.pop_back();
        }
    }
}

void WritePadsPins(RecordFile& out, const std::vector<PadsPinRecord>& records, int nameWidth) {
    for (const PadsPinRecord& pin : records) {
        ImportRecord line;
        line.X = pin.X;
        line.Y = pin.Y;
        line.Length = pin.Length;
        line.Width = pin.Width;
        line.Net = GetNetNumber(PadsText(pin.NetText));
        line.Layer = pin.Layer;
        line.Name = PadsText(pin.Name);
        line.Contents = PadsText(pin.Contents);
        line.Shape = pin.Shape;
        out.Write(line, nameWidth);
    }
}

}  // namespace QzRdCad
