// The work window's captions from the current message table, and the status
// bar's panels that repeat the control panel's labels.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/LibraryTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StatusBar.h"

using QzRdCad::MessageText;

namespace {

// Relabels the window by component name: ApplyCaptions walks a table of names and message rows,
// looks each name up on the form and writes the message as its caption. The names must match those
// the components were given when they were built, or the lookup finds nothing. The status bar
// comes last, because its panels copy label captions that the table has just set.
struct CaptionRow {
    const char* component;
    int row;
};

// One message row may serve several names: row 741 goes to pop1Cancel, popR1Cancel and popR2Cancel
// alike.
constexpr CaptionRow kCaptions[] = {
    {"statTxtL", 725}, {"statText", 726},                              // "Title: ", "Percentage: "
    {"btnReadPart", 727}, {"btnTran", 728}, {"btnSave", 729}, {"btnExit", 730},
    {"btnReadBom", 731}, {"btnReplPart", 732}, {"btnFindStr", 733}, {"btnMarkTP", 734},
    {"labPath", 735}, {"labFile", 736}, {"labExt", 737}, {"labUnit", 738},
    {"pop1RdBom", 739}, {"pop1SaveExit", 740},                         // "Load BOM Data", "Save ... Exit"
    {"pop1Cancel", 741}, {"popR1Cancel", 741}, {"popR2Cancel", 741},   // "Exit"
    {"pop1Sort", 742}, {"pop1UnSort", 743},
    {"pop1Find", 744}, {"popR1Find", 744}, {"popR2Find", 744},         // "Search String"
    {"pop1MarkTP", 745}, {"pop1Modify", 746}, {"pop1Delete", 747}, {"pop1DelRow", 748},
    {"pop1ReplPart", 749}, {"pop1Unit", 750},                          // "Change Parts Name", "Unit Switch"
    {"pop1Font", 751}, {"popR1Font", 751}, {"popR2Font", 751},         // "Change Font ..."
    {"pop1Color", 752}, {"popR1Color", 752}, {"popR2Color", 752},      // "Change Color ..."
    {"popR1RdCad", 753}, {"popR2RdCad", 753},                          // "Load Parts Data"
    {"popR1Tran", 754}, {"popR2Tran", 754},                            // "Data Transform"
    {"popR1MkStr", 755}, {"popR2MkStr", 755},                          // "Mark String"
    {"popR1UnMkStr", 756}, {"popR2UnMkStr", 756},                      // "UnMark String"
    {"popTestUpCase", 757}, {"popTestNoUpCase", 758},
};

constexpr int kStatusBarHeight = 25;
constexpr int kStatusPanelCount = 4;
// Three widths for four panels: the last panel keeps the width it already has.
constexpr int kStatusPanelWidths[] = {100, 150, 200};

}  // namespace

void TfrmWork::ApplyCaptions() {
    Caption = MessageText(QzRdCad::MessageRow::LoadPartsData);
    for (const CaptionRow& c : kCaptions) {
        TComponent* component = FindComponent(c.component);
        // A menu item is not a TControl, so it needs the second cast. A name that is not found
        // gives null, both casts then give null, and the row is skipped silently.
        if (auto* control = dynamic_cast<TControl*>(component)) control->Caption = MessageText(c.row);
        else if (auto* item = dynamic_cast<TMenuItem*>(component)) item->Caption = MessageText(c.row);
    }
    StatusBar1->Height = kStatusBarHeight;
    while (StatusBar1->Panels->Count < kStatusPanelCount) StatusBar1->Panels->Add();
    for (int i = 0; i < static_cast<int>(std::size(kStatusPanelWidths)); ++i)
        StatusBar1->Panels[i]->Width = kStatusPanelWidths[i];
    // Panel 0 takes the unit label, 1 the type, 2 the file and 3 the path. The list must not grow
    // past kStatusPanelCount.
    int panel = 0;
    for (TLabel* label : {labUnit, labExt, labFile, labPath}) StatusBar1->Panels[panel++]->Text = label->Caption;
    PanelLab->Visible = false;
}
