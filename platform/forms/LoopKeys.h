#pragma once
// Keys for a long loop on the user interface thread that dispatches nothing
// yet can be ended by Esc. While a LoopKeys lives, key messages are taken
// off the queue for the loop instead of reaching a window, and the rest of
// the user's input (mouse, wheel, a window's close button) is dropped;
// painting and timers still run, so what the loop shows stays current.
namespace Platform::Forms {

class LoopKeys {
public:
    // Drops every key message already waiting, so that keys typed before the
    // loop cannot end it.
    LoopKeys();
    ~LoopKeys();
    LoopKeys(const LoopKeys&) = delete;
    LoopKeys& operator=(const LoopKeys&) = delete;

    // Takes the next key message off the queue, if there is one: true when
    // it is a press or a release of Esc. Any other key is dropped. New keys
    // are looked for at most once per tick of the layer's clock.
    bool TakeEscape();
};

}  // namespace Platform::Forms
