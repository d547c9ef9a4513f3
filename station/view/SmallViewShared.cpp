/*
 * Holds the one set of small-view points that callers share and change through a reference, and
 * ties zoom window indexes to Form1's paint boxes and to MarkedNets entries.
 */
#include "station/view/SmallViewShared.h"

#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

SmallViewPoints& StoredSmallViewPoints() {
    static SmallViewPoints points;
    return points;
}

TPaintBox* ZoomWindowBox(int index) {
    if (!Form1) return nullptr;
    if (index == 0) return Form1->PaintBox1;
    if (index == 1) return Form1->PaintBox2;
    return nullptr;
}

bool ZoomMarkExists(const TForm2& form, int index) { return index >= 0 && index <= 1 && form.MarkedNets[index] >= 0; }
