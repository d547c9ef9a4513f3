// The APS and parts points over the image: side, state and window filters,
// pad shapes, and the hatching of parts points without a parts ID.
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::BoardWindowTest;
using BoardFixture::POINT_DATA;
using BoardFixture::PartPin;
using BoardFixture::PointRecord;
using BoardRecords::PointSideBottom;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
using BoardRecords::ShapeRoundedRectangle;

class PointDrawing : public BoardWindowTest {
protected:
    // A 200 x 200 bitmap with a view of board 0..200 at one mil per pixel.
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("POINTS", {});
        ShowBoardWindow(200, 200, 200);
        bitmap.SetSize(200, 200);
        Clear();
    }
    void Clear() {
        bitmap.Canvas->Brush->Color = clBlack;
        bitmap.Canvas->Brush->Style = bsSolid;
        bitmap.Canvas->FillRect(Rect(0, 0, 200, 200));
    }
    TColor At(float x, float y) { return BitmapPixel(bitmap, x, y); }
    TBitmap bitmap;
};

TEST_F(PointDrawing, OnlyLiveApsPointsOfTheViewedSideInsideTheWindow) {
    std::vector<POINT_DATA> points = {
        ApsPoint({.x = 40, .y = 40, .padHalfWidth = 6, .padHalfHeight = 6}),
        ApsPoint({.x = 80, .y = 40, .side = PointSideBottom, .padHalfWidth = 6, .padHalfHeight = 6}),
        ApsPoint({.x = 120, .y = 40, .padHalfWidth = 6, .padHalfHeight = 6}),
        ApsPoint({.x = 201, .y = 100, .padHalfWidth = 20, .padHalfHeight = 20})};
    points[2].State = PointStateDeleted;
    RenderOptions options;
    options.showAps = true;
    DrawPoints(window, bitmap.Canvas, 4, PointKind::Aps, TForm2::ViewTopSide, points.data(), options);
    EXPECT_EQ(At(40, 40), options.apsColor);
    EXPECT_EQ(At(43, 40), options.apsColor);       // solid pad
    EXPECT_EQ(At(80, 40), clBlack);                // the other side
    EXPECT_EQ(At(120, 40), clBlack);               // deleted
    EXPECT_EQ(At(195, 100), clBlack);              // its centre is outside the window

    Clear();
    DrawPoints(window, bitmap.Canvas, 4, PointKind::Aps, -TForm2::ViewTopSide, points.data(), options);   // turned
    EXPECT_EQ(At(40, 40), clBlack);
    EXPECT_EQ(At(80, 40), options.apsColor);

    bitmap.Canvas->FillRect(Rect(0, 0, 200, 200));
    options.showAps = false;
    Clear();
    DrawPoints(window, bitmap.Canvas, 4, PointKind::Aps, TForm2::ViewTopSide, points.data(), options);
    EXPECT_EQ(At(40, 40), clBlack);
}

TEST_F(PointDrawing, PadShapesAndATinyPadOfRadiusOne) {
    std::vector<POINT_DATA> points = {
        ApsPoint({.x = 40, .y = 100, .padHalfWidth = 8, .padHalfHeight = 8, .shape = ShapeRectangle}),
        ApsPoint({.x = 100, .y = 100, .padHalfWidth = 0, .padHalfHeight = 0, .shape = ShapeRound}),
        ApsPoint({.x = 160, .y = 100, .padHalfWidth = 8, .padHalfHeight = 8, .shape = ShapeRound})};
    RenderOptions options;
    options.showAps = true;
    DrawPoints(window, bitmap.Canvas, 3, PointKind::Aps, TForm2::ViewTopSide, points.data(), options);
    EXPECT_EQ(At(33, 107), options.apsColor);      // square corner
    EXPECT_EQ(At(167, 107), clBlack);              // round: no corner
    EXPECT_EQ(At(100, 100), options.apsColor);
    EXPECT_EQ(At(99, 100), options.apsColor);      // radius 1, not 0
    EXPECT_EQ(At(102, 100), clBlack);
}


TEST_F(PointDrawing, PartsPointsWithoutAPartsIdAreHatched) {
    const POINT_DATA pin = PartPin({.part = "P", .pin = "1", .padHalfWidth = 10, .padHalfHeight = 10});
    std::vector<POINT_DATA> points = {PointRecord(pin, {.id = "U1.1", .x = 40, .y = 100}),
                                      PointRecord(pin, {.id = "", .x = 100, .y = 100}),
                                      PointRecord(pin, {.id = "R==3", .x = 160, .y = 100})};
    RenderOptions options;
    options.showParts = true;
    DrawPoints(window, bitmap.Canvas, 3, PointKind::Parts, TForm2::ViewTopSide, points.data(), options);
    auto countIn = [&](float cx, TColor colour) {
        int n = 0;
        for (int dx = -5; dx <= 5; ++dx)
            for (int dy = -5; dy <= 5; ++dy)
                if ((dx || dy) && At(cx + dx, 100 + dy) == colour) ++n;
        return n;
    };
    EXPECT_EQ(At(40, 100), options.partsColor);          // the centre pixel
    EXPECT_EQ(countIn(40, options.partsColor), 0);       // hollow inside
    EXPECT_EQ(At(30, 100), options.partsColor);          // its outline at radius 10
    EXPECT_GT(countIn(100, options.partsColor), 10);     // hatched
    EXPECT_GT(countIn(160, options.partsColor), 10);
    EXPECT_GT(countIn(100, clBlack), 10);                // only the hatch lines

    bitmap.Canvas->FillRect(Rect(0, 0, 200, 200));
    options.checkPartsId = true;
    DrawPoints(window, bitmap.Canvas, 3, PointKind::Parts, TForm2::ViewTopSide, points.data(), options);
    EXPECT_GT(countIn(100, options.partsLocColor), 10);
    EXPECT_EQ(At(40, 100), options.partsColor);
}

