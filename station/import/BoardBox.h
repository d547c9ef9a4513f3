#pragma once
// The board's box as the importers place data on it: the box of the first
// image layer, or with two or more layers the union of the first and the
// last layer's boxes (the layers between do not count). Mils.
#include <optional>

class TForm2;

struct BoardBox {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    float CentreX() const { return (minX + maxX) * 0.5f; }
    float CentreY() const { return (minY + maxY) * 0.5f; }
};

// How far, in mils, imported points may lie from where they belong on the
// board before the import moves them there.
inline constexpr float kFarOffBoardMils = 1000.0f;

// Nothing while the board has no image layer.
std::optional<BoardBox> BoardLayerBox(const TForm2& form);
