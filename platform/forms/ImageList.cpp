/*
 * Cuts bitmaps into pictures of one size and draws them by index. Both ways of adding meet in
 * AddImages, which stores each pixel as either opaque or fully transparent, and drawing looks
 * pictures up through ImageAt, where a bad index gives null. The size has to be set before images
 * are added, since changing it empties the list.
 */
#include "platform/forms/ImageList.h"

#include "platform/graphics/CanvasImpl.h"

#include <QImage>
#include <QPainter>

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

TImageList::~TImageList() = default;

void TImageList::SetWidth(const int& value) {
    if (value == width_) return;
    // At least 1, because AddImages divides by the width.
    width_ = std::max(1, value);
    Clear();
}

void TImageList::SetHeight(const int& value) {
    if (value == height_) return;
    height_ = std::max(1, value);
    Clear();
}

int TImageList::Add(TBitmap* image, TBitmap* mask) { return AddImages(image, mask, false, clNone); }

int TImageList::AddMasked(TBitmap* image, TColor maskColor) { return AddImages(image, nullptr, true, maskColor); }

int TImageList::AddImages(const TBitmap* image, const TBitmap* mask, bool byColor, TColor maskColor) {
    if (!image) return -1;
    const QImage& source = *image->Image();
    const int first = GetCount();
    // Only whole pieces count: a bitmap 40 wide with a width of 16 gives two images and its last 8
    // columns are left out. One narrower than the width adds nothing and the result is -1.
    const int pieces = source.width() / width_;
    const QRgb key = Platform::Graphics::ToQColor(maskColor).rgb() | 0xFF000000u;
    for (int p = 0; p < pieces; ++p) {
        auto piece = std::make_unique<QImage>(width_, height_, QImage::Format_ARGB32);
        piece->fill(Qt::transparent);
        // Rows that the bitmap does not reach stay transparent from the fill above.
        for (int y = 0; y < std::min(height_, source.height()); ++y)
            for (int x = 0; x < width_; ++x) {
                const int sx = p * width_ + x;
                const QRgb pixel = source.pixel(sx, y) | 0xFF000000u;
                bool transparent = byColor && pixel == key;
                // Where the mask covers a pixel it alone decides, white meaning transparent.
                // Pixels beyond the mask's edge keep the result of the colour test.
                if (mask && sx < mask->Image()->width() && y < mask->Image()->height())
                    transparent = (mask->Image()->pixel(sx, y) & 0xFFFFFFu) == 0xFFFFFFu;
                if (!transparent) piece->setPixel(x, y, pixel);
            }
        images_.push_back(std::move(piece));
    }
    return pieces > 0 ? first : -1;
}

void TImageList::Delete(int index) {
    if (index >= 0 && index < GetCount()) images_.erase(images_.begin() + index);
}

void TImageList::Clear() { images_.clear(); }

const QImage* TImageList::ImageAt(int index) const {
    return index >= 0 && index < GetCount() ? images_[static_cast<std::size_t>(index)].get() : nullptr;
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const {
    const QImage* image = ImageAt(index);
    if (!canvas || !image) return;
    // QImage shares its data until written to, so greying this copy leaves the list's own image as
    // it was.
    QImage shown = *image;
    if (!enabled) {
        // A disabled image is drawn in grey.
        for (int py = 0; py < shown.height(); ++py)
            for (int px = 0; px < shown.width(); ++px) {
                const QRgb c = shown.pixel(px, py);
                if (qAlpha(c) == 0) continue;
                // Pulls the grey level two thirds of the way to 0xC0: black becomes 384 / 3 = 128
                // and white (255 + 384) / 3 = 213.
                const int g = (qGray(c) + 2 * 0xC0) / 3;
                shown.setPixel(px, py, qRgb(g, g, g));
            }
    }
    if (canvas->TargetImage()) {
        // Composed over what is there, then copied through the canvas so
        // that its listener (a paint box) hears of the change.
        TBitmap composed;
        composed.SetSize(width_, height_);
        composed.Canvas->CopyRect(Rect(0, 0, width_, height_), canvas, Rect(x, y, x + width_, y + height_));
        {
            // The block ends the painter before composed is read by the canvas.
            QPainter painter(composed.Image());
            painter.drawImage(0, 0, shown);
        }
        canvas->Draw(x, y, &composed);
    } else if (QPainter* painter = canvas->TargetPainter()) {
        painter->drawImage(x, y, shown);
    }
}

void TImageList::GetBitmap(int index, TBitmap* image) const {
    const QImage* source = ImageAt(index);
    if (!source || !image) return;
    image->SetSize(width_, height_);
    QImage* target = image->Image();
    target->fill(Qt::white);
    QPainter painter(target);
    painter.drawImage(0, 0, *source);
}
