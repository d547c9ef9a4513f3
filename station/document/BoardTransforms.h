#pragma once
// Whole-board transforms that are plain functions of the board window.
#include "station/common/PointSets.h"

class TForm2;

// The fixture positions of every APS point: type 0 rotates them a quarter
// turn, 1 mirrors them, about (500, 500); the set `which` is marked changed.
void TransformFixture(TForm2* form, int type, PointSets which);

namespace GerberTransform {
inline constexpr int Rotate = 0;
inline constexpr int Mirror = 1;
}  // namespace GerberTransform

// Every open layer file rewritten with its records turned a quarter turn
// about (centreX, centreYOrSum), half sizes exchanged (any mode but Mirror),
// or mirrored to centreYOrSum - X, a nonzero rotation negated (Mirror, which
// ignores centreX). Returns the number of layer files written; the layers
// are left closed for the caller to open again.
int TransformGerberImage(TForm2* form, int mode, float centreX, float centreYOrSum);
