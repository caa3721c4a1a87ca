/*
 * Builds a complete camera rig in a fresh world and checks which virtual camera the brain shows
 * and where its view lies. The tests act from outside: they raise the shot and stop events, feed
 * the turn input, move the ball or switch cameras, then step the world in fixed frames. A shot
 * changes the camera objects at once, but the brain's choice is read only after a further step.
 * Results come back from the brain, as the name of the live camera's object or as the current
 * view.
 */
#include <gtest/gtest.h>

#include "FakeRigInputs.h"

#include <string>
#include <vector>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/BirdsEyeControl.h"
#include "game/cameras/CameraHolder.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraRig.h"
#include "game/cameras/CameraTargetControl.h"
#include "game/cameras/CameraZoneController.h"
#include "game/cameras/ZoneNotice.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Member order matters: inputs connects itself to the world before the ball and the rig exist, and
// because destruction runs backwards it disconnects again while the world is still alive.
struct RigScene {
    eng::World world;
    golf::test::FakeRigInputs inputs{world};
    eng::GameObject& ball;
    golf::CameraRig rig;

    RigScene() : ball(world.CreateObject("Ball")) {
        ball.transform().SetPosition({4, 0, 2});
        // The rig asks for the ball through a callback that returns this pointer, so it is set
        // before the build; otherwise the callback would answer null.
        inputs.ball = &ball.transform();
        rig = golf::BuildCameraRig(world, ball.transform(), {.startYaw = 30});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Gives "none" when the brain has no live camera, so a failed comparison prints a name instead
    // of reading through a null pointer.
    std::string Live() const {
        auto* live = rig.brain->LiveCamera();
        return live ? live->gameObject().name() : "none";
    }
};

TEST(CameraRig, AimCameraIsLiveAndLooksBackAlongTheRigAtTheBall) {
    RigScene scene;
    scene.Frames(2);
    EXPECT_EQ(scene.Live(), "AimCamera");
    EXPECT_EQ(golf::CameraManager::Instance, scene.rig.manager);
    EXPECT_EQ(golf::CameraZoneController::Instance, scene.rig.zoneController);
    eng::CameraView view = scene.rig.brain->CurrentView();
    eng::Vector3 rigForward = scene.rig.holder->transform().forward();
    // The view is flattened onto the ground first, so its tilt does not count and only the heading
    // is compared. That heading is opposite to the rig's forward, hence the minus in the check. A
    // dot product above 0.9999 allows less than one degree of error.
    eng::Vector3 flatView = eng::Normalized(eng::ProjectOnPlane(view.forward(), eng::vec3::up));
    EXPECT_GT(glm::dot(flatView, -rigForward), 0.9999f);
    eng::Vector3 toBall = eng::Normalized(scene.ball.transform().position() - view.position);
    EXPECT_GT(glm::dot(view.forward(), toBall), 0.9999f);
}

TEST(CameraRig, ZoneControllerFindsTheFollowGroupAndTheAimCamera) {
    RigScene scene;
    auto& controller = *scene.rig.zoneController;
    ASSERT_NE(controller.m_FollowCameraGroup, nullptr);
    EXPECT_EQ(controller.m_FollowCameraGroup->name(), "FollowCameraGroup");
    EXPECT_EQ(controller.m_FollowCamera, scene.rig.followCamera);
    // The controller keeps the aim camera as a game object but the follow camera as the component
    // itself, so the two checks compare different kinds of pointer.
    EXPECT_EQ(controller.m_AimCamera, &scene.rig.aimCamera->gameObject());
}

TEST(CameraRig, FollowViewStartsExactlyAtTheAimCamerasPose) {
    RigScene scene;
    scene.inputs.turn = 0.7f;  // the player has turned the rig before the shot
    scene.Frames(40);
    scene.inputs.turn = 0;
    scene.ball.transform().SetPosition({5, 0, 3});
    scene.Frames(20);
    eng::Transform& aim = scene.rig.aimCamera->transform();
    // Read before the shot, because the next step replaces the brain's view.
    eng::CameraView before = scene.rig.brain->CurrentView();

    // There is no step between the shot and the next three checks: raising the event must itself
    // put the follow camera on the aim camera's pose and switch it on. If that waited for a later
    // frame, the view could jump.
    scene.inputs.shot.Raise();
    eng::Transform& follow = scene.rig.followCamera->transform();
    EXPECT_NEAR(eng::Distance(follow.position(), aim.position()), 0, 1e-5f);
    EXPECT_LT(eng::AngleBetween(follow.rotation(), aim.rotation()), 0.01f);
    EXPECT_TRUE(scene.rig.followCamera->gameObject().activeInHierarchy());

    // The brain takes up the follow camera in this step. As both cameras share a pose at this
    // moment, the view must stay put, within slightly wider tolerances because a frame has passed.
    scene.Frames(1);
    EXPECT_EQ(scene.Live(), "FollowCamera");
    eng::CameraView after = scene.rig.brain->CurrentView();
    EXPECT_NEAR(eng::Distance(after.position, before.position), 0, 1e-4f) << "the switch shows no jump";
    EXPECT_LT(eng::AngleBetween(after.rotation, before.rotation), 0.05f);
}

TEST(CameraRig, FollowCameraTrailsTheBallInFlight) {
    RigScene scene;
    scene.Frames(5);
    scene.inputs.shot.Raise();
    scene.Frames(1);
    // The offset is taken while the ball still lies at rest, so it is the distance the camera has
    // to return to after the flight.
    eng::Vector3 offset = scene.rig.followCamera->transform().position() - scene.ball.transform().position();
    // In 90 frames of 1/60 s the ball moves 4.5 units along x and 9 along z, about 6.7 units per
    // second.
    for (int i = 0; i < 90; ++i) {
        scene.ball.transform().Translate({0.05f, 0, 0.1f});
        scene.Frames(1);
    }
    scene.Frames(120);  // the ball rests; the camera settles at the same offset
    eng::Vector3 settled = scene.rig.followCamera->transform().position() - scene.ball.transform().position();
    EXPECT_NEAR(eng::Distance(settled, offset), 0, 0.01f);
    eng::CameraView view = scene.rig.brain->CurrentView();
    eng::Vector3 toBall = eng::Normalized(scene.ball.transform().position() - view.position);
    EXPECT_GT(glm::dot(view.forward(), toBall), 0.999f);
}

// The steps run in order in one scene, and live is the object name of the camera expected after
// the last one.
struct SwitchCase {
    const char* what;
    std::vector<std::string> steps;  // "shot", "stop", "bird on", "bird off", "loser on", "loser off", "zone off"
    std::string live;
};

class RigSwitching : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(RigSwitching, LiveCameraFollowsShotsStopsAndViews) {
    const SwitchCase& c = GetParam();
    RigScene scene;
    auto& bot = scene.world.CreateObject("bot_1");
    bot.transform().SetPosition({9, 0, 9});
    // An otherwise empty child of the rig's zone root; it only serves as the sender of the "zone
    // off" notice.
    auto& zone = scene.world.CreateObject("Zone", scene.rig.zoneRoot);
    scene.Frames(2);
    for (const std::string& step : c.steps) {
        // A step text that matches no branch just lets three frames pass without an error, so a
        // new step needs its own branch here.
        if (step == "shot") scene.inputs.shot.Raise();
        if (step == "stop") scene.inputs.stopped.Raise();
        if (step == "bird on") scene.rig.birdsEye->ActivateBird(true);
        if (step == "bird off") scene.rig.birdsEye->ActivateBird(false);
        if (step == "loser on") {
            // The target is set before the object is switched on, so the camera already has
            // something to look at in its first active frame.
            scene.rig.loserCam->SetTarget(&bot.transform());
            scene.rig.loserCam->gameObject().SetActive(true);
        }
        if (step == "loser off") scene.rig.loserCam->gameObject().SetActive(false);
        if (step == "zone off") golf::ZoneNotice::Send(zone, "EnableFollowCam", nullptr, false);
        scene.Frames(3);
    }
    EXPECT_EQ(scene.Live(), c.live) << c.what;
    // Two seconds must be enough for any blend begun by the last step to end. The live camera is
    // checked before this wait, so the switch itself has to come within three frames.
    scene.Frames(120);
    EXPECT_FALSE(scene.rig.brain->IsBlending());
}

// Cases with several cameras on at once fix the ranking: the loser camera above bird's-eye,
// bird's-eye above follow. The aim view is what remains when the others are off. Test names come
// from the index because gtest does not accept the spaces and quotes in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cameras, RigSwitching,
    ::testing::Values(SwitchCase{"a shot switches to the follow view", {"shot"}, "FollowCamera"},
                      SwitchCase{"a stop hands back to the aim view", {"shot", "stop"}, "AimCamera"},
                      SwitchCase{"the next shot follows again", {"shot", "stop", "shot"}, "FollowCamera"},
                      SwitchCase{
                          "a zone's EnableFollowCam(false) ends the follow view", {"shot", "zone off"}, "AimCamera"},
                      SwitchCase{"bird's-eye outranks the follow view", {"shot", "bird on"}, "BirdsEyeCamera"},
                      SwitchCase{"bird's-eye off again", {"bird on", "bird off"}, "AimCamera"},
                      SwitchCase{"the loser camera outranks all", {"bird on", "loser on"}, "LoserCam"},
                      SwitchCase{"hiding the loser camera", {"loser on", "loser off"}, "AimCamera"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CameraRig, BirdsEyeObjectIsFoundByTagAndByName) {
    RigScene scene;
    // The tag begins with a small letter and the name with a capital. Both belong to the object
    // that holds the control, not to the camera it switches, which is called "BirdsEyeCamera".
    eng::GameObject* byTag = scene.world.FindWithTag("birdsEyeCam");
    eng::GameObject* byName = scene.world.Find("BirdsEyeCam");
    ASSERT_NE(byTag, nullptr);
    EXPECT_EQ(byTag, byName);
    EXPECT_EQ(byTag->GetComponent<golf::BirdsEyeControl>(), scene.rig.birdsEye);
}

TEST(CameraRig, LoserCameraLooksAtTheKnockedOutBall) {
    RigScene scene;
    auto& bot = scene.world.CreateObject("bot_2");
    bot.transform().SetPosition({-6, 0, 12});
    scene.rig.loserCam->SetTarget(&bot.transform());
    scene.rig.loserCam->gameObject().SetActive(true);
    scene.Frames(90);
    eng::CameraView view = scene.rig.brain->CurrentView();
    eng::Vector3 toBot = eng::Normalized(bot.transform().position() - view.position);
    EXPECT_GT(glm::dot(view.forward(), toBot), 0.999f);
    // The bot lies about 14 units from the player's ball, so a camera that stayed near the ball
    // would fail this limit of 6.
    EXPECT_LT(eng::Distance(view.position, bot.transform().position()), 6);
}

}  // namespace

namespace {

struct BirdsEyeCase {
    bool withCup;
    eng::Vector3 cup;
};

TEST(CameraRig, BirdsEyeViewShowsTheWayFromTheBallToTheCup) {
    // The cups lie about 20, 20 and 38 units from the ball at (4, 0, 2), in different directions.
    // The first case has no cup, so its cup position is ignored.
    const BirdsEyeCase cases[] = {{false, {}}, {true, {4, 0, 22}}, {true, {-15, 1, -5}}, {true, {30, 0, 30}}};
    for (const BirdsEyeCase& c : cases) {
        RigScene scene;
        if (c.withCup) {
            scene.inputs.cup = &scene.world.CreateObject("Cup");
            scene.inputs.cup->transform().SetPosition(c.cup);
        }
        scene.Frames(2);
        scene.rig.birdsEye->ActivateBird(true);
        scene.Frames(90);
        ASSERT_EQ(scene.Live(), "BirdsEyeCamera");
        eng::CameraView view = scene.rig.brain->CurrentView();
        std::vector<eng::Vector3> shown{scene.ball.transform().position()};
        if (c.withCup) shown.push_back(c.cup);
        // A point counts as visible when the line to it is less than half the field of view away
        // from the view's axis: with a field of 60 degrees, less than 30.
        for (const eng::Vector3& p : shown)
            EXPECT_LT(eng::Angle(view.forward(), p - view.position), view.fieldOfView / 2)
                << "point (" << p.x << ", " << p.y << ", " << p.z << ") in view";
        EXPECT_GT(view.position.y, scene.ball.transform().position().y + 8) << "from high above";
    }
}

}  // namespace
