/*
 * Runs MyExtensions::Roundup over a table of vectors and decimal counts and compares the result
 * component by component, within float tolerance.
 */
#include <gtest/gtest.h>

#include "game/play/ball/MyExtensions.h"

using golf::MyExtensions;

namespace {

struct RoundCase {
    eng::Vector3 in;
    int decimals;
    eng::Vector3 out;
};

class RoundupTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundupTest, RoundsEachComponentHalfAwayFromZero) {
    const RoundCase& c = GetParam();
    const eng::Vector3 r = MyExtensions::Roundup(c.in, c.decimals);
    EXPECT_FLOAT_EQ(r.x, c.out.x);
    EXPECT_FLOAT_EQ(r.y, c.out.y);
    EXPECT_FLOAT_EQ(r.z, c.out.z);
}

// 0.125 and 2.5 are exact ties in binary, so they show the rounding rule: at 0 decimals 2.5 goes
// to 3 and -2.5 to -3, while 0.49 falls to 0.
INSTANTIATE_TEST_SUITE_P(Table, RoundupTest,
                         ::testing::Values(RoundCase{{0.125f, -0.125f, 1.5f}, 2, {0.13f, -0.13f, 1.5f}},
                                           RoundCase{{1.23456f, -1.23456f, 0}, 4, {1.2346f, -1.2346f, 0}},
                                           RoundCase{{2.5f, -2.5f, 0.49f}, 0, {3, -3, 0}},
                                           RoundCase{{57.49999f, 350, -0.00004f}, 4, {57.5f, 350, 0}}));

}  // namespace
