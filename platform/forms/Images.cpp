/*
 * Shows a bitmap in a Qt widget and repaints it when its contents change. Each paint records the
 * cache key of the image it drew; whenever the event loop is about to wait, the current key is
 * compared with that one and a difference invalidates the control.
 */
#include "platform/forms/Images.h"

#include "platform/forms/WidgetHost.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QPainter>
#include <QWidget>

using Platform::Forms::MakeHost;

namespace {

class ImageWidget : public QWidget {
public:
    TImage* image = nullptr;
    qint64 shownKey = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!image) return;
        const QImage* picture = image->Picture->Bitmap->Image();
        // Recorded before the null test, so that an empty picture also counts as shown and is not
        // invalidated again at every wait.
        shownKey = picture->cacheKey();
        if (picture->isNull()) return;
        QPainter painter(this);
        if (image->Stretch) {
            painter.drawImage(rect(), *picture);
            return;
        }
        QPoint at(0, 0);
        // A picture larger than the control gets a negative offset and loses both sides alike: 205
        // wide in 105 starts at -50.
        if (image->Center) at = QPoint((width() - picture->width()) / 2, (height() - picture->height()) / 2);
        painter.drawImage(at, *picture);
    }
};

ImageWidget* ImageWidgetOf(const TControl& c) { return static_cast<ImageWidget*>(HostOf(c).Widget()); }

}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner, MakeHost(new ImageWidget)) {
    ImageWidget* widget = ImageWidgetOf(*this);
    widget->image = this;
    widget->resize(105, 105);
    // The bitmap changes without telling (loading, drawing on its canvas):
    // look whenever the event loop is about to wait.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, widget, [this, widget] {
            // The widget is also the connection's context object, so Qt drops the connection when
            // the widget is destroyed.
            if (!Destroying() && Picture->Bitmap->Image()->cacheKey() != widget->shownKey) Invalidate();
        });
}

void TImage::SetStretch(const bool& value) {
    stretch_ = value;
    Invalidate();
}

void TImage::SetCenter(const bool& value) {
    center_ = value;
    Invalidate();
}
