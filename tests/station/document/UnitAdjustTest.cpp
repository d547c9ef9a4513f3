// Unit Adjust through its scripted dialog on a two-layer board: the image
// rescaled in its files with flashes or other records left out by the
// panel's popup, the point sets rescaled in memory with their header, half
// sizes saturating at their field's limit, and Cancel.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "station/document/UnitAdjForm.h"
#include "tests/station/support/LayerRecords.h"
#include "tests/station/support/NavigationFixture.h"
#include "tests/support/NativeFile.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::ExpectChangedRecords;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::LayerRecords;
using BoardFixture::Line;
using BoardFixture::NavigationTest;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::PointSideBottom;

// Runs Unit Adjust from the board window's menu on a small board and checks the layer files, the
// points in memory and the flags against copies taken beforehand. Run queues the dialog's answer,
// then triggers the menu handler, which shows the dialog and applies the choice. Image changes are
// read back from disk and point changes from the window. The last test uses the form alone. This
// constant is the largest value a signed 16-bit half size can hold.
constexpr std::int16_t kHalfSizeLimit = 32767;

// The record order matters to the tests, which use fixed indexes: TOP has its line at 0 and its
// flash at 1, BOTTOM the other way round. The sizes are picked so that scaling rounds or overflows
// in known places.
Board UnitBoard() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Line({.from = {100, 200}, .to = {300, 200}, .halfWidth = 5, .net = 1}));
    top.records.push_back(Flash({.x = 400, .y = 300, .halfX = 20, .halfY = 8, .net = 1}));
    Layer bottom{"BOTTOM", LayerTypeSignalBottom, {}};
    bottom.records.push_back(Flash({.x = 150, .y = 250, .halfX = 12, .halfY = 6, .net = 2}));
    bottom.records.push_back(Line({.from = {120, 80}, .to = {380, 90}, .halfWidth = 40, .net = 2}));
    std::vector<POINT_DATA> aps = {
        ApsPoint({.x = 100, .y = 200, .chnb = 1, .padHalfWidth = 10, .padHalfHeight = 4}),
        ApsPoint({.x = 350, .y = 50, .chnb = 2, .side = PointSideBottom, .padHalfWidth = 25, .padHalfHeight = 15})};
    std::vector<POINT_DATA> parts = {
        PartPin({.part = "U1", .pin = "1", .x = 40, .y = 30, .padHalfWidth = 20, .padHalfHeight = 40})};
    return Board{{top, bottom}, aps, parts, {}};
}

// The three numbers are list indexes in the dialog. In these tests factor 0 is 2.54, 1 is 10 and 3
// is 1000, and method 0 multiplies. The two flags say whether the popup items are to end up
// checked.
struct Choice {
    int item, factor, method;
    bool flashes = true, lines = true;
};

// Opens the board before each test and keeps the original layer bytes and points, so a test can
// prove both a change and the lack of one.
class UnitAdjust : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        OpenAtHome(UnitBoard());
        topBytes = LayerBytes("TOP");
        bottomBytes = LayerBytes("BOTTOM");
        // The pointer pair copies the points, so these vectors keep the old values when the window
        // rescales its own array.
        aps = {window->ApsPoints, window->ApsPoints + window->ApsCount};
        parts = {window->PartsPoints, window->PartsPoints + window->PartsCount};
    }

    // Reads the file from disk each time, so it shows what was really written and not what the
    // window holds.
    std::string LayerBytes(const std::string& layer) const {
        return ReadNative(folder.native + "/" + layer + "/QRNW.QZL");
    }

    // The dialog answered as a user would: the item by its radio button (the
    // image by a click on the panel), the popup's items clicked to uncheck.
    void Run(const Choice& c) {
        Script::expectModal("UnitAdjForm", [c](TForm& f) {
            auto& d = static_cast<TUnitAdjForm&>(f);
            EXPECT_EQ(d.Caption.get(), "Unit Adjust...");
            EXPECT_EQ(d.OKBtn->Caption.get(), "OK");
            EXPECT_EQ(d.CancelBtn->Caption.get(), "Cancel");
            // Clicking the panel has to select the image entry, which the check of ItemIndex after
            // it confirms.
            if (c.item == TUnitAdjForm::ItemGerberImage) d.Panel1->Click();
            else d.Item1->ItemIndex = c.item;
            EXPECT_EQ(d.Item1->ItemIndex.get(), c.item);
            d.Factor1->ItemIndex = c.factor;
            d.Method1->ItemIndex = c.method;
            // Both popup items start checked, so a single click is what leaves that kind of record
            // out.
            if (!c.flashes) d.FlashData1->Click();
            if (!c.lines) d.LineData1->Click();
            d.OKBtn->Click();
        });
        // Opens the dialog, so it must come after the answer has been queued above.
        window->UnitAdj1Click(window->UnitAdj1);
    }

    // `change` maps an original record to the expected one. Records that it returns unchanged must
    // therefore be unchanged in the file as well.
    void ExpectLayer(const std::string& layer, const std::string& original,
                     const std::function<IMAGE_OBJ_DATA(IMAGE_OBJ_DATA)>& change) const {
        ExpectChangedRecords(layer, original, LayerBytes(layer), change);
    }

    std::string topBytes, bottomBytes;
    std::vector<POINT_DATA> aps, parts;
};

