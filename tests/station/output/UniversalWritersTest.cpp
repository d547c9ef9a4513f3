// The net walk the tester writers share, on records whose nets are not
// together, as a hand-edited record file may hold them.
#include "station/output/UniversalWriters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using UniversalTest::ForEachNet;

TEST(UniversalWriters, NetWalkTakesEachNetWholeInTheOrderOfItsFirstRecord) {
    const std::vector<std::int32_t> nets = {5, 8, 5, 0, 8, 5, -2};
    std::vector<UNIV_TEST_RECORD> records(nets.size());
    for (std::size_t i = 0; i < nets.size(); ++i) {
        records[i].Net = nets[i];
        records[i].Channel = static_cast<std::int32_t>(i);
        records[i].Work = 7;  // whatever the file held
    }
    std::string steps;
    ForEachNet(
        records,
        [&](const UNIV_TEST_RECORD& r, std::uint32_t n, bool opens) {
            EXPECT_EQ(r.Work, 0) << "record " << r.Channel << " is not done before its step";
            steps += (opens ? " [" : " ") + std::to_string(n) + ":" + std::to_string(r.Channel);
        },
        [&](std::uint32_t n) { steps += " end" + std::to_string(n); });
    EXPECT_EQ(steps, " [1:0 1:2 1:5 end1 [2:1 2:4 end2 [3:3 end3 [4:6 end4");
    for (const auto& r : records) EXPECT_EQ(r.Work, 1) << "record " << r.Channel << " is done";

    std::vector<UNIV_TEST_RECORD> none;
    ForEachNet(none, [](const UNIV_TEST_RECORD&, std::uint32_t, bool) { ADD_FAILURE() << "a step without records"; });
}

}  // namespace
