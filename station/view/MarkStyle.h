#pragma once
// The eight mark symbols a Style menu item chooses (its Tag % 10). Styles
// from SmallCrossWithCircle on are the small ones.
enum MarkStyleCode : int {
    MarkCrossWithCircle = 0,
    MarkCross = 1,
    MarkCrossHairs = 2,  // over the whole view
    MarkDiagonalCross = 3,
    MarkSmallCrossWithCircle = 4,
    MarkSmallCross = 5,
    MarkSmallDiagonalWithDiamond = 6,
    MarkSmallDiagonalCross = 7,
};
