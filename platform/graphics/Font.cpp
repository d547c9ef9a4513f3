/*
 * Converts a font's one stored height between pixels and points, and turns its face name into
 * UTF-8 through the code page of its character set. Both size conversions flip the sign, so a
 * negative height reads as a positive size.
 */
#include "platform/graphics/Font.h"

#include "platform/system/text/CodePage.h"

#include <cstdlib>

namespace {
constexpr int kPixelsPerInch = 96;

// Rounds half away from zero, as the class library's MulDiv does.
int MulDivRound(int value, int numerator, int denominator) {
    const long long p = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(p >= 0 ? (p + half) / denominator : (p - half) / denominator);
}
}  // namespace

int TFont::GetSize() const { return -MulDivRound(height_, 72, kPixelsPerInch); }

// 8 points give 768 / 72, rounded to 11, so height_ becomes -11. Heights of -10 and -11 both read
// back as 8 points.
void TFont::SetSize(const int& points) { height_ = -MulDivRound(points, kPixelsPerInch, 72); }

int TFont::PixelSize() const {
    const int h = std::abs(height_);
    // A height of 0 counts as one pixel.
    return h > 0 ? h : 1;
}

int CharsetCodePage(TFontCharset charset) {
    switch (charset) {
    case SHIFTJIS_CHARSET: return 932;
    case GB2312_CHARSET: return 936;
    case CHINESEBIG5_CHARSET: return 950;
    default: return 0;
    }
}

std::string FaceNameUtf8(const TFont& font) {
    const int codePage = CharsetCodePage(font.Charset);
    return codePage != 0 ? Platform::ToUtf8(font.Name.str(), codePage) : Platform::ToUtf8(font.Name.str());
}
