// Reads areas of the screen, through memory shared with the X server where
// it offers that (MIT-SHM): the server then writes the pixels straight into
// it, where a plain read sends them over the socket and copies them twice.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

class ScreenReader {
public:
    struct Pixels {
        char* data = nullptr;  // null when the area could not be read
        long bytesPerLine = 0;
        int bytesPerPixel = 0;
    };

    explicit ScreenReader(Display* display);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels of an area within the screen, kept until the next read.
    Pixels Read(int x, int y, int width, int height);

private:
    bool AttachShared();

    Display* display_;
    Window root_;
    int width_ = 0;
    int height_ = 0;
    XShmSegmentInfo segment_ {};
    XImage* shared_ = nullptr;  // the whole screen's size, in the shared memory
    XImage* plain_ = nullptr;   // the last plain read
};
