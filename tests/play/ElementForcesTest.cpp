/*
 * Sends balls without gravity through a single floating course element and checks their velocity
 * or position afterwards. Flight builds the course from inline JSON, places one ball, steps a
 * frame and only then sets the launch velocity; VelocityAfter runs the scene and reads the body.
 * The push pad test builds its scene directly because it compares three balls on one pad. With
 * gravity off, the element is meant to be the only thing that changes a ball's motion, so expected
 * gains can be written as exact sums.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/play/CourseScene.h"

namespace {

using namespace course_test;
using eng::Vector3;

// Length of the single step for which a booster pushes. A force of 700 on a mass of 1 therefore
// adds 700 * 0.02 = 14 to the velocity.
constexpr float kStep = 0.02f;

// A hole whose only element floats high above the green, so balls meet nothing else on the way.
std::string WithElement(const std::string& element) {
    // The element text is pasted in unchanged, so it must be one complete JSON object.
    return R"({"world": "River", "tee": [0, 0.11, 0], "cup": {"position": [0, 2]},
              "greens": [{"rect": {"min": [-1, -1], "max": [1, 3]}}], "elements": [)" +
           element + "]}";
}

// A ball without gravity shot through the element; its velocity once it has passed.
struct Flight {
    CourseScene scene;
    eng::GameObject* ball;
    Flight(const std::string& element, const std::string& tag, float mass, Vector3 from, Vector3 velocity)
        : scene(CourseScene::Inline(WithElement(element))) {
        ball = &scene.Ball(from, tag, mass);
        // Gravity goes off before the first frame, or the ball would begin to drop from its
        // starting point before the launch.
        Body(*ball).SetUseGravity(false);
        scene.world.Step(kFrame);
        Body(*ball).SetVelocity(velocity);
    }
    // Each call advances the scene further, so times add up over repeated calls.
    Vector3 VelocityAfter(float seconds) {
        scene.Run(seconds);
        return Body(*ball).velocity();
    }
};

// The tolerance applies to each axis on its own, and a failing axis does not stop the others from
// being reported.
void ExpectNear(Vector3 got, Vector3 want, float tolerance = 1e-3f) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], tolerance) << "axis " << k;
}

struct JumpCase {
    const char* tag;
    float mass;
    Vector3 gained;  // velocity gained on the pad
};

class JumpPad : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpPad, BotsGetAQuarterMoreLiftAndTheSameForwardPush) {
    const JumpCase& c = GetParam();
    // The log is shared between tests; clearing it ties the message checked at the end to this
    // flight.
    eng::Log::Clear();
    Flight f(R"({"type": "JumpBooster", "position": [0, 5, 20], "size": [2, 0.2, 2], "JumpSpeed": 700})", c.tag, c.mass,
             {0, 5, 18}, {0, 0, 3});
    ASSERT_NE(f.scene.course, nullptr);
    // At 3 per second the ball covers 4.5 units along z in this time, well past the pad centred 2
    // units ahead of its start.
    ExpectNear(f.VelocityAfter(1.5f), Vector3(0, 0, 3) + c.gained);
    // Expected for the Untagged row too, although that ball gains no speed.
    EXPECT_TRUE(eng::Log::Contains("The ball came through"));
}

// Gains are divided by mass, and the quarter more applies to lift alone. A ballbot of mass 4 gets
// 700 * 1.25 * 0.02 / 4 = 4.375 upwards and 0.02 / 4 = 0.005 forwards.
INSTANTIATE_TEST_SUITE_P(Tags, JumpPad,
                         ::testing::Values(JumpCase{"ball", 1, {0, 700 * kStep, kStep}},
                                           JumpCase{"ballbot", 1, {0, 700 * 1.25f * kStep, kStep}},
                                           JumpCase{"ball", 2, {0, 700 * kStep / 2, kStep / 2}},
                                           JumpCase{"ballbot", 4, {0, 700 * 1.25f * kStep / 4, kStep / 4}},
                                           JumpCase{"Untagged", 1, {0, 0, 0}}),
                         [](const auto& info) {
                             // Test names must be unique within the suite, and the tags repeat, so
                             // the mass is added.
                             return std::string(info.param.tag) + "_mass" + std::to_string(int(info.param.mass));
                         });

struct DirectionCase {
    const char* direction;
    const char* tag;
    Vector3 gained;
};

class DirectionBooster : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionBooster, PushesEveryBallOnceAlongItsWorldAxis) {
    const DirectionCase& c = GetParam();
    // Turned on the pad itself: the push follows the world axis, not the pad's.
    Flight f(std::string(R"({"type": "ForwardBooster", "position": [0, 5, 20], "rotation": [0, 45, 0],
                            "size": [2, 0.2, 2], "JumpSpeed": 100, "myDirection": ")") +
                 c.direction + "\"}",
             c.tag, 1, {0, 7, 20}, {0, -4, 0});
    // One step of push adds 100 * 0.02 = 2. The ball sinks only 0.08 per step through a pad 0.2
    // thick, so a push repeated on every step inside would add more and fail here.
    ExpectNear(f.VelocityAfter(1.0f), Vector3(0, -4, 0) + c.gained);
}

INSTANTIATE_TEST_SUITE_P(Directions, DirectionBooster,
                         ::testing::Values(DirectionCase{"Forward", "ball", {0, 0, 100 * kStep}},
                                           DirectionCase{"Back", "ball", {0, 0, -100 * kStep}},
                                           DirectionCase{"Left", "ballbot", {-100 * kStep, 0, 0}},
                                           DirectionCase{"Right", "ball", {100 * kStep, 0, 0}},
                                           DirectionCase{"Right", "Untagged", {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.direction) + "_" + info.param.tag; });

TEST(PushPad, AcceleratesEveryBodyAlikeWhateverItsMassAlongThePadsForward) {
    CourseScene s = CourseScene::Inline(WithElement(
        R"({"type": "Booster", "position": [0, 5, 20], "rotation": [0, 90, 0], "size": [6, 2, 6], "boosterPower": 2})"));
    // The balls start at rest more than 1.4 units apart. If they accelerate alike they keep that
    // spacing, so no collision disturbs the comparison.
    auto& light = s.Ball({0, 5, 19}, "ball", 1);
    auto& heavy = s.Ball({0, 5, 21}, "ballbot", 5);
    auto& other = s.Ball({-1, 5, 20}, "Untagged", 0.5f);
    for (auto* b : {&light, &heavy, &other}) Body(*b).SetUseGravity(false);
    s.Run(0.5f);
    const Vector3 v = Body(light).velocity();
    // Masses of 1, 5 and 0.5 must end with the same velocity, which a plain force divided by mass
    // would not give.
    ExpectNear(Body(heavy).velocity(), v, 1e-5f);
    ExpectNear(Body(other).velocity(), v, 1e-5f);
    // Turned 90 degrees about y, the pad pushes along +x, by boosterPower per second for each step inside.
    EXPECT_NEAR(v.y, 0, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
    // 2 per second over 0.5 seconds gives 1. One step adds 0.04, so the tolerance of 0.08 allows
    // two steps more or fewer.
    EXPECT_NEAR(v.x, 2 * 0.5f, 2 * 2 * kStep);
}

TEST(Teleporter, MovesThePlayersBallToTheExitWithItsSpeedUnchanged) {
    const char* portal = R"({"type": "Teleporter", "position": [0, 5, 20], "size": [2, 2, 0.5],
                             "Teleporter_Out": {"position": [6, 8, 30], "rotation": [0, 90, 0]}})";
    // Two separate scenes that differ only in the ball's tag.
    Flight player(portal, "ball", 1, {0, 5, 18}, {0, 0, 2});
    Flight bot(portal, "ballbot", 1, {0, 5, 18}, {0, 0, 2});
    const Vector3 pv = player.VelocityAfter(1.5f), bv = bot.VelocityAfter(1.5f);
    // The velocity still points along world z although the exit is turned 90 degrees: the ball is
    // turned, its motion is not.
    ExpectNear(pv, {0, 0, 2}, 1e-5f);
    ExpectNear(bv, {0, 0, 2}, 1e-5f);
    const Vector3 p = player.ball->transform().position();
    EXPECT_NEAR(p.x, 6, 1e-3f);
    EXPECT_NEAR(p.y, 8, 1e-3f);
    EXPECT_GT(p.z, 30);
    // Part of the 1.5 seconds goes into reaching the portal, so the ball must be less than 3 units
    // beyond the exit.
    EXPECT_LT(p.z, 30 + 2 * 1.5f);
    const Vector3 forward = player.ball->transform().forward();
    ExpectNear(forward, {1, 0, 0});  // it took the exit's rotation
    // The bot rolls on through.
    ExpectNear(bot.ball->transform().position(), {0, 5, 18 + 2 * (1.5f + kFrame)}, 0.05f);
}

}  // namespace
