#pragma once
// The canvas font. Name is in the current code page; fontconfig maps the
// system's font names ("MS Sans Serif", the Japanese gothic faces) to the
// installed faces. Size (points) and Height (pixels, negative for the
// character height) are two views of one value at 96 pixels per inch.
#include "platform/base/Property.h"
#include "platform/graphics/Color.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/EnumSet.h"

#include <cstdint>
#include <string>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// Fixed asks for a face whose characters are all one width; default and
// variable leave the face as named.
enum TFontPitch { fpDefault, fpVariable, fpFixed };

using TFontStyles = EnumSet<TFontStyle>;

using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset GB2312_CHARSET = 134;
constexpr TFontCharset CHINESEBIG5_CHARSET = 136;

class TFont {
public:
    TFont() = default;
    TFont(const TFont& o) { Assign(&o); }
    TFont& operator=(const TFont& o) { Assign(&o); return *this; }

    AnsiString Name = "MS Sans Serif";
    TColor Color = clWindowText;
    TFontStyles Style;
    TFontCharset Charset = DEFAULT_CHARSET;
    TFontPitch Pitch = fpDefault;
    Property<int> Size = BindProperty<&TFont::GetSize, &TFont::SetSize>(this);
    Property<int> Height = BindProperty<&TFont::GetHeight, &TFont::SetHeight>(this);

    void Assign(const TFont* o) {
        if (!o || o == this) return;
        Name = o->Name;
        Color = o->Color;
        Style = o->Style;
        Charset = o->Charset;
        Pitch = o->Pitch;
        height_ = o->height_;
    }

    // Pixel height of the characters (the em size) on a 96-pixels-per-inch surface.
    int PixelSize() const;

    int GetSize() const;
    void SetSize(const int& points);
    int GetHeight() const { return height_; }
    void SetHeight(const int& pixels) { height_ = pixels; }

private:
    int height_ = -11;  // 8 points
};

// The code page that a Japanese or Chinese character set stands for (932,
// 936, 950); 0, the current code page, for any other.
int CharsetCodePage(TFontCharset charset);

// The face name in UTF-8. A Japanese or Chinese character set names the code
// page the name is written in ("細明體" in Big5); any other takes the current one.
std::string FaceNameUtf8(const TFont& font);
