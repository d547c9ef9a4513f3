#pragma once
// The hourglass for the life of a step, then the screen cursor as it was.
#include "platform/forms/Application.h"

class WaitCursor {
public:
    WaitCursor() : saved_(Screen->Cursor) { Screen->Cursor = crHourGlass; }
    ~WaitCursor() { Screen->Cursor = saved_; }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    TCursor saved_;
};
