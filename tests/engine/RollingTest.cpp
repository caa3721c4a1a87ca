#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/PhysicsScene.h"

namespace {
using namespace eng;
using physics_test::Body;
using physics_test::kBallRadius;
using physics_test::Scene;

constexpr float kRestSqrSpeed = 0.05f;  // the game's stop threshold on squared speed

struct Putt {
    float seconds = 0;   // until the squared speed stays below the threshold
    float distance = 0;  // from the start to the resting point, on the ground plane
    float maxHeightError = 0;
    float maxRise = 0;  // largest upward speed on the way
    float creep = 0;    // distance moved in the two seconds after coming to rest
    Vector3 travel;     // from the start to the resting point, on the ground plane
};

// Shoots a resting ball along `dir` (by default +z and a little x, to cross the grid's seams at an angle) at the
// given speed on a flat mesh green and watches it until it rests.
Putt RollOn(std::shared_ptr<const Mesh> green, float speed, Vector3 dir = Normalized(Vector3(0.3f, 0, 1)),
            float limitSeconds = 15) {
    Scene s;
    s.Green(green);
    GameObject& ball = s.Ball({0, kBallRadius, -6});
    Rigidbody& rb = Body(ball);
    s.Run(0.2f);
    Vector3 start = ball.transform().position();
    rb.AddForce(dir * speed / Time::fixedDeltaTime);  // plain force: speed = force × step ÷ mass
    Putt p;
    float slow = 0;
    for (float t = 0; t < limitSeconds; t += physics_test::kFrame) {
        s.world.Step(physics_test::kFrame);
        Vector3 at = ball.transform().position();
        p.maxHeightError = std::max(p.maxHeightError, std::abs(at.y - kBallRadius));
        p.maxRise = std::max(p.maxRise, rb.velocity().y);
        if (t > 0.1f && SqrMagnitude(rb.velocity()) < kRestSqrSpeed) {
            if (slow == 0) p.seconds = t;
            slow += physics_test::kFrame;
        } else {
            slow = 0;
        }
        if (slow > 0.5f) break;
    }
    Vector3 rest = ball.transform().position();
    p.travel = Vector3(rest.x - start.x, 0, rest.z - start.z);
    p.distance = Magnitude(p.travel);
    s.Run(2);
    p.creep = Distance(ball.transform().position(), rest);
    return p;
}

class PuttOnMeshGreen : public testing::TestWithParam<float> {};

TEST_P(PuttOnMeshGreen, RollsASensibleDistanceAndComesToRest) {
    const float speed = GetParam();
    Putt p = RollOn(Mesh::Grid(40, 40, 80, 80), speed);
    std::printf("putt %.1f u/s: rests after %.2f s, %.2f units\n", speed, p.seconds, p.distance);
    EXPECT_GT(p.seconds, 0) << "came to rest";
    // A ball pushed through its centre skids until it rolls at 5/7 of its speed; a green then slows it by
    // roughly 0.4 to 1 unit/s²: distance v²/2a, time v/a.
    const float rolling = speed * 5 / 7;
    EXPECT_GT(p.distance, rolling * rolling / (2 * 1.0f));
    EXPECT_LT(p.distance, rolling * rolling / (2 * 0.4f));
    EXPECT_LT(p.seconds, speed / 0.4f);
    EXPECT_LT(p.creep, 0.01f) << "no endless creeping";
    EXPECT_LT(p.maxHeightError, 0.003f) << "no hopping at the seams";
    EXPECT_LT(p.maxRise, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Rolling, PuttOnMeshGreen, testing::Values(1.0f, 2.0f, 4.0f, 7.0f));

TEST(Rolling, FinerTrianglesRollTheSameWay) {
    Putt coarse = RollOn(Mesh::Grid(40, 40, 8, 8), 3);
    Putt fine = RollOn(Mesh::Grid(40, 40, 160, 160), 3);
    EXPECT_NEAR(fine.distance, coarse.distance, 0.05f * coarse.distance);
    EXPECT_LT(fine.maxHeightError, 0.003f);
}

constexpr float kDegrees = 180 / 3.14159265f;

// Nothing on a flat green turns a ball: it rests on the line it was shot along, whatever the angle to the world's
// axes, and as far at every angle.
TEST(Rolling, ABallRestsOnTheLineItWasShotAlong) {
    const float straight = RollOn(Mesh::Grid(40, 40, 80, 80), 4, {0, 0, 1}).distance;
    for (float degrees : {0.0f, 10.0f, 20.0f, 30.0f, 45.0f, 60.0f}) {
        SCOPED_TRACE(testing::Message() << "shot " << degrees << " degrees off the z axis");
        const float a = degrees / kDegrees;
        Putt p = RollOn(Mesh::Grid(40, 40, 80, 80), 4, {std::sin(a), 0, std::cos(a)});
        EXPECT_NEAR(std::atan2(p.travel.x, p.travel.z) * kDegrees, degrees, 0.5f);
        EXPECT_NEAR(p.distance, straight, 0.02f * straight);
    }
}

// A green with a square cup of 0.4 × 0.4 cut out around (0, 0, 0), a floor 0.3 below the surface.
struct CupGreen {
    static constexpr float kCell = 0.2f;
    Scene s;
    CupGreen() {
        s.Green(Mesh::Grid(8, 24, 40, 120,
                           [](int col, int row) { return !(col >= 19 && col <= 20 && row >= 59 && row <= 60); }));
        s.Box("under the green", {0, -0.35f, 0}, {2, 0.1f, 2});
    }
};

struct CupCase {
    float speed;  // towards the cup, starting 0.5 before its near edge, still skidding when it gets there
    bool drops;
};

class CupHole : public testing::TestWithParam<CupCase> {};

TEST_P(CupHole, ASlowBallDropsInAndAFastOneRollsOver) {
    const CupCase& c = GetParam();
    CupGreen green;
    GameObject& ball = green.s.Ball({0, kBallRadius, -0.7f});
    green.s.Run(0.2f);
    Body(ball).AddForce({0, 0, c.speed / Time::fixedDeltaTime});
    float droppedAt = 99;  // z where the ball's centre first went below the surface
    for (float t = 0; t < 2; t += physics_test::kFrame) {
        green.s.world.Step(physics_test::kFrame);
        Vector3 at = ball.transform().position();
        if (droppedAt == 99 && at.y < 0) droppedAt = at.z;
    }
    Vector3 at = ball.transform().position();
    if (c.drops) {
        EXPECT_LT(std::abs(droppedAt), 0.2f) << "fell through the cup";
        EXPECT_LT(at.y, -0.1f) << "and stays down";
    } else {
        EXPECT_EQ(droppedAt, 99) << "never went down";
        EXPECT_NEAR(at.y, kBallRadius, 0.01f) << "still on the green";
        EXPECT_GT(at.z, 1.0f) << "past the cup";
    }
}

INSTANTIATE_TEST_SUITE_P(Rolling, CupHole,
                         testing::Values(CupCase{1.5f, true}, CupCase{2.0f, true}, CupCase{5.0f, false},
                                         CupCase{7.0f, false}));

struct Landing {
    float height;  // dropped from here above the green
    float across;  // while moving this fast along it
};

class LandingOnMesh : public testing::TestWithParam<Landing> {};

TEST_P(LandingOnMesh, AFastFallNeitherPassesThroughNorBouncesOffASeam) {
    const Landing& c = GetParam();
    Scene s;
    s.Green(Mesh::Grid(40, 40, 200, 200));
    GameObject& ball = s.Ball({0.05f, kBallRadius + c.height, -10});
    Rigidbody& rb = Body(ball);
    rb.SetVelocity({0, 0, c.across});
    float landed = -1, maxRebound = 0, lowest = 1;
    for (float t = 0; t < 4; t += physics_test::kFrame) {
        s.world.Step(physics_test::kFrame);
        float y = ball.transform().position().y;
        lowest = std::min(lowest, y);
        if (landed < 0 && y < kBallRadius + 0.02f) landed = t;
        if (landed >= 0) maxRebound = std::max(maxRebound, rb.velocity().y);
    }
    ASSERT_GE(landed, 0);
    EXPECT_GT(lowest, 0) << "never passed the surface";
    EXPECT_NEAR(ball.transform().position().y, kBallRadius, 0.002f);
    EXPECT_LT(maxRebound, 0.5f) << "no kick from a seam";
}

INSTANTIATE_TEST_SUITE_P(Rolling, LandingOnMesh,
                         testing::Values(Landing{0.5f, 2}, Landing{3, 4}, Landing{10, 6}, Landing{20, 1}));

}  // namespace
