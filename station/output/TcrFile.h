#pragma once
// The channel-map file of the SINK and UTRON testers ("*.TCR" in the
// program's TCRT folder): the tester's pin code of each channel, read into
// the board window's channel table for one run of the dedicated generator.
#include <cstddef>
#include <cstdint>

class TForm2;

// The file's header, little-endian and packed.
struct TCR_FILE_HEADER {
    char Magic[8];            // "QZL_TCR" and its terminating zero
    char Unread8[12];
    char Company[40];         // zero-terminated: the upper-case brand ("SINK", "UTRON")
    std::int16_t CodeCount;   // pin codes after the header
    std::int16_t FirstChannel;  // channel of the first pin code
    std::int16_t LastChannel;   // checked only
    char Unread66[6];
};
static_assert(sizeof(TCR_FILE_HEADER) == 72);
static_assert(offsetof(TCR_FILE_HEADER, Company) == 20);
static_assert(offsetof(TCR_FILE_HEADER, CodeCount) == 60);
static_assert(offsetof(TCR_FILE_HEADER, FirstChannel) == 62);
static_assert(offsetof(TCR_FILE_HEADER, LastChannel) == 64);

// Reads TForm2::TcrFileName into TForm2::TcrPinCodes (entries indexed by
// channel, 0 where the file gives no code) for the run whose lowest channel
// is given. When the board's lowest channel lies above the file's first
// channel, the file's first code belongs to the lowest channel. A file
// shorter than announced leaves the rest 0. False after a failure, which is
// shown: the file cannot be opened, its magic or its company
// (TForm2::TesterCompany, compared exactly) is wrong, its header is not
// valid, or the table's memory is refused.
bool ReadTcrFile(TForm2* board, int lowestChannel);

// The pin code of a channel: 0 outside the table, or when no table was read.
std::int32_t TcrPinCode(const TForm2& board, std::int64_t channel);

// Frees the table.
void FreeTcrPinCodes(TForm2& board);
