#pragma once
// Which point sets the main window shows, as the compile and the check read
// them: its Show APS Data and Show Part Data items, each checked and enabled.
// Without the main window no set is shown.

struct ShownPointSets {
    bool aps = false;
    bool parts = false;
    // Show Part Data checked, whether or not it is enabled.
    bool partsChecked = false;
};

ShownPointSets ReadShownPointSets();
