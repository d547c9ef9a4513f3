/*
 * Turns a bitmap into PNG bytes in memory by two routes, Qt's writer and the program's own
 * encoder.
 */
#include "platform/testing/QtWrittenPng.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PngEncoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace Platform::Testing {

std::string QtWrittenPng(const TBitmap& bitmap) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt maps PNG quality to a zlib level, here (100 - 80) * 9 / 91 = 1, so pixels stay lossless.
    constexpr int kFastestQuality = 80;
    if (!bitmap.Image()->save(&buffer, "PNG", kFastestQuality)) return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string OwnEncodedPng(const TBitmap& bitmap) { return Platform::Graphics::EncodeOpaquePng(*bitmap.Image()); }

}  // namespace Platform::Testing
