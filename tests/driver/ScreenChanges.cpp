#include "ScreenChanges.h"

#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cstring>

namespace {

// The damage of the root window's area, its children's drawing included;
// none when the server lacks the extensions.
Damage WatchDrawing(Display* display) {
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase) || !XDamageQueryVersion(display, &major, &minor) ||
        !XFixesQueryExtension(display, &eventBase, &errorBase) || !XFixesQueryVersion(display, &major, &minor))
        return 0;
    const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    // A new damage holds the whole area: what is on the screen now is read
    // into the copy below instead.
    XDamageSubtract(display, damage, None, None);
    return damage;
}

}  // namespace

ScreenChanges::ScreenChanges(Display* display)
    : display_(display), damage_(WatchDrawing(display)), kept_(display), looked_(display) {
    if (damage_) drawn_ = XFixesCreateRegion(display_, nullptr, 0);
    copy_ = kept_.Read(0, 0, kept_.width(), kept_.height());
}

ScreenChanges::~ScreenChanges() {
    if (damage_) XDamageDestroy(display_, damage_);
    if (drawn_) XFixesDestroyRegion(display_, drawn_);
}

bool ScreenChanges::Changed() {
    if (!damage_) return CompareArea(0, 0, kept_.width(), kept_.height());
    // The part drawn on since the last look, taken out of the damage at once,
    // so what is drawn while it is read counts for the next look.
    XDamageSubtract(display_, damage_, None, drawn_);
    int count = 0;
    XRectangle bounds {};
    XRectangle* rectangles = XFixesFetchRegionAndBounds(display_, drawn_, &count, &bounds);
    if (rectangles) XFree(rectangles);
    if (count == 0) return false;
    return CompareArea(bounds.x, bounds.y, bounds.width, bounds.height);
}

// Reads the area, compares it with the copy and keeps it there.
bool ScreenChanges::CompareArea(int x, int y, int width, int height) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, kept_.width());
    const int bottom = std::min(y + height, kept_.height());
    if (left >= right || top >= bottom) return false;
    const ScreenReader::Pixels area = looked_.Read(left, top, right - left, bottom - top);
    // What cannot be read or compared counts as changed.
    if (!area.data || !copy_.data || area.bytesPerPixel != copy_.bytesPerPixel) return true;
    bool changed = false;
    const long rowBytes = static_cast<long>(right - left) * area.bytesPerPixel;
    for (int row = 0; row < bottom - top; ++row) {
        const char* read = area.data + row * area.bytesPerLine;
        char* kept = copy_.data + (top + row) * copy_.bytesPerLine + static_cast<long>(left) * copy_.bytesPerPixel;
        if (std::memcmp(read, kept, rowBytes) != 0) {
            changed = true;
            std::memcpy(kept, read, rowBytes);
        }
    }
    return changed;
}
