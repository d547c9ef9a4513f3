// Part pins gathered into parts: which pins make a part and which join it,
// the frame records, and the indexed grouping against the plain one.
#include "records/FieldCopy.h"
#include "station/import/PartsFrameGroups.h"
#include "tests/station/support/PointRecord.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::PointSideBottom;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;
using BoardFixture::PointRecord;
using PartsFrames::PartGrouping;

// A pin with a round pad of half size 10.
const POINT_DATA kPin = PointRecord({.padHalfWidth = 10, .padHalfHeight = 10, .shape = ShapeRound});

// "NAME:first,member,..." for each part, in order.
std::vector<std::string> Describe(const PartGrouping& grouping) {
    // Pins that belong to no part leave no trace in the result, so a case in which some stay out
    // lists only the others: U1 made of pins 0 and 2 reads "U1:0,2".
    std::vector<std::string> parts;
    for (std::size_t g = 0; g < grouping.Groups.size(); ++g) {
        std::string text = grouping.Groups[g].PartName + ":";
        for (std::size_t i = 0; i < grouping.GroupOfPin.size(); ++i)
            if (grouping.GroupOfPin[i] == static_cast<int>(g)) text += std::to_string(i) + ",";
        // Drops the comma after the last member. This relies on each part having at least one pin;
        // with none, the colon would go instead.
        text.pop_back();
        parts.push_back(text);
        // FirstPin must point back into its own part. A mismatch is reported without stopping, so
        // the caller's comparison still runs.
        EXPECT_EQ(grouping.GroupOfPin[grouping.Groups[g].FirstPin], static_cast<int>(g));
    }
    return parts;
}

TEST(PartsFrameGroups, WhichPinsMakeAPartAndWhichJoinIt) {
    // The part name is the text before the separator, and a dot is preferred to a dash: "Q1-B.2"
    // gives Q1-B, while "Q1-C" gives Q1. A part then takes later pins whose names begin with its
    // name and its own separator. So "A-5" makes A with the dash and takes "A-B.1", which by
    // itself would have made A-B.
    const struct {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> parts;
    } cases[] = {
        {"three pins of one part", {"U1.1", "U1.2", "U1.3"}, {"U1:0,1,2"}},
        {"the dash as separator", {"R5-1", "R5-2"}, {"R5:0,1"}},
        {"one part per separator", {"U1.1", "U1-2"}, {"U1:0", "U1:1"}},
        {"U10 is not U1", {"U1.1", "U10.1", "U1.2"}, {"U1:0,2", "U10:1"}},
        {"vias make no part", {"VIA12.1", "via3.1", "VIA12.2"}, {}},
        {"VI is a part", {"VI.1", "VI.2", "VIA.3"}, {"VI:0,1"}},
        {"a dash, an equals sign, a blank, a dot first", {"-", "=U1.1", " U2.1", ".1"}, {}},
        {"no separator", {"X", "X.1"}, {"X:1"}},
        {"the blank as separator", {"C 1", "C 2", "C.3"}, {"C:0,1", "C:2"}},
        {"the dot before the dash", {"Q1-B.2", "Q1-B.3", "Q1-C"}, {"Q1-B:0,1", "Q1:2"}},
        {"a part in small letters", {"u1.1", "U1.2", "u1.3"}, {"U1:0,1,2"}},
        {"the earlier part takes a later pin of another's name", {"A-5", "A-B.1", "A-B.2"}, {"A:0,1,2"}},
        {"a taken pin does not start a part", {"K-1", "K.2", "K-3.1"}, {"K:0,2", "K:1"}},
        {"a name no longer than the part", {"U1.1", "U1", "U1."}, {"U1:0,2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<POINT_DATA> pins;
        // Pins keep the order of the names, so the numbers in the expected parts are positions in
        // that list.
        for (const std::string& name : c.names) pins.push_back(PointRecord(kPin, {.id = name}));
        EXPECT_EQ(Describe(PartsFrames::GroupPins(pins)), c.parts);
        // Both groupings are held to the same written-out answer, so a mistake they share shows up
        // here; the random test compares them only with each other.
        EXPECT_EQ(Describe(PartsFrames::GroupPinsPlain(pins)), c.parts);
    }
}

TEST(PartsFrameGroups, DeletedPinsTakeNoPart) {
    std::vector<POINT_DATA> pins = {PointRecord(kPin, {.id = "U1.1"}), PointRecord(kPin, {.id = "U1.2"}),
                                    PointRecord(kPin, {.id = "U1.3"}), PointRecord(kPin, {.id = "U2.1"})};
    // Deleting the first U1 pin shows that a deleted pin starts no part, as pin 1 starts it
    // instead. Deleting the third shows that a deleted pin does not join one either.
    pins[0].State = PointStateDeleted;
    pins[2].State = PointStateDeleted;
    // Positions count the deleted pins too, which is why U2's only pin is 3.
    EXPECT_EQ(Describe(PartsFrames::GroupPins(pins)), (std::vector<std::string>{"U1:1", "U2:3"}));
    EXPECT_EQ(Describe(PartsFrames::GroupPinsPlain(pins)), (std::vector<std::string>{"U1:1", "U2:3"}));
}

TEST(PartsFrameGroups, EachPinNotYetTakenIsReachedInOrder) {
    const std::vector<POINT_DATA> pins = {PointRecord(kPin, {.id = "U1.1"}), PointRecord(kPin, {.id = "U2.1"}),
                                          PointRecord(kPin, {.id = "U1.2"}), PointRecord(kPin, {.id = "X"}),
                                          PointRecord(kPin, {.id = "U2.2"})};
    std::vector<int> reached;
    // The callback gets a pin's position when the grouping comes to it and no earlier part has it.
    // Pins 2 and 4 already belong to U1 and U2 by then; pin 3, "X", is reported although it makes
    // no part.
    PartsFrames::GroupPins(pins, [&](int pin) { reached.push_back(pin); });
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 3}));
}

