#pragma once
// The 32-bit pictures that bitmaps and painted surfaces hold. A large one
// takes its pixels from a large block (platform/system/memory/LargeBlocks.h), whose
// pages come in at once: a board view's pictures are megabytes each.
#include <QImage>
#include <QSize>

namespace Platform::Graphics {

// A picture of `size` in QImage::Format_RGB32, its pixels not yet set; null
// when the memory is not there.
QImage NewSurfaceImage(const QSize& size);

}  // namespace Platform::Graphics
