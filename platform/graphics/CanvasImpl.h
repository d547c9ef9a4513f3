#pragma once
// Inside of TCanvas, shared by its source files (platform only: Qt types).
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawingList.h"
#include "platform/graphics/RasterOps.h"

#include <QFont>
#include <QImage>
#include <QPainter>

class CanvasBandsSeries;

namespace Platform::Graphics {

// The pixels a drawing call on an image target may change.
struct ImageSurface {
    std::uint32_t* bits = nullptr;
    int stride = 0;  // in pixels
    PixelRect clip;
};

}  // namespace Platform::Graphics

struct TCanvas::Impl {
    QImage* image = nullptr;
    std::function<void(const TRect&)> changed;
    QPainter* painter = nullptr;
    int painterWidth = 0;
    int painterHeight = 0;
    // A band of CanvasBands draws only on its rows, on the pixels its owner
    // made the image's own once for all bands: a band never detaches the
    // shared image from its thread.
    bool isBand = false;
    Platform::Graphics::ImageSurface band;
    DrawingList* list = nullptr;
    TRect listClip;
    // The series of pictures open on this target, if any.
    CanvasBandsSeries* series = nullptr;
};

namespace Platform::Graphics {

ImageSurface SurfaceOf(TCanvas::Impl& d);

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
// The screen's pixels per inch, at which a font's pixel height counts.
constexpr int kScreenPixelsPerInch = 96;
// The font as Qt draws it on a device of dpi pixels per inch, without antialiasing.
QFont ToQFont(const TFont& font, int dpi);
// The font of a canvas for its target.
QFont CanvasFont(const TCanvas::Impl& d, const TFont& font);

}  // namespace Platform::Graphics
