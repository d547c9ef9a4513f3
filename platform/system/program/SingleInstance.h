#pragma once
// One running copy per user: the named mutex of the Windows program is an
// flock on a file in the user's runtime folder, held for the life of this
// object (the program keeps it for its whole run). The copy that holds it
// listens on a local socket in the same private folder; a later copy sends
// "activate" there and ends. The holder writes its display into the lock
// file, so that a later copy started elsewhere can say where it runs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class SingleInstance {
public:
    // mutexName names the lock and the socket ("WQZQrnX.EXE_Program").
    explicit SingleInstance(const std::string& mutexName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy holds the lock. Also true, with a report on
    // stderr, when no private folder can be had: the program still runs.
    bool IsFirst() const;

    // First copy: starts listening; onActivate runs in the event loop for
    // every "activate" message, any other message is dropped. False when the
    // socket cannot be set up.
    bool Listen(std::function<void()> onActivate);

    // Later copy: asks the first copy to come forward. True when delivered.
    bool ActivateFirst();

    // Later copy: the display the first copy shows its windows on, as it
    // recorded it; empty when it recorded none or nothing plain.
    std::string FirstDisplay() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Where the windows of the window-system plugin `platform` appear, given
// DISPLAY and WAYLAND_DISPLAY (null when unset): the X display, the Wayland
// socket, else the plugin's own name ("offscreen"); empty when unknown.
std::string DisplayName(std::string_view platform, const char* x11Display, const char* waylandDisplay);

// The same for this process's application object.
std::string ThisDisplay();

// The user's private runtime folder: $XDG_RUNTIME_DIR, else a 0700 folder
// under /tmp named by the user id. Empty when neither is safe to use.
std::string UserRuntimeFolder();

}  // namespace Platform
