// screen_shot FILE: the whole screen into a PNG file, as `import -window root
// FILE` writes it, for the smoke tests' shots. The pixels come through memory
// shared with the X server, and the file is written with fast compression:
// a shot costs a small part of what ImageMagick's does.
// Exit status: 0 written, 1 not (no display, or a screen that is not true colour).
#include "ScreenReader.h"

#include <X11/Xlib.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kChannels = 3;

// Where a colour mask's lowest bit lies, and its width (8 for a true-colour screen).
struct Channel {
    int shift = 0;
    int bits = 0;
    explicit Channel(unsigned long mask) {
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        while (mask & 1) {
            mask >>= 1;
            ++bits;
        }
    }
    png_byte Of(std::uint32_t pixel) const { return static_cast<png_byte>((pixel >> shift) & 0xFF); }
};

// The screen as an 8-bit RGB picture, converted a row at a time as it is
// written; false when it could not be read (or is not 8 bits a colour).
bool WriteScreen(Display* display, std::FILE* file) {
    const Visual* visual = DefaultVisual(display, DefaultScreen(display));
    const Channel red(visual->red_mask);
    const Channel green(visual->green_mask);
    const Channel blue(visual->blue_mask);
    ScreenReader screen(display);
    const int width = screen.width();
    const int height = screen.height();
    const ScreenReader::Pixels pixels = screen.Read(0, 0, width, height);
    if (!pixels.data || pixels.bytesPerPixel != 4 || red.bits != 8 || green.bits != 8 || blue.bits != 8) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<size_t>(width) * kChannels);
    bool written = false;
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            const char* in = pixels.data + y * pixels.bytesPerLine;
            png_byte* out = row.data();
            for (int x = 0; x < width; ++x, in += 4) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, in, sizeof pixel);
                *out++ = red.Of(pixel);
                *out++ = green.Of(pixel);
                *out++ = blue.Of(pixel);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_shot FILE\n");
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "screen_shot: no display\n");
        return 1;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    const bool written = file && WriteScreen(display, file);
    XCloseDisplay(display);
    if (file && std::fclose(file) != 0) return 1;
    if (!written) std::fprintf(stderr, "screen_shot: the screen could not be written to %s\n", argv[1]);
    return written ? 0 : 1;
}
