// The SINK ".RDT" and UTRON ".URN" test data: the generator's list, in net
// groups, as the testers' pin codes from the run's channel map, with the
// place where each net begins marked.
#include "station/document/Form2.h"
#include "station/output/DedicatedOutputFile.h"
#include "station/output/DedicatedWriters.h"
#include "station/output/OutputBytes.h"
#include "station/output/TcrFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// SINK: 32 header words; the point count and the pin code letter are known
// only at the end.
constexpr std::array<std::uint16_t, 8> kSinkHeadWords = {4, 19, 2, 0, 0, 5, 14, 1};
constexpr std::size_t kSinkHeaderWords = 32;
constexpr std::size_t kSinkPinCodeAt = 3 * 2;
constexpr std::size_t kSinkCountAt = 4 * 2;
constexpr std::uint32_t kSinkCodeBits = 0x3FFF;
constexpr std::uint32_t kSinkSameNet = 0x8000;
// The data after the header fill whole blocks of 64 words, with 65 to 128
// zero words after the points.
constexpr std::size_t kSinkBlockWords = 64;
constexpr std::size_t kSinkPadWords = 128;

// UTRON: a word between nets and two after the last.
constexpr std::uint32_t kUtronNetEnd = 0x3F00;
constexpr std::uint32_t kUtronDataEnd = 0x3FFF;

}  // namespace

void WriteSinkRdt(TForm2* board, int count) {
    using namespace OutputBytes;
    std::string bytes;
    for (std::size_t i = 0; i < kSinkHeaderWords; ++i)
        AppendLittle16(bytes, i < kSinkHeadWords.size() ? kSinkHeadWords[i] : 0);

    std::size_t words = 0;
    for (int i = 0; i < count; ++i) {
        const TForm2::TEST_POINT_DATA& point = board->TestPoints[i];
        std::uint32_t word = static_cast<std::uint32_t>(TcrPinCode(*board, point.Chnb)) & kSinkCodeBits;
        if (i > 0 && point.Net == board->TestPoints[i - 1].Net) word |= kSinkSameNet;
        AppendLittle16(bytes, word);
        ++words;
    }
    for (std::size_t i = 0; i < kSinkPadWords - words % kSinkBlockWords; ++i) AppendLittle16(bytes, 0);

    StoreLittle16(bytes, kSinkPinCodeAt, static_cast<std::uint32_t>(board->PinCodeIndex));
    StoreLittle16(bytes, kSinkCountAt, static_cast<std::uint32_t>(words));
    PutDedicatedFile(board, board->TestOutputFile, bytes);
}

void WriteUtronUrn(TForm2* board, int count) {
    using namespace OutputBytes;
    const TForm2::TEST_POINT_DATA* points = board->TestPoints;
    // The map's codes count from channel 1, unless the list uses channel 0.
    const bool fromChannelOne =
        std::all_of(points, points + count, [](const TForm2::TEST_POINT_DATA& p) { return p.Chnb >= 1; });
    const std::int64_t offset = fromChannelOne ? -1 : 0;

    std::string bytes;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && points[i].Net != points[i - 1].Net) AppendLittle16(bytes, kUtronNetEnd);
        AppendLittle16(bytes, static_cast<std::uint32_t>(TcrPinCode(*board, std::int64_t{points[i].Chnb} + offset)));
    }
    AppendLittle16(bytes, kUtronNetEnd);
    AppendLittle16(bytes, kUtronDataEnd);
    PutDedicatedFile(board, board->TestOutputFile, bytes);
}
