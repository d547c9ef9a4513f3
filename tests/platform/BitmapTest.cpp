// The bitmap: size changes, the 32-bit scan line layout, files and copies.
#include "CanvasTestSupport.h"

#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>

using CanvasTest::Box;
using CanvasTest::Fill;
using CanvasTest::FillPattern;
using CanvasTest::PixelSet;
using CanvasTest::PixelsNot;
using CanvasTest::PixelsOf;
using CanvasTest::Snapshot;

TEST(Bitmap, ResizingKeepsThePixelsThatFitAndPaintsNewOnesWhite) {
    TBitmap b;
    EXPECT_EQ(b.Width, 0);
    Fill(b, 4, 3, clRed);
    b.Width = 6;
    b.Height = 5;
    EXPECT_EQ(b.Width, 6);
    EXPECT_EQ(b.Height, 5);
    EXPECT_EQ(PixelsOf(b, clRed), Box(0, 0, 4, 3));
    EXPECT_EQ(PixelsNot(b, clRed), [] { PixelSet s = Box(0, 0, 6, 5); for (auto p : Box(0, 0, 4, 3)) s.erase(p); return s; }());
    EXPECT_EQ(b.Canvas->Pixels[5][4], clWhite);
    b.SetSize(2, 2);
    EXPECT_EQ(PixelsOf(b, clRed), Box(0, 0, 2, 2));
    EXPECT_EQ(b.Canvas->ClipRect.get(), Rect(0, 0, 2, 2));

    // A new bitmap given its width and then its height has all its pixels.
    TBitmap fresh;
    fresh.Width = 3;
    EXPECT_EQ(fresh.Width, 3);
    fresh.Height = 2;
    EXPECT_EQ(PixelsOf(fresh, clWhite), Box(0, 0, 3, 2));
}

TEST(Bitmap, ScanLineHoldsFourBytesPerPixelBlueGreenRedFirst) {
    TBitmap b;
    b.PixelFormat = pf24bit;
    b.SetSize(3, 2);
    b.Canvas->Pixels[1][1] = RGB(0x11, 0x22, 0x33);
    const auto* row = static_cast<const unsigned char*>(b.ScanLine[1]);
    EXPECT_EQ(row[4], 0x33);
    EXPECT_EQ(row[5], 0x22);
    EXPECT_EQ(row[6], 0x11);
    auto* first = static_cast<unsigned char*>(b.ScanLine[0]);
    first[8] = 0x44;   // blue of pixel 2
    first[9] = 0x55;   // green
    first[10] = 0x66;  // red
    EXPECT_EQ(b.Canvas->Pixels[2][0], RGB(0x66, 0x55, 0x44));
    EXPECT_EQ(b.PixelFormat, pf24bit);
    EXPECT_THROW(b.ScanLine[2], ERangeError);
    EXPECT_THROW(b.PixelFormat = pf8bit, EInvalidGraphic);
}

TEST(Bitmap, SavedFilesLoadBackWithTheSamePixels) {
    TBitmap b;
    FillPattern(b, 7, 5);
    const auto pixels = Snapshot(b);
    for (const char* name : {"C:\\Pictures\\Board.bmp", "C:\\Pictures\\Board.PNG"}) {
        std::filesystem::create_directories(Platform::NativePath("C:\\Pictures"));
        b.SaveToFile(name);
        TBitmap back;
        back.LoadFromFile(name);
        EXPECT_EQ(back.Width, 7) << name;
        EXPECT_EQ(back.Height, 5) << name;
        EXPECT_EQ(Snapshot(back), pixels) << name;
    }
    std::ifstream bmp(Platform::NativePath("C:\\Pictures\\Board.bmp"), std::ios::binary);
    char magic[2] = {};
    bmp.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    std::ifstream png(Platform::NativePath("C:\\Pictures\\Board.PNG"), std::ios::binary);
    char sig[4] = {};
    png.read(sig, 4);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

// Long rows, pictures of one column and pictures of a few rows all load
// back from a PNG as they were.
TEST(Bitmap, PngsOfLongRowsAndNarrowColumnsLoadBackWithTheSamePixels) {
    struct Size {
        int width, height;
    };
    std::filesystem::create_directories(Platform::NativePath("C:\\Pictures"));
    for (const Size size : {Size{301, 1031}, Size{22000, 70}, Size{1, 600}, Size{2, 63}}) {
        TBitmap b;
        b.PixelFormat = pf32bit;
        b.SetSize(size.width, size.height);
        auto pixel = [](int x, int y) -> std::uint32_t {
            // Flat areas, as a board has, between areas of every colour.
            if ((x / 40 + y / 30) % 3 == 0) return 0x204060;
            std::uint32_t h = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
            return (h ^ (h >> 13)) & 0xffffff;
        };
        for (int y = 0; y < size.height; ++y) {
            auto* row = static_cast<std::uint32_t*>(b.ScanLine[y]);
            for (int x = 0; x < size.width; ++x) row[x] = 0xff000000u | pixel(x, y);
        }
        b.SaveToFile("C:\\Pictures\\Strips.png");
        TBitmap back;
        back.LoadFromFile("C:\\Pictures\\Strips.png");
        ASSERT_EQ(back.Width, size.width);
        ASSERT_EQ(back.Height, size.height);
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(back.ScanLine[y]);
            for (int x = 0; x < size.width; ++x) wrong += (row[x] & 0xffffff) != pixel(x, y);
        }
        EXPECT_EQ(wrong, 0) << size.width << " x " << size.height;
    }
}

