#pragma once
// Gerber image layer files ("<layer>\QRNW.QZL") on disk: the header checked
// against the file it heads, the records read whole, and a buffer written
// back through a temporary file. The board window's open, merge and save
// wrap these with its layer table and messages.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"
#include "records/BoardRecords.h"
#include "records/RecordBlocks.h"

#include <cstdint>
#include <string>
#include <memory_resource>
#include <vector>

namespace LayerFiles {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;

// Flash count plus line count, in 64 bits (the sum of two int32 may not fit).
std::int64_t RecordCount(const LAYER_HEAD_DATA& header);

// True when the counts are not negative, their records fit in int32 and in
// the file behind the header, and the first and end offsets lie in order
// within the file. Nothing is allocated or read for a header that fails.
bool HeaderFitsFile(const LAYER_HEAD_DATA& header, std::int64_t fileSize);

// Reads the 64-byte header from offset 0.
bool ReadHeader(Platform::File& file, LAYER_HEAD_DATA& header);

// Every record after the header to the end of the file, whatever the header
// counts, read whole into one block. False, with no block, when the file
// cannot be read whole or holds more records than an int counts; a file of
// no record gives true and no block.
bool ReadEveryRecord(Platform::File& file, OwnedRecordBlock<IMAGE_OBJ_DATA>& records, int& count);
// How many records ReadEveryRecord reads from a file of that size.
std::int64_t EveryRecordCount(std::int64_t fileSize);
// The same records into a block of room for `count`: true when the file
// holds exactly that many and they were read whole.
bool ReadEveryRecordInto(Platform::File& file, IMAGE_OBJ_DATA* records, std::int64_t count);

// The image records of an open layer file handed out one at a time but read
// in large blocks. The stream ends at its record limit or at the first failed
// or short read, where reading one record at a time would have ended.
class RecordStream {
public:
    // From the file's current position, at most `limit` records; the block
    // of records read at a time comes from `memory`.
    explicit RecordStream(Platform::File& file, std::int64_t limit = INT64_MAX,
                          std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    // From the header's first-record offset, never more than the header counts
    // nor past its end offset.
    static RecordStream OfHeader(Platform::File& file, const LAYER_HEAD_DATA& header);
    // The bytes a stream of at most `limit` records takes from its memory.
    static std::size_t BlockBytes(std::int64_t limit);

    // The next record, or null at the end.
    const IMAGE_OBJ_DATA* Next() {
        if (pos_ == count_ && !Fill()) return nullptr;
        return &block_[pos_++];
    }

private:
    bool Fill();

    Platform::File& file_;
    std::int64_t left_;
    bool ended_ = false;
    std::pmr::vector<IMAGE_OBJ_DATA> block_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
};

// Writes `count` records of `records`, leaving out those of aperture shape 0,
// as a layer file at `path` through a temporary file renamed over it. The
// header starts as `header` (type, auxiliary value, polarity, reserved bytes
// and mark kept: a rewritten plane layer stays negative), with the version,
// offsets, counts, the written records' box widened by the margin and their
// highest net. With no record written the box is the old one widened and the
// highest net stays.
// `header` receives what was written. False (reason in `error`): the old
// file is as it was.
bool WriteLayerFile(const AnsiString& path, LAYER_HEAD_DATA& header, const IMAGE_OBJ_DATA* records, int count,
                    std::string* error = nullptr);

// What a writer of layer copies keeps that a plain save drops: the records
// of aperture shape 0 (a shift moves them along with the rest).
struct LayerWriteChoices {
    bool keepShapeZero = false;
};
bool WriteLayerFile(const AnsiString& path, LAYER_HEAD_DATA& header, const IMAGE_OBJ_DATA* records, int count,
                    const LayerWriteChoices& choices, std::string* error = nullptr);

}  // namespace LayerFiles
