/*
 * Checks that an object with RotateTo faces the live VirtualCamera after a single world step, with
 * its forward axis opposite to the camera's and its up axis equal to the camera's.
 */
#include <gtest/gtest.h>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/play/elements/RotateTo.h"

namespace {

using eng::Vector3;

class RotateToCamera : public ::testing::TestWithParam<Vector3> {};

TEST_P(RotateToCamera, FacesTheLiveCameraWithItsUpAxisOnTheFirstFrame) {
    eng::Log::SetEcho(false);
    eng::World world;
    auto& camera = world.CreateObject("Camera");
    camera.transform().SetPosition({3, 4, -5});
    camera.transform().SetEulerAngles(GetParam());
    camera.AddComponent<eng::VirtualCamera>();
    // Built together, as a scene is: the sign starts before the camera system has shown any view.
    auto& sign = world.CreateObject("Sign");
    // These start angles match none of the expected poses, so a sign that did not turn would fail.
    sign.transform().SetEulerAngles({10, 200, 5});
    sign.AddComponent<golf::RotateTo>();
    world.Step(0.02f);
    // Forward alone would leave the roll open; together with up it fixes the whole orientation,
    // which matters for the pose with 15 degrees about z.
    const Vector3 back = -camera.transform().forward(), up = camera.transform().up();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(sign.transform().forward()[k], back[k], 1e-4f);
        EXPECT_NEAR(sign.transform().up()[k], up[k], 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, RotateToCamera,
                         ::testing::Values(Vector3(0, 0, 0), Vector3(25, 40, 0), Vector3(-10, 200, 15),
                                           Vector3(60, -90, 0)));

}  // namespace
