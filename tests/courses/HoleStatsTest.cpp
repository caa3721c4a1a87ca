/*
 * Measures one small hand-built course whose expected figures can be worked out from its route and
 * its lists, then checks how several holes are summed up and which kinds are reported as scarce.
 * Hole() builds a new course at each call, so a test can change its copy without affecting
 * another.
 */
#include "tools/courses/HoleStats.h"

#include <gtest/gtest.h>

namespace golf::courses {
namespace {

// An L of three tiles climbing 0.3, a teleporter's jump to a fourth, then the cup.
CourseData Hole() {
    CourseData c;
    c.par = 4;
    c.greens.push_back({"Tile_0", {{-1.1f, -1.1f}, {1.1f, -1.1f}, {1.1f, 1.1f}, {-1.1f, 1.1f}}});
    // The steps are 2.2 along z while climbing 0.3, 2.2 along x, 6.6 along x by teleporter, and
    // 0.4 to the cup.
    c.route = {{0, 0, 0}, {0, 0.3f, 2.2f}, {2.2f, 0.3f, 2.2f}, {8.8f, 0.3f, 2.2f}, {9.2f, 0.3f, 2.2f}};
    c.elements.push_back({"Portal_2", {}, {}, TeleporterData{}});
    c.elements.push_back({"PushPad_1", {}, {}, BoosterData{4}});
    c.elements.push_back({"Arrow_1", {}, {}, ForwardBoosterData{}});
    c.solids.push_back({"Gate_1", {}});
    c.solids.push_back({"Gate_1", {}});
    c.solids.push_back({"Bumper_3", {}});
    c.solids.push_back({"Cactus", {}});
    c.solution = SolutionData{1.0f / 60, {SolutionStroke{}, SolutionStroke{}, SolutionStroke{}}};
    return c;
}

TEST(HoleStatsTest, MeasuresTheRouteAndCountsWhatIsOnIt) {
    const HoleStats s = HoleStats::Of(Hole());
    EXPECT_EQ(s.par, 4);
    // Length is taken on the flat: with the climb included the first step would be about 2.220 and
    // miss the tolerance.
    EXPECT_NEAR(s.routeLength, 2.2f + 2.2f + 0.4f, 1e-4f);  // the jump is not walked
    EXPECT_EQ(s.turns, 1);                                  // the L; after the jump the heading starts afresh
    EXPECT_NEAR(s.heightChange, 0.3f, 1e-4f);
    EXPECT_EQ(s.strokes, 3);
    // The two solids named Gate_1 make one narrow gap, and the cactus counts as no kind at all.
    const std::map<std::string, int> kinds = {
        {"bumper", 1}, {"direction booster", 1}, {"narrow gap", 1}, {"push pad", 1}, {"teleporter", 1}};
    EXPECT_EQ(s.elements, kinds);
}

TEST(HoleStatsTest, TheFingerprintTellsLayoutsApartAndTheSummaryCountsHoles) {
    CourseData other = Hole();
    // Only the cup moves; the route stays as it was, which is why the average below equals either
    // hole's length.
    other.cup.position = {0.5f, 0};
    const HoleStats a = HoleStats::Of(Hole()), b = HoleStats::Of(other);
    EXPECT_EQ(a.fingerprint, HoleStats::Of(Hole()).fingerprint);
    EXPECT_NE(a.fingerprint, b.fingerprint);
    const HoleStats::Summary sum = HoleStats::Summarise({a, b});
    EXPECT_EQ(sum.holes, 2);
    EXPECT_EQ(sum.strokes, 6);
    EXPECT_EQ(sum.holesWith.at("teleporter"), 2);
    EXPECT_NEAR(sum.routeAverage, a.routeLength, 1e-4f);
}

// Ten holes with every kind but one spinner fewer than ten: the spinner is the one line.
TEST(HoleStatsTest, AKindOnTooFewHolesIsNamed) {
    std::vector<HoleStats> holes(HoleStats::Summary::kLeastHoles);
    for (size_t i = 0; i < holes.size(); ++i) {
        holes[i].elements = {{"moving platform", 1}, {"direction booster", 2}, {"jump pad", 1},
                             {"push pad", 1},        {"teleporter", 1},        {"split route", 1}};
        // Hole 0 goes without, leaving the spinner on nine of the ten.
        if (i > 0) holes[i].elements["spinner"] = 1;
    }
    EXPECT_EQ(HoleStats::Summarise(holes).Scarce(), std::vector<std::string>{"spinner on 9 map holes, fewer than 10"});
    holes[0].elements["spinner"] = 3;
    // Being empty also shows that kinds absent from these holes, such as the bumper, are not
    // reported.
    EXPECT_TRUE(HoleStats::Summarise(holes).Scarce().empty());
    holes.pop_back();
    // With nine holes left, the six kinds set in the loop and the spinner all drop below ten.
    EXPECT_EQ(HoleStats::Summarise(holes).Scarce().size(), 7u);
}

}  // namespace
}  // namespace golf::courses
