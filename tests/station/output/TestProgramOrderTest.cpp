// The orders of the in-circuit test program: the part name keys, the name
// and channel orders on small lists worked out by hand, and the quick orders
// against the exchange passes made one step at a time on random lists.
#include "station/output/TestProgramOrder.h"
#include "tests/station/support/LiteralProgramOrder.h"
#include "tests/station/support/PointRecord.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using BoardRecords::POINT_DATA;
using BoardFixture::PointRecord;
using TestProgramOrder::KeyOf;
using TestProgramOrder::NameOf;
using TestProgramOrder::POINT_DATA;
using TestProgramOrder::PartNameKey;
using TestProgramOrder::SelectByTrimmedName;
using TestProgramOrder::SortByChannel;
using TestProgramOrder::SortByPartName;

// Each record's BlockWord gets its index in the given list, because size() is read before
// push_back adds the record. The number travels with the record when a sort moves it, so equal
// names can still be told apart afterwards: {"B", "B", "A"} is numbered 0, 1, 2.
std::vector<POINT_DATA> NamedList(const std::vector<std::string>& names) {
    std::vector<POINT_DATA> records;
    for (const std::string& n : names)
        records.push_back(PointRecord({.id = n, .blockWord = static_cast<std::int32_t>(records.size())}));
    return records;
}

// Copies the names into std::string so that a whole order can be compared with a list written by
// hand. It cannot show whether two equal names changed places; IdsOf does that.
std::vector<std::string> NamesOf(const std::vector<POINT_DATA>& records) {
    std::vector<std::string> names;
    for (const POINT_DATA& r : records) names.emplace_back(NameOf(r));
    return names;
}

// Gives the start positions in their present order: {2, 0, 1} means that the record that stood
// last now comes first. This reading holds for lists numbered from 0 by their builder, as
// NamedList and RandomList do.
std::vector<std::int32_t> IdsOf(const std::vector<POINT_DATA>& records) {
    std::vector<std::int32_t> ids;
    for (const POINT_DATA& r : records) ids.push_back(r.BlockWord);
    return ids;
}

// In these cases s is the index of the separator and p the number of bytes before the first digit,
// at most s. In "U1.3-2" the dot at 2 wins over the dash at 4, and in "RN1.10" the prefix RN gives
// p 2. An s of 0 stands both for no separator ("TP3") and for one at the very start ("-5"), and p
// is then 0 too.
TEST(TestProgramOrder, KeysSplitAtTheFirstDotElseTheFirstDash) {
    struct Case {
        const char* name;
        int s;
        int p;
    };
    // Both numbers count bytes, not characters: the two double-byte characters before the dash in
    // the last case give 4 and 4.
    const Case cases[] = {
        {"R12-1", 3, 1}, {"U1.3-2", 2, 1}, {"ABC-1", 3, 3}, {"RN1.10", 3, 2}, {"1-2", 1, 0},
        {"TP3", 0, 0},   {"", 0, 0},       {"-5", 0, 0},    {"Q5-", 2, 1},   {"\x83\x65\x83\x58-1", 4, 4},
    };
    for (const Case& c : cases) {
        const PartNameKey key = KeyOf(c.name);
        EXPECT_EQ(key.s, c.s) << c.name;
        EXPECT_EQ(key.p, c.p) << c.name;
    }
}

// The start order and the other names in a list are part of each case. TP3 ends behind 1-2 in one
// case and ahead of it in another, so the place of two names cannot be worked out from that pair
// alone.
TEST(TestProgramOrder, NamesComeInTheOrderOfDesignatorsAndPins) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> ordered;
    };
    const std::vector<Case> cases = {
        {"numbers of a part", {"R10.1", "R2.1", "R1.1"}, {"R1.1", "R2.1", "R10.1"}},
        {"pins of a part", {"U1-10", "U1-2", "U1-1"}, {"U1-1", "U1-2", "U1-10"}},
        {"C before R", {"R1-1", "C1-1"}, {"C1-1", "R1-1"}},
        {"R1 before RN1", {"RN1-1", "R1-1"}, {"R1-1", "RN1-1"}},
        {"R2 before R10", {"R10-1", "R2-1"}, {"R2-1", "R10-1"}},
        {"a byte above 127 first", {"R1-1", "A1-1", "\x83\x65-1"}, {"\x83\x65-1", "A1-1", "R1-1"}},
        // Names without a letter prefix compare by their separator alone, so
        // AB moves before 1-2 though 'A' comes after '1'; TP3 stays behind R1-1,
        // whose prefix keeps them apart.
        {"no letter prefix", {"R1-1", "1-2", "AB", "TP3"}, {"AB", "1-2", "R1-1", "TP3"}},
        {"no separator before a separator", {"TP3", "1-2", "AB"}, {"AB", "TP3", "1-2"}},
        // Without a separator the text after the first character is the pin.
        {"pins of names without a separator", {"TP3", "TB"}, {"TB", "TP3"}},
        {"letter pins", {"Q1-C", "Q1-B", "Q1-A"}, {"Q1-A", "Q1-B", "Q1-C"}},
        {"a number pin before a letter pin", {"U1-A", "U1-2"}, {"U1-2", "U1-A"}},
        {"a letter pin after a number pin", {"U1-2", "U1-A"}, {"U1-2", "U1-A"}},
        // A shorter letter pin stays behind a longer number pin.
        {"a short letter pin", {"U1-10", "U1-A"}, {"U1-10", "U1-A"}},
        {"a dot and a dash split alike", {"U1-2", "U1.1"}, {"U1.1", "U1-2"}},
        {"a part without pins", {"Q5-", "Q5-1"}, {"Q5-", "Q5-1"}},
    };
    for (const Case& c : cases) {
        std::vector<POINT_DATA> records = NamedList(c.names);
        SortByPartName(records.data(), static_cast<int>(records.size()), nullptr);
        EXPECT_EQ(NamesOf(records), c.ordered) << c.what;
        // The sorts work in place, so the exchange passes need their own unsorted list. Holding
        // them to the same hand-made order also checks the yardstick that the random lists rely
        // on.
        std::vector<POINT_DATA> literal = NamedList(c.names);
        LiteralProgramOrder::ByPartName(literal);
        EXPECT_EQ(NamesOf(literal), c.ordered) << c.what << " (exchange passes)";
    }
}

