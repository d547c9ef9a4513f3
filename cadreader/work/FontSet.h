#pragma once
// One font as the library stores it in the registry: a record of 20 raw
// bytes (height, size, the control's background colour, font colour, pitch,
// style, character set) and the face name as a string value beside it. The
// work window and the BOM window keep their fonts this way.
#include <cstddef>
#include <cstdint>

class TControl;
class TRegistry;

// "細明體", the traditional Chinese face of FontModeChinese, in its own code
// page (Big5) whatever the language of the run; its character set says so.
inline constexpr char kChineseFace[] = "\xB2\xD3\xA9\xFA\xC5\xE9";

struct FontSet {
    std::int32_t Height;
    std::int32_t Size;         // points; applied after the height, so it decides
    std::int32_t BackColor;    // the control's colour
    std::int32_t FontColor;
    std::uint8_t Pitch;        // 0 default, 1 variable, 2 fixed
    std::uint8_t Style;        // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    std::uint8_t Charset;
    std::uint8_t Reserved;
};
static_assert(sizeof(FontSet) == 20);
static_assert(offsetof(FontSet, Height) == 0);
static_assert(offsetof(FontSet, Size) == 4);
static_assert(offsetof(FontSet, BackColor) == 8);
static_assert(offsetof(FontSet, FontColor) == 12);
static_assert(offsetof(FontSet, Pitch) == 16);
static_assert(offsetof(FontSet, Style) == 17);
static_assert(offsetof(FontSet, Charset) == 18);

FontSet FontSetOf(const TControl& control);
void ApplyFontSet(TControl& control, const FontSet& set);

// Applies the record and then the face of the open key where they exist; a
// record of another size than 20 bytes is left alone.
void RestoreFont(TRegistry& registry, const char* setValue, const char* nameValue, TControl& control);
void StoreFont(TRegistry& registry, const char* setValue, const char* nameValue, const TControl& control);
