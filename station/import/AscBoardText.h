#pragma once
// A Fabmaster ASC set gathered into one board text for other tools: outline,
// nets, parts with their pins, and nails, in whole mils, moved so that the
// outline has no negative coordinates, top-side items mirrored in Y.
#include <optional>
#include <string>

struct AscSet {
    // Each file of the set as read, or nothing when the set lacks it.
    std::optional<std::string> format, nets, pins, nails;
};

// The board text's bytes, lines ended by CR LF.
std::string AscBoardText(const AscSet& set);
