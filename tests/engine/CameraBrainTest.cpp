/*
 * Checks which virtual camera a world shows, how the view moves from one camera to the next, how a
 * camera follows its target and how a shake fades. MakeCamera places cameras, world.Step advances
 * them, and most results are read from the brain that CameraBrain::Of returns for that world. The
 * blend tests let the old camera be shown for at least one frame before the switch, so that there
 * is a view to blend from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/ImpulseSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/World.h"

namespace {

using eng::CameraBlend;
using eng::CameraBrain;
using eng::Vector3;
using eng::VirtualCamera;

constexpr float kFrame = 1.0f / 60.0f;

// The object is positioned before the camera component is added, so the camera stands in place
// from the start. The component belongs to its object in the world, so the returned reference must
// not outlive either.
VirtualCamera& MakeCamera(eng::World& world, const std::string& name, int priority, Vector3 position, float fov = 40) {
    auto& object = world.CreateObject(name);
    object.transform().SetPosition(position);
    return object.AddComponentWith<VirtualCamera>([&](VirtualCamera& c) {
        c.priority = priority;
        c.fieldOfView = fov;
    });
}

// Adding 0.5 rounds to the nearest whole frame, where the cast alone would cut the fraction off:
// 0.25 s gives int(15.5) = 15 steps and 0.55 s gives 33.
void RunFor(eng::World& world, float seconds) {
    for (int frames = int(seconds / kFrame + 0.5f); frames > 0; --frames) world.Step(kFrame);
}

// priorities[i] and active[i] describe the same camera, so both lists need the same length, and
// expectedLive is an index into them.
struct LiveCase {
    const char* what;
    std::vector<int> priorities;  // cameras created in this order
    std::vector<bool> active;
    int expectedLive;  // index, -1 for none
};

class LiveCameraChoice : public ::testing::TestWithParam<LiveCase> {};

TEST_P(LiveCameraChoice, HighestActivePriorityNewestOnTie) {
    const LiveCase& c = GetParam();
    eng::World world;
    std::vector<VirtualCamera*> cams;
    for (size_t i = 0; i < c.priorities.size(); ++i)
        cams.push_back(&MakeCamera(world, "cam" + std::to_string(i), c.priorities[i], Vector3(float(i), 0, 0)));
    // Cameras are switched off after all of them exist but before the first frame, so the brain
    // first chooses with the final set in place.
    for (size_t i = 0; i < cams.size(); ++i) cams[i]->gameObject().SetActive(c.active[i]);
    world.Step(kFrame);
    VirtualCamera* expected = c.expectedLive < 0 ? nullptr : cams[size_t(c.expectedLive)];
    EXPECT_EQ(CameraBrain::Of(world).LiveCamera(), expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cameras, LiveCameraChoice,
                         ::testing::Values(LiveCase{"higher priority wins", {10, 20, 5}, {true, true, true}, 1},
                                           LiveCase{"inactive camera never live", {10, 20, 5}, {true, false, true}, 0},
                                           LiveCase{"tie goes to the one created last", {10, 10}, {true, true}, 1},
                                           LiveCase{"lower priority alone is live", {1, 50}, {true, false}, 0},
                                           LiveCase{"no active camera, no live camera", {10}, {false}, -1}));

TEST(CameraBrain, TieGoesToTheCameraActivatedMostRecently) {
    eng::World world;
    auto& a = MakeCamera(world, "a", 10, {0, 0, 0});
    auto& b = MakeCamera(world, "b", 10, {1, 0, 0});
    world.Step(kFrame);
    EXPECT_EQ(CameraBrain::Of(world).LiveCamera(), &b);
    // Off and on again with no frame between still counts as a new activation: a overtakes b
    // although neither priority nor creation order has changed.
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(CameraBrain::Of(world).LiveCamera(), &a);
}

TEST(CameraBrain, SwitchBlendsPoseAndLensWithEaseInOut) {
    eng::World world;
    auto& brain = CameraBrain::Of(world);
    brain.defaultBlend = CameraBlend{CameraBlend::Style::EaseInOut, 1.0f};
    MakeCamera(world, "low", 10, {0, 0, 0}, 40);
    world.Step(kFrame);
    auto& high = MakeCamera(world, "high", 20, {12, 0, 0}, 60);
    // Turned before the next step, so the blend has a rotation to cover as well as a position and
    // a field of view.
    high.transform().SetRotation(eng::Euler(0, 90, 0));
    world.Step(kFrame);
    EXPECT_EQ(brain.LiveCamera(), &high);
    EXPECT_TRUE(brain.IsBlending());

    // 15 frames are a quarter of the one-second blend. The cameras stand 12 apart on x, so x / 12
    // is the share of the way covered; a linear blend would give about 0.25.
    RunFor(world, 0.25f);
    float quarter = brain.CurrentView().position.x / 12;
    EXPECT_GT(quarter, 0);
    EXPECT_LT(quarter, 0.25f) << "ease in-out starts slower than linear";

    // About halfway, position, lens and rotation must all lie strictly between the two cameras.
    // The exact values are left open, so the test does not fix the shape of the curve.
    RunFor(world, 0.25f);
    eng::CameraView mid = brain.CurrentView();
    EXPECT_GT(mid.position.x, quarter * 12);
    EXPECT_LT(mid.position.x, 12);
    EXPECT_GT(mid.fieldOfView, 40);
    EXPECT_LT(mid.fieldOfView, 60);
    float yaw = eng::EulerAngles(mid.rotation).y;
    EXPECT_GT(yaw, 1);
    EXPECT_LT(yaw, 89);

    // 15 + 15 + 33 = 63 frames since the switch, past the 60 that one second takes, so the view
    // must have settled on the second camera.
    RunFor(world, 0.55f);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_FLOAT_EQ(brain.CurrentView().position.x, 12);
    EXPECT_FLOAT_EQ(brain.CurrentView().fieldOfView, 60);
}

TEST(CameraBrain, DeactivatingTheLiveCameraBlendsBack) {
    eng::World world;
    auto& brain = CameraBrain::Of(world);
    brain.defaultBlend = CameraBlend{CameraBlend::Style::Linear, 0.5f};
    auto& low = MakeCamera(world, "low", 10, {0, 0, 0});
    auto& high = MakeCamera(world, "high", 20, {6, 0, 0});
    RunFor(world, 1);
    EXPECT_FLOAT_EQ(brain.CurrentView().position.x, 6);
    high.gameObject().SetActive(false);
    // 15 frames, half of the 0.5 s blend: the lower camera is already live while the view is still
    // on its way from 6 to 0. The 18 frames further down bring the total to 33, past the 30
    // needed.
    RunFor(world, 0.25f);
    EXPECT_EQ(brain.LiveCamera(), &low);
    EXPECT_GT(brain.CurrentView().position.x, 0);
    EXPECT_LT(brain.CurrentView().position.x, 6);
    RunFor(world, 0.3f);
    EXPECT_FLOAT_EQ(brain.CurrentView().position.x, 0);
}

// cut tells whether the view must already stand on the new camera in the very frame of the switch.
struct PairCase {
    const char* from;
    const char* to;
    bool cut;
};

TEST(CameraBrain, PerPairBlendOverridesTheDefault) {
    const PairCase cases[] = {{"aim", "follow", true}, {"follow", "aim", false}, {"aim", "bird", true}};
    for (const PairCase& c : cases) {
        eng::World world;
        auto& brain = CameraBrain::Of(world);
        brain.defaultBlend = CameraBlend{CameraBlend::Style::Linear, 1.0f};
        // A pair has a direction: follow -> aim finds no entry here and so takes the one-second
        // default.
        brain.SetBlend("aim", "follow", CameraBlend{CameraBlend::Style::Cut, 0});
        // An empty source name matches whichever camera was live before, which is how aim -> bird
        // finds this entry. A linear blend of zero length has to act like a cut.
        brain.SetBlend("", "bird", CameraBlend{CameraBlend::Style::Linear, 0});
        MakeCamera(world, c.from, 10, {0, 0, 0});
        world.Step(kFrame);
        MakeCamera(world, c.to, 20, {4, 0, 0});
        world.Step(kFrame);
        // One frame into a one-second blend x is still short of 4, so x equal to 4 means that the
        // view jumped.
        EXPECT_EQ(brain.CurrentView().position.x == 4, c.cut) << c.from << " -> " << c.to;
    }
}

TEST(CameraBrain, FirstViewOfALoadedSceneIsACut) {
    eng::World::RegisterScene("CameraCutA", [](eng::World& w) { MakeCamera(w, "a", 10, {0, 0, 0}); });
    eng::World::RegisterScene("CameraCutB", [](eng::World& w) { MakeCamera(w, "b", 10, {10, 0, 0}); });
    eng::World world;
    // The brain is fetched once and used across both scene loads, so it must live as long as the
    // world and not end with a scene.
    auto& brain = CameraBrain::Of(world);
    brain.defaultBlend = CameraBlend{CameraBlend::Style::Linear, 1.0f};
    world.LoadSceneNow("CameraCutA");
    world.Step(kFrame);
    world.LoadSceneNow("CameraCutB");
    world.Step(kFrame);
    EXPECT_FALSE(brain.IsBlending());
    // With a default blend of a full second, x = 10 after a single frame can only come from a cut.
    EXPECT_FLOAT_EQ(brain.CurrentView().position.x, 10);
    MakeCamera(world, "c", 20, {20, 0, 0});
    world.Step(kFrame);
    EXPECT_TRUE(brain.IsBlending()) << "within a scene, switches blend again";
}

TEST(VirtualCamera, PoseSetThroughItsTransformIsTheView) {
    eng::World world;
    auto& cam = MakeCamera(world, "cam", 10, {1, 2, 3});
    cam.transform().SetPositionAndRotation({4, 5, 6}, eng::Euler(10, 20, 0));
    world.Step(kFrame);
    eng::CameraView v = CameraBrain::Of(world).CurrentView();
    EXPECT_EQ(v.position, Vector3(4, 5, 6));
    // Rotations are compared by the angle between them, which allows for rounding.
    EXPECT_LT(eng::AngleBetween(v.rotation, eng::Euler(10, 20, 0)), 0.01f);
}

// expectedOffset is camera position minus target position in world axes, taken after the target
// has turned and moved.
struct BodyCase {
    const char* what;
    VirtualCamera::Binding binding;
    float targetYaw;
    Vector3 expectedOffset;
};

TEST(VirtualCamera, BodyKeepsTheOffsetOfItsBinding) {
    const BodyCase cases[] = {
        {"world offset ignores the target's turn", VirtualCamera::Binding::World, 90, {0, 2, -5}},
        {"local offset turns with the target", VirtualCamera::Binding::TargetLocal, 90, {-5, 2, 0}},
        {"kept offset is the one at switch-on", VirtualCamera::Binding::KeepOffset, 90, {3, 1, 0}},
    };
    for (const BodyCase& c : cases) {
        eng::World world;
        auto& target = world.CreateObject("target");
        target.transform().SetPosition({10, 0, 10});
        auto& cam = MakeCamera(world, "cam", 10, {13, 1, 10});
        cam.binding = c.binding;
        cam.followOffset = {0, 2, -5};
        // KeepOffset records (13, 1, 10) - (10, 0, 10) = (3, 1, 0) and does not use followOffset,
        // so this call must come before the target moves. TargetLocal instead turns (0, 2, -5) by
        // the yaw of 90 into (-5, 2, 0).
        cam.SetFollow(&target.transform());
        target.transform().SetRotation(eng::Euler(0, c.targetYaw, 0));
        target.transform().SetPosition({20, 0, 0});
        world.Step(kFrame);
        Vector3 offset = cam.transform().position() - target.transform().position();
        EXPECT_NEAR(eng::Distance(offset, c.expectedOffset), 0, 1e-4f) << c.what;
    }
}

TEST(VirtualCamera, SnapsWhenSwitchedOnThenDampsTowardsTheTarget) {
    eng::World world;
    auto& target = world.CreateObject("target");
    auto& cam = MakeCamera(world, "cam", 10, {0, 0, -10});
    cam.followOffset = {0, 0, -10};
    cam.positionDamping = 0.5f;
    cam.SetFollow(&target.transform());
    cam.SetLookAt(&target.transform());
    target.transform().SetPosition({3, 0, 0});
    // Damping is set, but the first frame has no earlier followed pose to ease from, so the camera
    // must land on target plus offset at once.
    world.Step(kFrame);
    EXPECT_EQ(cam.transform().position(), Vector3(3, 0, -10)) << "switched on: in place at once";
    target.transform().SetPosition({10, 0, 0});
    float last = eng::Distance(cam.transform().position(), Vector3(10, 0, -10));
    // Over half a second the gap to the goal must shrink on each frame without closing, which
    // rules out a snap, a stall and an overshoot that widens it.
    for (int i = 0; i < 30; ++i) {
        world.Step(kFrame);
        float gap = eng::Distance(cam.transform().position(), Vector3(10, 0, -10));
        ASSERT_LT(gap, last);
        ASSERT_GT(gap, 0);
        last = gap;
        // The aim is judged from where the damped camera stands now, not from its goal: it must
        // face the target even while its position lags.
        Vector3 toTarget = eng::Normalized(target.transform().position() - cam.transform().position());
        ASSERT_GT(glm::dot(cam.transform().forward(), toTarget), 0.9999f);
    }
}

TEST(VirtualCamera, TargetDestroyedWhileFollowedIsDropped) {
    eng::World world;
    auto& target = world.CreateObject("ball");
    target.transform().SetPosition({1, 0, 0});
    auto& cam = MakeCamera(world, "loser", 10, {0, 5, 0});
    cam.SetFollow(&target.transform());
    cam.SetLookAt(&target.transform());
    world.Step(kFrame);
    // The camera still points at this transform for both follow and look-at. It has to let go of
    // each one, and the frames after the removal must run without a target.
    world.Destroy(&target);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(cam.follow(), nullptr);
    EXPECT_EQ(cam.lookAt(), nullptr);
}

TEST(ImpulseSource, ShakeSwaysTheViewAndDecaysToZero) {
    eng::World world;
    MakeCamera(world, "cam", 10, {0, 0, 0});
    auto& source = world.CreateObject("fx").AddComponent<eng::ImpulseSource>();
    source.shake.duration = 0.6f;
    world.Step(kFrame);
    auto& brain = CameraBrain::Of(world);
    source.GenerateImpulse();
    // Largest sway in each tenth of a second: present at first, shrinking, gone at the end.
    std::vector<float> peaks;
    // Six frames make a window of 0.1 s, so the 0.6 s shake fills windows 0 to 5, and windows 6
    // and 7 must be still.
    for (int window = 0; window < 8; ++window) {
        float peak = 0;
        for (int i = 0; i < 6; ++i) {
            world.Step(kFrame);
            // Subtracting the unshaken view leaves the sway alone. The largest value of the window
            // is kept because a single frame may catch the sway near zero.
            peak = std::max(peak, eng::Magnitude(brain.CurrentView().position - brain.UnshakenView().position));
        }
        peaks.push_back(peak);
    }
    EXPECT_GT(peaks[0], 0.05f);
    for (size_t i = 1; i < 6; ++i) EXPECT_LT(peaks[i], peaks[i - 1]) << "window " << i;
    EXPECT_EQ(peaks[6], 0);
    EXPECT_EQ(peaks[7], 0);
    // A finished shake must also leave the brain's list, not just add nothing to the view.
    EXPECT_EQ(brain.ActiveShakes(), 0u);
}

}  // namespace
