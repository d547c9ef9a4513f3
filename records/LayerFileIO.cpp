/*
 * Reads and writes layer files, which are a fixed header followed by fixed-size records.
 * RecordStream reads block by block within the header's counts and offsets, while ReadEveryRecord
 * goes by the file size alone. WriteLayerFile works out counts, extent and highest net from the
 * records it writes, then returns to the start to complete the header. A stream reads on from the
 * file's current position, so nothing else may move that position while the stream is in use.
 */
#include "records/LayerFileIO.h"

#include "platform/system/files/AtomicFile.h"
#include "records/PointBox.h"

#include <algorithm>
#include <limits>

namespace LayerFiles {

using BoardRecords::CountsAsFlash;
using BoardRecords::ImageShapeMask;
using BoardRecords::LayerBoxMargin;
using BoardRecords::LayerFileVersion;
using BoardRecords::ShapeDeleted;

namespace {
constexpr std::int64_t kHeaderSize = sizeof(LAYER_HEAD_DATA);
constexpr std::int64_t kRecordSize = sizeof(IMAGE_OBJ_DATA);
// Middle layers hold millions of records: read them a block at a time.
constexpr std::int64_t kBlockRecords = 8192;
}  // namespace

// Widened to 64 bits before adding, so two large counts cannot overflow the sum.
std::int64_t RecordCount(const LAYER_HEAD_DATA& header) {
    return static_cast<std::int64_t>(header.FlashCount) + header.LineCount;
}

bool HeaderFitsFile(const LAYER_HEAD_DATA& header, std::int64_t fileSize) {
    if (header.FlashCount < 0 || header.LineCount < 0) return false;
    const std::int64_t count = RecordCount(header);
    // The header's offsets are 32-bit, so the records may not take more bytes than such a value
    // can hold.
    if (count * kRecordSize > std::numeric_limits<std::int32_t>::max()) return false;
    if (kHeaderSize + count * kRecordSize > fileSize) return false;
    return kHeaderSize <= header.FirstOffset && header.FirstOffset <= header.EndOffset &&
           header.EndOffset <= fileSize;
}

// Reads into a local first, so a short read leaves the caller's header untouched.
bool ReadHeader(Platform::File& file, LAYER_HEAD_DATA& header) {
    LAYER_HEAD_DATA read;
    if (!file.IsOpen() || !file.Seek(0) || file.Read(&read, sizeof read) != sizeof read) return false;
    header = read;
    return true;
}

// A stream of fewer records than a block takes a block of its size.
RecordStream::RecordStream(Platform::File& file, std::int64_t limit, std::pmr::memory_resource* memory)
    : file_(file), left_(std::max<std::int64_t>(limit, 0)), block_(BlockBytes(limit) / kRecordSize, memory) {}

// A limit of 100 gives room for 100 records, 20000 gives room for 8192, and a negative limit gives
// none.
std::size_t RecordStream::BlockBytes(std::int64_t limit) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(limit, 0, kBlockRecords) * kRecordSize);
}

// Unusable offsets give an empty stream, not an error.
RecordStream RecordStream::OfHeader(Platform::File& file, const LAYER_HEAD_DATA& header) {
    if (!file.IsOpen() || header.FirstOffset < kHeaderSize || header.EndOffset < header.FirstOffset ||
        !file.Seek(header.FirstOffset))
        return RecordStream(file, 0);
    // The offsets cap the counts: a header claiming 500 records with room for 300 yields 300. The
    // checks above keep room from being negative, as clamp needs.
    const std::int64_t room = (static_cast<std::int64_t>(header.EndOffset) - header.FirstOffset) / kRecordSize;
    return RecordStream(file, std::clamp<std::int64_t>(RecordCount(header), 0, room));
}

// The division drops an incomplete record at the end of the file.
std::int64_t EveryRecordCount(std::int64_t fileSize) {
    return fileSize > kHeaderSize ? (fileSize - kHeaderSize) / kRecordSize : 0;
}

// The count must match the file's present size exactly, and the buffer must hold that many
// records; it may be null only for a count of 0.
bool ReadEveryRecordInto(Platform::File& file, IMAGE_OBJ_DATA* records, std::int64_t count) {
    if (count < 0 || EveryRecordCount(file.Size()) != count || !file.Seek(kHeaderSize)) return false;
    const auto bytes = static_cast<std::size_t>(count * kRecordSize);
    return count == 0 || (records && file.Read(records, bytes) == bytes);
}

