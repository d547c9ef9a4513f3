// The visible windows of a display as `xdotool search --onlyvisible` finds
// them: the whole tree under the root, each level before the next, each in
// stacking order from the bottom; a window is visible when it and all its
// ancestors are mapped.
#pragma once

#include <X11/Xlib.h>

#include <regex.h>
#include <sys/types.h>

#include <string>
#include <vector>

// A name pattern matched against the whole name, case aside, as an extended
// regular expression (xdotool's rules; a window without a name has the empty one).
class NamePattern {
public:
    explicit NamePattern(const std::string& pattern);
    ~NamePattern();
    NamePattern(const NamePattern&) = delete;
    NamePattern& operator=(const NamePattern&) = delete;
    bool valid() const { return valid_; }
    bool Matches(Display* display, Window window) const;

private:
    regex_t regex_ {};
    bool valid_ = false;
};

// The program that owns a window, as it tells in _NET_WM_PID (0 for none).
pid_t WindowPid(Display* display, Window window);

// Every visible window, in xdotool's order. Each window is asked for its
// changes before it is read (structure and properties), so a change after
// the walk comes as an event to the caller.
std::vector<Window> VisibleWindows(Display* display);
