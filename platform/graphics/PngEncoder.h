#pragma once
// PNG files of opaque pictures, written fast: the rows are cut into strips
// that are filtered and deflated side by side, each strip's deflate data
// ending on a byte boundary so that the strips join into one stream.
#include <string>

class QImage;

namespace Platform::Graphics {

// The bytes of a PNG file (8-bit RGB, no alpha) of a 32-bit RGB picture;
// empty when the picture is empty or of another format. Throws
// std::bad_alloc when the memory is not there.
std::string EncodeOpaquePng(const QImage& image);

}  // namespace Platform::Graphics
