// cursor_probe: prints the pointer's current cursor as the X server shows it,
// "WIDTHxHEIGHT HOTX,HOTY CHECKSUM", for smoke tests that check which cursor
// a window shows (screenshots leave the cursor out).
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cursor_probe: no display\n");
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) {
        std::fprintf(stderr, "cursor_probe: no cursor image\n");
        XCloseDisplay(display);
        return 1;
    }
    std::uint32_t sum = 0;
    const long pixels = static_cast<long>(image->width) * image->height;
    for (long i = 0; i < pixels; ++i) sum = sum * 31u + static_cast<std::uint32_t>(image->pixels[i]);
    std::printf("%dx%d %d,%d %08x\n", image->width, image->height, image->xhot, image->yhot, sum);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
