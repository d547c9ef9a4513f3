#pragma once
// A copy of a form's client area as the screen shows it: its controls, the
// MDI area with its child windows and what the paint boxes hold. The copy is
// drawn from the program's own windows, so it needs no display, and a window
// of another program lying over the form never shows in it.
#include <cstdint>

class TForm;

namespace Platform::Forms {

// A picture the caller owns: `height` top-down rows of `width` pixels, three
// bytes a pixel in the order blue, green, red, with no padding between rows.
struct BgrPicture {
    std::uint8_t* rows = nullptr;
    int width = 0;
    int height = 0;
};

// Copies the client area into the picture at (0, 0), the smaller of the two
// widths by the smaller of the two heights; pixels beyond stay as they were.
// False when there is nothing to copy (an empty client area or picture) or
// the copy failed.
bool CopyClientArea(const TForm& form, const BgrPicture& picture);

}  // namespace Platform::Forms
