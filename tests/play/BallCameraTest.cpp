/*
 * Checks that world points project to the expected screen pixels and that a ray cast back through
 * a pixel meets the point it came from, using one tilted view for all tests.
 */
#include <gtest/gtest.h>

#include "game/play/shot/BallCamera.h"

using golf::BallCamera;

namespace {

eng::CameraView LookingDownAt(const eng::Vector3& target) {
    eng::CameraView view;
    view.position = target + eng::Vector3{0, 4, -6};
    view.rotation = eng::LookRotation(target - view.position);
    return view;
}

TEST(BallCameraTest, ThePointLookedAtLandsInTheScreenCentre) {
    const eng::Vector3 target{2, 0, 3};
    const eng::Vector3 p = BallCamera::WorldToScreenPoint(LookingDownAt(target), {1600, 900}, target);
    EXPECT_NEAR(p.x, 800, 1e-3);
    EXPECT_NEAR(p.y, 450, 1e-3);
    // The third component is the depth. The camera sits 4 up and 6 back, so the target is sqrt(16
    // + 36) = sqrt(52) away, straight along the view axis.
    EXPECT_NEAR(p.z, std::sqrt(52.0f), 1e-4);
}

TEST(BallCameraTest, RightOfTheViewIsRightOnTheScreenAndFartherAwayIsHigher) {
    const eng::CameraView view = LookingDownAt({0, 0, 0});
    const eng::Vector3 centre = BallCamera::WorldToScreenPoint(view, {1600, 900}, {0, 0, 0});
    EXPECT_GT(BallCamera::WorldToScreenPoint(view, {1600, 900}, {1, 0, 0}).x, centre.x);
    EXPECT_GT(BallCamera::WorldToScreenPoint(view, {1600, 900}, {0, 0, 1}).y, centre.y);
}

TEST(BallCameraTest, TheRayThroughAProjectedPointPassesThroughIt) {
    const eng::CameraView view = LookingDownAt({1, 0, 1});
    for (const eng::Vector3 world : {eng::Vector3{1, 0, 1}, eng::Vector3{-2, 0.5f, 4}, eng::Vector3{3, 0, -1}}) {
        const eng::Vector3 s = BallCamera::WorldToScreenPoint(view, {1280, 720}, world);
        const eng::Ray ray = BallCamera::ScreenPointToRay(view, {1280, 720}, {s.x, s.y});
        // Projects the point onto the ray, which gives the nearest spot on it as long as the
        // direction has unit length.
        const float along = glm::dot(world - ray.origin, ray.direction);
        EXPECT_LT(eng::Distance(ray.GetPoint(along), world), 1e-3f);
    }
}

}  // namespace
