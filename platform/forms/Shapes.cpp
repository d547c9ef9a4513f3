#include "platform/forms/Shapes.h"

#include "platform/forms/WidgetHost.h"
#include "platform/graphics/Canvas.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QPainter>
#include <QWidget>

using Platform::Forms::MakeHost;

namespace {

// Draws the figure on a white image, then again in black as a mask, so that
// the pixels outside the figure (and the gaps of a hatched brush) stay clear.
class ShapeWidget : public QWidget {
public:
    TShape* shape = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!shape || width() <= 0 || height() <= 0) return;
        QImage figure(size(), QImage::Format_RGB32);
        figure.fill(Qt::white);
        QImage mask(size(), QImage::Format_RGB32);
        mask.fill(Qt::white);
        {
            TCanvas canvas;
            canvas.SetImageTarget(&figure);
            shape->DrawFigure(&canvas);
        }
        {
            TCanvas canvas;
            canvas.SetImageTarget(&mask);
            canvas.Pen->Assign(shape->Pen);
            canvas.Pen->Color = clBlack;
            canvas.Pen->Mode = pmCopy;
            canvas.Brush->Assign(shape->Brush);
            canvas.Brush->Color = clBlack;
            shape->TraceFigure(&canvas);
        }
        QImage shown = figure.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < shown.height(); ++y) {
            auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
            const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                if (qRed(in[x]) != 0) out[x] = qRgba(0, 0, 0, 0);
        }
        QPainter painter(this);
        painter.drawImage(0, 0, shown);
        shape->LookShown();
    }
};

ShapeWidget* ShapeWidgetOf(const TControl& c) { return static_cast<ShapeWidget*>(HostOf(c).Widget()); }

}  // namespace

TShape::TShape(TComponent* owner) : TControl(owner, MakeHost(new ShapeWidget)) {
    ShapeWidget* widget = ShapeWidgetOf(*this);
    widget->shape = this;
    widget->setAttribute(Qt::WA_TranslucentBackground);
    HostOf(*this).Widget()->resize(65, 65);
    // Pen and brush are plain fields: look for changes whenever the event
    // loop is about to wait, and repaint then.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, widget, [this] {
            if (!Destroying() && LookChanged()) Invalidate();
        });
}

void TShape::SetShape(const TShapeType& value) {
    shape_ = value;
    Invalidate();
}

bool TShape::LookChanged() const {
    return shape_ != shownShape_ || pen_.Color != shownPen_.Color || pen_.Width != shownPen_.Width ||
           pen_.Style != shownPen_.Style || pen_.Mode != shownPen_.Mode || brush_.Color != shownBrush_.Color ||
           brush_.Style != shownBrush_.Style;
}

void TShape::LookShown() {
    shownPen_ = pen_;
    shownBrush_ = brush_;
    shownShape_ = shape_;
}

void TShape::DrawFigure(TCanvas* canvas) const {
    canvas->Pen->Assign(&pen_);
    canvas->Brush->Assign(&brush_);
    TraceFigure(canvas);
}

void TShape::TraceFigure(TCanvas* canvas) const {
    // The pen's middle runs half a pen inside the bounds, so that the whole
    // line stays inside; square and circle are centred in the shorter side.
    const int penWidth = std::max(pen_.Width, 1);
    int x = penWidth / 2;
    int y = x;
    int w = GetWidth() - penWidth + 1;
    int h = GetHeight() - penWidth + 1;
    if (pen_.Width == 0) {
        --w;
        --h;
    }
    const int side = std::min(w, h);
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = side;
        h = side;
    }
    switch (shape_) {
    case stRoundRect:
    case stRoundSquare: canvas->RoundRect(x, y, x + w, y + h, side / 4, side / 4); break;
    case stEllipse:
    case stCircle: canvas->Ellipse(x, y, x + w, y + h); break;
    default: canvas->Rectangle(x, y, x + w, y + h); break;
    }
}