namespace {

// Whether a PNG holds whole colours per pixel (colour types 2 and 6), not
// indexes into a palette (3) or grey levels (0).
bool PngIsTrueColour(const char* windowsPath) {
    std::ifstream png(Platform::NativePath(windowsPath), std::ios::binary);
    // Signature (8), chunk length and type (8), width and height (8), bit depth (1).
    constexpr std::streamoff kColourTypeOffset = 25;
    constexpr int kTrueColour = 2, kTrueColourAlpha = 6;
    png.seekg(kColourTypeOffset);
    const int type = png.get();
    return type == kTrueColour || type == kTrueColourAlpha;
}

}  // namespace

// A picture of few colours, as a board view is, is written with a palette,
// every pixel's colour exact whatever the fourth byte of its pixels; one of
// more colours than a palette holds stays truecolour.
TEST(Bitmap, PngsOfFewColoursAreWrittenWithAPaletteAndTheSamePixels) {
    struct Case {
        int colours;
        bool trueColour;
    };
    std::filesystem::create_directories(Platform::NativePath("C:\\Pictures"));
    for (const Case c : {Case{1, false}, Case{9, false}, Case{200, false}, Case{257, true}, Case{5000, true}}) {
        TBitmap b;
        b.SetSize(640, 480);
        auto colour = [&](int x, int y) -> std::uint32_t {
            const auto k = static_cast<std::uint32_t>((x / 8 + y / 8 * 80) % c.colours);
            return k * 257;   // distinct for every k below 65,536
        };
        for (int y = 0; y < b.Height; ++y) {
            auto* row = static_cast<std::uint32_t*>(b.ScanLine[y]);
            // Some rows as the canvas writes them, some with the fourth byte clear.
            const std::uint32_t fourth = y % 2 ? 0xff000000u : 0;
            for (int x = 0; x < b.Width; ++x) row[x] = fourth | colour(x, y);
        }
        b.SaveToFile("C:\\Pictures\\Few.png");
        EXPECT_EQ(PngIsTrueColour("C:\\Pictures\\Few.png"), c.trueColour) << c.colours << " colours";
        TBitmap back;
        back.LoadFromFile("C:\\Pictures\\Few.png");
        ASSERT_EQ(back.Width, 640);
        ASSERT_EQ(back.Height, 480);
        int wrong = 0;
        for (int y = 0; y < back.Height; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(back.ScanLine[y]);
            for (int x = 0; x < back.Width; ++x) wrong += (row[x] & 0xffffff) != colour(x, y);
        }
        EXPECT_EQ(wrong, 0) << c.colours << " colours";
    }
}

TEST(Bitmap, LoadingAMissingOrBrokenFileThrowsAndKeepsThePicture) {
    TBitmap b;
    Fill(b, 3, 3, clLime);
    EXPECT_THROW(b.LoadFromFile("C:\\NoSuch.bmp"), EFOpenError);
    std::filesystem::create_directories(Platform::NativePath("C:\\"));
    std::ofstream(Platform::NativePath("C:\\Broken.bmp"), std::ios::binary) << "BM not really";
    EXPECT_THROW(b.LoadFromFile("C:\\Broken.bmp"), EInvalidGraphic);
    EXPECT_EQ(PixelsOf(b, clLime), Box(0, 0, 3, 3));
}

TEST(Bitmap, SavingIntoAMissingFolderThrowsAndWritesNothing) {
    TBitmap b;
    Fill(b, 3, 3, clLime);
    EXPECT_THROW(b.SaveToFile("C:\\Missing\\Out.bmp"), EFCreateError);
    EXPECT_FALSE(std::filesystem::exists(Platform::NativePath("C:\\Missing\\Out.bmp")));
}

TEST(Bitmap, AssignMakesAnIndependentCopy) {
    TBitmap a, b;
    FillPattern(a, 4, 4);
    b.Assign(&a);
    const auto original = Snapshot(a);
    EXPECT_EQ(Snapshot(b), original);
    b.Canvas->Pixels[1][1] = clBlack;
    EXPECT_EQ(Snapshot(a), original);
    EXPECT_EQ(b.Canvas->Pixels[1][1], clBlack);
}

// A picture of a board view's size has its pixels in a block of its own:
// copies of it, and pictures drawn on after a copy, still part ways.
TEST(Bitmap, ALargePictureAndItsCopyPartWaysWhenEitherIsDrawnOn) {
    TBitmap a, b;
    a.SetSize(1200, 900);
    a.Canvas->Pixels[1199][899] = clRed;
    b.Assign(&a);
    b.Canvas->Pixels[1199][899] = clBlue;
    a.Canvas->Pixels[0][0] = clLime;
    EXPECT_EQ(a.Canvas->Pixels[1199][899], clRed);
    EXPECT_EQ(b.Canvas->Pixels[1199][899], clBlue);
    EXPECT_EQ(b.Canvas->Pixels[0][0], clWhite);
    // Grown, it keeps what it held and paints the new part white.
    a.SetSize(1300, 950);
    EXPECT_EQ(a.Canvas->Pixels[1199][899], clRed);
    EXPECT_EQ(a.Canvas->Pixels[0][0], clLime);
    EXPECT_EQ(a.Canvas->Pixels[1299][949], clWhite);
}

TEST(Bitmap, ACopyKeepsABoardSizedPictureAfterItsSourceGoes) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(1920, 1080);
    bitmap->Canvas->Pixels[1919][1079] = clRed;
    TBitmap copy;
    copy.Assign(bitmap.get());
    bitmap.reset();
    EXPECT_EQ(copy.Canvas->Pixels[1919][1079], clRed);
    EXPECT_EQ(copy.Canvas->Pixels[0][0], clWhite);
}