TEST_F(UnitAdjust, TheImageTimes254WithFlashDataUncheckedLeavesTheFlashes) {
    Run({TUnitAdjForm::ItemGerberImage, 0, 0, false, true});
    auto scaleLines = [](IMAGE_OBJ_DATA r) {
        if (r.Kind == ImageKindFlash) return r;
        // Coordinates are floats and keep their fractions. Only the integer half sizes further
        // down are rounded.
        r.X *= 2.54f;
        r.Y *= 2.54f;
        r.X2 *= 2.54f;
        r.Y2 *= 2.54f;
        r.SizeX = static_cast<std::int16_t>(TForm2::RoundCoordinate(r.SizeX * 2.54f));
        r.SizeY = static_cast<std::int16_t>(TForm2::RoundCoordinate(r.SizeY * 2.54f));
        return r;
    };
    ExpectLayer("TOP", topBytes, scaleLines);
    ExpectLayer("BOTTOM", bottomBytes, scaleLines);
    EXPECT_EQ(LayerRecords(LayerBytes("TOP"))[0].SizeX, 13) << "5 x 2.54 = 12.7";
    EXPECT_EQ(LayerRecords(LayerBytes("BOTTOM"))[1].SizeX, 102) << "40 x 2.54 = 101.6";
    // Index 1 of TOP is its flash, compared as raw bytes so that no field can slip through.
    EXPECT_EQ(std::memcmp(&LayerRecords(LayerBytes("TOP"))[1], &LayerRecords(topBytes)[1], sizeof(IMAGE_OBJ_DATA)), 0)
        << "the flash byte for byte";
    EXPECT_EQ(window->LayerCount, 2) << "the layers open again";
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged) << "the points are not the image";
}

TEST_F(UnitAdjust, TheImageTimes1000SaturatesHalfSizesAndFlashesAloneWithLineDataUnchecked) {
    // Factor 3 is 1000, now with the lines left out: the flash at 400, 300 with half sizes 20 and
    // 8 becomes 400000, 300000 with 20000 and 8000.
    Run({TUnitAdjForm::ItemGerberImage, 3, 0, true, false});
    const std::vector<IMAGE_OBJ_DATA> top = LayerRecords(LayerBytes("TOP"));
    const std::vector<IMAGE_OBJ_DATA> bottom = LayerRecords(LayerBytes("BOTTOM"));
    EXPECT_EQ(std::memcmp(&top[0], &LayerRecords(topBytes)[0], sizeof(IMAGE_OBJ_DATA)), 0) << "the line stays";
    EXPECT_FLOAT_EQ(top[1].X, 400000);
    EXPECT_FLOAT_EQ(top[1].Y, 300000);
    EXPECT_EQ(top[1].SizeX, 20000);
    EXPECT_EQ(top[1].SizeY, 8000);
    EXPECT_EQ(bottom[0].SizeX, 12000);

    // Now the lines: 40 x 1000 does not fit a half size.
    Run({TUnitAdjForm::ItemGerberImage, 3, 0, false, true});
    // 40 x 1000 = 40000 exceeds 32767 and is held at that limit instead of wrapping to a negative
    // size. The TOP line's 5 x 1000 = 5000 fits.
    EXPECT_EQ(LayerRecords(LayerBytes("BOTTOM"))[1].SizeX, kHalfSizeLimit);
    EXPECT_EQ(LayerRecords(LayerBytes("BOTTOM"))[1].SizeY, kHalfSizeLimit);
    EXPECT_EQ(LayerRecords(LayerBytes("TOP"))[0].SizeX, 5000);
}

