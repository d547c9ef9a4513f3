// PNG files of bitmaps are the bytes Qt's own writer makes of them, however
// they are worked out.
#include "CanvasTestSupport.h"

#include "platform/system/Paths.h"
#include "platform/testing/QtWrittenPng.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

namespace {

using Pixel = std::function<std::uint32_t(int x, int y)>;

void Paint(TBitmap& b, int width, int height, const Pixel& pixel) {
    // The rows are written below as 32-bit values, so the format must be pf32bit before any scan
    // line is used.
    b.PixelFormat = pf32bit;
    b.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        // Fetched anew for each row, so nothing is assumed about the distance between rows or
        // their order in memory.
        auto* row = static_cast<std::uint32_t*>(b.ScanLine[y]);
        // Forces the top byte to ff, since the pixel functions supply just the lower 24 bits.
        for (int x = 0; x < width; ++x) row[x] = 0xff000000u | pixel(x, y);
    }
}

// Goes through the bitmap's own SaveToFile and reads back the raw bytes. Each call overwrites the
// same file, so the result has to be read before the next save.
std::string Saved(const TBitmap& b) {
    std::filesystem::create_directories(Platform::NativePath("C:\\Pictures"));
    b.SaveToFile("C:\\Pictures\\Compared.png");
    std::ifstream in(Platform::NativePath("C:\\Pictures\\Compared.png"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A board's picture: black, pads and tracks in a few colours, and a busy
// corner of every colour.
std::uint32_t BoardPixel(int x, int y) {
    if (x < 300 && y < 200) {
        // Unsigned products wrap around, so the corner looks random but is the same on every run.
        std::uint32_t h = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
        return (h ^ (h >> 13)) & 0xffffff;
    }
    // Pads are 6x6 squares repeating every 97 columns and 61 rows; tracks fill 300 of every 400
    // columns on each 37th row. The first match wins, so these cover the colours tested below.
    if ((x % 97 < 6 && y % 61 < 6) || (y % 37 == 0 && x % 400 < 300)) return 0xc08020;
    if (x % 53 == 0 && y % 200 < 150) return 0x20c040;
    if ((x + y) % 301 < 2) return 0x4060ff;
    return 0;
}

}  // namespace

TEST(PngFile, IsTheFileQtsWriterMakesOfEveryKindOfPicture) {
    struct Case {
        const char* name;
        int width, height;
        Pixel pixel;
        bool ownEncoder;  // else too small for it
    };
    const Case cases[] = {
        {"board", 1920, 1080, BoardPixel, true},
        {"gradient", 700, 500, [](int x, int y) -> std::uint32_t { return (x & 0xff) << 16 | (y & 0xff) << 8 | ((x + y) & 0xff); }, true},
        {"grey", 640, 480, [](int x, int y) -> std::uint32_t { return ((x * y) & 0xff) * 0x010101u; }, true},
        {"one pixel wide", 1, 250000, [](int, int y) -> std::uint32_t { return y % 1000 < 500 ? 0xff0000 : y & 0xff; }, true},
        {"one row", 250000, 1, [](int x, int) -> std::uint32_t { return x % 1000 < 500 ? 0x00ff00 : x & 0xff; }, true},
        {"small", 7, 5, [](int x, int y) -> std::uint32_t { return x * 30 + y; }, false},
    };
    for (const Case& c : cases) {
        TBitmap b;
        Paint(b, c.width, c.height, c.pixel);
        const std::string expected = Platform::Testing::QtWrittenPng(b);
        ASSERT_FALSE(expected.empty()) << c.name;
        const std::string own = Platform::Testing::OwnEncodedPng(b);
        // Checked both ways: the own encoder must return data for the large pictures and an empty
        // string for the small one, so falling back unnoticed fails the test.
        EXPECT_EQ(own.empty(), !c.ownEncoder) << c.name;
        if (!own.empty()) {
            // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
            EXPECT_TRUE(own == expected) << c.name;
        }
        // The saved file must match whether or not the own encoder took the picture.
        EXPECT_TRUE(Saved(b) == expected) << c.name;
    }
}

// Noise does not compress: its file comes from Qt's writer itself.
TEST(PngFile, OfNoiseIsQtsFileToo) {
    // A fixed seed, and Paint asks for each pixel once in row order, so every run gets the same
    // noise.
    std::mt19937 random(3);
    TBitmap b;
    Paint(b, 800, 600, [&random](int, int) { return static_cast<std::uint32_t>(random()) & 0xffffff; });
    // An empty result is how the own encoder declines a picture. The size is not the reason here,
    // as 800x600 is larger than the accepted 640x480 picture.
    EXPECT_TRUE(Platform::Testing::OwnEncodedPng(b).empty());
    EXPECT_TRUE(Saved(b) == Platform::Testing::QtWrittenPng(b));
}
