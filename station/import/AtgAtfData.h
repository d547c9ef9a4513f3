#pragma once
// ATG-ATF ".LES" point lists. The head (up to the line "%") gives the unit
// and the step lines of the panel; the data lines from the first "%" on give
// one point each of the first panel.
#include "platform/system/AnsiString.h"
#include "station/document/BoardRecords.h"
#include "station/import/PanelDataFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace AtgAtfData {

// One "STEP:" line: count ":" orientation ":" X0 "," Y0 ":" DX "," DY, each
// part as its text (blanks around it trimmed, the orientation kept whole).
struct StepLine {
    std::string count = "0";
    AnsiString orientation = "O";
    std::string x0 = "0";
    std::string y0 = "0";
    std::string dx = "0";
    std::string dy = "0";
};

struct Head {
    float milsPerUnit = 0;  // the file unit in mils
    std::vector<StepLine> steps;
};

Head ReadHead(std::string_view text);
StepLine ReadStepLine(std::string_view afterStep);

// The first panel's points with the channel ranges they give: side 0 or 1
// that side's, side 2 both sides'.
struct FirstPanel {
    std::vector<BoardRecords::POINT_DATA> points;
    std::int32_t lowestChnb[2];
    std::int32_t highestChnb[2];
};

FirstPanel ReadPoints(std::string_view text, float milsPerUnit);

// The panels after the first, numbered from 2 in the order the step lines
// give them, their offsets in mils.
std::vector<PanelEntry> PanelsOf(const Head& head);

// One copy of `points` per panel (panel 1 as read, then `panels` in order):
// placed and turned by each panel's orientation and offset, sides 0 and 1
// exchanged on a mirrored panel ("XO" or "YO").
std::vector<BoardRecords::POINT_DATA> PanelCopies(const std::vector<BoardRecords::POINT_DATA>& points,
                                                  const std::vector<PanelEntry>& panels);

// The box of the points' X and Y; nothing can lie inside it without points.
PanelBox BoxOf(const std::vector<BoardRecords::POINT_DATA>& points);

}  // namespace AtgAtfData
