// The view record: pixel and board conversions, the window and its fit, and
// the home view of LoadBoardView.
#include "station/view/ViewTransform.h"

#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::POINT_DATA;
using BoardFixture::XY;
using BoardRecords::LayerTypeSignalInner;

// Window opens a board window with a paint box of known size, and Fit then writes the view fields
// by hand and runs FitViewScale, so the conversions can be tested without LoadBoardView.
class ViewTransform : public BoardWindowTest {
protected:
    // A window on a board, its paint box sized, the view not yet fitted.
    TForm2* Window(const Board& board, int width = 200, int height = 100) {
        OpenWindow("VIEW", board);
        // An aligned control is sized by its parent, which would override the bounds set next.
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, width, height);
        return window;
    }
    // Stores all that the fit reads except the flip flags, which must be set before the call
    // because the origin depends on them. The halves round down: a width of 201 gives 100.
    void Fit(float minX, float minY, float maxX, float maxY, int width, int height) {
        window->ViewWidth = width;
        window->ViewHeight = height;
        window->ViewHalfWidth = width / 2;
        window->ViewHalfHeight = height / 2;
        window->ViewWindow[ViewMinX] = minX;
        window->ViewWindow[ViewMinY] = minY;
        window->ViewWindow[ViewMaxX] = maxX;
        window->ViewWindow[ViewMaxY] = maxY;
        FitViewScale(window);
    }
};

// Each conversion may drop a fraction, so the trip back may miss by one pixel but no more. The
// fractional bounds and odd surface sizes make such fractions occur.
TEST_F(ViewTransform, RoundTripStaysWithinOnePixelForEitherFlip) {
    Window({});
    for (int flipX : {1, -1}) {
        for (int flipY : {1, -1}) {
            window->ViewFlipX = flipX;
            window->ViewFlipY = flipY;
            Fit(-123.4f, 56.7f, 4321.0f, 3000.5f, 301, 199);
            for (int sx : {0, 17, 150, 300}) {
                for (int sy : {0, 99, 198}) {
                    float bx, by;
                    ScreenToBoard(window, sx, sy, &bx, &by);
                    int rx, ry;
                    BoardToScreen(window, &rx, &ry, bx, by);
                    EXPECT_LE(std::abs(rx - sx), 1) << flipX << " " << flipY << " " << sx;
                    EXPECT_LE(std::abs(ry - sy), 1) << flipX << " " << flipY << " " << sy;
                }
            }
        }
    }
}

TEST_F(ViewTransform, MirrorFlagsPutTheBoardEdgesWhereTheySay) {
    Window({});
    Fit(0, 0, 1000, 500, 200, 100);   // 5 mils per pixel, exactly filled
    ASSERT_EQ(window->ViewScale, 5.0f);
    int x, y;
    BoardToScreen(window, &x, &y, 1000, 500);
    EXPECT_EQ(x, 200);   // max X at the right
    EXPECT_EQ(y, 0);     // max Y at the top
    window->ViewFlipX = -1;
    window->ViewFlipY = -1;
    // The origin found for the unmirrored view no longer holds once the flags change, so the view
    // is fitted again. On X it goes from 0 to 200, and max X lands at 200 - 1000 / 5 = 0.
    Fit(0, 0, 1000, 500, 200, 100);
    BoardToScreen(window, &x, &y, 1000, 500);
    EXPECT_EQ(x, 0);     // mirrored: max X at the left
    EXPECT_EQ(y, 100);   // mirrored: max Y at the bottom
    BoardToScreen(window, &x, &y, 0, 0);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 0);
}

TEST_F(ViewTransform, ConversionsTruncateTowardZeroAndScaleTheIntegerSum) {
    Window({});
    window->ViewScale = 1.0f;
    window->ViewOriginX = 0;
    window->ViewOriginY = 0;
    int x, y;
    BoardToScreen(window, &x, &y, -2.7f, 2.7f);
    EXPECT_EQ(x, -2);    // not -3
    EXPECT_EQ(y, -2);    // origin 0 - trunc(2.7)
    // A quarter is exact in binary, so the products below can be compared for equality.
    window->ViewScale = 0.25f;
    window->ViewOriginX = 10;
    window->ViewOriginY = 40;
    float bx, by;
    ScreenToBoard(window, 6, 8, &bx, &by);
    EXPECT_EQ(bx, 4.0f);     // (6 + 10) x 0.25
    EXPECT_EQ(by, 8.0f);     // (40 - 8) x 0.25
    window->ViewFlipX = -1;
    window->ViewFlipY = 0;   // 0 counts as mirrored
    ScreenToBoard(window, 6, 8, &bx, &by);
    EXPECT_EQ(bx, 1.0f);     // (10 - 6) x 0.25
    EXPECT_EQ(by, 12.0f);    // (8 + 40) x 0.25
}

