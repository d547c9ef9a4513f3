#pragma once
// Open and short test data of the part pins ("OPEN1.CAD", "SHORT1.CAD" for
// side 0, "OPEN2.CAD", "SHORT2.CAD" for side 1), the adjacent-check file the
// short data come from, and the statistic of the nets no part pin carries.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A parts ID splits at its first "-": the part before it, the pin after it.
// Without a "-" the whole text is the part and the pin is empty.
void SplitPartsId(std::string_view text, AnsiString& part, AnsiString& pin);

// The sign, then the integer part with leading zeros to `integerDigits`
// digits and the first `fractionDigits` fraction digits, rounded half up at
// the last one, without a decimal point: 31.3563 with 3 and 3 is "+031356".
// False when the value is 10^integerDigits or more in size; the text then
// holds only the last integer digits.
bool FormatTestCoordinate(int integerDigits, int fractionDigits, AnsiString& text, float value);

namespace OpenShortData {

using BoardRecords::POINT_DATA;

// The coordinates' digits.
inline constexpr int kIntegerDigits = 3;
inline constexpr int kFractionDigits = 3;

// The adjacent-check file "Adjacent.bin": a header, then one record per pair
// of adjacent nets. Nothing in the system writes it.
inline constexpr char kAdjacentMagic[] = "QZADJ199907F";
inline constexpr std::int32_t kAdjacentVersion = 19990802;
// Records beyond the header's count that the file may hold and that are read.
inline constexpr std::int64_t kAdjacentSpareRecords = 512;

struct ADJACENT_FILE_HEADER {
    char Magic[20]{};                 // kAdjacentMagic, NUL-terminated
    std::int32_t Version = 0;         // kAdjacentVersion
    std::uint8_t Unused1[4]{};
    std::int32_t Count = 0;           // records, not counting the spare ones
    std::uint8_t Unused2[2116]{};
};
static_assert(sizeof(ADJACENT_FILE_HEADER) == 2148);
static_assert(offsetof(ADJACENT_FILE_HEADER, Version) == 20);
static_assert(offsetof(ADJACENT_FILE_HEADER, Count) == 28);

struct ADJACENT_RECORD {
    std::uint8_t Unused1[8]{};
    std::int32_t NetA = 0;
    std::int32_t NetB = 0;
    std::uint8_t Unused2[4]{};
};
static_assert(sizeof(ADJACENT_RECORD) == 20);
static_assert(offsetof(ADJACENT_RECORD, NetA) == 8);
static_assert(offsetof(ADJACENT_RECORD, NetB) == 12);

enum class AdjacentRead { Ok, Missing, CannotOpen, WrongVersion, NoMemory };

// The header's count plus the spare records, or as many as the file holds.
struct AdjacentFile {
    std::int32_t count = 0;           // the header's count
    std::vector<ADJACENT_RECORD> records;
};
AdjacentRead ReadAdjacentFile(const AnsiString& path, AdjacentFile& out);

// The part pins of one side with the given net, in array order.
class SideNets {
public:
    SideNets(const POINT_DATA* pins, int count, int side);
    // Indexes into the pins of the side's pins on `net`, in array order.
    std::vector<int> PinsOf(std::int32_t net) const;
    // The first pin of the net, and the first one not at 0, 0; -1 for none.
    int FirstPin(std::int32_t net) const;
    int FirstPlacedPin(std::int32_t net) const;

private:
    // (net, index) of each pin of the side, ordered by net, then index.
    std::vector<std::pair<std::int32_t, int>> byNet_;
    const POINT_DATA* pins_;
};

// One test line of pins A and B, ended by CR LF; false when a coordinate
// does not fit (1000 mm or more).
bool TestLine(const POINT_DATA& a, const POINT_DATA& b, std::string& line);

// The statistic report's text, lines ended by CR LF: the nets 1 to lastNet
// that no pin carries, their count and the share of nets that have a pin.
std::string StatisticReport(const POINT_DATA* pins, int count, std::int32_t lastNet);

}  // namespace OpenShortData
