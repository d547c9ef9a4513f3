#pragma once
// Image records of a layer file read in large blocks, handed out one at a
// time. The stream ends at the record limit or at the first failed or short
// read, where reading one record at a time would have ended.
#include "platform/system/Files.h"
#include "station/document/BoardRecords.h"

#include <cstdint>
#include <vector>

class LayerRecordStream {
public:
    // Reads from the file's current position.
    explicit LayerRecordStream(Platform::File& file, std::int64_t limit = INT64_MAX);

    // The next record, or null at the end.
    const BoardRecords::IMAGE_OBJ_DATA* Next() {
        if (pos_ == count_ && !Fill()) return nullptr;
        return &block_[pos_++];
    }

private:
    bool Fill();

    Platform::File& file_;
    std::int64_t left_;
    bool ended_ = false;
    std::vector<BoardRecords::IMAGE_OBJ_DATA> block_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
};
