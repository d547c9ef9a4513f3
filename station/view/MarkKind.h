#pragma once
// What a zoom window's mark stands for (TForm2::MarkKind): the side code of
// the point it marks, or that no point was found.
#include "records/BoardRecords.h"

enum MarkKindCode : int {
    MarkNotFound = -2,
    MarkTopSide = BoardRecords::PointSideTop,
    MarkBottomSide = BoardRecords::PointSideBottom,
    MarkBothSides = BoardRecords::PointSideBoth,
};