TEST_F(UnitAdjust, PointsDividedKeepTheirFixturePositionsAndTheHeaderFollows) {
    // Marks both home images as up to date, so that a cleared flag afterwards must be the work of
    // the adjustment.
    window->TopHomeCached = window->BottomHomeCached = true;
    Run({TUnitAdjForm::ItemAps, 1, TUnitAdjForm::MethodDivide});
    const struct {
        float x, y;
        std::int16_t halfWidth, halfHeight;
    } expected[] = {{10, 20, 1, 0}, {35, 5, 3, 2}};   // 2.5 and 1.5 round away from zero
    // Half sizes 10 and 4 divided by 10 give 1 and 0.4, which is stored as 0. The second point's
    // 25 and 15 give 2.5 and 1.5, stored as 3 and 2.
    for (int i = 0; i < 2; ++i) {
        const POINT_DATA& p = window->ApsPoints[i];
        EXPECT_FLOAT_EQ(p.X, expected[i].x) << i;
        EXPECT_FLOAT_EQ(p.Y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(p.ImportX, aps[i].ImportX / 10) << i;
        EXPECT_FLOAT_EQ(p.ImportY, aps[i].ImportY / 10) << i;
        EXPECT_EQ(p.PadHalfWidth, expected[i].halfWidth) << i;
        EXPECT_EQ(p.PadHalfHeight, expected[i].halfHeight) << i;
        // Fixture positions are outside the rescaling, while the board position and the import
        // position both follow the factor.
        EXPECT_FLOAT_EQ(p.FixtureX, aps[i].FixtureX) << i;
        EXPECT_FLOAT_EQ(p.FixtureY, aps[i].FixtureY) << i;
    }
    // The header limits must match the scaled points: X runs from 10 to 35 and Y from 5 to 20.
    EXPECT_FLOAT_EQ(window->ApsHeader.MinX, 10);
    EXPECT_FLOAT_EQ(window->ApsHeader.MaxX, 35);
    EXPECT_FLOAT_EQ(window->ApsHeader.MinY, 5);
    EXPECT_FLOAT_EQ(window->ApsHeader.MaxY, 20);
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_FALSE(window->PartsChanged);
    EXPECT_FALSE(window->BottomHomeCached) << "the other side's home image showed the old points";
    EXPECT_EQ(std::memcmp(window->PartsPoints, parts.data(), sizeof(POINT_DATA)), 0);
    // Adjusting the test points must leave the layer files alone, just as it leaves the parts.
    EXPECT_EQ(LayerBytes("TOP"), topBytes);
}

TEST_F(UnitAdjust, PartsTimes1000SaturateTheirHalfSizes) {
    Run({TUnitAdjForm::ItemParts, 3, 0});
    const POINT_DATA& p = window->PartsPoints[0];
    EXPECT_FLOAT_EQ(p.X, 40000);
    EXPECT_FLOAT_EQ(p.Y, 30000);
    // 20 x 1000 still fits, while the other half size, 40 x 1000, is held at the limit. Each half
    // size is limited by itself.
    EXPECT_EQ(p.PadHalfWidth, 20000);
    EXPECT_EQ(p.PadHalfHeight, kHalfSizeLimit);
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_FLOAT_EQ(window->PartsHeader.MaxX, 40000);
}

TEST_F(UnitAdjust, CancelChangesNothing) {
    Script::expectModal("UnitAdjForm", [](TForm& f) {
        auto& d = static_cast<TUnitAdjForm&>(f);
        // Choices are made before Cancel, so the test shows that they are dropped and not merely
        // that nothing was chosen.
        d.Item1->ItemIndex = TUnitAdjForm::ItemAps;
        d.Factor1->ItemIndex = 3;
        d.CancelBtn->Click();
    });
    window->UnitAdj1Click(window->UnitAdj1);
    EXPECT_EQ(std::memcmp(window->ApsPoints, aps.data(), aps.size() * sizeof(POINT_DATA)), 0);
    EXPECT_EQ(std::memcmp(window->PartsPoints, parts.data(), parts.size() * sizeof(POINT_DATA)), 0);
    EXPECT_EQ(LayerBytes("TOP"), topBytes);
    EXPECT_EQ(LayerBytes("BOTTOM"), bottomBytes);
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged);
    // A cancelled dialog must not cause a redraw either.
    EXPECT_FALSE(Rendered());
}

TEST(UnitAdjForm, ResultsStayUnsetUntilOkAndThePanelAndPopupWork) {
    TUnitAdjForm form(nullptr);
    EXPECT_EQ(form.Item1->ItemIndex.get(), 0);
    EXPECT_EQ(form.Factor1->ItemIndex.get(), 0);
    EXPECT_EQ(form.Method1->ItemIndex.get(), 0);
    EXPECT_TRUE(form.FlashData1->Checked.get());
    EXPECT_TRUE(form.LineData1->Checked.get());
    EXPECT_EQ(form.Panel1->PopupMenu, form.PopupMenu1);

    // These stale values show that the form sets the results back to -1 when it is shown, before
    // the user does anything.
    form.ItemResult = form.FactorResult = form.MethodResult = 5;
    Script::expectModal("UnitAdjForm", [](TForm& f) {
        auto& d = static_cast<TUnitAdjForm&>(f);
        EXPECT_EQ(d.ItemResult, -1);
        EXPECT_EQ(d.FactorResult, -1);
        EXPECT_EQ(d.MethodResult, -1);
        d.LineData1->Click();
        d.LineData1->Click();
        // One click leaves Flash Data unchecked. The state is kept after Cancel, unlike the three
        // results.
        d.FlashData1->Click();
        d.CancelBtn->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.ItemResult, -1) << "Cancel leaves them unset";
    EXPECT_TRUE(form.LineData1->Checked.get()) << "two clicks: checked again";
    EXPECT_FALSE(form.FlashData1->Checked.get());

    // The same form is shown a second time, now closed with OK, and only then do the chosen
    // indexes reach the result fields.
    Script::expectModal("UnitAdjForm", [](TForm& f) {
        auto& d = static_cast<TUnitAdjForm&>(f);
        d.Panel1->Click();
        d.Factor1->ItemIndex = 2;
        d.Method1->ItemIndex = 1;
        d.OKBtn->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.ItemResult, TUnitAdjForm::ItemGerberImage);
    EXPECT_EQ(form.FactorResult, 2);
    EXPECT_EQ(form.MethodResult, 1);
}

}  // namespace
