#pragma once
// A 32-bit picture whose pixels lie in a large block (see LargeBlocks.h):
// a board view's pictures run to megabytes.
#include <QImage>

namespace Platform::Graphics {

// Not filled, not even zeroed: its user fills it. A null image when the
// memory is not there.
QImage LargeImage(QSize size);

}  // namespace Platform::Graphics