// The outputs are cleared first, so a failure leaves no records and a count of 0. A file without
// records succeeds with an empty block.
bool ReadEveryRecord(Platform::File& file, OwnedRecordBlock<IMAGE_OBJ_DATA>& records, int& count) {
    records.reset();
    count = 0;
    const std::int64_t records64 = EveryRecordCount(file.Size());
    if (records64 > std::numeric_limits<int>::max()) return false;
    if (records64 == 0) return file.Seek(kHeaderSize);
    OwnedRecordBlock<IMAGE_OBJ_DATA> block(AllocateRecordBlockToFill<IMAGE_OBJ_DATA>(records64));
    if (!block || !ReadEveryRecordInto(file, block.get(), records64)) return false;
    records = std::move(block);
    count = static_cast<int>(records64);
    return true;
}

// Loads the next block and returns false when nothing is left. A limit of 20000 arrives as 8192,
// 8192 and 3616 records.
bool RecordStream::Fill() {
    pos_ = count_ = 0;
    if (ended_ || left_ == 0 || !file_.IsOpen()) return false;
    const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(left_, kBlockRecords));
    const std::size_t bytes = file_.Read(block_.data(), want * kRecordSize);
    count_ = bytes / kRecordSize;
    left_ -= static_cast<std::int64_t>(count_);
    // A short read ends the stream for good, since the file may now stand in the middle of a
    // record.
    if (count_ < want) ended_ = true;
    return count_ > 0;
}

bool WriteLayerFile(const AnsiString& path, LAYER_HEAD_DATA& header, const IMAGE_OBJ_DATA* records, int count,
                    std::string* error) {
    return WriteLayerFile(path, header, records, count, LayerWriteChoices{}, error);
}

bool WriteLayerFile(const AnsiString& path, LAYER_HEAD_DATA& header, const IMAGE_OBJ_DATA* records, int count,
                    const LayerWriteChoices& choices, std::string* error) {
    Platform::AtomicFileWriter out;
    if (!out.Begin(path)) {
        if (error) *error = out.Error();
        return false;
    }
    // Works on a copy; the caller's header changes only after the commit succeeds.
    LAYER_HEAD_DATA h = header;
    h.Version = LayerFileVersion;
    h.FirstOffset = h.EndOffset = static_cast<std::int32_t>(kHeaderSize);
    h.FlashCount = h.LineCount = 0;
    bool written = out.Write(&h, sizeof h) == sizeof h;

    BoardRecords::PointBox box;
    for (int i = 0; written && records && i < count; ++i) {
        const IMAGE_OBJ_DATA& r = records[i];
        // Skipped records enter neither the counts nor the box, so the file can hold fewer than
        // count.
        if (!choices.keepShapeZero && (r.Shape & ImageShapeMask) == ShapeDeleted) continue;
        written = out.Write(&r, sizeof r) == sizeof r;
        if (!written) break;
        // Reset only once a record is written, so without any the caller's MaxNet stays.
        if (box.Empty()) h.MaxNet = 0;
        box.Add(r.X, r.Y);
        h.MaxNet = std::max(h.MaxNet, r.Net);
        // A flash adds one point to the box, a line both of its ends.
        if (CountsAsFlash(r.Kind)) {
            ++h.FlashCount;
        } else {
            box.Add(r.X2, r.Y2);
            ++h.LineCount;
        }
    }
    box.Into(h);
    h.MinX -= LayerBoxMargin;
    h.MinY -= LayerBoxMargin;
    h.MaxX += LayerBoxMargin;
    h.MaxY += LayerBoxMargin;
    // Must come before the seek to 0, or it would no longer give the end of the records.
    h.EndOffset = static_cast<std::int32_t>(out.Out().Position());
    written = written && out.Out().Seek(0) && out.Write(&h, sizeof h) == sizeof h;
    if (!written || !out.Commit()) {
        // The writer's own message comes first, then the file's; "short write" stands in when
        // neither has one.
        if (error) *error = !out.Error().empty() ? out.Error() : out.Out().Error().empty() ? "short write" : out.Out().Error();
        return false;
    }
    header = h;
    return true;
}

}  // namespace LayerFiles
