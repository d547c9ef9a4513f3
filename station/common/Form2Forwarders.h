#pragma once
// The board window's items whose command is the main window's, each with
// that command; a click calls it with the clicked item as the sender.
#include <span>

class TForm1;
class TForm2;
class TMenuItem;
class TObject;

using MainWindowCommand = void (TForm1::*)(TObject*);

struct ForwardedItem {
    TMenuItem* TForm2::*item;
    MainWindowCommand command;
};
std::span<const ForwardedItem> MainWindowForwarders();
