#include "platform/graphics/PngEncoder.h"

#include "platform/graphics/CanvasBands.h"
#include "platform/system/LargeBlocks.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <new>
#include <thread>
#include <vector>

namespace Platform::Graphics {

namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kColourRgb = 2;
constexpr unsigned char kFilterUp = 2;
// zlib's header for a window of up to 32 KB at the fastest level.
constexpr unsigned char kZlibHeader[] = {0x78, 0x01};
constexpr int kFastest = 1;
// A window of 8 KB and a small hash: each strip's stream then holds some
// 70 KB rather than 260, and the long runs of a board picture pack as well.
constexpr int kRawDeflateWindowBits = -13;
constexpr int kMemoryLevel = 6;
constexpr int kMostStrips = 8;
// Fewer rows than this are not worth a thread of their own.
constexpr int kLeastRowsPerStrip = 64;
// Rows are filtered and deflated this many bytes at a time.
constexpr std::size_t kFilteredPiece = 16 * 1024;

void PutBigEndian(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value >> 24));
    out.push_back(static_cast<char>(value >> 16));
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value));
}

void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32_z(crc, bytes, out.size() - typeAt);
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// A row as RGB bytes less the row above (PNG's Up filter), which leaves the
// long runs of a board picture's flat areas as zeros.
void FilterRow(const QImage& image, int row, unsigned char* out) {
    const int width = image.width();
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    const auto* above = row > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(row - 1)) : nullptr;
    *out++ = kFilterUp;
    for (int x = 0; x < width; ++x) {
        const QRgb p = pixels[x];
        const QRgb a = above ? above[x] : 0;
        *out++ = static_cast<unsigned char>(qRed(p) - qRed(a));
        *out++ = static_cast<unsigned char>(qGreen(p) - qGreen(a));
        *out++ = static_cast<unsigned char>(qBlue(p) - qBlue(a));
    }
}

// The deflaters' working memory (some 70 KB each), one block for every
// strip, its pages filled in one call: from the heap each page would cost a
// fault, on the calling thread, before any strip starts. What a slice cannot
// hold comes from the heap.
class DeflaterMemory {
public:
    explicit DeflaterMemory(std::size_t slices)
        : bytes_(slices * kSlice), block_(static_cast<unsigned char*>(AllocateLargeBlock(bytes_, BlockContents::Unset))) {}
    ~DeflaterMemory() { FreeLargeBlock(block_); }
    DeflaterMemory(const DeflaterMemory&) = delete;
    DeflaterMemory& operator=(const DeflaterMemory&) = delete;

    // One deflater's share: zlib's allocator and its argument.
    struct Slice {
        unsigned char* next = nullptr;
        unsigned char* end = nullptr;
        const DeflaterMemory* memory = nullptr;
    };
    Slice SliceOf(std::size_t i) const {
        if (!block_) return {nullptr, nullptr, this};
        return {block_ + i * kSlice, block_ + (i + 1) * kSlice, this};
    }

    static voidpf Allocate(voidpf opaque, uInt items, uInt size) {
        auto& slice = *static_cast<Slice*>(opaque);
        const std::size_t bytes = (std::size_t{items} * size + kAlign - 1) / kAlign * kAlign;
        if (slice.next && bytes <= static_cast<std::size_t>(slice.end - slice.next)) {
            void* at = slice.next;
            slice.next += bytes;
            return at;
        }
        return std::malloc(bytes);
    }
    static void Free(voidpf opaque, voidpf address) {
        const auto& slice = *static_cast<Slice*>(opaque);
        if (!slice.memory->Holds(address)) std::free(address);
    }

private:
    static constexpr std::size_t kSlice = 96 * 1024;
    static constexpr std::size_t kAlign = 64;
    bool Holds(const void* address) const {
        const auto* p = static_cast<const unsigned char*>(address);
        return block_ && p >= block_ && p < block_ + bytes_;
    }

    std::size_t bytes_;
    unsigned char* block_;
};

