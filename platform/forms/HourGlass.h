#pragma once
// The hourglass cursor for as long as it lives; the cursor shown before comes
// back however the work ends.
#include "platform/forms/Application.h"

class HourGlass {
public:
    HourGlass() : previous_(Screen->Cursor) { Screen->Cursor = crHourGlass; }
    ~HourGlass() { Screen->Cursor = previous_; }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;

private:
    TCursor previous_;
};
