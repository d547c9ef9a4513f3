#pragma once
// The Qt side of controls that draw on a canvas of their own (paint box,
// status bar): a persistent image of the widget's size. Drawing on the canvas
// lands on the image and schedules a repaint; Qt's paint event only copies the
// image to the screen. An expose (shown, resized, uncovered, invalidated) runs
// the control's paint from the event loop, never inside the paint event.
#include "platform/forms/WidgetHost.h"
#include "platform/graphics/Canvas.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

namespace Platform::Forms {

class SurfaceWidget : public QWidget {
public:
    SurfaceWidget();

    // The canvas that draws on the image, and the colour of new areas. Set
    // by the control; Detach before the canvas goes.
    void Attach(TCanvas* canvas, std::function<TColor()> background);
    void Detach();
    // Runs from the event loop after an expose.
    std::function<void()> onExpose;

    // Posts one run of onExpose (several requests before it runs make one).
    void ScheduleExpose();
    // Repaints the whole widget and posts one run of onExpose.
    void Invalidate();
    // Makes the image the widget's size: the pixels that still fit stay, new
    // ones take the background colour.
    void SyncSize();
    const QImage& Image() const { return image_; }

    // While one lives, paints go into a copy of the window (a picture of the
    // screen) and are no exposes: the controls do not draw again for them.
    class CopyScope {
    public:
        CopyScope() { ++copying_; }
        ~CopyScope() { --copying_; }
        CopyScope(const CopyScope&) = delete;
        CopyScope& operator=(const CopyScope&) = delete;
    };

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SurfaceChanged(const TRect& box);

    TCanvas* canvas_ = nullptr;
    std::function<TColor()> background_;
    static inline int copying_ = 0;
    QImage image_;
    QRegion ownUpdates_;
    bool exposePending_ = false;
};

// The host of a surface control: a change of bounds resizes the image at
// once, also while the widget is hidden (Qt would wait until it shows).
class SurfaceHost : public WidgetHost {
public:
    SurfaceHost() : WidgetHost(new SurfaceWidget) {}
    SurfaceWidget* Surface() const { return static_cast<SurfaceWidget*>(Widget()); }
    void SetBounds(const QRect& bounds) override;
};

// The surface of a control made with a SurfaceHost.
inline SurfaceWidget* SurfaceOf(const TControl& control) {
    return static_cast<SurfaceHost&>(HostOf(control)).Surface();
}

}  // namespace Platform::Forms
