/*
 * Checks StarResult::For against a table of strokes, par, expected stars and expected name, with
 * one generated test per row so that a failing row is reported on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/play/level/StarResult.h"

using golf::StarResult;

namespace {

struct StarRow {
    int strokes;
    int par;
    int stars;
    std::string name;
};

class StarTableTest : public ::testing::TestWithParam<StarRow> {};

TEST_P(StarTableTest, StrokesAgainstParGiveTheStars) {
    const StarResult r = StarResult::For(GetParam().strokes, GetParam().par);
    EXPECT_EQ(r.stars, GetParam().stars);
    EXPECT_EQ(r.name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Par4AndHoleInOne, StarTableTest,
    ::testing::Values(StarRow{1, 4, 3, "ThreeStar"}, StarRow{3, 4, 3, "ThreeStar"}, StarRow{4, 4, 2, "TwoStar"},
                      StarRow{5, 4, 1, "OneStar"}, StarRow{6, 4, 0, "NoStar"}, StarRow{1, 2, 3, "ThreeStar"},
                      StarRow{2, 2, 2, "TwoStar"}, StarRow{3, 2, 1, "OneStar"}, StarRow{3, 3, 2, "TwoStar"}),
    [](const auto& info) {
        // The pair of strokes and par forms the test name, such as Strokes5Par4, so no two rows
        // may share a pair: gtest rejects duplicate names.
        return "Strokes" + std::to_string(info.param.strokes) + "Par" + std::to_string(info.param.par);
    });

}  // namespace
