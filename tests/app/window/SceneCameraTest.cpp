/*
 * Checks SceneCamera::MaxPixelShift, a bound on how far a view's points move on screen between two
 * poses, against moves measured by sampling. Small random turns and slides are applied to a copy
 * of one tilted camera, and points seen by the first camera are projected through both. The bound
 * must cover the largest move found without being many times larger. A second test pins the bound
 * for identical poses and for a nearest distance of zero.
 */
#include <gtest/gtest.h>

#include <random>

#include <glm/gtc/quaternion.hpp>

#include "app/render/SceneCamera.h"

namespace {

using golf::render::SceneCamera;

SceneCamera Camera() {
    SceneCamera c;
    c.position = {1, 3, -6};
    c.rotation = glm::angleAxis(glm::radians(25.0f), glm::normalize(eng::Vector3(1, 0.4f, 0)));
    c.fieldOfView = 50;
    return c;
}

// The largest on-screen move of points spread through the view between two poses, each point at least
// `nearest` in front of the first camera (so at least as far from it) and inside its frustum.
float MeasuredShift(const SceneCamera& a, const SceneCamera& b, eng::Vector2 size, float nearest,
                    std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0, 1), depth(nearest, nearest * 40);
    float worst = 0;
    for (int i = 0; i < 2000; ++i) {
        // With `nearest` 3, the first 200 points lie at depth 3 exactly and the other 1800 between
        // 3 and 120.
        float z = i < 200 ? nearest : depth(random);  // the nearest depth moves most under a translation
        eng::Vector2 pixel{unit(random) * size.x, unit(random) * size.y};
        eng::Ray ray = a.ScreenPointToRay(pixel, size);
        eng::Vector3 forward = a.rotation * eng::vec3::forward;
        // Depth is measured along the view axis, not along the ray, so the division stretches
        // slanted rays; subtracting the origin's own depth keeps z right wherever the ray starts.
        eng::Vector3 world = ray.origin + ray.direction * ((z - glm::dot(ray.origin - a.position, forward)) /
                                                          glm::dot(ray.direction, forward));
        eng::Vector3 p = a.WorldToScreen(world, size), q = b.WorldToScreen(world, size);
        worst = std::max(worst, glm::length(eng::Vector2(q) - eng::Vector2(p)));
    }
    return worst;
}

TEST(SceneCamera, MaxPixelShiftBoundsEveryPointsMoveAndStaysNearIt) {
    const eng::Vector2 size{448, 252};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> sign(-1, 1);
    struct Move {
        const char* what;
        float angle, distance, nearest;
    };
    const Move moves[] = {
        {"a settling creep", 2e-5f, 4e-5f, 3},
        {"a turn alone", 1e-3f, 0, 3},
        {"a slide alone, near", 0, 1e-3f, 0.5f},
        {"a slide alone, far", 0, 1e-2f, 20},
        {"both, a few pixels", 5e-3f, 2e-2f, 2},
    };
    for (const Move& m : moves) {
        for (int trial = 0; trial < 20; ++trial) {
            SceneCamera a = Camera(), b = a;
            eng::Vector3 axis = glm::normalize(eng::Vector3(sign(random), sign(random), sign(random)));
            eng::Vector3 along = glm::normalize(eng::Vector3(sign(random), sign(random), sign(random)));
            // Multiplied on the right, the turn is about an axis in the camera's own frame; an
            // angle of 0 leaves the rotation as it was.
            b.rotation = a.rotation * glm::angleAxis(m.angle, axis);
            b.position = a.position + along * m.distance;
            float bound = a.MaxPixelShift(b, size, m.nearest);
            float measured = MeasuredShift(a, b, size, m.nearest, random);
            EXPECT_LE(measured, bound * 1.001f + 1e-6f) << m.what;
            // Sampling can miss the worst point, so the bound may be up to eight times the
            // measured move: 0.5 pixels measured allows a bound of 4.
            EXPECT_GE(measured * 8, bound) << m.what << ": the bound is far looser than the move";
        }
    }
}

TEST(SceneCamera, MaxPixelShiftIsZeroForTheSamePoseAndTakesTheNearClipAsTheNearestDistance) {
    SceneCamera a = Camera(), b = a;
    EXPECT_EQ(a.MaxPixelShift(b, {448, 252}, 3), 0);
    // A slide without a turn, so the shift depends on how near the points may be.
    b.position.x += 1e-3f;
    EXPECT_EQ(a.MaxPixelShift(b, {448, 252}, 0), a.MaxPixelShift(b, {448, 252}, a.nearClip));
    EXPECT_GT(a.MaxPixelShift(b, {448, 252}, 0), a.MaxPixelShift(b, {448, 252}, 3));
}

}  // namespace