TEST_F(ViewTransform, FitKeepsTheGivenWindowAndFindsScaleCentreAndOrigin) {
    Window({});
    Fit(100, 200, 500, 400, 200, 100);
    EXPECT_EQ(window->ViewScale, 2.0f);   // larger of 400/200 and 200/100
    EXPECT_EQ(window->ViewWindow[ViewMinX], 100.0f);
    EXPECT_EQ(window->ViewWindow[ViewMaxY], 400.0f);
    EXPECT_EQ(window->ViewWindow[ViewCentreX], 300.0f);
    EXPECT_EQ(window->ViewWindow[ViewCentreY], 300.0f);
    EXPECT_EQ(window->ViewOriginX, 50);    // (300 - 100 x 2) / 2
    EXPECT_EQ(window->ViewOriginY, 200);   // (300 + 50 x 2) / 2

    // The extent is zero here, and the scale stops at a small positive floor. A scale of 0 would
    // map every pixel to the same board point and leave no way back to pixels.
    Fit(7, 7, 7, 7, 200, 100);             // one point
    EXPECT_EQ(window->ViewScale, 0.01f);
}

// SetViewWindow spans the half sizes times the scale to either side of the centre, and the fit
// divides that span by the full size. At width 200 this is 800 / 200 = 4; at 201 the half is still
// 100, so 800 / 201 gives slightly less.
TEST_F(ViewTransform, AStepKeepsTheScaleOnEvenSurfacesAndShrinksItOnOddOnes) {
    Window({});
    Fit(0, 0, 1000, 500, 200, 100);
    SetViewWindow(window, 4.0f, 500, 250);
    FitViewScale(window);
    EXPECT_EQ(window->ViewScale, 4.0f);
    Fit(0, 0, 1000, 500, 201, 101);
    SetViewWindow(window, 4.0f, 500, 250);
    FitViewScale(window);
    EXPECT_FLOAT_EQ(window->ViewScale, 4.0f * 200 / 201);
}

// With no width there is nothing to divide by, so the fit returns with scale and origin as they
// were. LoadBoardView likewise records the new size but does not claim the home view.
TEST_F(ViewTransform, ASurfaceWithoutPixelsLeavesTheViewAlone) {
    Window({});
    Fit(0, 0, 1000, 500, 200, 100);
    const float scale = window->ViewScale;
    const int origin = window->ViewOriginX;
    Fit(0, 0, 50, 50, 0, 100);
    EXPECT_EQ(window->ViewScale, scale);
    EXPECT_EQ(window->ViewOriginX, origin);
    EXPECT_EQ(window->ViewWindow[ViewMaxX], 50.0f);   // the bounds as given

    window->PaintBox1->SetBounds(0, 0, 0, 80);
    // Cleared by hand so that a load that wrongly sets it would show.
    window->AtHomeView = false;
    LoadBoardView(window, false);
    EXPECT_FALSE(window->AtHomeView);
    EXPECT_EQ(window->ViewWidth, 0);
}

// Builds a signal layer with one flash per point, each of half size 10 on net 1.
Layer Pads(const std::string& name, std::vector<XY> at) {
    Layer layer{name, LayerTypeSignalInner, {}};
    for (XY p : at) layer.records.push_back(Flash({.x = p.x, .y = p.y, .halfX = 10, .net = 1}));
    return layer;
}

// Pads get a margin of 100 measured from their centres: a pad at 0 with half size 10 gives -100,
// not -110. Points from the APS data alone get no margin, and an empty board falls back to 0 to
// 16000. The bounds stay as found although the surface has another shape.
TEST_F(ViewTransform, HomeViewCoversTheOuterLayersOrThePointFiles) {
    struct Case {
        const char* what;
        Board board;
        float minX, minY, maxX, maxY;
    };
    Board apsOnly;
    apsOnly.aps = std::vector<POINT_DATA>{ApsPoint({.x = 100, .y = 300}), ApsPoint({.x = 900, .y = 700})};
    const Case cases[] = {
        {"nothing", {}, 0, 0, 16000, 16000},
        {"APS points only", apsOnly, 100, 300, 900, 700},
        {"one layer", {{Pads("A", {{0, 0}, {1000, 500}})}}, -100, -100, 1100, 600},
        {"the first and the last layer, not the middle",
         {{Pads("A", {{0, 0}}), Pads("M", {{-5000, 9000}}), Pads("B", {{2000, 1000}})}},
         -100, -100, 2100, 1100},
    };
    // Taken by value because the APS list may be filled in below.
    for (Case c : cases) {
        // A board without an APS file would be reported; an empty one is not.
        if (!c.board.aps) c.board.aps = std::vector<POINT_DATA>{};
        // Each case opens a window of its own, so the one before it is removed first.
        delete window;
        Window(c.board, 300, 200);
        LoadBoardView(window, true);
        EXPECT_TRUE(window->AtHomeView) << c.what;
        EXPECT_EQ(window->ViewWidth, 300) << c.what;
        EXPECT_EQ(window->ViewHalfHeight, 100) << c.what;
        EXPECT_EQ(window->ViewWindow[ViewMinX], c.minX) << c.what;
        EXPECT_EQ(window->ViewWindow[ViewMinY], c.minY) << c.what;
        EXPECT_EQ(window->ViewWindow[ViewMaxX], c.maxX) << c.what;
        EXPECT_EQ(window->ViewWindow[ViewMaxY], c.maxY) << c.what;
        // An assertion that stops the test, because the next lines dereference the buffer.
        ASSERT_NE(window->BackBuffer, nullptr) << c.what;
        EXPECT_EQ(window->BackBuffer->Width, 300) << c.what;
        EXPECT_EQ(window->BackBufferRect, Rect(0, 0, 300, 200)) << c.what;
    }
}

}  // namespace
