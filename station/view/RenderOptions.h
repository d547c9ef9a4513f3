#pragma once
// The drawing options of the board view. They live in the main window's
// check items and the parameter dialog's drawing settings; the renderer takes
// one reading of them per drawing call.
#include "platform/graphics/Color.h"
#include "station/common/DrawingSettings.h"
#include "station/common/PointSets.h"

class TMenuItem;

struct RenderOptions : DrawingSettings {
    bool showImage = true;        // ShowGerberImage1
    bool light = true;            // Light1: only the top layers of the viewed side
    bool lines = false;           // LineSwitch1: lines and polygons
    bool thin = false;            // Thinline1: 1-pixel pens, hollow pads, outlines
    bool showNet = true;          // ShowNet1
    bool showAps = false;         // ShowAPSData1
    bool showParts = false;       // ShowPartData1
    bool checkPartsId = false;    // CheckPartsId down
};

// The options as the controls hold them now.
RenderOptions ReadRenderOptions();

// Single options that the tools read outside a drawing: the main window's
// Show Gerber Image, Show APS Data and Show Part Data items, and its Draw
// Mark item, which tells whether the small views draw their mark symbol.
bool GerberImageShown();
bool ApsDataShown();
bool PartsDataShown();
// The compile and the check compile take a set whose item is also enabled.
bool ApsDataShownAndEnabled();
bool PartsDataShownAndEnabled();
bool SmallViewMarkShown();

// The Tags of the board window's hidden view-option items, each standing for
// one of the main window's.
enum ViewOptionTag : int {
    LineSwitchOption = 0,   // LineSwitch1
    PartLocateOption = 1,   // ShowPartLocate1
    LightOption = 2,        // Light1
    ApsDataOption = 3,      // ShowAPSData1
    PartDataOption = 4,     // ShowPartData1
};
// The main window's item of that option; null for another Tag or without
// the main window.
TMenuItem* MainViewOptionItem(int tag);
// This edition offers no area grid: its view option is hidden.
void HideAreaGridOption();
// Checks Show Part Data for the parts, else Show APS Data, so that a set just
// loaded is drawn.
void ShowPointSet(PointSets which);
