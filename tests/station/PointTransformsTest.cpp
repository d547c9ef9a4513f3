// The point-set transforms of the board window on points loaded from a test
// board, the first layer's box set by hand: the quarter turn, the mirror, the
// exchange of sides with the header's channel ranges, the viewed-side runs,
// the "Change APS?" question and the home images dropped.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "station/document/Form2.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

// A side value that is neither top, bottom nor both. The first exchange sends it to the bottom, so
// it tells a plain swap of two values from a test that treats everything but the bottom alike.
constexpr std::int16_t kSideInBetween = -1;

// An APS point whose imported position lies apart from its drawing position,
// so that a transform shows which of them it moved.
POINT_DATA OffsetApsPoint(float x, float y, std::int16_t side, std::int32_t chnb = -1) {
    // The offsets 1 and 2 differ, and so do the half sizes 10 and 4. A transform that swaps axes,
    // loses a sign or forgets the pad therefore gives a visibly different record. Without a given
    // channel the point carries -1.
    return PointRecord(ApsPoint({.x = x, .y = y, .chnb = chnb, .side = side, .padHalfWidth = 10, .padHalfHeight = 4}),
                       {.imported = XY{x + 1, y + 2}});
}

class PointTransforms : public BoardWindowTest {
protected:
    // The APS and parts sets hold `aps` and `parts`; the first layer's box
    // is (minX, minY) .. (maxX, maxY).
    void Open(const std::vector<POINT_DATA>& aps, const std::vector<POINT_DATA>& parts, float minX, float minY,
              float maxX, float maxY) {
        // One flash is enough to make the layer load. Its own extent plays no part, because the
        // box is overwritten below.
        Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 10})}};
        OpenWindow("TRANSFORM", Board{{top}, aps, parts, {}});
        // An empty set is not loaded at all, so a test can pass {} for the set it does not need. A
        // failed ASSERT here leaves Open, not the calling test.
        if (!aps.empty()) {
            ASSERT_EQ(window->LoadApsData(), static_cast<int>(aps.size()));
        }
        if (!parts.empty()) {
            ASSERT_EQ(window->LoadPartsData(), static_cast<int>(parts.size()));
        }
        // This comes after the window is open, so that the values stand over whatever opening put
        // there. The transforms take their axis from this box: -50 .. 50 turns about 0, and 0 ..
        // 200 mirrors x to 200 - x.
        window->LayerTable[0].MinX = minX;
        window->LayerTable[0].MinY = minY;
        window->LayerTable[0].MaxX = maxX;
        window->LayerTable[0].MaxY = maxY;
        // Cleared last, so a flag found true later was raised by the transform under test and not
        // by loading.
        window->ApsChanged = window->PartsChanged = false;
    }
    // Returns a copy of the records, so a snapshot taken before a transform keeps its old values.
    std::vector<POINT_DATA> Aps() const { return {window->ApsPoints, window->ApsPoints + window->ApsCount}; }
};