TEST(TestProgramOrder, MovingARecordIsReportedAndAnOrderedListStays) {
    std::vector<POINT_DATA> ordered = NamedList({"C1-1", "R1-1", "R1-2"});
    EXPECT_FALSE(SortByPartName(ordered.data(), 3, nullptr));
    EXPECT_EQ(IdsOf(ordered), (std::vector<std::int32_t>{0, 1, 2}));
    // C1-1 already stands first, so only the two pins of R1 change places; a move inside one part
    // must be reported as well.
    std::vector<POINT_DATA> pins = NamedList({"C1-1", "R1-2", "R1-1"});
    EXPECT_TRUE(SortByPartName(pins.data(), 3, nullptr));
    // Equal names keep their order.
    std::vector<POINT_DATA> twins = NamedList({"R1-1", "R1-1", "C1-1"});
    EXPECT_TRUE(SortByPartName(twins.data(), 3, nullptr));
    EXPECT_EQ(IdsOf(twins), (std::vector<std::int32_t>{2, 0, 1}));
}

// The callback is optional, as the nullptr in the other tests shows. The test asks for more than
// zero calls and no exact number, so the sorts may change how many steps they take.
TEST(TestProgramOrder, EachStepLetsTheWindowBreathe) {
    std::vector<POINT_DATA> records = NamedList({"R2-1", "R1-1"});
    int calls = 0;
    SortByPartName(records.data(), 2, [&calls] { ++calls; });
    EXPECT_GT(calls, 0);
    calls = 0;
    // Both records were built with the same default channel, so there is nothing to exchange here,
    // yet the callback must still be reached.
    SortByChannel(records.data(), 2, [&calls] { ++calls; });
    EXPECT_GT(calls, 0);
}

TEST(TestProgramOrder, EqualChannelsKeepTheirOrder) {
    std::vector<POINT_DATA> records = {PointRecord({.id = "A", .chnb = 5, .blockWord = 0}),
                                       PointRecord({.id = "B", .chnb = 5, .blockWord = 1}),
                                       PointRecord({.id = "C", .chnb = 3, .blockWord = 2}),
                                       PointRecord({.id = "D", .chnb = -1, .blockWord = 3}),
                                       PointRecord({.id = "E", .chnb = -7, .blockWord = 4}),
                                       PointRecord({.id = "F", .chnb = 3, .blockWord = 5})};
    // Channels compare as signed numbers, so -7 comes before -1. C stays before F on channel 3,
    // and A before B on channel 5.
    SortByChannel(records.data(), static_cast<int>(records.size()), nullptr);
    EXPECT_EQ(NamesOf(records), (std::vector<std::string>{"E", "D", "C", "F", "A", "B"}));
}

