#pragma once
// The main window's channel range panel ("Chnb : low~high") over the board
// view. The panel shows only while it is enabled (the main window enables it
// when a board is open) and the key-in mode asks for it. Without the main
// window each call does nothing.
#include "platform/system/text/AnsiString.h"

// Shows the text, the panel widened to fit it.
void ShowChannelRangeText(const AnsiString& text);
void ClearChannelRangeText();
// Shows the panel when `shown` and the panel is enabled; hides it otherwise.
void ShowChannelRangePanel(bool shown);

// Keeps the panel hidden while the board view is drawn under it; the panel
// is as it was afterwards.
class ChannelRangeHidden {
public:
    ChannelRangeHidden();
    ~ChannelRangeHidden();
    ChannelRangeHidden(const ChannelRangeHidden&) = delete;
    ChannelRangeHidden& operator=(const ChannelRangeHidden&) = delete;

private:
    bool wasVisible_ = false;
};