// The turn maps an offset (dx, dy) from the centre to (dy, -dx). For (100.5, 60) about (100, 50)
// the offset is (0.5, 10), which becomes (10, -0.5) and lands on (110, 49.5).
TEST(RotatePoint, AQuarterTurnClockwiseAboutTheCentre) {
    struct Case {
        float x, y, centreX, centreY, expectedX, expectedY;
    } cases[] = {
        {100, 0, 0, 0, 0, -100},
        {0, -100, 0, 0, -100, 0},
        {150, 50, 100, 50, 100, 0},
        {100.5f, 60, 100, 50, 110, 49.5f},
    };
    for (const Case& c : cases) {
        float x = c.x, y = c.y;
        // RotatePoint writes its result back into x and y, so they are fresh copies and the case
        // keeps its input for the failure message.
        TForm2::RotatePoint(x, y, TForm2::QuarterTurnSine, TForm2::QuarterTurnCosine, c.centreX, c.centreY);
        EXPECT_FLOAT_EQ(x, c.expectedX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(y, c.expectedY) << c.x << "," << c.y;
    }
    // Another turn: a half turn (s 0, c -1).
    float x = 100, y = 20;
    TForm2::RotatePoint(x, y, 0, -1, 0, 0);
    EXPECT_FLOAT_EQ(x, -100);
    EXPECT_FLOAT_EQ(y, -20);
}

// The box is centred on the origin, so the expected values are plain swaps and sign changes. The
// turns build on one another: a small error in one of them would still show after the fourth.
TEST_F(PointTransforms, FourQuarterTurnsRestoreAPointAndExchangeItsPadEachTime) {
    Open({OffsetApsPoint(100, 0, PointSideTop)}, {}, -50, -50, 50, 50);
    // The columns are X, Y, ImportX and ImportY after each turn. The imported pair starts at (101,
    // 2) and goes through (2, -101), (-101, -2) and (-2, 101) back to (101, 2).
    const float expected[][4] = {{0, -100, 2, -101}, {-100, 0, -101, -2}, {0, 100, -2, 101}, {100, 0, 101, 2}};
    for (int turn = 0; turn < 4; ++turn) {
        window->RotatePoints(window->ApsCount, window->ApsPoints, PointSets::Aps, true);
        const POINT_DATA& p = window->ApsPoints[0];
        EXPECT_FLOAT_EQ(p.X, expected[turn][0]) << "turn " << turn + 1;
        EXPECT_FLOAT_EQ(p.Y, expected[turn][1]) << "turn " << turn + 1;
        EXPECT_FLOAT_EQ(p.ImportX, expected[turn][2]) << "turn " << turn + 1;
        EXPECT_FLOAT_EQ(p.ImportY, expected[turn][3]) << "turn " << turn + 1;
        // The loop counts from 0, so an even index is the first or third turn, after which the pad
        // lies across its old direction and measures 4 by 10. The second and fourth bring back 10
        // by 4.
        EXPECT_EQ(p.PadHalfWidth, turn % 2 == 0 ? 4 : 10) << "turn " << turn + 1;
        EXPECT_EQ(p.PadHalfHeight, turn % 2 == 0 ? 10 : 4) << "turn " << turn + 1;
    }
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_FALSE(window->PartsChanged);
}

// The mirror axis is the middle of the box, x = 100, so x becomes 200 - x: 50 goes to 150 and 30
// to 170. Y has no part in it.
TEST_F(PointTransforms, MirrorTwiceRestoresXAndNegatesOnlyANonzeroRotation) {
    POINT_DATA turned = OffsetApsPoint(30, 70, PointSideTop);
    turned.Rotation = 30;
    Open({OffsetApsPoint(50, 10, PointSideTop), turned}, {}, 0, 0, 200, 100);
    window->MirrorPoints(window->ApsCount, window->ApsPoints, PointSets::Aps, true);
    EXPECT_FLOAT_EQ(window->ApsPoints[0].X, 150);
    // The imported x is mirrored about the same axis, 200 - 51 = 149, so it now lies left of the
    // drawing position and not right of it.
    EXPECT_FLOAT_EQ(window->ApsPoints[0].ImportX, 149);
    EXPECT_FLOAT_EQ(window->ApsPoints[0].Y, 10);
    EXPECT_EQ(window->ApsPoints[0].Rotation, 0);
    EXPECT_FLOAT_EQ(window->ApsPoints[1].X, 170);
    // A mirrored pad leans the other way, hence the sign change. The second mirror must turn -30
    // back into 30, or repeated mirroring would slowly spoil the board.
    EXPECT_EQ(window->ApsPoints[1].Rotation, -30);
    window->MirrorPoints(window->ApsCount, window->ApsPoints, PointSets::Aps, true);
    EXPECT_FLOAT_EQ(window->ApsPoints[0].X, 50);
    EXPECT_FLOAT_EQ(window->ApsPoints[0].ImportX, 51);
    EXPECT_FLOAT_EQ(window->ApsPoints[1].X, 30);
    EXPECT_EQ(window->ApsPoints[1].Rotation, 30);
}

// Rotate and mirror take every record, or only those of the viewed side:
// side 1 while the bottom is viewed (Side 0 or less), side 0 otherwise.
TEST_F(PointTransforms, ARunOfTheViewedSideLeavesTheOtherRecords) {
    enum Kind { Rotate, Mirror };
    struct Case {
        Kind kind;
        bool all;
        int viewedSide;
        // The flags follow the order of the points loaded below. A point on both sides moves in a
        // full run but stays in a run of the viewed side, whichever side that is.
        std::vector<bool> changed;   // top, bottom, both
    } cases[] = {
        {Rotate, true, 1, {true, true, true}},  {Rotate, false, 1, {true, false, false}},
        {Rotate, false, 0, {false, true, false}}, {Mirror, false, -1, {false, true, false}},
        {Mirror, false, 2, {true, false, false}}, {Mirror, true, 0, {true, true, true}},
    };
    // About the centre (50, 50) a turn gives these points x 30, 60 and 10, and a mirror gives 80,
    // 60 and 30. None equals the old x, so comparing x alone shows whether a record was
    // transformed.
    const std::vector<POINT_DATA> points = {OffsetApsPoint(20, 30, PointSideTop),
                                            OffsetApsPoint(40, 60, PointSideBottom),
                                            OffsetApsPoint(70, 10, PointSideBoth)};
    // Both sets hold the same points, so a transform that reached into the wrong set would find
    // records to move there.
    Open(points, points, 0, 0, 100, 100);
    for (const Case& c : cases) {
        // The records are put back before each case. Otherwise a second turn or mirror would start
        // from moved points and the comparison with the originals would mean nothing.
        for (int i = 0; i < 3; ++i) window->PartsPoints[i] = points[i];
        window->PartsChanged = false;
        window->Side = c.viewedSide;
        if (c.kind == Rotate) window->RotatePoints(window->PartsCount, window->PartsPoints, PointSets::Parts, c.all);
        else window->MirrorPoints(window->PartsCount, window->PartsPoints, PointSets::Parts, c.all);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(window->PartsPoints[i].X != points[i].X, c.changed[i])
                << "kind " << c.kind << " all " << c.all << " side " << c.viewedSide << " record " << i;
        // The flag goes up for a restricted run too, and just for the set named in the call.
        EXPECT_TRUE(window->PartsChanged);
        EXPECT_FALSE(window->ApsChanged);
    }
    EXPECT_EQ(Aps()[0].X, points[0].X) << "the APS set is not touched";
}

TEST_F(PointTransforms, ReverseExchangesTheSidesAndTheHeaderTakesTheChangedRecordsRanges) {
    // Channels 5, -3 and 9 end up on the bottom and 7 on the top, which gives the ranges -3 .. 9
    // and 7 .. 7. Channels 100 and 200 belong to records whose side does not change, so they must
    // not widen either range.
    const std::vector<POINT_DATA> points = {
        OffsetApsPoint(1, 1, PointSideTop, 5),    OffsetApsPoint(2, 2, PointSideBottom, 7),
        OffsetApsPoint(3, 3, kSideInBetween, -3), OffsetApsPoint(4, 4, PointSideBoth, 100),
        OffsetApsPoint(5, 5, PointSideTop, 9),    OffsetApsPoint(6, 6, 5, 200)};
    Open(points, {}, 0, 0, 100, 100);
    const POINT_FILE_HEADER before = window->ApsHeader;
    window->ReverseSidePoints(window->ApsCount, window->ApsPoints, PointSets::Aps, true);
    const std::int16_t sides[] = {PointSideBottom, PointSideTop, PointSideBottom, PointSideBoth, PointSideBottom, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(window->ApsPoints[i].Side, sides[i]) << "record " << i;
    EXPECT_EQ(window->ApsHeader.LowestChnb[PointSideBottom], -3);
    EXPECT_EQ(window->ApsHeader.HighestChnb[PointSideBottom], 9);
    EXPECT_EQ(window->ApsHeader.LowestChnb[PointSideTop], 7);
    EXPECT_EQ(window->ApsHeader.HighestChnb[PointSideTop], 7);
    // The four range fields are put back to their old values in a copy, so that one byte
    // comparison covers the remaining header fields without naming them.
    POINT_FILE_HEADER rest = window->ApsHeader;
    for (int side : {0, 1}) {
        rest.LowestChnb[side] = before.LowestChnb[side];
        rest.HighestChnb[side] = before.HighestChnb[side];
    }
    EXPECT_EQ(std::memcmp(&rest, &before, sizeof rest), 0) << "no other header field changes";
    EXPECT_TRUE(window->ApsChanged);

    // Back again: every record where it was, but the one of side -1, which
    // went to the bottom and now comes to the top.
    window->ReverseSidePoints(window->ApsCount, window->ApsPoints, PointSets::Aps, true);
    const std::int16_t back[] = {PointSideTop, PointSideBottom, PointSideTop, PointSideBoth, PointSideTop, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(window->ApsPoints[i].Side, back[i]) << "record " << i;
}

// The one top point moves to the bottom, giving it the range 4 .. 4, and nothing comes up in
// exchange. Channel 8, on both sides, does not count for the top.
TEST_F(PointTransforms, ASideWithNoChangedRecordGetsTheEmptyRange) {
    Open({}, {OffsetApsPoint(1, 1, PointSideTop, 4), OffsetApsPoint(2, 2, PointSideBoth, 8)}, 0, 0, 100, 100);
    const POINT_FILE_HEADER aps = window->ApsHeader;
    window->ReverseSidePoints(window->PartsCount, window->PartsPoints, PointSets::Parts, true);
    // The lowest lies above the highest here. This inverted pair is how the header says that no
    // channel was found.
    EXPECT_EQ(window->PartsHeader.LowestChnb[PointSideTop], 32768);
    EXPECT_EQ(window->PartsHeader.HighestChnb[PointSideTop], -32768);
    EXPECT_EQ(window->PartsHeader.LowestChnb[PointSideBottom], 4);
    EXPECT_EQ(window->PartsHeader.HighestChnb[PointSideBottom], 4);
    EXPECT_EQ(std::memcmp(&aps, &window->ApsHeader, sizeof aps), 0) << "the other set's header stays";
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_FALSE(window->ApsChanged);
}

TEST_F(PointTransforms, NoRecordsChangeNothing) {
    Open({}, {}, 0, 0, 100, 100);
    // The count says 3 although there is no array. A null array must end the call before the count
    // is used, and the changed flag must stay down.
    window->RotatePoints(3, nullptr, PointSets::Aps, true);
    window->MirrorPoints(3, nullptr, PointSets::Parts, false);
    window->ReverseSidePoints(3, nullptr, PointSets::Aps, true);
    EXPECT_FALSE(window->ApsChanged);
    EXPECT_FALSE(window->PartsChanged);
}

// The command of the main window's items: the viewed side's home image goes
// for a rotate or mirror, both for a change of side, which the APS set takes
// only when the user says Yes.
TEST_F(PointTransforms, ChangeOfSideAsksForTheApsSetOnly) {
    const std::vector<POINT_DATA> points = {OffsetApsPoint(20, 30, PointSideTop, 1),
                                            OffsetApsPoint(40, 60, PointSideBottom, 2)};
    Open(points, points, 0, 0, 100, 100);
    window->Side = 1;
    // The script has to be set before the command that opens the box. It answers that box and
    // checks its text, caption, buttons and icon on the way.
    auto expectQuestion = [](int answer) {
        Script::expectMessageBox(answer, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, "Change APS?");
            EXPECT_EQ(call.caption, "Message...");
            EXPECT_EQ(call.offered, (std::vector<int>{IDYES, IDNO}));
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONQUESTION));
        });
    };
    auto cache = [this](bool value) { window->TopHomeCached = window->BottomHomeCached = value; };

    cache(true);
    // Answering No keeps the records and the flag as they were, yet both home images are dropped
    // all the same.
    expectQuestion(IDNO);
    window->TransformPoints(2, PointSets::Aps);
    EXPECT_EQ(window->ApsPoints[0].Side, PointSideTop);
    EXPECT_FALSE(window->ApsChanged);
    EXPECT_FALSE(window->TopHomeCached || window->BottomHomeCached);

    expectQuestion(IDYES);
    // Both records change sides although the top is viewed, so the exchange is not limited to the
    // viewed side.
    window->TransformPoints(2, PointSets::Aps);
    EXPECT_EQ(window->ApsPoints[0].Side, PointSideBottom);
    EXPECT_EQ(window->ApsPoints[1].Side, PointSideTop);
    EXPECT_TRUE(window->ApsChanged);

    window->TransformPoints(2, PointSets::Parts);   // no question for the parts
    EXPECT_EQ(window->PartsPoints[0].Side, PointSideBottom);
    EXPECT_TRUE(window->PartsChanged);

    cache(true);
    // Side is still 1, which means the top is viewed. Just its image is dropped, and the one of
    // the bottom survives. With Side 0 below it is the other way round.
    window->TransformPoints(0, PointSets::Parts);
    EXPECT_FALSE(window->TopHomeCached) << "the viewed side's home image";
    EXPECT_TRUE(window->BottomHomeCached);
    window->Side = 0;
    cache(true);
    window->TransformPoints(1, PointSets::Aps);
    EXPECT_TRUE(window->TopHomeCached);
    EXPECT_FALSE(window->BottomHomeCached);

    // An unknown type transforms nothing.
    window->ApsChanged = false;
    // Taken after the earlier exchange, so the byte comparison is against the current records and
    // not the ones first loaded.
    const std::vector<POINT_DATA> before = Aps();
    window->TransformPoints(7, PointSets::Aps);
    EXPECT_FALSE(window->ApsChanged);
    EXPECT_EQ(std::memcmp(before.data(), window->ApsPoints, before.size() * sizeof(POINT_DATA)), 0);
}

}  // namespace