TEST(RegularPolygon, CapsAtThirtySixAndStopsBeforeClosingTheCircle) {
    TPoint points[37];
    struct Case {
        int vertices;
        float rotation;
        int made;
    };
    // Rotation 0 stops at 350 degrees: 35 vertices of the 36 (the stop test
    // is not strict).
    for (const Case& c : {Case{4, 0, 4}, Case{6, 0, 6}, Case{36, 0, 35}, Case{40, 0, 35}, Case{36, 45, 36}}) {
        const int made = RegularPolygon(nullptr, 100, 100, c.rotation, points, c.vertices, 50);
        EXPECT_EQ(made, c.made) << c.vertices << " at " << c.rotation;
        EXPECT_EQ(points[made], points[0]);
    }
    RegularPolygon(nullptr, 100, 100, 0, points, 4, 50);
    EXPECT_EQ(points[0], TPoint(150, 100));
    // 57.2958 degrees per radian and the cut toward zero leave 49.99... as 49.
    EXPECT_EQ(points[1], TPoint(100, 149));
    EXPECT_EQ(points[2], TPoint(51, 100));
}

TEST_F(PointDrawing, RotatedRectangleCornersFollowTheViewFlips) {
    TPoint points[5];
    int count = 0;
    RotatedRectangle(window, points, &count, 1.0f, 1.0f, window->ViewOriginY, window->ViewOriginX, 90, 5, 20, 100, 50);
    ASSERT_EQ(count, 5);
    // Half sizes 20 x 5 turned by 90 degrees about (50, 100): 5 wide, 20 high.
    int x, y;
    BoardToScreen(window, &x, &y, 55, 120);
    EXPECT_NEAR(points[0].x, x, 1);
    EXPECT_NEAR(points[0].y, y, 1);
    EXPECT_EQ(points[4], points[0]);
}

// Pads far larger than the view: after the first has filled the view the
// others change nothing, and are passed over. The picture must be the one
// that drawing every pad on its own gives, pixel for pixel: here a mix of
// huge and small pads of every shape, hollow and hatched parts pads of two
// colours and centre pixels of other colours in between.
TEST_F(PointDrawing, PadsLargerThanTheViewLeaveThePictureEveryPadMakesAlone) {
    std::vector<POINT_DATA> pins;
    const std::int16_t shapes[] = {ShapeRound, ShapeRectangle, ShapeRoundedRectangle, ShapeRotatedRectangle};
    for (int i = 0; i < 48; ++i) {
        const bool huge = i % 5 != 4;
        const std::int16_t half = huge ? 32767 : static_cast<std::int16_t>(4 + i % 7);
        POINT_DATA pin = PartPin({.part = "U" + std::to_string(i), .pin = "1", .x = float(10 + i * 4), .y = float(190 - i * 3),
                                  .padHalfWidth = half, .padHalfHeight = static_cast<std::int16_t>(huge ? 32767 : half + 2),
                                  .shape = shapes[i % 4]});
        pin.Rotation = static_cast<std::int16_t>(i * 15);
        if (i % 3 != 0) pin.PartsId[0] = '\0';   // hatched
        pins.push_back(pin);
    }
    for (bool checkIds : {false, true}) {
        SCOPED_TRACE(checkIds ? "two parts colours" : "one parts colour");
        RenderOptions options;
        options.showAps = options.showParts = true;
        options.checkPartsId = checkIds;
        TBitmap alone;
        alone.SetSize(200, 200);
        for (TBitmap* target : {&bitmap, &alone}) {
            target->Canvas->Brush->Color = clBlack;
            target->Canvas->Brush->Style = bsSolid;
            target->Canvas->FillRect(Rect(0, 0, 200, 200));
        }
        const int count = static_cast<int>(pins.size());
        // The first twelve as APS points too: solid pads below the parts pads.
        DrawPoints(window, bitmap.Canvas, 12, PointKind::Aps, TForm2::ViewTopSide, pins.data(), options);
        DrawPoints(window, bitmap.Canvas, count, PointKind::Parts, TForm2::ViewTopSide, pins.data(), options);
        for (int i = 0; i < 12; ++i)
            DrawPoints(window, alone.Canvas, 1, PointKind::Aps, TForm2::ViewTopSide, pins.data() + i, options);
        for (int i = 0; i < count; ++i)
            DrawPoints(window, alone.Canvas, 1, PointKind::Parts, TForm2::ViewTopSide, pins.data() + i, options);
        int differ = 0, hatch = 0, solid = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const TColor c = bitmap.Canvas->Pixels[x][y];
                differ += c != alone.Canvas->Pixels[x][y];
                hatch += c == (checkIds ? options.partsLocColor : options.partsColor);
                solid += c == options.apsColor;
            }
        }
        EXPECT_EQ(differ, 0);
        // The hatch over the APS pads' solid fill.
        EXPECT_GT(hatch, 1000);
        EXPECT_GT(solid, 1000);
    }
}

}  // namespace
