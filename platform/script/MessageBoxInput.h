#pragma once
// A user's look at a message box shown for real (under RealDialogs).

namespace Script {

struct ShownMessageBox {
    bool shown = false;
    int width = 0, height = 0;               // the box's window
    int screenWidth = 0, screenHeight = 0;   // the screen's room for windows
    // Every line of the text, as the box lays it out, lies within its width.
    bool textWithin = false;
};

ShownMessageBox shownMessageBox();
// Escape, as the user closes the box.
void closeMessageBox();

}  // namespace Script
