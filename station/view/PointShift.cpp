#include "station/view/PointShift.h"

#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "station/view/ViewCaches.h"

#include <algorithm>

void ApplyShift(TForm2* form, int side, int count, float dx, float dy, TForm2::POINT_DATA* points, PointSets which,
                bool areaMode) {
    if (!points) return;
    const float* area = form->ShiftArea;   // min X, max Y, max X, min Y as chosen
    const float minX = std::min(area[0], area[2]), maxX = std::max(area[0], area[2]);
    const float minY = std::min(area[1], area[3]), maxY = std::max(area[1], area[3]);
    HourGlass busy;
    for (int i = 0; i < count; ++i) {
        TForm2::POINT_DATA& p = points[i];
        if (side != kAllSides && p.Side != side) continue;
        if (areaMode && (p.X < minX || p.X > maxX || p.Y < minY || p.Y > maxY)) continue;
        p.X -= dx;
        p.ImportX -= dx;
        p.Y -= dy;
        p.ImportY -= dy;
    }
    form->SetDataChanged(true, which);
    // Both sides' home images hold the points where they were.
    DropHomeCaches(form);
    busy.Restore();
    form->Fresh2Click(form->Fresh2);
}
