#pragma once
// The hourglass cursor for as long as it lives, or until Restore(); the
// cursor shown before comes back however the work ends.
#include "platform/forms/Application.h"

class HourGlass {
public:
    HourGlass() : previous_(Screen->Cursor) { Screen->Cursor = crHourGlass; }
    ~HourGlass() { Restore(); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;

    // The cursor shown before, at once: for a message or a dialog that
    // follows the busy work while the guard is still in scope. Whatever
    // cursor is set after it stays when the guard ends.
    void Restore() {
        if (!shown_) return;
        shown_ = false;
        Screen->Cursor = previous_;
    }

private:
    TCursor previous_;
    bool shown_ = true;
};
