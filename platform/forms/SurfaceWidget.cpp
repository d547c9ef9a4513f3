#include "platform/forms/SurfaceWidget.h"

#include "platform/graphics/SurfaceImage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace Platform::Forms {

SurfaceWidget::SurfaceWidget() : image_(0, 0, QImage::Format_RGB32) {
    // The image covers every pixel: Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::Attach(TCanvas* canvas, std::function<TColor()> background) {
    canvas_ = canvas;
    background_ = std::move(background);
    SyncSize();
    canvas_->SetImageTarget(&image_, [this](const TRect& box) { SurfaceChanged(box); });
}

void SurfaceWidget::Detach() {
    if (canvas_) canvas_->ClearTarget();
    canvas_ = nullptr;
    onExpose = nullptr;
}

void SurfaceWidget::SurfaceChanged(const TRect& box) {
    const QRect r(box.Left, box.Top, box.Width(), box.Height());
    ownUpdates_ += r;
    update(r);
}

void SurfaceWidget::ScheduleExpose() {
    if (exposePending_ || !onExpose) return;
    exposePending_ = true;
    QTimer::singleShot(0, this, [this] {
        exposePending_ = false;
        if (onExpose) onExpose();
    });
}

void SurfaceWidget::SyncSize() {
    // Nothing draws on a surface before its control attaches a canvas: a
    // control placed on its owner first gets no picture of Qt's first size.
    if (!canvas_) return;
    const QSize wanted = size();
    if (image_.size() == wanted) return;
    QImage grown = Platform::Graphics::NewSurfaceImage(wanted);
    grown.fill(background_ ? ToQColor(background_()) : QColor(Qt::white));
    if (!image_.isNull() && !grown.isNull()) {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image_);
    }
    // The canvas keeps pointing at image_, which now holds the new size.
    image_ = std::move(grown);
    if (isVisible()) Invalidate();
}

void SurfaceWidget::Invalidate() {
    // The whole widget paints again after the control's paint, which is
    // already on its way: that paint event is no new expose.
    ownUpdates_ = QRegion(rect());
    update();
    // A hidden control paints when it shows.
    if (isVisible()) ScheduleExpose();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    SyncSize();
    QPainter p(this);
    for (const QRect& r : event->region()) p.drawImage(r.topLeft(), image_, r);
    if (copying_ > 0) return;
    // Areas that this widget did not ask for were exposed by the window
    // system or a parent: the control paints them again.
    QRegion exposed = event->region() - ownUpdates_;
    ownUpdates_ = QRegion();
    // What lies under a child control is the child's to show: a child that
    // repaints itself (a progress bar on a status bar) exposes nothing here.
    for (QObject* object : children())
        if (auto* child = qobject_cast<QWidget*>(object); child && child->isVisible())
            exposed -= child->geometry();
    if (!exposed.isEmpty()) ScheduleExpose();
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SyncSize();
}

void SurfaceWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Invalidate();
}

void SurfaceHost::SetBounds(const QRect& bounds) {
    WidgetHost::SetBounds(bounds);
    Surface()->SyncSize();
}

}  // namespace Platform::Forms
