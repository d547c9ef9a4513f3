/*
 * Copies the top left part of a form's client area into the caller's 24-bit BGR buffer, by
 * grabbing the widget as an image, scaling and converting it, then copying rows. It returns false
 * if there is nothing to copy.
 */
#include "platform/forms/ClientAreaCopy.h"

#include "platform/forms/FormHost.h"
#include "platform/forms/SurfaceWidget.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Platform::Forms {

namespace {
constexpr int kBytesPerPixel = 3;
}

bool CopyClientArea(const TForm& form, const BgrPicture& picture) {
    if (!picture.rows || picture.width <= 0 || picture.height <= 0) return false;
    QWidget* client = FormHostOf(form).Client();
    const int width = std::min(client->width(), picture.width);
    const int height = std::min(client->height(), picture.height);
    if (width <= 0 || height <= 0) return false;
    QImage shot;
    {
        // The scope covers the grab alone and ends before the conversion.
        SurfaceWidget::CopyScope copying;
        shot = client->grab(QRect(0, 0, width, height)).toImage();
    }
    if (shot.isNull()) return false;
    // On a scaled screen the copy holds device pixels; the picture counts
    // the form's own.
    if (shot.size() != QSize(width, height)) shot = shot.scaled(width, height);
    shot = shot.convertToFormat(QImage::Format_BGR888);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * kBytesPerPixel;
    const std::size_t copied = static_cast<std::size_t>(width) * kBytesPerPixel;
    // Rows go one by one because QImage pads lines to 4 bytes: 5 pixels take 15 bytes in the
    // picture, 16 in the image.
    for (int y = 0; y < height; ++y) std::memcpy(picture.rows + y * rowBytes, shot.constScanLine(y), copied);
    return true;
}

}  // namespace Platform::Forms
