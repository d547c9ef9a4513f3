#pragma once
// PNG files of opaque pictures, the bytes Qt's own writer makes at its
// fastest level (libpng's filters, zlib's level 1, data chunks of 8 KB),
// worked out by several threads at once.
#include <string>

class QImage;

namespace Platform::Graphics {

// The bytes of a PNG file (8-bit RGB, no alpha) of a 32-bit RGB picture;
// empty when the picture is empty, of another format, small, or one whose
// file this cannot make as Qt's writer would (the caller then uses that
// writer). Throws std::bad_alloc when the memory is not there.
std::string EncodeOpaquePng(const QImage& image);

}  // namespace Platform::Graphics
