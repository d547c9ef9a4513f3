#pragma once
// Zoom and recentre steps shared by the menus, the keys, the mouse tools and
// the small views.
#include "station/document/ViewSeam.h"

class TForm2;

// Afterwards first <= second.
void OrderPair(float& first, float& second);
// A gesture box at least this many board units wide and high is a region,
// a smaller one a click.
inline constexpr float kRegionSize = 20;
// mode 1 zooms to the dragged window, mode 2 recentres on the dragged point;
// a = b = -1 also puts the pointer on the new centre. Other modes do nothing.
void ZoomWindow(TForm2* form, int mode, int a, int b);
// mode 1 zooms in, 2 recentres on (centreX, centreY) at the same scale, any
// other zooms out; the view is then rendered.
void ZoomStep(TForm2* form, int mode, float centreX, float centreY);
