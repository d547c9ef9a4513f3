// The rules run when the File, Edit and Test Data menus open: their items
// are offered by the data loaded and by what the main window shows.
#include "station/document/Form2.h"

#include "platform/forms/Menus.h"
#include "station/common/MainFileItems.h"
#include "station/common/MainWindow.h"
#include "station/common/RenderOptions.h"

namespace {

// The main window's Show APS Data (ApsDataOption) or Show Part Data item is
// enabled, checked or not.
bool PointSetOffered(int option) {
    const TMenuItem* item = MainViewOptionItem(option);
    return item && item->Enabled;
}

void Offer(TMenuItem* item, bool offered) {
    item->Enabled = offered;
    item->Visible = offered;
}

}  // namespace

void TForm2::File1Click(TObject*) {
    if (const TMenuItem* main = MainInputGerberItem()) InputGerber1->Visible = main->Visible.get();
    OutputFile1->Enabled = ApsPoints || PartsPoints;
}

void TForm2::Edit1Click(TObject*) {
    const bool aps = ApsDataShownAndEnabled();
    const bool parts = PartsDataShownAndEnabled();
    const bool compilable = aps || parts;
    Compile1->Enabled = compilable;
    DeleteDPoint1->Enabled = compilable;
    DeleteCoverPoint1->Enabled = compilable;
    // A hidden check-compile item keeps its state.
    for (TMenuItem* check : {CheckCompile_PartialData, CheckCompile_FullData})
        if (check->Visible) check->Enabled = compilable;
    CompileApsParts1->Enabled = aps && parts;
    PartsAdvance1->Enabled = parts;
    // Nets compare only between two loaded sets over layers none of which
    // was converted from the old layer format.
    const bool comparable =
        TheMainWindow() && TheMainWindow()->LayersUnconverted() && ApsPoints && PartsPoints && ApsCount > 0 && PartsCount > 0;
    NetCompare1->Enabled = comparable;
    ViewReport1->Enabled = comparable;
    Offer(ChangePins1, parts);
    Offer(AdjustApsPartsSize1, compilable);
}

void TForm2::TestData1Click(TObject*) {
    TestProgram1->Enabled = PointSetOffered(ApsDataOption);
    TestProgram2->Enabled = PointSetOffered(PartDataOption);
}
