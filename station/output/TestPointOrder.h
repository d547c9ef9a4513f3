#pragma once
// The dedicated generator's point list and its orders. The list is a record
// block (RecordBlocks.h), null while its count is 0; a step that cannot have
// its memory, or whose list would pass a 32-bit count, returns false and
// leaves the list as it was.
#include "records/BoardRecords.h"

namespace TestPointOrder {

using BoardRecords::POINT_DATA;
using BoardRecords::TEST_POINT_DATA;

// Side passes of the collection: the down side, then the up side.
inline constexpr int DownPass = 0;
inline constexpr int UpPass = 1;

// Appends the APS points of one side pass, in array order: those whose side
// code + 1 shares a bit with pass + 1 (side 0 down, 1 up, 2 both), whose
// state is below 2 and whose channel is 0 or more. Each record takes the
// point's channel, net and position, and the pass as its side.
bool Collect(TEST_POINT_DATA*& list, int& count, const POINT_DATA* aps, int apsCount, int pass);

// Puts a record before the first.
bool InsertFront(TEST_POINT_DATA*& list, int& count, const TEST_POINT_DATA& record);

// The smallest channel of the list; the count must be above 0.
int LowestChannel(const TEST_POINT_DATA* list, int count);

// Rising channels, equal channels left exactly where the station's tester
// programs put them: in the order of an exchange sort that, for each
// position in turn, swaps in every later record of a smaller channel.
bool SortByChannel(TEST_POINT_DATA* list, int count);

// Filler nets: each filler a net of its own, counting up from the highest net
// of the list, or down from -1 (the FOREVER tester's own nets).
enum class FillerNets { CountUp, CountDown };

// On a list in channel order: one filler record (position 0,0, the side of
// the record before it) for each channel missing between two records, put
// before the record that follows the gap, in rising channel order.
bool FillChannelGaps(TEST_POINT_DATA*& list, int& count, FillerNets nets);

// Each net's records together, the nets in the order of their first record,
// each net's records in list order.
bool GroupByNet(TEST_POINT_DATA* list, int count);

}  // namespace TestPointOrder
