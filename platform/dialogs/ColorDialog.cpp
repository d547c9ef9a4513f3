/*
 * Runs the colour dialog, answered by the script when one is active and by Qt's dialog otherwise,
 * and converts the custom colours between list lines and colour values. For the Qt dialog, Execute
 * copies the list into Qt's slots first and copies them back only after a confirmation.
 */
#include "platform/dialogs/ColorDialog.h"

#include "platform/dialogs/DialogRun.h"
#include "platform/forms/WidgetHost.h"

#include <QColorDialog>
#include <cstdio>
#include <cstdlib>

namespace {

// Slot 0 gives "ColorA", slot 15 "ColorP".
AnsiString SlotName(int slot) { return AnsiString("Color") + AnsiString(static_cast<char>('A' + slot)); }

TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace

TColorDialog::TColorDialog(TComponent* owner)
    : TCommonDialog(owner), customColors_(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

TColor TColorDialog::CustomColor(int slot) const {
    const int index = CustomColors->IndexOfName(SlotName(slot));
    if (index < 0) return clWhite;
    const std::string line = (*CustomColors)[index].str();
    const std::string value = line.substr(line.find('=') + 1);
    // Up to eight digits pass, so "0000FF80" is read, while a value above FFFFFF is refused below.
    if (value.empty() || value.size() > 8) return clWhite;
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(value.c_str(), &end, 16);
    if (*end != '\0' || parsed > 0xFFFFFFu) return clWhite;
    return static_cast<TColor>(parsed);
}

void TColorDialog::SetCustomColor(int slot, TColor color) {
    char text[16];
    // Red is the low byte, so pure red is stored as "0000FF".
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(ColorToRGB(color)) & 0xFFFFFFu);
    CustomColors->Values[SlotName(slot)] = AnsiString(text);
}

bool TColorDialog::Execute() {
    if (Script::Active()) {
        // The script works on this object and may set Color before it cancels.
        const TColor before = Color;
        if (Platform::Dialogs::PlayScripted(Script::kColorDialog, *this)) return true;
        Color = before;
        return false;
    }
    // Qt shares these slots among its colour dialogs, so they are loaded at each run.
    for (int i = 0; i < kCustomColorCount; ++i)
        QColorDialog::setCustomColor(i, Platform::Forms::ToQColor(CustomColor(i)));
    QColorDialog dialog(Platform::Forms::ToQColor(Color), Platform::Dialogs::DialogOwner());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    Color = FromQColor(dialog.selectedColor());
    for (int i = 0; i < kCustomColorCount; ++i) SetCustomColor(i, FromQColor(QColorDialog::customColor(i)));
    return true;
}
