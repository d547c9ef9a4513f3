/*
 * Refills the one block that Next() hands records from, asking for at most 8192 and never more
 * than the limit leaves. A refill overwrites the records handed out before it.
 */
#include "station/view/LayerRecordStream.h"

#include <algorithm>

namespace {

constexpr std::size_t kBlockRecords = 8192;
constexpr std::size_t kRecordSize = sizeof(BoardRecords::IMAGE_OBJ_DATA);

}  // namespace

LayerRecordStream::LayerRecordStream(Platform::File& file, std::int64_t limit)
    : file_(file), left_(std::max<std::int64_t>(limit, 0)), block_(kBlockRecords) {}

bool LayerRecordStream::Fill() {
    pos_ = count_ = 0;
    if (ended_ || left_ == 0 || !file_.IsOpen()) return false;
    const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(left_, kBlockRecords));
    const std::size_t bytes = file_.Read(block_.data(), want * kRecordSize);
    // Only whole records count: bytes for 2.5 records give 2.
    count_ = bytes / kRecordSize;
    left_ -= static_cast<std::int64_t>(count_);
    if (count_ < want) ended_ = true;
    return count_ > 0;
}
