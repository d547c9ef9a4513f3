// Text on a canvas. Text is drawn by Qt (fonts through fontconfig) without
// antialiasing; the pen mode does not apply to text. A font of a double-byte
// character set reads its text in that set's code page, so a Big5 text shows
// in a Chinese font whatever the current language.
#include "platform/graphics/Canvas.h"

#include "platform/graphics/CanvasImpl.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/types/SysErrors.h"

#include <QFontMetrics>

using Platform::Graphics::CanvasFont;
using Platform::Graphics::PixelRect;
using Platform::Graphics::ToQColor;

namespace {

QString ToQString(const AnsiString& text, const TFont& font) {
    const int codePage = CharsetCodePage(font.Charset);
    const std::string utf8 = codePage != 0 ? Platform::ToUtf8(text.str(), codePage) : Platform::ToUtf8(text.str());
    return QString::fromStdString(utf8);
}

QFontMetrics Metrics(const TCanvas::Impl& d, const TFont& font) {
    if (d.painter && d.painter->device()) return QFontMetrics(CanvasFont(d, font), d.painter->device());
    return QFontMetrics(CanvasFont(d, font));
}

// Draws text with its cell's top-left corner at (x, y), clipped to clip when
// given; a solid brush fills background (the clip box when given, else the cell).
PixelRect DrawText(TCanvas::Impl& d, const TFont& font, const TBrush& brush, int x, int y, const QString& text,
                   const TRect* clip) {
    QPainter own;
    QPainter* p = d.painter;
    if (!p) {
        if (!d.image || !own.begin(d.image)) return {};
        p = &own;
    }
    p->save();
    const QFont qf = CanvasFont(d, font);
    const QFontMetrics fm(qf, p->device());
    const QRect cell(x, y, fm.horizontalAdvance(text), fm.height());
    QRect painted = cell;
    if (clip) {
        const QRect c(clip->Left, clip->Top, clip->Width(), clip->Height());
        p->setClipRect(c);
        painted = brush.Style == bsSolid ? c : cell.intersected(c);
    }
    if (brush.Style == bsSolid) p->fillRect(painted, ToQColor(brush.Color));
    p->setFont(qf);
    p->setPen(ToQColor(font.Color));
    p->drawText(QPoint(x, y + fm.ascent()), text);
    p->restore();
    return {painted.left(), painted.top(), painted.right() + 1, painted.bottom() + 1};
}

}  // namespace

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
    if (d_->list) throw Exception("A drawing list keeps no text");
    const QString s = ToQString(text, *Font);
    if (d_->image || d_->painter) {
        PixelRect box = DrawText(*d_, *Font, *Brush, x, y, s, nullptr);
        if (d_->image) NotifyChanged(*d_, box.Intersect({0, 0, d_->image->width(), d_->image->height()}));
    }
    PenPos = {x + Metrics(*d_, *Font).horizontalAdvance(s), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const AnsiString& text) {
    if (d_->list) throw Exception("A drawing list keeps no text");
    if (!d_->image && !d_->painter) return;
    PixelRect box = DrawText(*d_, *Font, *Brush, x, y, ToQString(text, *Font), &r);
    if (d_->image) NotifyChanged(*d_, box.Intersect({0, 0, d_->image->width(), d_->image->height()}));
}

int TCanvas::TextWidth(const AnsiString& text) {
    return Metrics(*d_, *Font).horizontalAdvance(ToQString(text, *Font));
}

int TCanvas::TextHeight(const AnsiString& text) { return Metrics(*d_, *Font).height(); }
