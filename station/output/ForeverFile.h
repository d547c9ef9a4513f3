#pragma once
// The Forever test file that both Forever writers make from the universal test
// records: a head, then node lines in sections, one line per record, the
// records of a net together under one link number. A single board has one
// section (".FAT"); a panel of B blocks (".BLK") has sections 1 to B for its
// blocks and section B + 1 for the records of block 0.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"
#include "station/output/ForeverTwoPoint.h"
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TForm2;

namespace ForeverFile {

inline constexpr char SingleBoardExtension[] = ".FAT";
inline constexpr char PanelExtension[] = ".BLK";

// A header whose block count is more than one away from the largest block
// number of the points (0 when there are none) is set to 0 blocks: the count
// no longer describes the board. Nothing happens without points.
void CheckBlockCount(BoardRecords::POINT_FILE_HEADER& header, int count, const BoardRecords::POINT_DATA* points);

// Above one block the board is a panel, written block by block.
bool IsPanel(std::int32_t blockCount);

// The nets whose node lines are written. Nets from 0 to the largest are kept
// in a bit table; a negative net, which has no place in it, in a set of its own.
class UsedNets {
public:
    // False when the table's memory cannot be had.
    bool Allocate(std::int32_t largestNet);
    bool Used(std::int32_t net) const;
    void Mark(std::int32_t net);

private:
    struct Release {
        void operator()(std::uint64_t* table) const;
    };
    std::unique_ptr<std::uint64_t[], Release> table_;
    std::int64_t words_ = 0;
    std::set<std::int32_t> negative_;
};

// "00001  00012  003  004  100.0  50.5  B  0  0": link number, channel, grid
// position cut toward zero, board position, "B" for an odd side (probed from
// below) and "T" otherwise.
AnsiString NodeLine(std::uint32_t link, const UNIV_TEST_RECORD& record);

// The head of the universal Forever writer, for the program's file name.
std::vector<AnsiString> UniversalHead(const UNIV_TEST_HEADER& header, const AnsiString& fileName, bool panel);

// The test values of the FOREVER data's head; "Format 1" writes these.
struct TestValues {
    int volt = 250;
    int closeResistance = 10000000;
    int openResistance = 25;
};

// The head of the FOREVER test data: the output file's name P and the pin
// code letter.
std::vector<AnsiString> DedicatedHead(const UNIV_TEST_HEADER& header, const AnsiString& fileName, char pinCode,
                                      const TestValues& values);

// The sections after the head: one when the record file's block count makes
// no panel, else the block sections. Each net is written whole, in file
// order, in the first section that holds one of its records.
std::vector<AnsiString> SectionLines(std::int32_t blockCount, const std::vector<UNIV_TEST_RECORD>& records,
                                     UsedNets& used);

// The Forever choices of the tester type dialog, as a board window holds
// them: the X mirror, and the two-point table with its own choices.
struct Options {
    bool mirrorX = false;
    std::optional<ForeverTwoPointSettings> twoPoint;
};
// Read once from the board window; none without one.
Options OptionsOf(const TForm2* board);

// The file `name` from the records read back: the used-net table (the
// records are refused, with its notice, when it cannot be had), the X mirror
// and the two-point table as the options ask, the head and the sections. The
// two-point table writes its report; its notice goes with the file.
UniversalTest::TesterFiles Build(const AnsiString& name, const std::vector<AnsiString>& head,
                                 UniversalTest::RecordFile& file, const Options& options);

}  // namespace ForeverFile
