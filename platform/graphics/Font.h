#pragma once
// The canvas font. Name is in the current code page; fontconfig maps the
// system's font names ("MS Sans Serif", the Japanese gothic faces) to the
// installed faces. Size (points) and Height (pixels, negative for the
// character height) are two views of one value at 96 pixels per inch.
#include "platform/graphics/Color.h"
#include "platform/system/AnsiString.h"

#include <cstdint>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// The class library's set of font styles.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    TFontStyles& operator<<(TFontStyle s) { bits_ |= Bit(s); return *this; }
    TFontStyles& operator>>(TFontStyle s) { bits_ &= ~Bit(s); return *this; }
    constexpr bool Contains(TFontStyle s) const { return (bits_ & Bit(s)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    friend constexpr bool operator==(const TFontStyles&, const TFontStyles&) = default;

private:
    static constexpr unsigned Bit(TFontStyle s) { return 1u << static_cast<unsigned>(s); }
    unsigned bits_ = 0;
};

using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset GB2312_CHARSET = 134;
constexpr TFontCharset CHINESEBIG5_CHARSET = 136;

class TFont {
    class SizeProperty {
    public:
        explicit SizeProperty(TFont& f) : f_(f) {}
        operator int() const { return f_.GetSize(); }
        int get() const { return f_.GetSize(); }
        SizeProperty& operator=(int points) { f_.SetSize(points); return *this; }
        SizeProperty& operator=(const SizeProperty& o) { return *this = o.get(); }
    private:
        TFont& f_;
    };
    class HeightProperty {
    public:
        explicit HeightProperty(TFont& f) : f_(f) {}
        operator int() const { return f_.height_; }
        int get() const { return f_.height_; }
        HeightProperty& operator=(int pixels) { f_.height_ = pixels; return *this; }
        HeightProperty& operator=(const HeightProperty& o) { return *this = o.get(); }
    private:
        TFont& f_;
    };

public:
    TFont() = default;
    TFont(const TFont& o) { Assign(&o); }
    TFont& operator=(const TFont& o) { Assign(&o); return *this; }

    AnsiString Name = "MS Sans Serif";
    TColor Color = clWindowText;
    TFontStyles Style;
    TFontCharset Charset = DEFAULT_CHARSET;
    SizeProperty Size{*this};
    HeightProperty Height{*this};

    void Assign(const TFont* o) {
        if (!o || o == this) return;
        Name = o->Name;
        Color = o->Color;
        Style = o->Style;
        Charset = o->Charset;
        height_ = o->height_;
    }

    // Pixel height of the characters (the em size) on a 96-pixels-per-inch surface.
    int PixelSize() const;

private:
    int GetSize() const;
    void SetSize(int points);
    int height_ = -11;  // 8 points
};
