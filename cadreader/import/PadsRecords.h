#pragma once
// The points the PADS reader collects from the signal section before it
// writes them: one fixed record per pin end or via, and the two steps that
// turn them into record lines.
#include "cadreader/import/RecordLine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace QzRdCad {

inline constexpr std::size_t PadsTextSize = 32;
// Signal, part and pin names and part types are cut to this.
inline constexpr std::size_t PadsNameLength = 18;

struct PadsPinRecord {
    float X;                       // mils
    float Y;
    char NetText[PadsTextSize];    // the signal's ordinal in the file, as decimal text
    char Contents[PadsTextSize];   // the signal name, or the part type once the parts are read
    char Name[PadsTextSize];       // the pin ("U1.3") or "VIA"
    std::int32_t Ordinal;          // of the point, from 1
    std::int32_t Layer;
    std::int32_t Shape;
    float Length;                  // pad half width
    float Width;                   // pad half height
};
static_assert(sizeof(PadsPinRecord) == 124);
static_assert(offsetof(PadsPinRecord, X) == 0);
static_assert(offsetof(PadsPinRecord, Y) == 4);
static_assert(offsetof(PadsPinRecord, NetText) == 8);
static_assert(offsetof(PadsPinRecord, Contents) == 40);
static_assert(offsetof(PadsPinRecord, Name) == 72);
static_assert(offsetof(PadsPinRecord, Ordinal) == 104);
static_assert(offsetof(PadsPinRecord, Layer) == 108);
static_assert(offsetof(PadsPinRecord, Shape) == 112);
static_assert(offsetof(PadsPinRecord, Length) == 116);
static_assert(offsetof(PadsPinRecord, Width) == 120);

// A text into a field, cut to fit with its terminating NUL.
void SetPadsText(char (&field)[PadsTextSize], std::string_view text);
std::string_view PadsText(const char (&field)[PadsTextSize]);

// Every later record with the name of an earlier one goes: the last record
// of the list takes its place and that place is looked at again. The order
// that leaves is the order in which the part pass writes the pins.
void RemoveTwinPins(std::vector<PadsPinRecord>& records);

// One record line per record, its net numbered from its net text.
void WritePadsPins(RecordFile& out, const std::vector<PadsPinRecord>& records, int nameWidth);

}  // namespace QzRdCad
