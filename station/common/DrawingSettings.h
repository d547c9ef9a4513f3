#pragma once
// The board view's drawing settings kept in the parameter form: light-view
// layers, the active layer count, net highlighting and the point-set colours.
// Each keeps its design value when the form or its control does not exist.
#include "platform/graphics/Color.h"
#include "station/common/ParaFormColours.h"

struct DrawingSettings {
    int topLightLayers = 1;       // TopLayerCbBox2
    int bottomLightLayers = 1;    // BotLayerCbBox2
    int actionLayers = 1;         // ActionLayerCbBox
    bool thinNet = false;         // Thine1: net highlight base pen 1 instead of 2
    TColor netColorA = ParaFormColours::Net1;  // Shape14
    TColor netColorB = ParaFormColours::Net2;  // Shape15
    int bigNetMode = 0;           // ShowModeGroup: 0 full, 1 thin lines, 2 no lines
    int bigNetLines = 100;        // LineCountEdit: lines from which a net is big
    TColor apsColor = ParaFormColours::Aps;  // Shape1
    TColor partsColor = ParaFormColours::Parts;  // Shape2
    TColor partsLocColor = ParaFormColours::PartsLocation;  // Shape3
};

DrawingSettings ReadDrawingSettings();