TEST(TestProgramOrder, TheSelectionOrdersListedNamesAndLeavesTheOthers) {
    std::vector<POINT_DATA> records = NamedList({" R2-1", "===", "C1-1 ", "", "R1-1", "R==1", "A1-1"});
    // The empty name and the two names with "==" keep slots 1, 3 and 5, and the other four are
    // ordered among slots 0, 2, 4 and 6. " R2-1" in slot 0 changes places with "A1-1" in slot 6,
    // after which the rest already stand right. Blanks are ignored in the comparison but stay in
    // the stored name.
    SelectByTrimmedName(records.data(), static_cast<int>(records.size()));
    EXPECT_EQ(NamesOf(records), (std::vector<std::string>{"A1-1", "===", "C1-1 ", "", "R1-1", "R==1", " R2-1"}));
    // The first of equal names is taken, and an exchange moves the record it
    // replaces: the first B ends behind the second.
    std::vector<POINT_DATA> equal = NamedList({"B", "B", "A", "B"});
    SelectByTrimmedName(equal.data(), 4);
    EXPECT_EQ(IdsOf(equal), (std::vector<std::int32_t>{2, 1, 0, 3}));
    std::vector<POINT_DATA> literal = NamedList({"B", "B", "A", "B"});
    LiteralProgramOrder::SelectByTrimmedName(literal);
    EXPECT_EQ(IdsOf(literal), IdsOf(equal));
}

// Names from parts that meet every rule: letter prefixes of one and two
// letters, numbers, dots and dashes, pins of numbers and letters, bytes above
// 127, names without a separator or a prefix, blanks and "==".
std::string RandomName(std::mt19937& random) {
    // An "=" from here can meet the "=" among the pins when number and separator are both empty,
    // which makes "==", a name the selection leaves in place.
    static const std::vector<std::string> prefixes = {"R", "RN", "C", "U", "TP", "Q", "a", "\x83\x65", "\xB1", "1",
                                                      "", "=", " "};
    static const std::vector<std::string> numbers = {"", "1", "2", "10", "01", "1A"};
    // Dash and dot are listed twice, so that four picks in five give a separator.
    static const std::vector<std::string> separators = {"-", ".", "", "-", "."};
    static const std::vector<std::string> pins = {"1", "2", "10", "A", "B", "AB", "-1", "", "\xB1", "01", "=", " "};
    const auto pick = [&random](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    // About one name in twenty is taken whole from this list. The lambda returns a copy, so the
    // name outlives the temporary list it was picked from.
    if (random() % 20 == 0) return pick({"===", "", "AB", "TP3", "1-2", "  R1-1 ", "R==1"});
    // The longest combination of these parts is 7 bytes, so the cut at 31 would take effect only
    // if longer parts were added.
    return (pick(prefixes) + pick(numbers) + pick(separators) + pick(pins)).substr(0, 31);
}

std::vector<POINT_DATA> RandomList(std::mt19937& random) {
    // Up to 60 records share eight channels, -2 to 5, so ties are common; 60 records put at least
    // eight on one channel. The channel is cast to signed before 2 is taken off, since an unsigned
    // 0 - 2 would wrap.
    const int count = 1 + static_cast<int>(random() % 60);
    std::vector<POINT_DATA> records;
    for (int i = 0; i < count; ++i)
        records.push_back(PointRecord({.id = RandomName(random), .chnb = static_cast<std::int32_t>(random() % 8) - 2,
                                       .blockWord = i}));
    return records;
}

TEST(TestProgramOrder, QuickOrdersMatchTheExchangePassesOnRandomLists) {
    // With a fixed seed the lists are the same on each run of a build, so the round number in a
    // failure message can be reached again.
    std::mt19937 random(931);
    for (int round = 0; round < 400; ++round) {
        const std::vector<POINT_DATA> start = RandomList(random);
        const int count = static_cast<int>(start.size());

        std::vector<POINT_DATA> quick = start;
        std::vector<POINT_DATA> literal = start;
        const bool movedQuick = SortByPartName(quick.data(), count, nullptr);
        const bool movedLiteral = LiteralProgramOrder::ByPartName(literal);
        // Start positions are compared instead of names, so equal names in the wrong order fail as
        // well.
        ASSERT_EQ(IdsOf(quick), IdsOf(literal)) << "part names, round " << round;
        ASSERT_EQ(movedQuick, movedLiteral) << "part names, round " << round;

        quick = start;
        literal = start;
        SortByChannel(quick.data(), count, nullptr);
        LiteralProgramOrder::ByChannel(literal);
        ASSERT_EQ(IdsOf(quick), IdsOf(literal)) << "channels, round " << round;

        quick = start;
        literal = start;
        SelectByTrimmedName(quick.data(), count);
        LiteralProgramOrder::SelectByTrimmedName(literal);
        ASSERT_EQ(IdsOf(quick), IdsOf(literal)) << "selection, round " << round;

        // The channel order, then the names: ".PRO" followed by ".ITP".
        SortByChannel(quick.data(), count, nullptr);
        // Neither list is reset before this chain: both still hold the selection's result, which
        // was just found equal, so the two sides start from the same arrangement.
        LiteralProgramOrder::ByChannel(literal);
        SortByPartName(quick.data(), count, nullptr);
        LiteralProgramOrder::ByPartName(literal);
        ASSERT_EQ(IdsOf(quick), IdsOf(literal)) << "channels then names, round " << round;
    }
}

}  // namespace