TEST(PartsFrameGroups, AFrameCoversItsPinsPadsAndCopiesItsFirstPin) {
    // R5 comes first so that U1 is the second frame, which tells its number, 2, from its index, 1.
    // U1's pads differ in size, so a box drawn around the pin centres alone would fail.
    std::vector<POINT_DATA> pins = {
        PointRecord(kPin, {.id = "R5-1"}), PointRecord(kPin, {.id = "u1.1", .x = 1000, .y = 1000}),
        PointRecord(kPin, {.id = "U1.2", .x = 1100, .y = 1000, .padHalfWidth = 20, .padHalfHeight = 20}),
        PointRecord(kPin, {.id = "U1.3", .x = 1050, .y = 1200, .padHalfWidth = 5, .padHalfHeight = 5}),
        PointRecord(kPin, {.id = "c3.1", .x = 7, .y = 7})};
    // Only U1's first pin gets these values, all unlike what the frame should hold where it sets a
    // field itself. Net 44, channel 17, fixture 3 and rotation 90 must be replaced, while side,
    // contents and grid must come through.
    pins[1].Side = PointSideBottom;
    pins[1].Net = 44;
    pins[1].Chnb = 17;
    pins[1].FixtureX = pins[1].FixtureY = 3;
    pins[1].Rotation = 90;
    CopyTextField(pins[1].Contents, std::string_view("74HC00"));
    pins[1].Grid = 0x4101;
    const std::vector<POINT_DATA> frames = PartsFrames::MakeFrames(pins, PartsFrames::GroupPins(pins));
    // Stops the test here on a wrong count, since the lines below index frames 1 and 2.
    ASSERT_EQ(frames.size(), 3u);

    const POINT_DATA& u1 = frames[1];
    EXPECT_EQ(FieldText(u1.PartsId), "U1");
    // Channel and net both hold the frame's number counted from 1, not the 17 and 44 of the copied
    // pin.
    EXPECT_EQ(u1.Chnb, 2);
    EXPECT_EQ(u1.Net, 2);
    // x 990 to 1120, y 980 to 1205.
    EXPECT_FLOAT_EQ(u1.X, 1055);
    // The middle of the box: (980 + 1205) / 2. The widest pad sets the lower bound, 1000 - 20, and
    // the smallest the upper, 1200 + 5.
    EXPECT_FLOAT_EQ(u1.Y, 1092.5f);
    EXPECT_FLOAT_EQ(u1.ImportX, 1055);
    EXPECT_FLOAT_EQ(u1.ImportY, 1092.5f);
    // Half the box's width, (1120 - 990) / 2.
    EXPECT_EQ(u1.PadHalfWidth, 65);
    EXPECT_EQ(u1.PadHalfHeight, 112) << "112.5 truncated";
    EXPECT_EQ(u1.Shape, ShapeRectangle);
    EXPECT_EQ(u1.Rotation, 0);
    EXPECT_EQ(u1.FixtureX, 0);
    EXPECT_EQ(u1.FixtureY, 0);
    EXPECT_EQ(u1.Side, PointSideBottom);
    EXPECT_EQ(FieldText(u1.Contents), "74HC00") << "the first pin's other bytes stay";
    EXPECT_EQ(u1.Grid, 0x4101);

    EXPECT_EQ(FieldText(frames[2].PartsId), "C3") << "the part name in capitals";
    EXPECT_EQ(frames[2].Chnb, 3) << "the third frame";
    EXPECT_EQ(frames[2].Net, 3);
}

// Names from a small alphabet so that parts, separators and prefixes meet often.
std::vector<POINT_DATA> RandomPins(std::mt19937& random, int count) {
    // The dot stands in the string twice, so it is drawn twice as often as the dash, the blank or
    // the equals sign.
    static const std::string kCharacters = "ABUVIuv1.-. =";
    // Both bounds are included: names run from empty to seven characters.
    std::uniform_int_distribution<std::size_t> length(0, 7);
    std::uniform_int_distribution<std::size_t> character(0, kCharacters.size() - 1);
    // One pin in twenty is deleted on average.
    std::uniform_int_distribution<int> deleted(0, 19);
    std::vector<POINT_DATA> pins;
    for (int i = 0; i < count; ++i) {
        std::string name;
        for (std::size_t n = length(random); n > 0; --n) name += kCharacters[character(random)];
        pins.push_back(PointRecord(kPin, {.id = name, .x = static_cast<float>(i), .y = static_cast<float>(-i)}));
        if (deleted(random) == 0) pins.back().State = PointStateDeleted;
    }
    return pins;
}

TEST(PartsFrameGroups, TheIndexedGroupingEqualsThePlainOneOnRandomNames) {
    // The fixed seed repeats the same names on each run of the test with a given standard library.
    // The generator is passed on by reference, so each round draws new names.
    std::mt19937 random(63);
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        // Sizes grow from 1 pin to 598, so short lists and crowded ones are both compared.
        const std::vector<POINT_DATA> pins = RandomPins(random, 1 + run * 3);
        const PartGrouping indexed = PartsFrames::GroupPins(pins);
        const PartGrouping plain = PartsFrames::GroupPinsPlain(pins);
        ASSERT_EQ(indexed.GroupOfPin, plain.GroupOfPin);
        // Adds what the membership numbers cannot show: the part names and, inside Describe, each
        // part's first pin.
        ASSERT_EQ(Describe(indexed), Describe(plain));
    }
}

}  // namespace
