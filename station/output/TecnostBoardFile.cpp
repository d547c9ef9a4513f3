// The board file of a TECNOST user disk, and the converter file of the 6464
// adaptor.
#include "station/output/OutputBytes.h"
#include "station/output/TecnostAddresses.h"
#include "station/output/TecnostProgram.h"
#include "station/output/TecnostUserDisk.h"

#include <algorithm>
#include <string>

namespace UniversalTest {
namespace {

constexpr std::size_t kHeadSize = 160;
constexpr std::size_t kHeadTextRoom = 127;  // a NUL before the words at 128
constexpr std::size_t kTableSize = 352;
constexpr std::size_t kConverterPadding = 5;  // a NUL, then two zero words
constexpr char kUpSide = 'U';
constexpr char kDownSide = 'D';

std::string Head(const AnsiString& boardName, std::uint32_t points, std::uint32_t singles, std::uint32_t nets) {
    std::string head(kHeadSize, '\0');
    std::string name = boardName.str();
    if (name.size() < TecnostNameLength) name.resize(TecnostNameLength, ' ');
    const std::string text = "\"" + name + "\"\r\n";
    // The stretch replaced and the text put in are cut to the same length, so the head stays at
    // 160 bytes and the words from 128 on keep their places.
    head.replace(0, std::min(text.size(), kHeadTextRoom), text, 0, kHeadTextRoom);
    OutputBytes::StoreLittle16(head, 128, 1);
    // The size of the whole board file: head and table make 512 bytes, then come two bytes per
    // address, two per net start and two for the closing index. 10 points and 3 nets give 540. It
    // holds only while the header's counts agree with the records.
    OutputBytes::StoreLittle16(head, 130, 512 + 2 * points + 2 * nets + 2);
    OutputBytes::StoreLittle16(head, 132, points);
    OutputBytes::StoreLittle16(head, 134, singles);
    OutputBytes::StoreLittle16(head, 136, nets);
    OutputBytes::StoreLittle16(head, 138, 256);
    return head;
}

// Places of the parts behind the table, in words counted from 1. With 2 singles and 3 nets the
// single addresses are words 1 to 2, the net starts with their closing index 3 to 6, and the other
// addresses begin at 7.
std::string Table(std::uint32_t points, std::uint32_t singles, std::uint32_t nets) {
    std::string table(kTableSize, '\0');
    OutputBytes::StoreLittle16(table, 0, 1);
    OutputBytes::StoreLittle16(table, 2, singles);
    OutputBytes::StoreLittle16(table, 4, singles + 1);
    OutputBytes::StoreLittle16(table, 6, singles + 1 + nets);
    OutputBytes::StoreLittle16(table, 8, singles + 2 + nets);
    OutputBytes::StoreLittle16(table, 10, nets + points + 2);
    return table;
}

}  // namespace

TecnostBoardBytes TecnostBoardFileBytes(int adaptor, const AnsiString& boardName, const UNIV_TEST_HEADER& header,
                                        const std::vector<UNIV_TEST_RECORD>& records) {
    const bool converter = adaptor == TecnostAdaptor6464;
    const auto points = static_cast<std::uint32_t>(header.TotalPoints);
    const auto singles = static_cast<std::uint32_t>(header.SingleNets);
    const auto nets = static_cast<std::uint32_t>(header.Networks);
    TecnostBoardBytes out{Head(boardName, points, singles, nets) + Table(points, singles, nets), {}};
    // Both files grow in this one step, which keeps their entries in the same order. A converter
    // entry takes 8 bytes: the address word, the side letter and the padding.
    const auto address = [&](const UNIV_TEST_RECORD& r) {
        OutputBytes::AppendLittle16(out.board, static_cast<std::uint32_t>(r.Channel));
        if (!converter) return;
        OutputBytes::AppendLittle16(out.converter, static_cast<std::uint32_t>(r.Channel));
        out.converter += r.Side == SideUp ? kUpSide : kDownSide;
        out.converter.append(kConverterPadding, '\0');
    };
    for (const UNIV_TEST_RECORD& r : records)
        if (r.SingleNet != 0) address(r);

    // Where each net starts among the other addresses. The first record
    // opens its net whatever its net number.
    std::uint32_t index = 1;
    // Follows only the records outside single-point nets, so a single between two points of a net
    // does not split it. Nets 4, 4, 4, 7, 7 give the starts 1 and 4 and the closing index 6.
    // Records of one net must be adjacent, or the net gets a second start.
    const UNIV_TEST_RECORD* previous = nullptr;
    for (const UNIV_TEST_RECORD& r : records) {
        if (r.SingleNet != 0) continue;
        if (!previous || r.Net != previous->Net) OutputBytes::AppendLittle16(out.board, index);
        previous = &r;
        ++index;
    }
    OutputBytes::AppendLittle16(out.board, index);

    // Must walk the records in the same order as the loop above, because the starts are positions
    // in this sequence.
    for (const UNIV_TEST_RECORD& r : records)
        if (r.SingleNet == 0) address(r);
    return out;
}

}  // namespace UniversalTest
