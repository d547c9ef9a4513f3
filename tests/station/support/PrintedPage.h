#pragma once
// A printed PDF read back as pixels: page 1 rasterised by pdftoppm without
// smoothing, so that every pixel carries a colour that was drawn.
#include <string>

class TBitmap;

namespace PrintedPage {

// False when pdftoppm cannot be started.
bool Rasterise(const std::string& pdf, int dotsPerInch, TBitmap& page);

}  // namespace PrintedPage
