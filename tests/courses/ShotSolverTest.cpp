#include "tools/courses/ShotSolver.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/SolutionReplay.h"

namespace golf::courses {
namespace {

class ShotSolverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        eng::Log::SetEcho(false);
        RegisterCourses(FindContentDir());
    }
    static CourseData Load(const std::string& name) {
        return *LoadCourseFile(FindContentDir() / "courses" / (name + ".json")).course;
    }
};

// The straight fixture lane is a putt: the solver holes it from the tee and says so, and the play scene agrees.
TEST_F(ShotSolverTest, SolvesAStraightLaneInOneAndTheRealSceneGivesThreeStars) {
    const CourseData course = Load("Test_Flat");
    ShotSimulator sim("Test_Flat");
    ShotSolver solver(course, sim);
    EXPECT_FALSE(solver.timeDependent());
    const SolveResult r = solver.Solve({.maxStrokes = 2});
    ASSERT_TRUE(r.solved) << r.failure;
    EXPECT_TRUE(r.holedFromTee);
    ASSERT_EQ(r.solution.strokes.size(), 1u);
    EXPECT_GT(r.probes, 0);
    const ReplayResult replay = ReplaySolution("Test_Flat", 1, r.solution);
    EXPECT_TRUE(replay.threeStars()) << replay.failure;
    EXPECT_EQ(replay.strokes, 1);
}

TEST_F(ShotSolverTest, AOneShotHoleGetsAWindowAndAWeakStrokeFailsTheReplay) {
    const CourseData course = Load("Test_Flat");
    ShotSimulator sim("Test_Flat");
    ShotSolver solver(course, sim);
    const SolveResult r = solver.Solve({.maxStrokes = 1, .oneShot = true});
    ASSERT_TRUE(r.solved) << r.failure;
    EXPECT_GE(r.solution.window, 5);
    EXPECT_LE(r.solution.window, 25);
    // Counted again in the same world, whose contact caches have moved on, the window stays about the same.
    EXPECT_NEAR(solver.Window(r.solution.strokes[0]), r.solution.window, 2);

    SolutionData weak = r.solution;
    weak.strokes[0].value = 0;
    const ReplayResult replay = ReplaySolution("Test_Flat", 1, weak);
    EXPECT_FALSE(replay.threeStars());
    EXPECT_EQ(replay.failure, "the last stroke did not finish the hole");
}

TEST_F(ShotSolverTest, MovingPlatformsMakeAHoleTimeDependent) {
    const CourseData course = Load("Test_Platforms");
    ShotSimulator sim("Test_Platforms");
    EXPECT_TRUE(ShotSolver(course, sim).timeDependent());
}

}  // namespace
}  // namespace golf::courses
