/*
 * Wraps a block of four bytes a pixel in a QImage, which frees it through the cleanup function
 * when the last copy of the image goes.
 */
#include "platform/graphics/LargeImage.h"

#include "platform/system/LargeBlocks.h"

#include <limits>

namespace Platform::Graphics {

QImage LargeImage(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return QImage(size, QImage::Format_RGB32);
    const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
    // Dividing here keeps the multiplication below from overflowing.
    if (size.height() > std::numeric_limits<qsizetype>::max() / bytesPerLine) return {};
    void* pixels = AllocateLargeBlock(static_cast<std::size_t>(bytesPerLine * size.height()), BlockContents::Unset);
    if (!pixels) return {};
    QImage image(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
                 FreeLargeBlock, pixels);
    // A null image has not taken over the block.
    if (image.isNull()) FreeLargeBlock(pixels);
    return image;
}

}  // namespace Platform::Graphics
