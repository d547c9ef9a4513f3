/*
 * Loads the record file into memory for the tester writers, and mirrors loaded records in place.
 */
#include "platform/system/files/Files.h"
#include "station/output/UniversalTestFile.h"

#include <algorithm>
#include <new>

bool ReadUniversalTestFile(const AnsiString& saveDir, UNIV_TEST_HEADER& header,
                           std::vector<UNIV_TEST_RECORD>& records) {
    records.clear();
    Platform::File file;
    if (!file.Open(saveDir + "\\" + UniversalTest::RecordFileName, Platform::File::Access::Read)) return false;
    // This fills the caller's header directly, so it may have changed even when the result is
    // false.
    if (file.Read(&header, sizeof header) != sizeof header) return false;
    const std::int64_t room = file.Size() - static_cast<std::int64_t>(sizeof header);
    // Dividing the room avoids an overflow that multiplying the count could bring. A file of 376
    // bytes leaves 128 after the header, so a count of 2 passes and 3 fails.
    if (header.TotalPoints < 0 || header.TotalPoints > room / static_cast<std::int64_t>(sizeof(UNIV_TEST_RECORD)))
        return false;
    try {
        records.resize(static_cast<std::size_t>(header.TotalPoints));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::size_t bytes = records.size() * sizeof(UNIV_TEST_RECORD);
    if (bytes > 0 && file.Read(records.data(), bytes) != bytes) {
        records.clear();
        return false;
    }
    return true;
}

void MirrorTesterRecordsX(TForm2*, int count, UNIV_TEST_RECORD* records) {
    if (count < 1 || !records) return;
    float low = records[0].X;
    float high = records[0].X;
    for (int i = 1; i < count; ++i) {
        low = std::min(low, records[i].X);
        high = std::max(high, records[i].X);
    }
    // Taken before any X changes. With X from 10 to 30 the sum is 40: 12 becomes 28, and the range
    // stays 10 to 30.
    const float sum = low + high;
    for (int i = 0; i < count; ++i) records[i].X = sum - records[i].X;
}