class Deflater {
public:
    explicit Deflater(DeflaterMemory::Slice slice) : slice_(slice) {
        z_.zalloc = DeflaterMemory::Allocate;
        z_.zfree = DeflaterMemory::Free;
        z_.opaque = &slice_;
        if (deflateInit2(&z_, kFastest, Z_DEFLATED, kRawDeflateWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&z_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // The most bytes `size` raw bytes deflate into, flushes included.
    std::size_t Bound(std::size_t size) { return deflateBound(&z_, size) + kOutputPiece + 64; }

    void Add(const unsigned char* bytes, std::size_t size, int flush, std::string& out) {
        z_.next_in = const_cast<Bytef*>(bytes);
        z_.avail_in = static_cast<uInt>(size);
        do {
            const std::size_t at = out.size();
            out.resize(at + kOutputPiece);
            z_.next_out = reinterpret_cast<Bytef*>(out.data() + at);
            z_.avail_out = kOutputPiece;
            const int result = deflate(&z_, flush);
            out.resize(out.size() - z_.avail_out);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) throw std::bad_alloc();
        } while (z_.avail_out == 0 || z_.avail_in != 0);
    }

private:
    static constexpr uInt kOutputPiece = 16384;
    DeflaterMemory::Slice slice_;
    z_stream z_{};
};

// A strip of rows and everything its thread works with, all of it taken on
// the calling thread before the strips start: memory a band thread took
// would stay in that thread's heap.
struct Strip {
    Strip(const QImage& image, int firstRow, int endRow, DeflaterMemory::Slice memory)
        : firstRow(firstRow),
          endRow(endRow),
          rowBytes(1 + std::size_t{3} * static_cast<std::size_t>(image.width())),
          rowsAtOnce(static_cast<int>(std::max<std::size_t>(1, kFilteredPiece / rowBytes))),
          rows(rowBytes * static_cast<std::size_t>(rowsAtOnce)),
          deflater(memory) {
        deflated.reserve(deflater.Bound(rowBytes * static_cast<std::size_t>(endRow - firstRow)));
    }

    int firstRow;
    int endRow;
    std::size_t rowBytes;
    int rowsAtOnce;
    // The rows go through a buffer of a few at a time, which stays in the cache.
    std::vector<unsigned char> rows;
    Deflater deflater;
    std::string deflated;
    uLong adler = adler32(0L, Z_NULL, 0);
    std::size_t rawBytes = 0;
};

void DeflateStrip(const QImage& image, Strip& strip, bool last) {
    for (int first = strip.firstRow; first < strip.endRow; first += strip.rowsAtOnce) {
        const int end = std::min(strip.endRow, first + strip.rowsAtOnce);
        for (int row = first; row < end; ++row)
            FilterRow(image, row, strip.rows.data() + strip.rowBytes * static_cast<std::size_t>(row - first));
        const std::size_t size = strip.rowBytes * static_cast<std::size_t>(end - first);
        strip.adler = adler32_z(strip.adler, strip.rows.data(), size);
        // A strip's data ends on a byte boundary (a sync flush) unless it
        // ends the stream: the next strip's blocks follow it directly.
        const int flush = end < strip.endRow ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        strip.deflater.Add(strip.rows.data(), size, flush, strip.deflated);
        strip.rawBytes += size;
    }
}

}  // namespace

std::string EncodeOpaquePng(const QImage& image) {
    if (image.isNull() || image.format() != QImage::Format_RGB32) return {};
    const int height = image.height();
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned{kMostStrips}));
    const int count = std::clamp(height / kLeastRowsPerStrip, 1, threads);

    const DeflaterMemory memory(static_cast<std::size_t>(count));
    std::deque<Strip> strips;
    for (int i = 0; i < count; ++i)
        strips.emplace_back(image, static_cast<int>(std::int64_t{height} * i / count),
                            static_cast<int>(std::int64_t{height} * (i + 1) / count),
                            memory.SliceOf(static_cast<std::size_t>(i)));
    CanvasBands::RunEach(static_cast<int>(strips.size()), [&](int i) {
        DeflateStrip(image, strips[static_cast<std::size_t>(i)], static_cast<std::size_t>(i) + 1 == strips.size());
    });

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width()));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string{8, static_cast<char>(kColourRgb), 0, 0, 0};

    uLong adler = adler32(0L, Z_NULL, 0);
    std::size_t total = sizeof kSignature + 64;
    for (const Strip& strip : strips) {
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.rawBytes));
        total += strip.deflated.size() + 12;
    }

    std::string png;
    png.reserve(total + sizeof kZlibHeader + 4);
    png.append(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    PutChunk(png, "IHDR", header);
    // One data chunk per strip: the first opens the zlib stream, the last
    // closes it with the check of every row.
    for (std::size_t i = 0; i < strips.size(); ++i) {
        std::string data;
        if (i == 0) data.append(reinterpret_cast<const char*>(kZlibHeader), sizeof kZlibHeader);
        data += strips[i].deflated;
        if (i + 1 == strips.size()) PutBigEndian(data, static_cast<std::uint32_t>(adler));
        PutChunk(png, "IDAT", data);
    }
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace Platform::Graphics
