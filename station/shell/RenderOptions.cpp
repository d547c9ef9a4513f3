/*
 * Turns the state of the main form's menu items and one button into drawing options, and answers
 * single questions about what is shown. Other code reaches the option items by tag through
 * MainViewOptionItem and so need not name the form's members.
 */
#include "station/view/RenderOptions.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "station/shell/ControlReading.h"
#include "station/shell/Form1.h"

RenderOptions ReadRenderOptions() {
    RenderOptions o;
    // Assigns only the base part; the fields that RenderOptions adds keep their defaults until set
    // below.
    static_cast<DrawingSettings&>(o) = ReadDrawingSettings();
    o.showImage = GerberImageShown();
    if (Form1) {
        o.light = CheckedOr(Form1->Light1, o.light);
        o.lines = CheckedOr(Form1->LineSwitch1, o.lines);
        o.thin = CheckedOr(Form1->Thinline1, o.thin);
        o.showNet = CheckedOr(Form1->ShowNet1, o.showNet);
        o.showAps = ApsDataShown();
        o.showParts = PartsDataShown();
        o.checkPartsId = Form1->CheckPartsId && Form1->CheckPartsId->Down;
    }
    return o;
}

// With no main form the image counts as shown, while the APS, parts and mark tests below answer
// false.
bool GerberImageShown() { return !Form1 || CheckedOr(Form1->ShowGerberImage1, true); }

bool ApsDataShown() { return Form1 && CheckedOr(Form1->ShowAPSData1, false); }

bool PartsDataShown() { return Form1 && CheckedOr(Form1->ShowPartData1, false); }

// A true first test implies that Form1 exists, so the second may dereference it.
bool ApsDataShownAndEnabled() { return ApsDataShown() && Form1->ShowAPSData1->Enabled; }

bool PartsDataShownAndEnabled() { return PartsDataShown() && Form1->ShowPartData1->Enabled; }

bool SmallViewMarkShown() { return Form1 && CheckedOr(Form1->DrawMark1, false); }

// Gives null without the main form or for an unlisted tag, so callers must test the result.
TMenuItem* MainViewOptionItem(int tag) {
    if (!Form1) return nullptr;
    switch (tag) {
    case LineSwitchOption: return Form1->LineSwitch1;
    case PartLocateOption: return Form1->ShowPartLocate1;
    case LightOption: return Form1->Light1;
    case ApsDataOption: return Form1->ShowAPSData1;
    case PartDataOption: return Form1->ShowPartData1;
    default: return nullptr;
    }
}

void HideAreaGridOption() {
    if (Form1 && Form1->ShowAreaGrid1) Form1->ShowAreaGrid1->Visible = false;
}

void ShowPointSet(PointSets which) {
    const int option = which == PointSets::Parts ? PartDataOption : ApsDataOption;
    // Sets the check mark only; OfferPointSetItems does the enabling.
    if (TMenuItem* item = MainViewOptionItem(option)) item->Checked = true;
}
