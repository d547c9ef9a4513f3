#pragma once
// A user's look at a message box shown for real (under RealDialogs).
#include <string>

namespace Script {

struct ShownMessageBox {
    bool shown = false;
    int width = 0, height = 0;               // the box's window
    int screenWidth = 0, screenHeight = 0;   // the screen's room for windows
    // Every line of the text, as the box lays it out, lies within its width.
    bool textWithin = false;
    // The whole box, every button with it, lies within the screen's room.
    bool onScreen = false;
    // The text as the user reads it (UTF-8, the invisible breaks left out),
    // and the text of its detail area (empty when it has none).
    std::string text;
    std::string details;
    bool detailsShown = false;
};

ShownMessageBox shownMessageBox();
// The button that shows the detail area, as the user clicks it; false when
// the box has none.
bool showMessageBoxDetails();
// Escape, as the user closes the box.
void closeMessageBox();

}  // namespace Script
