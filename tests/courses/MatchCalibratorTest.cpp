/*
 * Small walled courses are built as JSON and passed to CalibrateMatchHole, which writes powers
 * and, where needed, new target positions back into the same JSON. The tests then read that JSON,
 * and two of them also parse it and replay the shots in a ShotSimulator. The simulator gets just a
 * hole name, so calibration under that name has to come first, and each calibrated hole has a name
 * of its own. The last test needs no shots: it checks which parts of a course StillCourse keeps.
 */
#include "tools/courses/MatchCalibrator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/play/course/CourseParser.h"
#include "tools/courses/MatchArea.h"
#include "tools/courses/MatchCatalog.h"
#include "tools/courses/MatchShots.h"
#include "tools/courses/MatchZones.h"

namespace golf::courses {
namespace {

// A straight walled lane holding the six tee slots: a tee zone with the targets given and, unless `teeOnly`, a
// zone over the rest aiming at the cup.
Json Lane(const std::vector<eng::Vector3>& targets, bool teeOnly = false) {
    // The walls follow the edges of the green, x from -2 to 2 and z from -1.5 to 18, so a ball
    // cannot roll off the lane and each shot ends on the green or in the cup at z = 16.
    Json course = Json::parse(R"({ "world": "River", "tee": [0, 0.11, 0], "cup": { "position": [0, 16] },
        "greens": [ { "rect": { "min": [-2, -1.5], "max": [2, 18] } } ],
        "walls": [ { "from": [-2, -1.5], "to": [-2, 18] }, { "from": [2, -1.5], "to": [2, 18] },
                   { "from": [-2, 18], "to": [2, 18] }, { "from": [-2, -1.5], "to": [2, -1.5] } ] })");
    // The power of 0.5 is a starting value that calibration replaces; the tests look at what
    // stands there afterwards.
    Json list = Json::array();
    for (const eng::Vector3& t : targets) list.push_back({{"position", {t.x, t.y, t.z}}, {"HitPower", 0.5}});
    course["aiZones"] = {{{"name", "Tee"}, {"position", {0, 0.5, 0}}, {"size", {4.4, 1.8, 3.2}}, {"targets", list}}};
    // The zones meet without a gap: the tee zone reaches z = 0 + 3.2 / 2 = 1.6 and this one starts
    // at 10.05 - 16.9 / 2 = 1.6. Both are 4.4 wide around a lane 4 wide, so a ball resting against
    // a side wall is still inside one.
    if (!teeOnly)
        course["aiZones"].push_back({{"name", "Lane"},
                                     {"position", {0, 0.5, 10.05}},
                                     {"size", {4.4, 1.8, 16.9}},
                                     {"targets", {{{"position", {0, 0, 16}}, {"HitPower", 0.5}}}}});
    return course;
}

class MatchCalibratorTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the tests can run alone or in any order with the
    // same log setting.
    void SetUp() override { eng::Log::SetEcho(false); }
};

