// Which flashes of the copper image become point text, and the two line forms.
#include "station/document/PadExport.h"

#include "station/common/PointSets.h"
#include "support/BoardFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Line;
using BoardRecords::ImageClear;
using BoardRecords::ImageFlagNoTestPoint;
using BoardRecords::ImageFlagResisted;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::LayerPolarityPositive;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;
using BoardRecords::ShapeRoundedRectangle;

// Puts one pad alone in the top buffer and leaves the bottom one at its default, so the returned
// text is empty exactly when the pad was left out. Callers test only that, so the choice of the
// Aps form has no effect on them.
std::string ExportOne(const IMAGE_OBJ_DATA& pad, std::int32_t layerPolarity, bool objectBoard,
                      PadExportOptions options) {
    // A named vector stays alive until PadExportText has returned, whether the image copies the
    // records or only refers to them.
    const std::vector<IMAGE_OBJ_DATA> records{pad};
    PadExportImage image;
    image.top = {records, layerPolarity};
    image.objectBoard = objectBoard;
    return PadExportText(image, PointSets::Aps, options);
}

IMAGE_OBJ_DATA WithPolarity(IMAGE_OBJ_DATA r, std::int16_t polarity) {
    r.Polarity = polarity;
    return r;
}

// Sets both half sizes outright, so that one can be 0 while the other is not. Flash with halfX
// alone gives a pad of equal half sizes, as the 10X10 in the next test but one shows.
IMAGE_OBJ_DATA Sized(IMAGE_OBJ_DATA r, std::int16_t x, std::int16_t y) {
    r.SizeX = x;
    r.SizeY = y;
    return r;
}

