#pragma once
// The main window's status bar and its progress bar, as the board window and
// its tools write them. Without the main window each call does nothing.
#include "platform/graphics/Color.h"
#include "platform/system/text/AnsiString.h"

// Panels that the board window writes; the main window lays out seven.
inline constexpr int kCursorXPanel = 0;      // "X= " and the cursor's X
inline constexpr int kCursorYPanel = 1;      // "Y= " and the cursor's Y
inline constexpr int kNetPanel = 2;          // "Net=" and the net under the cursor
inline constexpr int kKeyInModePanel = 3;    // the key-in mode's name; its button sits on it
inline constexpr int kUnitPanel = 4;         // "mils" or "mm"; its button sits on it
inline constexpr int kStatusTextPanel = 5;   // the tools' status text
inline constexpr int kRenderTimePanel = 6;   // the render time; the key-in point text shares it

// A panel the bar does not have is left alone.
void SetStatusPanelText(int panel, const AnsiString& text);
void SetStatusPanelWidth(int panel, int width);
// The bar's colour tells which side the board view shows.
void SetStatusBarColour(TColor colour);

// The progress bar over the status bar: shown from 0 with `steps` steps, or
// hidden.
void ShowProgressBar(bool show, int steps);
void SetProgressPosition(int step);
