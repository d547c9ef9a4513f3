// Delete Double Point, Delete Cover Point and the deletion of pins without a
// part name: each marks the points of the shown sets that its rule removes,
// then writes the set's file without them and reads it back.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/view/PointCleanup.h"
#include "station/view/RenderOptions.h"
#include "station/view/ViewCaches.h"

namespace {

constexpr int kCoverQuestionRow = 917;   // "Delete Cover Point (Y/N) ? "
constexpr int kWarningCaptionRow = 229;  // "Warning Message"

using Rule = int (*)(TForm2::POINT_DATA* points, int count);

void CleanUpPoints(TForm2* window, TForm2::POINT_FILE_HEADER& header, int count, TForm2::POINT_DATA* points,
                   PointSets which, Rule rule) {
    if (!window || !points) return;
    {
        HourGlass wait;
        rule(points, count);
        window->SetDataChanged(true, which);
        // Reloading after a failed write would bring back the old file and
        // lose every edit not yet saved; the write has said what failed.
        if (window->SavePointFile(header, count, points, which, "")) window->ReloadPointData(which);
        else DropHomeCaches(window);
    }
    window->Fresh2Click(window->Fresh2);
}

}  // namespace

void TForm2::DeleteDoublePoints(TForm2* window, POINT_FILE_HEADER& header, int count, POINT_DATA* points,
                                PointSets which) {
    CleanUpPoints(window, header, count, points, which, MarkDoublePoints);
}

void TForm2::DeleteCoverPoints(TForm2* window, POINT_FILE_HEADER& header, int count, POINT_DATA* points,
                               PointSets which) {
    CleanUpPoints(window, header, count, points, which, MarkCoverPoints);
}

void TForm2::DeleteNoPartIdPoints(TForm2* window, POINT_FILE_HEADER& header, int count, POINT_DATA* points,
                                  PointSets which) {
    if (which != PointSets::Parts) return;
    CleanUpPoints(window, header, count, points, which, MarkNoPartIdPoints);
}

void TForm2::DeleteDPoint1Click(TObject*) {
    if (ApsDataShown()) DeleteDoublePoints(this, ApsHeader, ApsCount, ApsPoints, PointSets::Aps);
    if (PartsDataShown()) DeleteDoublePoints(this, PartsHeader, PartsCount, PartsPoints, PointSets::Parts);
}

void TForm2::DeleteCoverPoint1Click(TObject*) {
    const int answer = MessageBox(nullptr, MessageText(kCoverQuestionRow).c_str(),
                                  MessageText(kWarningCaptionRow).c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    if (answer != IDYES) return;
    if (ApsDataShown()) DeleteCoverPoints(this, ApsHeader, ApsCount, ApsPoints, PointSets::Aps);
    if (PartsDataShown()) DeleteCoverPoints(this, PartsHeader, PartsCount, PartsPoints, PointSets::Parts);
}

void TForm2::DeleteNoPartIdPoint1Click(TObject*) {
    if (PartsDataShown()) DeleteNoPartIdPoints(this, PartsHeader, PartsCount, PartsPoints, PointSets::Parts);
}
