#pragma once
// Inside of TCanvas, shared by its source files (platform only: Qt types).
#include "platform/graphics/Canvas.h"
#include "platform/graphics/RasterOps.h"

#include <QFont>
#include <QImage>
#include <QPainter>

struct TCanvas::Impl {
    QImage* image = nullptr;
    std::function<void(const TRect&)> changed;
    QPainter* painter = nullptr;
    int painterWidth = 0;
    int painterHeight = 0;
};

namespace Platform::Graphics {

// One drawing call on an image target: a pixel writer over the image,
// clipped to it, that reports the changed box when the call ends.
class ImageDrawCall {
public:
    ImageDrawCall(TCanvas::Impl& d, TPenMode mode);
    ~ImageDrawCall();
    ImageDrawCall(const ImageDrawCall&) = delete;
    ImageDrawCall& operator=(const ImageDrawCall&) = delete;
    PixelWriter& Writer() { return writer_; }

private:
    TCanvas::Impl& d_;
    PixelWriter writer_;
};

// Tells the target's listener that a box of pixels changed.
void NotifyChanged(TCanvas::Impl& d, const PixelRect& box);

QColor ToQColor(TColor c);
// The font as Qt draws it on a device of dpi pixels per inch, without antialiasing.
QFont ToQFont(const TFont& font, int dpi);
// The font of a canvas for its target.
QFont CanvasFont(const TCanvas::Impl& d, const TFont& font);

}  // namespace Platform::Graphics
