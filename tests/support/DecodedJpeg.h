#pragma once
// A JPEG file decoded with libjpeg, so that a check of a written picture
// never goes through the writer under test.
#include <cstdint>
#include <filesystem>
#include <vector>

struct DecodedJpeg {
    bool ok = false;                  // false: missing or not a JPEG file
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;    // top-down rows, red, green, blue
    // Sampling factors of the colour (second) component relative to the
    // first: 1 and 1 keep colour at full resolution.
    int chromaStepX = 0;
    int chromaStepY = 0;

    struct Pixel {
        int red, green, blue;
    };
    Pixel At(int x, int y) const;
};

DecodedJpeg DecodeJpeg(const std::filesystem::path& nativePath);
