#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/PhysicsScene.h"

namespace {
using namespace eng;
using physics_test::Body;
using physics_test::Scene;

// A pile of balls rolled into a walled corner: many contacts at once, so the order Bullet solves them in shows in
// where the balls end up.
std::vector<Vector3> PlayPile(Scene& s) {
    s.Box("floor", {0, -0.5f, 0}, {8, 1, 8});
    s.Box("wallX", {2, 0.5f, 0}, {0.2f, 1, 8});
    s.Box("wallZ", {0, 0.5f, 2}, {8, 1, 0.2f});
    std::vector<GameObject*> balls;
    for (int i = 0; i < 16; ++i) {
        balls.push_back(&s.Ball({-1.0f + 0.23f * float(i % 4), 0.12f, -1.0f + 0.23f * float(i / 4)}));
        Body(*balls.back()).SetVelocity(Vector3(3.0f + 0.1f * float(i), 0, 2.5f - 0.05f * float(i)));
    }
    s.Run(3.0f);
    std::vector<Vector3> at;
    for (GameObject* b : balls) at.push_back(b->transform().position());
    return at;
}

// A scene loaded into a world that held other bodies plays exactly as in a fresh world: recorded shots replay
// the same whatever was played before them.
TEST(PhysicsReplay, AnEmptiedWorldPlaysAsAFreshOne) {
    Scene fresh;
    const std::vector<Vector3> expected = PlayPile(fresh);

    Scene used;
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> before;
        for (int i = 0; i < 150; ++i)
            before.push_back(&used.Ball({0.25f * float(i % 15), 0.2f + 0.3f * float(i / 15), float(round)}));
        before.push_back(&used.Box("old floor", {0, -0.5f, 0}, {20, 1, 20}));
        used.Run(0.5f);
        for (GameObject* o : before) used.world.Destroy(o);
        used.Run(0.1f);  // whole physics steps, so both worlds keep one phase
    }
    const std::vector<Vector3> replayed = PlayPile(used);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(replayed[i].x, expected[i].x) << i;
        EXPECT_EQ(replayed[i].y, expected[i].y) << i;
        EXPECT_EQ(replayed[i].z, expected[i].z) << i;
    }
}

}  // namespace
