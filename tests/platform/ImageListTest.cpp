// Image lists: a wide bitmap adds one image per Width pixels, the mask colour
// stays transparent when an image is drawn, and a bad index draws nothing.
#include "platform/forms/ImageList.h"

#include <gtest/gtest.h>

namespace {

struct DrawCase {
    const char* name;
    int index;
    bool enabled;
    TColor expectedInside;   // at (1, 1) of the image: its own colour
    TColor expectedCorner;   // at (0, 0): the mask colour, so what was there
};

TEST(ImageList, AddsOneImagePerWidthAndDrawsWithTheMaskTransparent) {
    TImageList images(nullptr);
    images.Width = 4;
    images.Height = 4;
    TBitmap strip;
    strip.SetSize(10, 4);   // two whole images; the last 2 columns are left over
    strip.Canvas->Brush->Color = clRed;
    strip.Canvas->FillRect(Rect(0, 0, 4, 4));
    strip.Canvas->Brush->Color = clBlue;
    strip.Canvas->FillRect(Rect(4, 0, 8, 4));
    strip.Canvas->Pixels[0][0] = clFuchsia;
    strip.Canvas->Pixels[4][0] = clFuchsia;
    EXPECT_EQ(images.AddMasked(&strip, clFuchsia), 0);
    EXPECT_EQ(images.Count.get(), 2);

    const DrawCase cases[] = {
        {"first", 0, true, clRed, clLime},
        {"second", 1, true, clBlue, clLime},
        {"bad index", 5, true, clLime, clLime},
    };
    for (const DrawCase& tc : cases) {
        TBitmap target;
        target.SetSize(8, 8);
        target.Canvas->Brush->Color = clLime;
        target.Canvas->FillRect(Rect(0, 0, 8, 8));
        images.Draw(target.Canvas, 2, 2, tc.index, tc.enabled);
        EXPECT_EQ(static_cast<TColor>(target.Canvas->Pixels[3][3]), tc.expectedInside) << tc.name;
        EXPECT_EQ(static_cast<TColor>(target.Canvas->Pixels[2][2]), tc.expectedCorner) << tc.name;
    }

    images.Width = 8;   // a new size empties the list
    EXPECT_EQ(images.Count.get(), 0);
}

}  // namespace