TEST_F(MatchCalibratorTest, AFartherTargetTakesMorePowerAndTheShotEndsThere) {
    Json course = Lane({{0, 0, 2.5f}, {0, 0, 4.5f}});
    const CalibrationResult result = CalibrateMatchHole("Cal_Lane", course, DefaultMatchCatalog());
    EXPECT_EQ(result.errors, std::vector<std::string>{});
    // Taken after the call because calibration changes the course in place; the order of the
    // targets is kept, so index 0 is still the one at 2.5 and index 1 the one at 4.5.
    const Json& targets = course["aiZones"][0]["targets"];
    const float nearPower = targets[0]["HitPower"], farPower = targets[1]["HitPower"];
    EXPECT_GT(nearPower, 0);
    // The margin of 0.1 makes sure the two targets get clearly different powers, not just values
    // apart by rounding.
    EXPECT_GT(farPower, nearPower + 0.1f);
    EXPECT_LE(farPower, 1);

    // The calibrated shots, played again on the registered hole, stop close to their targets.
    const CourseData data = *ParseCourse("Cal_Lane.json", FormatJson(course)).course;
    // The replay starts from the zone's own shot point, not from the tee, and there may be none,
    // hence the check before it is dereferenced below.
    const auto from = ZoneShotPoint(MatchArea(data), data.aiZones[0]);
    ASSERT_TRUE(from);
    ShotSimulator sim("Cal_Lane");
    ASSERT_TRUE(sim.ok()) << sim.error();
    for (const AiTargetData& t : data.aiZones[0].targets) {
        const ShotResult r =
            ShootFrom(sim, *from, BotAim({from->x, from->z}, {t.position.x, t.position.z}), t.HitPower);
        EXPECT_EQ(r.outcome, ShotOutcome::Rested);
        // Both targets lie at x = 0 on a straight lane, so comparing z is enough to tell how far
        // short or long the ball stopped.
        EXPECT_NEAR(r.position.z, t.position.z, 0.25f);
    }
}

TEST_F(MatchCalibratorTest, ATargetBeyondAFullShotIsPulledIntoReach) {
    Json course = Lane({{0, 0, 14}});
    const CalibrationResult result = CalibrateMatchHole("Cal_Far", course, DefaultMatchCatalog());
    // Moving a target counts as a normal result of calibration and must not be reported as an
    // error.
    EXPECT_EQ(result.errors, std::vector<std::string>{});
    const Json& target = course["aiZones"][0]["targets"][0];
    // The target began at z = 14. The upper bound leaves some room above the length of a full
    // roll, and the lower one catches a target pulled back much further than needed.
    EXPECT_LT(float(target["position"][2]), 7.5f);  // a full shot rolls about 6.9 on a flat green
    EXPECT_GT(float(target["position"][2]), 3.0f);
    EXPECT_LE(float(target["HitPower"]), 1);
}

TEST_F(MatchCalibratorTest, ATargetCloserThanTheWeakestShotGetsTheWeakestABotTakes) {
    Json course = Lane({{0, 0, 0.3f}});
    const CalibrationResult result = CalibrateMatchHole("Cal_Near", course, DefaultMatchCatalog());
    EXPECT_EQ(result.errors, std::vector<std::string>{});
    // The cast to float matters: JSON numbers are held as doubles, and 0.1 as a double is not
    // equal to 0.1f, so an exact comparison works just in float.
    EXPECT_EQ(float(course["aiZones"][0]["targets"][0]["HitPower"]), 0.1f);
}

TEST_F(MatchCalibratorTest, ARestOutsideEveryZoneIsAFault) {
    // Only the tee has a zone; full shots from the slots roll far beyond it.
    Json course = Lane({{0, 0, 1.5f}}, true);
    const CalibrationResult result = CalibrateMatchHole("Cal_Short", course, DefaultMatchCatalog());
    // An assertion, as the next line reads errors[0], which does not exist in an empty list.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("comes to rest outside every zone"), std::string::npos) << result.errors[0];
}

// An open square green with the cup off to one side of the tee, every rest inside one of two zones.
Json Approach() {
    // The cup is about 5.4 from the tee, the root of 1.6² + 5.2². As in the lane, the zones share
    // an edge at z = 1.6 (4.95 - 6.7 / 2) and reach past the walls, here to x = 3.2 either way and
    // z = 8.3 at the far end.
    Json course = Json::parse(R"({ "world": "River", "tee": [0, 0.11, 0], "cup": { "position": [1.6, 5.2] },
        "greens": [ { "rect": { "min": [-3, -1.5], "max": [3, 8] } } ],
        "walls": [ { "from": [-3, -1.5], "to": [-3, 8] }, { "from": [3, -1.5], "to": [3, 8] },
                   { "from": [-3, 8], "to": [3, 8] }, { "from": [-3, -1.5], "to": [3, -1.5] } ] })");
    const Json cup = {{{"position", {1.6, 0, 5.2}}, {"HitPower", 0.5}}};
    course["aiZones"] = {
        {{"name", "Tee"}, {"position", {0, 0.5, 0}}, {"size", {6.4, 1.8, 3.2}}, {"targets", cup}},
        {{"name", "Green"}, {"position", {0, 0.5, 4.95}}, {"size", {6.4, 1.8, 6.7}}, {"targets", cup}}};
    return course;
}

