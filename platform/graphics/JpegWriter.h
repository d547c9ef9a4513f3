#pragma once
// The JPEG writer library's one call, over libjpeg.
#include <cstdint>

// chroma: kJpegFullChroma keeps the colours at the picture's own resolution
// (4:4:4), so that a trace one pixel wide keeps its colour; any other value
// halves them both ways (4:2:0), as most encoders do.
inline constexpr int kJpegFullChroma = 2;

// Writes a picture as the JPEG file `fileName` (a Windows path, through the
// path mapping). `rows` are `height` top-down rows of `width` pixels, three
// bytes a pixel in the order blue, green, red, with no padding. `quality` runs
// from 1 to 100 (values outside are taken as the nearer end). The picture is
// encoded in memory and the file replaced whole, so a failure leaves an older
// file as it was. True when the file was written.
bool write_JPEG_file(const char* fileName, const std::uint8_t* rows, int width, int height, int chroma,
                     int quality);