TEST(PadExport, TakesDarkFlashesWithANetAndASize) {
    // The base pad passes every condition on a positive layer, so a case that changes one thing
    // shows the effect of that thing alone.
    const IMAGE_OBJ_DATA pad = Flash({.x = 1, .y = 2, .net = 3});
    const PadExportOptions none;
    const PadExportOptions testPoints{.testPointsOnly = true};
    const PadExportOptions unresisted{.skipResisted = true};
    struct Case {
        const char* what;
        IMAGE_OBJ_DATA pad;
        std::int32_t layerPolarity;
        bool objectBoard;
        PadExportOptions options;
        bool exported;
    };
    // A pad counts when it leaves copper: dark on a positive layer or clear on a negative one,
    // where record polarity 0 is taken like clear. One half size above 0 is enough. The two
    // options are independent, so a resisted pad still passes testPointsOnly. An object board
    // drops only the oblong shape, and high bits such as 0x200 do not hide that shape.
    const Case cases[] = {
        {"dark on a positive layer", pad, LayerPolarityPositive, false, none, true},
        {"clear on a positive layer", WithPolarity(pad, ImageClear), LayerPolarityPositive, false, none, false},
        {"clear on a negative layer", WithPolarity(pad, ImageClear), LayerPolarityNegative, false, none, true},
        {"dark on a negative layer", pad, LayerPolarityNegative, false, none, false},
        {"record polarity 0", WithPolarity(pad, 0), LayerPolarityNegative, false, none, true},
        {"net 0", Flash({.net = 0}), LayerPolarityPositive, false, none, false},
        {"net below 0", Flash({.net = -2}), LayerPolarityPositive, false, none, false},
        {"both half sizes 0", Sized(pad, 0, 0), LayerPolarityPositive, false, none, false},
        {"only half size X", Sized(pad, 1, 0), LayerPolarityPositive, false, none, true},
        {"only half size Y", Sized(pad, 0, 1), LayerPolarityPositive, false, none, true},
        {"a line", Line({.to = {5, 5}, .net = 3}), LayerPolarityPositive, false, none, false},
        {"no test point, all pads", Flash({.net = 3, .flags = ImageFlagNoTestPoint}), LayerPolarityPositive, false,
         none, true},
        {"no test point, test points only", Flash({.net = 3, .flags = ImageFlagNoTestPoint}),
         LayerPolarityPositive, false, testPoints, false},
        {"a plain test point, test points only", Flash({.net = 3, .flags = 0x01}), LayerPolarityPositive, false,
         testPoints, true},
        {"resisted, all pads", Flash({.net = 3, .flags = ImageFlagResisted}), LayerPolarityPositive, false, none,
         true},
        {"resisted, resisted skipped", Flash({.net = 3, .flags = ImageFlagResisted}), LayerPolarityPositive, false,
         unresisted, false},
        {"resisted, test points only", Flash({.net = 3, .flags = ImageFlagResisted}), LayerPolarityPositive, false,
         testPoints, true},
        {"oblong on an object board", Flash({.shape = ShapeRoundedRectangle, .net = 3}), LayerPolarityPositive, true,
         none, false},
        {"oblong on another board", Flash({.shape = ShapeRoundedRectangle, .net = 3}), LayerPolarityPositive, false,
         none, true},
        {"oblong with high shape bits on an object board",
         Flash({.shape = static_cast<std::int16_t>(0x200 | ShapeRoundedRectangle), .net = 3}),
         LayerPolarityPositive, true, none, false},
        {"rectangle on an object board", Flash({.shape = ShapeRectangle, .net = 3}), LayerPolarityPositive, true,
         none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only whether there is text is compared here; its exact form is checked in the next test.
        EXPECT_EQ(!ExportOne(c.pad, c.layerPolarity, c.objectBoard, c.options).empty(), c.exported);
    }
}

TEST(PadExport, WritesBothFormsTopBufferFirstWithTheSideOfTheView) {
    const std::vector<IMAGE_OBJ_DATA> top{
        Flash({.x = 100.5f, .y = 0, .halfX = 10, .shape = ShapeRound, .net = 3})};
    // The bit 0x400 on the shape must not reach the text: the lines below show a plain 5. The
    // negative x checks that the sign is kept.
    const std::vector<IMAGE_OBJ_DATA> bottom{Flash({.x = -1.25f,
                                                    .y = 7,
                                                    .halfX = 12,
                                                    .halfY = 8,
                                                    .shape = static_cast<std::int16_t>(0x400 | ShapeRectangle),
                                                    .net = 44,
                                                    .rotation = 90})};
    PadExportImage image;
    image.top = {top, LayerPolarityPositive};
    image.bottom = {bottom, LayerPolarityPositive};

    // Each line starts with x, y, two zeros, the net and the side. The Parts form then joins shape
    // and rotation, so shape 5 at 90 gives 5X90, joins the half sizes as 12X8, and repeats the
    // shape at the end after two spaces.
    EXPECT_EQ(PadExportText(image, PointSets::Parts, {}),
              "100.500000 0.000000 0.000000 0.000000 3 0 FIGDEG:=2X0 WH:=10X10  2\n"
              "-1.250000 7.000000 0.000000 0.000000 44 1 FIGDEG:=5X90 WH:=12X8  5\n");
    // The first six fields are the same as in the Parts form; shape, rotation and the two half
    // sizes follow as plain numbers.
    EXPECT_EQ(PadExportText(image, PointSets::Aps, {}),
              "100.500000 0.000000 0.000000 0.000000 3 0 2 0 10 10\n"
              "-1.250000 7.000000 0.000000 0.000000 44 1 5 90 12 8\n");

    // Viewing the bottom changes only the side field, 0 to 1 and 1 to 0. The top buffer is still
    // written first.
    image.topSideViewed = false;
    EXPECT_EQ(PadExportText(image, PointSets::Aps, {}),
              "100.500000 0.000000 0.000000 0.000000 3 1 2 0 10 10\n"
              "-1.250000 7.000000 0.000000 0.000000 44 0 5 90 12 8\n");
}

// A default image gives an empty string, without even a line end, so callers can test for empty
// text.
TEST(PadExport, AnImageWithoutPadsGivesNoText) {
    EXPECT_EQ(PadExportText(PadExportImage{}, PointSets::Parts, {}), "");
}

}  // namespace
