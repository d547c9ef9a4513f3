#pragma once
// Runs the event loop while another party (a socket peer, a process) does
// its part, until a condition holds or about two seconds have passed.
#include <functional>

// True once done() holds; the events are processed once more either way.
bool PumpUntil(const std::function<bool()>& done);
