#include "platform/graphics/PngEncoder.h"

#include "platform/graphics/DeflateFastest.h"
#include "platform/graphics/PngFilters.h"

#include <QColorSpace>
#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Platform::Graphics {

namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kColourRgb = 2;
constexpr unsigned char kUnitMetre = 1;
// libpng writes the compressed data in chunks of its buffer's size.
constexpr std::size_t kDataChunk = 8192;
// More parts save no time on a screen's picture (each thread's start and
// its own tables cost what its share of the parse would), and each holds
// some 400 KB while it runs.
constexpr int kMostParts = 4;
// Smaller pictures go to Qt's writer: not worth the threads.
constexpr std::size_t kLeastFiltered = 512 * 1024;

void PutBigEndian(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value >> 24));
    out.push_back(static_cast<char>(value >> 16));
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value));
}

void PutChunk(std::string& out, const char (&type)[5], const char* data, std::size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(data, size);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32_z(crc32(0L, Z_NULL, 0), bytes, out.size() - typeAt)));
}

void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutChunk(out, type, data.data(), data.size());
}

// A picture's rows as the deflate parse reads them: RGB, filtered as
// libpng filters, each row led by its filter's type.
class FilteredRows : public DeflateInput {
public:
    explicit FilteredRows(const QImage& image)
        : image_(image),
          rowBytes_(3 * static_cast<std::size_t>(image.width())),
          filter_(rowBytes_, PngFiltersFor(image.width(), image.height())),
          raw_(2 * rowBytes_),
          row_(raw_.data()),
          above_(raw_.data() + rowBytes_),
          filtered_(rowBytes_ + 1) {}

    void Read(std::uint32_t from, std::uint32_t count, unsigned char* out) override {
        const std::size_t stride = rowBytes_ + 1;
        while (count > 0) {
            const auto row = static_cast<int>(from / stride);
            const std::size_t offset = from % stride;
            if (row != filteredRow_) FilterRow(row);
            const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(count, stride - offset));
            std::memcpy(out, filtered_.data() + offset, n);
            out += n;
            from += n;
            count -= n;
        }
    }

private:
    void RgbOf(int row, unsigned char* out) const {
        const auto* pixels = reinterpret_cast<const QRgb*>(image_.constScanLine(row));
        for (int x = 0, width = image_.width(); x < width; ++x) {
            *out++ = static_cast<unsigned char>(qRed(pixels[x]));
            *out++ = static_cast<unsigned char>(qGreen(pixels[x]));
            *out++ = static_cast<unsigned char>(qBlue(pixels[x]));
        }
    }

    void FilterRow(int row) {
        if (row == filteredRow_ + 1 && filteredRow_ >= 0) {
            std::swap(row_, above_);  // the row before is the one above now
        } else if (row > 0) {
            RgbOf(row - 1, above_);
        } else {
            std::fill(above_, above_ + rowBytes_, 0);
        }
        RgbOf(row, row_);
        filter_.Filter(row_, above_, filtered_.data());
        filteredRow_ = row;
    }

    const QImage& image_;
    std::size_t rowBytes_;
    RgbRowFilter filter_;
    std::vector<unsigned char> raw_;  // room for the row and the row above
    unsigned char* row_;
    unsigned char* above_;
    std::vector<unsigned char> filtered_;
    int filteredRow_ = -1;
};

}  // namespace

std::string EncodeOpaquePng(const QImage& image) {
    if (image.isNull() || image.format() != QImage::Format_RGB32) return {};
    // Text and a colour space are chunks of their own in Qt's file.
    if (!image.textKeys().isEmpty() || image.colorSpace().isValid()) return {};
    const std::size_t filteredBytes =
        (1 + 3 * static_cast<std::size_t>(image.width())) * static_cast<std::size_t>(image.height());
    if (filteredBytes < kLeastFiltered) return {};

    if (filteredBytes >= std::numeric_limits<std::uint32_t>::max()) return {};
    const int parts = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned{kMostParts}));
    const std::optional<std::string> stream = DeflateAsZlibFastest(
        static_cast<std::uint32_t>(filteredBytes), [&image] { return std::make_unique<FilteredRows>(image); }, parts);
    if (!stream) return {};

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width()));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header += std::string{8, static_cast<char>(kColourRgb), 0, 0, 0};

    std::string png;
    png.reserve(stream->size() + stream->size() / kDataChunk * 12 + 128);
    png.append(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    PutChunk(png, "IHDR", header);
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        std::string resolution;
        PutBigEndian(resolution, static_cast<std::uint32_t>(image.dotsPerMeterX()));
        PutBigEndian(resolution, static_cast<std::uint32_t>(image.dotsPerMeterY()));
        resolution.push_back(static_cast<char>(kUnitMetre));
        PutChunk(png, "pHYs", resolution);
    }
    for (std::size_t at = 0; at < stream->size(); at += kDataChunk)
        PutChunk(png, "IDAT", stream->data() + at, std::min(kDataChunk, stream->size() - at));
    // A stream that fills its last chunk is followed by an empty one.
    if (stream->size() % kDataChunk == 0) PutChunk(png, "IDAT", "", 0);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace Platform::Graphics
