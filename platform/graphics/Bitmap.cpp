#include "platform/graphics/Bitmap.h"

#include "platform/graphics/SurfaceImage.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {

bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

// A picture of at most 256 colours as Qt's palette picture of it, when
// that holds every pixel's colour exactly; else null. Qt's PNG writer writes
// it in a quarter of the bytes and without its row filters, which cost most
// of the time of a truecolour PNG.
QImage ExactPaletteCopy(const QImage& image) {
    if (image.format() != QImage::Format_RGB32) return {};
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (indexed.isNull()) return {};
    // Only the colour counts: the fourth byte of an RGB32 pixel is no part of it.
    constexpr QRgb kColour = 0xffffff;
    const QList<QRgb> table = indexed.colorTable();
    constexpr int kPaletteSize = 256;
    QRgb colours[kPaletteSize] = {};
    std::copy_n(table.constData(), std::min<qsizetype>(table.size(), kPaletteSize), colours);
    // Each row is compared whole, without a branch per pixel; an index past
    // the table fails the picture after its row.
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const uchar* indexes = indexed.constScanLine(y);
        QRgb differ = 0;
        uchar highest = 0;
        for (int x = 0; x < width; ++x) {
            differ |= colours[indexes[x]] ^ pixels[x];
            highest = std::max(highest, indexes[x]);
        }
        if ((differ & kColour) != 0 || highest >= table.size()) return {};
    }
    return indexed;
}

}  // namespace

void TBitmap::SetPixelFormat(const TPixelFormat& f) {
    // Pixels stay 32-bit whatever is asked; only formats the system uses are taken.
    if (f != pfDevice && f != pf24bit && f != pf32bit) throw EInvalidGraphic("Unsupported bitmap pixel format");
    format_ = f;
}

TBitmap::TBitmap() : image_(std::make_unique<QImage>()), canvas_(std::make_unique<TCanvas>()) {
    canvas_->SetImageTarget(image_.get());
}

TBitmap::~TBitmap() = default;

int TBitmap::GetWidth() const { return image_->isNull() ? emptyWidth_ : image_->width(); }
int TBitmap::GetHeight() const { return image_->isNull() ? emptyHeight_ : image_->height(); }

void TBitmap::SetSize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    emptyWidth_ = width;
    emptyHeight_ = height;
    if (width == image_->width() && height == image_->height()) return;
    QImage next;
    if (width > 0 && height > 0) {
        next = Platform::Graphics::NewSurfaceImage(QSize(width, height));
        if (next.isNull()) throw EOutOfMemory("Out of memory for a bitmap");
        next.fill(Qt::white);
        if (!image_->isNull()) {
            QPainter p(&next);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, *image_);
        }
    }
    *image_ = std::move(next);
}

void* TBitmap::GetScanLine(int row) const {
    if (row < 0 || row >= image_->height()) throw ERangeError("Scan line index out of range");
    return image_->scanLine(row);
}

void TBitmap::LoadFromFile(const AnsiString& fileName) {
    QFile file(QString::fromStdString(Platform::NativePath(fileName)));
    if (!file.open(QIODevice::ReadOnly)) throw EFOpenError("Cannot open file \"" + fileName.str() + "\"");
    QImageReader reader(&file);
    QImage loaded = reader.read();
    if (loaded.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
    *image_ = loaded.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::SaveToFile(const AnsiString& fileName) const {
    const std::string path = Platform::NativePath(fileName);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A PNG is written with the fastest compression (Qt's quality 80 is zlib
    // level 1): a little larger, the same pixels, and a picture of the board
    // view is written in a fraction of the default time.
    constexpr int kPngQuality = 80;
    const bool png = EndsWithNoCase(path, ".png");
    const QImage palette = png ? ExactPaletteCopy(*image_) : QImage();
    const QImage& written = palette.isNull() ? *image_ : palette;
    if (!written.save(&buffer, png ? "PNG" : "BMP", png ? kPngQuality : -1))
        throw EInvalidGraphic("Cannot encode the bitmap");
    std::string error;
    if (!Platform::ReplaceFileContents(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                       &error))
        throw EFCreateError("Cannot create file \"" + fileName.str() + "\": " + error);
}

void TBitmap::Assign(const TBitmap* source) {
    if (!source || source == this) return;
    *image_ = *source->image_;
    format_ = source->format_;
    HandleType = source->HandleType;
}

QImage* TBitmap::Image() { return image_.get(); }
const QImage* TBitmap::Image() const { return image_.get(); }
