/*
 * Makes a Format_RGB32 picture whose pixels belong to Qt or, from kLargeBlockBytes upwards, to a
 * block of AllocateLargeBlock that the image owns and gives back through FreePixels when its last
 * copy goes.
 */
#include "platform/graphics/SurfaceImage.h"

#include "platform/system/memory/LargeBlocks.h"

#include <cstdint>
#include <cstdlib>

namespace Platform::Graphics {

namespace {
constexpr int kBytesPerPixel = 4;

void FreePixels(void* block) { std::free(block); }
}  // namespace

QImage NewSurfaceImage(const QSize& size) {
    if (size.isEmpty()) return QImage(size, QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(size.width()) * kBytesPerPixel;
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(size.height());
    // Small pictures, or sizes whose bytes do not fit Qt's rows, are Qt's own.
    if (bytes < kLargeBlockBytes || rowBytes > static_cast<std::size_t>(INT32_MAX))
        return QImage(size, QImage::Format_RGB32);
    void* pixels = AllocateLargeBlock(bytes);
    if (!pixels) return QImage();
    QImage image(static_cast<uchar*>(pixels), size.width(), size.height(), static_cast<qsizetype>(rowBytes),
                 QImage::Format_RGB32, FreePixels, pixels);
    // A null image has not taken over the clean-up function, so nobody else would free the block.
    if (image.isNull()) std::free(pixels);
    return image;
}

}  // namespace Platform::Graphics
