/*
 * Draws a built-in SVG into a transparent pixmap, or gives a null one when the name, side or file
 * is unusable.
 */
#include "platform/forms/ProgramPictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace Platform::Forms {

QPixmap ProgramPicture(const QString& name, int side, qreal ratio) {
    if (name.isEmpty() || side <= 0) return {};
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
    // Asked first, so that a missing picture leaves no warning on the console.
    if (!QFile::exists(path)) return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    // A side of 16 at ratio 1.5 gives 24 device pixels.
    const int devicePixels = static_cast<int>(std::lround(side * ratio));
    QPixmap picture(devicePixels, devicePixels);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is changed and returned.
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

}  // namespace Platform::Forms
