#pragma once
// Other testers' point files turned straight into the records and header of
// the board's APS working point file. Each format's reading is a function
// over a scanner of the file (PROBOT's over the files' bytes); the readers of
// ApsReaders.h open the files, ask what they must and write the result whole.
#include "records/BoardRecords.h"
#include "station/import/ImportedPoints.h"
#include "station/import/TextApsScan.h"

#include <cstdint>
#include <functional>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <vector>

namespace DirectAps {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

// Each point as it is read, in the order of the working file.
using PointVisit = std::function<void(const POINT_DATA&)>;

// HIOKI ".SPD" of one side: "channel X Y net ..." in micrometres; the net is
// also written as the point's first name.
void ReadHiokiPoints(TextAps::Scanner& in, std::int16_t side, const PointVisit& visit);

// QT FAT ".FAT": data lines of the blocks from the block numbered 1 on.
// Grid mode keeps the grid coordinates as the second pair, fly mode X and Y.
// Returns the number of the last block line seen.
std::int32_t ReadQtFatPoints(TextAps::Scanner& in, bool gridMode, const PointVisit& visit);

// EMMA ".IPC" (IPC-D-356 test records 317 and 327 of nets named "NET...").
// Side-0 points come first, channels are numbered from 1: the file is read
// twice.
void ReadEmmaPoints(TextAps::Scanner& in, const PointVisit& visit);

// The PROBOT net file: the net of each HLS line it names.
struct ProbotNets {
    std::pmr::vector<std::int32_t> hlsLines;  // the HLS line of each of the n entries; -1 none
    std::pmr::vector<std::int32_t> nets;      // the net of each entry of the table (n + 100)
};
// Nothing when the file's two leading integers cannot be read, or its entry
// count is negative or larger than the words that follow. The entry table
// takes its memory from the default memory resource: std::bad_alloc when
// that is refused.
std::optional<ProbotNets> ReadProbotNets(std::string_view netFile);
// The HLS coordinate file with the SDE side codes, X and Y times `unit`.
std::vector<POINT_DATA> ReadProbotPoints(std::string_view hlsFile, std::string_view sdeFile, const ProbotNets& nets,
                                         double unit);

// PROBOT's unit factors: hundredths of a mil and ten-thousandths of a
// millimetre to mils.
inline constexpr double kImperialUnit = 0.01;
inline constexpr double kMetricUnit = 0.003937008;

// The header written after the records: extents over X and Y (widened by
// `margin` on every side), the channel range of each side, the counts, the
// version and the offset of the first record.
struct HeaderRules {
    float margin = 0;
    bool countSides = true;
    std::int32_t lastBlock = 0;
};
// The header of the points given one at a time.
class HeaderBuilder {
public:
    void Add(const POINT_DATA& p);
    POINT_FILE_HEADER Header(const HeaderRules& rules) const;

private:
    ImportedPoints::PointExtent extent_;
    std::int64_t count_ = 0;
};

// HIOKI and QT FAT widen the extents by this many mils.
inline constexpr float kWideMargin = 400;

}  // namespace DirectAps
