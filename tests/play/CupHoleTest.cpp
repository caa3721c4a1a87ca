#include <gtest/gtest.h>

#include "tests/play/CourseScene.h"

namespace {

using namespace course_test;

// Counts the bodies that reach the cup's trigger.
class TriggerCounter : public eng::Component {
public:
    int entries = 0;
    void OnTriggerEnter(eng::Collider&) override { ++entries; }
};

struct Roll {
    float speed;
    bool dropsIn;
};

class CupHole : public ::testing::TestWithParam<Roll> {};

TEST_P(CupHole, SlowBallDropsInFastBallRollsOver) {
    CourseScene s("Test_Flat");
    ASSERT_NE(s.course, nullptr);
    eng::Transform* cup = s.Find("Cup");
    ASSERT_NE(cup, nullptr);
    auto& counter = cup->gameObject().AddComponent<TriggerCounter>();
    auto& ball = s.Ball({0, kBallRadius, 5.3f});
    s.world.Step(kFrame);
    Body(ball).SetVelocity({0, 0, GetParam().speed});
    float furthest = 0;
    for (int i = 0; i < 300; ++i) {
        s.world.Step(kFrame);
        furthest = std::max(furthest, ball.transform().position().z);
    }
    const eng::Vector3 p = ball.transform().position();
    const float cupZ = cup->position().z;
    if (GetParam().dropsIn) {
        EXPECT_NEAR(p.y, cup->position().y - 0.3f + kBallRadius, 0.01f) << "resting on the cup's bottom";
        EXPECT_LT(std::abs(p.z - cupZ), 0.2f);
        EXPECT_EQ(counter.entries, 1);
    } else {
        EXPECT_NEAR(p.y, kBallRadius, 0.01f) << "back on the green";
        EXPECT_GT(furthest, cupZ + 0.2f + kBallRadius) << "past the far rim";
        EXPECT_EQ(counter.entries, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, CupHole,
                         ::testing::Values(Roll{1.8f, true}, Roll{2.5f, true}, Roll{5.0f, false}, Roll{8.0f, false}));

}  // namespace

namespace {

// The surface around the hole is many thin triangles; a ball rolling across their seams must not hop.
TEST(GreenSurface, ABallRollsAcrossTriangleSeamsWithoutHopping) {
    for (eng::Vector3 velocity :
         {eng::Vector3(1.2f, 0, 2.4f), eng::Vector3(-1.5f, 0, 2.0f), eng::Vector3(0.6f, 0, 3.0f)}) {
        CourseScene s("Test_Flat");
        const eng::Vector3 start(-0.6f * velocity.x / std::abs(velocity.x), kBallRadius, 4.4f);
        auto& ball = s.Ball(start);
        s.world.Step(kFrame);
        Body(ball).SetVelocity(velocity);
        float highest = 0, lowest = 1;
        for (int i = 0; i < 60; ++i) {
            s.world.Step(kFrame);
            const eng::Vector3 p = ball.transform().position();
            if (eng::Distance({p.x, 0, p.z}, {0, 0, 6}) < 0.45f) break;  // at the hole's lip
            highest = std::max(highest, p.y);
            lowest = std::min(lowest, p.y);
        }
        EXPECT_LT(highest - kBallRadius, 0.005f) << velocity.x;
        EXPECT_GT(lowest - kBallRadius, -0.005f) << velocity.x;
    }
}

}  // namespace

namespace {

// On a tilted green the hole follows the slope: a ball let go uphill of the cup rolls down into it.
TEST(GreenSurface, ABallLetGoAboveTheCupOnASlopeRollsIntoIt) {
    CourseScene s = CourseScene::Inline(R"({"world": "Castle", "tee": [0, 0.5, 0], "cup": {"position": [0, 3]},
        "greens": [{"rect": {"min": [-1, -1], "max": [1, 5]}, "height": 0.3, "slope": [0, -0.15]}]})");
    ASSERT_NE(s.course, nullptr);
    const eng::Vector3 cup = s.Find("Cup")->position();
    EXPECT_NEAR(cup.y, 0.3f - 0.15f * 4, 1e-5f);  // measured from the rect's min corner
    // Steeper than the rolling resistance holds: 5/7 g sin(slope) is above the 0.76 units/s^2 it takes away.
    auto& ball = s.Ball({0, 0.3f - 0.15f * 1.5f + kBallRadius + 0.01f, 0.5f});
    s.Run(6.0f);
    const eng::Vector3 p = ball.transform().position();
    EXPECT_LT(p.y, cup.y - 0.1f) << "below the surface, in the cup";
    EXPECT_LT(eng::Distance({p.x, 0, p.z}, {cup.x, 0, cup.z}), 0.2f);
}

}  // namespace
