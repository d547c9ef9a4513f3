#pragma once
// The words of the board window's view window (TForm2::ViewWindow and the
// copies of it kept while the view is elsewhere): the window's bounds and
// centre, then five words that are copied with them and carry no value.
enum ViewWindowWord { ViewMinX = 0, ViewMinY = 1, ViewMaxX = 2, ViewMaxY = 3, ViewCentreX = 4, ViewCentreY = 5 };
inline constexpr int ViewWindowWords = 11;
