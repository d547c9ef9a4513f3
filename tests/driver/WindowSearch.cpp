/*
 * Collects the viewable windows of a display by walking its tree from the root, and reads a
 * window's name or process id for callers that choose among them. VisibleWindows selects events on
 * the root and hands over to Walk, which does the same for each child before it reads that child's
 * state. Windows can vanish between two requests, so callers need an X error handler that returns;
 * Xlib's default one ends the process. A failed request then counts as no children, not viewable,
 * no name or pid 0.
 */
#include "WindowSearch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

// XSelectInput replaces this client's earlier mask on a window, so both kinds of event have to be
// in one value.
constexpr long kWatchedChanges = SubstructureNotifyMask | PropertyChangeMask;

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes {};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Copies Xlib's array, which comes in stacking order from the bottom, so that it can be freed
// here.
std::vector<Window> Children(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return list;
    list.assign(children, children + count);
    if (children) XFree(children);
    return list;
}

// xdotool looks at a window's children first and then into each of them; a
// window that is not viewable has no viewable descendants, so its subtree is
// left out (its mapping comes as an event on its parent).
void Walk(Display* display, Window window, std::vector<Window>& found) {
    std::vector<Window> viewable;
    for (const Window child : Children(display, window)) {
        XSelectInput(display, child, kWatchedChanges);
        if (Viewable(display, child)) viewable.push_back(child);
    }
    // A level is added whole before the descent, which then finishes one child's subtree before
    // the next. With A and B under the root, C under A, D under C and E under B, the result is A,
    // B, C, D, E.
    found.insert(found.end(), viewable.begin(), viewable.end());
    for (const Window child : viewable) Walk(display, child, found);
}

}  // namespace

NamePattern::NamePattern(const std::string& pattern) {
    // The parentheses keep an alternation inside the anchors: "a|b" becomes "^(a|b)$", while
    // "^a|b$" would also take "abc".
    valid_ = regcomp(&regex_, ("^(" + pattern + ")$").c_str(), REG_EXTENDED | REG_ICASE | REG_NOSUB) == 0;
}

NamePattern::~NamePattern() {
    if (valid_) regfree(&regex_);
}

// Call this only when valid() is true, since regexec needs a compiled expression. Of several
// strings in the name, one match is enough.
bool NamePattern::Matches(Display* display, Window window) const {
    XTextProperty property {};
    if (!XGetWMName(display, window, &property) || property.nitems == 0) {
        if (property.value) XFree(property.value);
        return regexec(&regex_, "", 0, nullptr, 0) == 0;
    }
    char** names = nullptr;
    int count = 0;
    bool matches = false;
    // A positive result counts characters that could not be converted; the list is still usable
    // then, so only negative results are refused.
    if (Xutf8TextPropertyToTextList(display, &property, &names, &count) >= Success && names) {
        for (int i = 0; i < count && !matches; ++i) matches = regexec(&regex_, names[i], 0, nullptr, 0) == 0;
        XFreeStringList(names);
    }
    XFree(property.value);
    return matches;
}

pid_t WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    // Xlib returns format 32 items as longs, even where a long has 64 bits, hence the cast. A
    // property of another type gives no items and leaves the pid 0.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data && format == 32 && items == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
    if (data) XFree(data);
    return pid;
}

std::vector<Window> VisibleWindows(Display* display) {
    std::vector<Window> found;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, kWatchedChanges);
    Walk(display, root, found);
    return found;
}
