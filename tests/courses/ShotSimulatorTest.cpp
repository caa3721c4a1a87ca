/*
 * Plays single shots on the fixture courses and checks the outcome, the resting place and the
 * clock. A simulator is built from a registered course name, so the suite registers the content
 * folder first. Tests then place the ball or wait, play a shot and read the result. Reset starts
 * the world over, which the last test uses to prove that shots repeat.
 */
#include "tools/courses/ShotSimulator.h"

#include <gtest/gtest.h>

#include "game/play/course/CourseRegistry.h"

namespace golf::courses {
namespace {

class ShotSimulatorTest : public ::testing::Test {
protected:
    // Registration happens once for the whole suite, since the tests only read the registered
    // courses.
    static void SetUpTestSuite() { RegisterCourses(FindContentDir()); }
};

TEST_F(ShotSimulatorTest, AnUnknownCourseIsAnError) {
    ShotSimulator sim("NoSuchHole");
    EXPECT_FALSE(sim.ok());
    EXPECT_NE(sim.error().find("NoSuchHole"), std::string::npos);
}

TEST_F(ShotSimulatorTest, StrongerShotsRollFurtherAndRestOnTheLine) {
    ShotSimulator sim("Test_Flat");
    ASSERT_TRUE(sim.ok());
    // Starting from the tee means even the shot of value 0 must move the ball by more than 0.1.
    float last = sim.tee().z;
    for (float value : {0.0f, 0.2f, 0.4f, 0.6f}) {
        // The ball goes back to the tee before each shot, so the distances can be compared.
        sim.PlaceBall(sim.tee());
        const ShotResult r = sim.Play({{0, 0, 1}, value});
        ASSERT_EQ(r.outcome, ShotOutcome::Rested) << value;
        EXPECT_GT(r.position.z, last + 0.1f) << value;
        EXPECT_NEAR(r.position.x, 0, 1e-3f) << value;
        // The stop rule waits two seconds of slow rolling before it calls the ball at rest.
        EXPECT_GT(r.endTime - r.shotTime, 2.0) << value;
        last = r.position.z;
    }
}

TEST_F(ShotSimulatorTest, AFullShotDownTheLaneDropsIntoTheCup) {
    ShotSimulator sim("Test_Flat");
    const ShotResult r = sim.Play({{0, 0, 1}, 1.0f});
    EXPECT_EQ(r.outcome, ShotOutcome::Holed);
    EXPECT_LT(eng::Distance(r.position, sim.cup()), 0.3f);
}

TEST_F(ShotSimulatorTest, AFallOutOfBoundsPutsTheBallBackWhereItWasShot) {
    ShotSimulator sim("Test_OOB");
    const eng::Vector3 from = sim.tee() + eng::Vector3{0.3f, 0, 0.5f};
    sim.PlaceBall(from);
    const ShotResult r = sim.Play({{0, 0, 1}, 1.0f});
    EXPECT_EQ(r.outcome, ShotOutcome::OutOfBounds);
    EXPECT_LT(eng::Distance(r.position, from), 1e-3f);
}

TEST_F(ShotSimulatorTest, WaitingMovesTheClockInWholeFramesAndResetStartsOver) {
    ShotSimulator sim("Test_Platforms");
    ASSERT_TRUE(sim.ok());
    sim.WaitUntil(1.0);
    // One second is 60 frames.
    EXPECT_EQ(sim.frame(), 60);
    EXPECT_NEAR(sim.time(), 1.0, 1e-6);
    sim.Reset();
    EXPECT_EQ(sim.frame(), 0);
}

TEST_F(ShotSimulatorTest, TheSameShotGivesTheSameRestPointInAFreshWorld) {
    ShotSimulator sim("Test_Pads");
    sim.WaitUntil(0.5);
    const ShotResult first = sim.Play({{0.1f, 0, 1}, 0.45f});
    sim.Reset();
    // The wait is repeated after the reset, so both shots start at the same moment of the world's
    // clock.
    sim.WaitUntil(0.5);
    const ShotResult again = sim.Play({{0.1f, 0, 1}, 0.45f});
    EXPECT_EQ(first.outcome, again.outcome);
    // Positions and times are compared exactly, without tolerance: the simulation has to be
    // deterministic.
    EXPECT_EQ(first.position, again.position);
    EXPECT_EQ(first.endTime, again.endTime);
}

}  // namespace
}  // namespace golf::courses
