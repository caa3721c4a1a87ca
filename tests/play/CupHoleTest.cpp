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
