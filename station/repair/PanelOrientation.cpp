// How one panel of a stepped and repeated sheet lies against the first: the
// letters of its orientation text, then its offset. The panel key-in and the
// ATG-ATF importer share it, so that a point placed by the one is found by
// the other.
#include "station/document/Form2.h"

#include <utility>

namespace {

// Forward, a position relative to the first panel: "D" turns it a quarter
// turn, "X" mirrors Y and "Y" mirrors X. Backward undoes each.
void ApplyLetter(char letter, float& x, float& y, bool backward) {
    switch (letter) {
    case 'D':
        // Forward (x, y) becomes (y, -x); backward (-y, x).
        if (backward) y = -y;
        else x = -x;
        std::swap(x, y);
        break;
    case 'X': y = -y; break;
    case 'Y': x = -x; break;
    default: break;   // "O" and any other letter leave the position alone
    }
}

}  // namespace

// A text without letters still moves the point by the panel's offset, as
// "O" does: a panel line the importer wrote without letters is no panel 1.
void TForm2::ApplyPanelOrientation(float& x, float& y, bool backward, const AnsiString& text, float panelX,
                                   float panelY) {
    const std::string letters = text.UpperCase().str();
    if (backward) {
        x -= panelX;
        y -= panelY;
        for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) ApplyLetter(*letter, x, y, true);
        return;
    }
    for (const char letter : letters) ApplyLetter(letter, x, y, false);
    x += panelX;
    y += panelY;
}
