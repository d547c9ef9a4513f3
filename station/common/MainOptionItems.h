#pragma once
// The main window's Option menu items that the board window's own Option
// menu mirrors: Hint Text, Layer Selection Window and its three layout
// items. Null without the main window.
class TMenuItem;

struct OptionItems {
    TMenuItem* hintText = nullptr;
    TMenuItem* layerSwitch = nullptr;
    TMenuItem* layout[3] {};   // Show Gerber Image, Show Layer Name, Show Keyin Note
};
OptionItems MainOptionItems();
