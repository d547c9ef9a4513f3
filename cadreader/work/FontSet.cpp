/*
 * Converts a control's font and background colour to a fixed-size record and back, and keeps that
 * record in the registry with the face name as a separate string value. Storing captures the
 * control and writes both values; restoring applies the record first and the face afterwards. Both
 * directions walk the same style table, so a bit written by one is read the same way by the other.
 */
#include "cadreader/work/FontSet.h"

#include "cadreader/work/WorkSettings.h"
#include "platform/forms/Control.h"
#include "platform/system/registry/Registry.h"

namespace {

// An entry's index is its bit number in the stored Style byte, so the order is part of the
// registry format: bold with underline is 1 + 4 = 5.
constexpr TFontStyle kStyleBits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};

// A stored byte other than 1 or 2 falls back to the default pitch instead of being cast unchecked.
TFontPitch PitchOf(std::uint8_t stored) {
    switch (stored) {
    case 1: return fpVariable;
    case 2: return fpFixed;
    default: return fpDefault;
    }
}

}  // namespace

FontSet FontSetOf(const TControl& control) {
    const TFont& font = *control.Font;
    // The braces zero Reserved as well, so no indeterminate byte reaches the registry.
    FontSet set{};
    set.Height = font.Height.get();
    set.Size = font.Size.get();
    set.BackColor = control.Color.get();
    set.FontColor = font.Color;
    set.Pitch = static_cast<std::uint8_t>(font.Pitch);
    for (unsigned bit = 0; bit < std::size(kStyleBits); ++bit)
        if (font.Style.Contains(kStyleBits[bit])) set.Style |= static_cast<std::uint8_t>(1u << bit);
    set.Charset = font.Charset;
    return set;
}

void ApplyFontSet(TControl& control, const FontSet& set) {
    TFont& font = *control.Font;
    font.Height = set.Height;
    font.Size = set.Size;
    control.Color = set.BackColor;
    font.Color = set.FontColor;
    font.Pitch = PitchOf(set.Pitch);
    TFontStyles style;
    for (unsigned bit = 0; bit < std::size(kStyleBits); ++bit)
        if (set.Style & (1u << bit)) style << kStyleBits[bit];
    font.Style = style;
    font.Charset = set.Charset;
}

void RestoreFont(TRegistry& registry, const char* setValue, const char* nameValue, TControl& control) {
    // A value of another type or size is not this record: it is left alone.
    try {
        FontSet set{};
        if (registry.GetDataSize(setValue) == static_cast<int>(sizeof set) &&
            registry.ReadBinaryData(setValue, &set, sizeof set) == static_cast<int>(sizeof set))
            ApplyFontSet(control, set);
    } catch (const ERegistryException&) {
    }
    // Read apart from the record, so a missing or rejected record does not keep the face from
    // being applied.
    AnsiString face;
    if (ReadSetting(&registry, nameValue, face)) control.Font->Name = face;
}

void StoreFont(TRegistry& registry, const char* setValue, const char* nameValue, const TControl& control) {
    const FontSet set = FontSetOf(control);
    registry.WriteBinaryData(setValue, &set, sizeof set);
    registry.WriteString(nameValue, control.Font->Name);
}
