#pragma once
// The tool modes of the board view: the main window's Tag holds the mode of
// the pressed function-bar button, and the board view's mouse release runs
// that mode's tool. The function bar has two pages; a tool offered on both
// has a second mode for the button on the channel page (suffix 2).
namespace ToolMode {

inline constexpr int None = -1;              // no button pressed: the band alone

inline constexpr int AreaCopy = 0;           // multi-board copy of a dragged region
inline constexpr int Ruler = 1;
inline constexpr int ShiftImage = 2;         // Shift Gerber Image
inline constexpr int ShiftAps = 3;           // Shift APS Data
inline constexpr int ShiftParts = 4;         // Shift Parts Data
inline constexpr int AddDelete = 5;
inline constexpr int ShowNet = 6;
inline constexpr int SetProbeCoordinate = 7; // the fixture pair of the APS points
inline constexpr int AskPoint = 8;
inline constexpr int ZoomIn = 9;             // the design mode: Zoom In is pressed at start
inline constexpr int NormalPartsId = 10;     // on both pages, one mode
inline constexpr int Ruler2 = 11;
inline constexpr int SmdPartsId = 12;        // on both pages, one mode
inline constexpr int Hidden13 = 13;          // hidden, disabled buttons: no tool
inline constexpr int Hidden14 = 14;
inline constexpr int AddDelete2 = 15;
inline constexpr int ShowNet2 = 16;
inline constexpr int CheckPartsId = 17;      // the toggles' Tag; they never set the mode
inline constexpr int AskPoint2 = 18;
inline constexpr int ZoomIn2 = 19;
inline constexpr int DragPan = 61;           // Shift Any Map
inline constexpr int DragZoom = 62;          // Zoom Any Map

constexpr bool IsRuler(int mode) { return mode == Ruler || mode == Ruler2; }
// The press starts a drag of the view instead of a rubber band.
constexpr bool IsDragView(int mode) { return mode == DragPan || mode == DragZoom; }

}  // namespace ToolMode
