// The board window's net comparison commands: Network Comparing and View Report.
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/repair/NetComparison.h"
#include "station/common/NetCompareSettings.h"
#include "station/common/MainWindow.h"

#include <vector>

void TForm2::NetCompare1Click(TObject*) {
    // Must come first: the counts and arrays passed below are read after the purge, so the
    // comparison sees them as it left them.
    PurgeDeletedPoints();
    CompareNets(this, ApsCount, PartsCount, ApsPoints, PartsPoints);
}

void TForm2::ViewReport1Click(TObject*) {
    const AnsiString report = BoardFolder + "\\" + NetComparison::ReportFile;
    if (!FileExists(report)) {
        // Without a report on disk the menu item turns itself off and nothing is opened.
        ViewReport1->Enabled = false;
        return;
    }
    Application->ProcessMessages();
    // Read at each click, so a changed setting takes effect at once.
    if (ReadNetCompareSettings().viewReport)
        TheMainWindow()->RunProgram(NetComparison::Editor, std::vector<AnsiString>{report});
}
