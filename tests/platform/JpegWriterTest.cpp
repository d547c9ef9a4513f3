// The JPEG writer: the rows' blue-green-red order, full colour resolution
// for the station's pictures, and the file written whole or not at all.
#include "platform/graphics/JpegWriter.h"
#include "platform/system/files/Paths.h"
#include "tests/support/DecodedJpeg.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kQuality = 100;
// What a pixel of a flat area may move by through the encoding.
constexpr int kFlatTolerance = 6;

struct Bgr {
    std::uint8_t blue, green, red;
};

// A picture of one colour, blue-green-red rows as the station hands them over.
std::vector<std::uint8_t> Flat(int width, int height, Bgr colour) {
    std::vector<std::uint8_t> rows;
    for (int i = 0; i < width * height; ++i) rows.insert(rows.end(), {colour.blue, colour.green, colour.red});
    return rows;
}

void SetPixel(std::vector<std::uint8_t>& rows, int width, int x, int y, Bgr colour) {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    rows[i] = colour.blue;
    rows[i + 1] = colour.green;
    rows[i + 2] = colour.red;
}

fs::path PictureFolder() {
    const fs::path folder = Platform::NativePath("C:\\PIC");
    fs::create_directories(folder);
    return folder;
}

TEST(JpegWriter, ColoursComeOutAsTheRowsGiveThemInBlueGreenRedOrder) {
    PictureFolder();
    const struct {
        const char* what;
        Bgr colour;
        int red, green, blue;
    } cases[] = {
        {"red", {0, 0, 255}, 255, 0, 0},
        {"green", {0, 255, 0}, 0, 255, 0},
        {"blue", {255, 0, 0}, 0, 0, 255},
        {"aqua", {255, 255, 0}, 0, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = Flat(16, 16, c.colour);
        ASSERT_TRUE(write_JPEG_file("C:\\PIC\\FLAT.JPG", rows.data(), 16, 16, kJpegFullChroma, kQuality));
        const DecodedJpeg picture = DecodeJpeg(Platform::NativePath("C:\\PIC\\FLAT.JPG"));
        ASSERT_TRUE(picture.ok);
        EXPECT_EQ(picture.width, 16);
        EXPECT_EQ(picture.height, 16);
        const auto p = picture.At(8, 8);
        EXPECT_NEAR(p.red, c.red, kFlatTolerance);
        EXPECT_NEAR(p.green, c.green, kFlatTolerance);
        EXPECT_NEAR(p.blue, c.blue, kFlatTolerance);
    }
}

// A trace one pixel wide: with full colour resolution it stays red; halved,
// its colour would be spread over its white neighbours.
TEST(JpegWriter, FullChromaKeepsTheColourOfAOnePixelTrace) {
    PictureFolder();
    constexpr int kSize = 32;
    auto rows = Flat(kSize, kSize, {255, 255, 255});
    for (int y = 0; y < kSize; ++y) SetPixel(rows, kSize, 9, y, {0, 0, 255});
    const struct {
        int chroma;
        int step;
    } cases[] = {{kJpegFullChroma, 1}, {0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chroma);
        ASSERT_TRUE(write_JPEG_file("C:\\PIC\\TRACE.JPG", rows.data(), kSize, kSize, c.chroma, kQuality));
        const DecodedJpeg picture = DecodeJpeg(Platform::NativePath("C:\\PIC\\TRACE.JPG"));
        ASSERT_TRUE(picture.ok);
        EXPECT_EQ(picture.chromaStepX, c.step);
        EXPECT_EQ(picture.chromaStepY, c.step);
        if (c.chroma != kJpegFullChroma) continue;
        const auto trace = picture.At(9, 16);
        EXPECT_GT(trace.red, 200);
        EXPECT_LT(trace.green, 60);
        EXPECT_LT(trace.blue, 60);
    }
}

TEST(JpegWriter, NamesAreWindowsPathsFoundWithoutRegardToCase) {
    fs::create_directories(Platform::NativePath("C:\\") + "/Shots");
    const auto rows = Flat(8, 8, {0, 0, 255});
    ASSERT_TRUE(write_JPEG_file("C:\\SHOTS\\ONE.JPG", rows.data(), 8, 8, kJpegFullChroma, kQuality));
    EXPECT_TRUE(DecodeJpeg(Platform::NativePath("C:\\") + "/Shots/ONE.JPG").ok);
}

// Nothing to write, or nowhere to: false, and no file appears.
TEST(JpegWriter, RefusesAnEmptyPictureOrNameAndWritesNothing) {
    const fs::path folder = PictureFolder();
    const auto rows = Flat(4, 4, {0, 0, 0});
    EXPECT_FALSE(write_JPEG_file("C:\\PIC\\A.JPG", rows.data(), 0, 4, kJpegFullChroma, kQuality));
    EXPECT_FALSE(write_JPEG_file("C:\\PIC\\A.JPG", rows.data(), 4, 0, kJpegFullChroma, kQuality));
    EXPECT_FALSE(write_JPEG_file("C:\\PIC\\A.JPG", nullptr, 4, 4, kJpegFullChroma, kQuality));
    EXPECT_FALSE(write_JPEG_file("", rows.data(), 4, 4, kJpegFullChroma, kQuality));
    EXPECT_FALSE(write_JPEG_file(nullptr, rows.data(), 4, 4, kJpegFullChroma, kQuality));
    // Wider than a JPEG picture can be: the encoder refuses it.
    const int tooWide = 70000;
    const auto wide = Flat(tooWide, 1, {0, 0, 0});
    EXPECT_FALSE(write_JPEG_file("C:\\PIC\\A.JPG", wide.data(), tooWide, 1, kJpegFullChroma, kQuality));
    EXPECT_FALSE(fs::exists(folder / "A.JPG"));
    EXPECT_TRUE(fs::is_empty(folder));
}

// A disk that fills up under the write: the older picture stays whole.
TEST(JpegWriter, AShortWriteLeavesTheOlderFileAsItWas) {
    const fs::path folder = PictureFolder();
    const std::string older = "older picture";
    std::ofstream(folder / "OLD.JPG", std::ios::binary) << older;
    auto rows = Flat(64, 64, {0, 0, 0});
    // Busy pixels, so that the picture is far larger than the limit.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    {
        FileSizeLimit limit(256);
        ASSERT_TRUE(limit.Set());
        EXPECT_FALSE(write_JPEG_file("C:\\PIC\\OLD.JPG", rows.data(), 64, 64, kJpegFullChroma, kQuality));
    }
    EXPECT_EQ(ReadNative(folder / "OLD.JPG"), older);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
