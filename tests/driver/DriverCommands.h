#pragma once
// The board-window commands that station_driver calls by name.
#include <span>

class TForm2;

struct DriverCommand {
    const char* name;
    void (*run)(TForm2& board);
};

std::span<const DriverCommand> DriverCommands();