TEST_F(MatchCalibratorTest, OnAClosestHoleTheAimAtTheCupIsTurnedUntilTheShotHolesOut) {
    MatchCatalog catalog = DefaultMatchCatalog();
    // Being in this list is the one thing that sets the two runs apart: both names get the same
    // course, so a difference in aim comes from the kind of hole.
    catalog.closestLevels.push_back("Cal_Pin");
    for (const std::string name : {"Cal_Pin", "Cal_PinRace"}) {
        Json course = Approach();
        const CalibrationResult result = CalibrateMatchHole(name, course, catalog);
        EXPECT_EQ(result.errors, std::vector<std::string>{}) << name;
        const CourseData data = *ParseCourse(name + ".json", FormatJson(course)).course;
        const auto from = ZoneShotPoint(MatchArea(data), data.aiZones[0]);
        ASSERT_TRUE(from);
        const eng::Vector2 shotPoint{from->x, from->z}, cup{1.6f, 5.2f};
        const AiTargetData& t = data.aiZones[0].targets[0];
        const eng::Vector2 target{t.position.x, t.position.z};
        if (name == "Cal_PinRace") {
            // Exact equality is meant: the target has to come through calibration unmoved, not
            // just stay near the cup.
            EXPECT_EQ(target, cup) << "a race hole keeps the plain aim";
            continue;
        }
        // On the cup's circle about the shot point, within the turns allowed, and holing out.
        EXPECT_NEAR(glm::length(target - shotPoint), glm::length(cup - shotPoint), 0.01f);
        const float turn =
            glm::degrees(std::acos(glm::dot(glm::normalize(target - shotPoint), glm::normalize(cup - shotPoint))));
        // At the cup's distance from the tee, 12.5 degrees amount to about 1.2 sideways, so the
        // target may lie well outside the cup itself.
        EXPECT_LE(turn, 12.5f);
        ShotSimulator sim(name);
        ASSERT_TRUE(sim.ok()) << sim.error();
        const ShotResult r = ShootFrom(sim, *from, BotAim(shotPoint, target), t.HitPower);
        // Compared as text so that a failure prints the names of the outcomes.
        EXPECT_STREQ(ToString(r.outcome), ToString(ShotOutcome::Holed));
    }
}

// One element of each sort is given: a rotating bar and a sliding platform, whose position depends
// on time, and a booster, which stays put and still acts on the ball.
TEST_F(MatchCalibratorTest, TheStillHoleKeepsPadsAndDropsWhatMovesAndTheZones) {
    Json course = Lane({{0, 0, 2}});
    course["elements"] = Json::parse(R"([
        { "type": "RotateObject", "position": [0, 0.2, 8], "size": [2, 0.3, 0.2] },
        { "type": "Booster", "position": [0, 0.01, 10], "size": [2, 0.02, 1], "boosterPower": 3 },
        { "type": "MovingPlatform", "position": [0, 0.1, 12], "size": [1, 0.2, 0.3], "MinX": -1, "MaxX": 1 } ])");
    const Json still = StillCourse(course);
    EXPECT_FALSE(still.contains("aiZones"));
    // The count comes first so that index 0 exists, and it also shows that both moving elements
    // are gone, not just one.
    ASSERT_EQ(still["elements"].size(), 1u);
    EXPECT_EQ(still["elements"][0]["type"], "Booster");
}

}  // namespace
}  // namespace golf::courses
