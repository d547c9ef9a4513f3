// Whether the screen's pixels changed since the last look. The X server
// tells which part was drawn on (the DAMAGE extension), and only that part
// is read and compared with the copy kept of the screen: a screen that nobody
// draws on costs next to nothing to watch, and one drawn over with the same
// pixels counts as unchanged. Without the extension the whole screen is read
// at each look.
#pragma once

#include "ScreenReader.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

class ScreenChanges {
public:
    explicit ScreenChanges(Display* display);
    ~ScreenChanges();
    ScreenChanges(const ScreenChanges&) = delete;
    ScreenChanges& operator=(const ScreenChanges&) = delete;
    // Whether any pixel differs from the last look (or, at the first, from the start).
    bool Changed();

private:
    bool CompareArea(int x, int y, int width, int height);

    Display* display_;
    Damage damage_ = 0;
    XserverRegion drawn_ = 0;
    ScreenReader kept_;
    ScreenReader looked_;
    ScreenReader::Pixels copy_;
};
