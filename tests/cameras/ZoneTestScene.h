#pragma once
// A play scene with physics: a ball without gravity, the full camera rig, and zones built the way a course builds
// them (below the rig's zone root). Frames of 0.02 s, one physics step each.
#include <string>

#include "FakeRigInputs.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/cameras/CameraRig.h"
#include "game/cameras/ZoneSetup.h"

namespace golf::test {

inline constexpr float kStep = 0.02f;

struct ZoneTestScene {
    eng::World world;
    FakeRigInputs inputs{world};
    eng::GameObject& ball;
    eng::Rigidbody& body;
    CameraRig rig;

    ZoneTestScene(std::string ballTag = "ball")
        : ball(MakeBall(world, std::move(ballTag))), body(*ball.GetComponent<eng::Rigidbody>()) {
        inputs.ball = &ball.transform();
        eng::Input::Install(world);
        rig = BuildCameraRig(world, ball.transform());
    }

    // A camera zone whose trigger box spans x 5 … 15 (10 units on each side) with one camera pose above it.
    CameraZone& AddCameraZone() {
        world.BeginBuild();
        eng::GameObject& zone = world.CreateObject("CameraZone_0", rig.zoneRoot);
        eng::GameObject& colliders = world.CreateObject("ZoneColliders", &zone.transform());
        Box(world.CreateObject("ZoneCollider_0", &colliders.transform()));
        eng::GameObject& poses = world.CreateObject("ZoneCameras", &zone.transform());
        world.CreateObject("ZoneCamera_0", &poses.transform()).transform().SetPosition({10, 6, -8});
        CameraZone& z = SetUpCameraZone(zone);
        world.EndBuild();
        return z;
    }
    // A pointer zone with the same box on its own object, looking at a child "PointAt" when asked.
    PointerZone& AddPointerZone(bool isCup, bool withPointAt) {
        world.BeginBuild();
        eng::GameObject& zone = world.CreateObject("PointerZone_0", rig.zoneRoot);
        Box(zone);
        if (withPointAt) world.CreateObject("PointAt", &zone.transform()).transform().SetPosition({20, 0, 30});
        PointerZone& p = SetUpPointerZone(zone, isCup);
        world.EndBuild();
        return p;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }
    std::string Live() const {
        auto* live = rig.brain->LiveCamera();
        return live ? live->gameObject().name() : "none";
    }
    bool Following() const { return rig.followCamera->gameObject().activeInHierarchy(); }

private:
    static eng::GameObject& MakeBall(eng::World& world, std::string tag) {
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        eng::PhysicsWorld::Get(world);
        eng::GameObject& o = world.CreateObject("Ball");
        o.SetTag(std::move(tag));
        o.transform().SetPosition({3, 0, 0});
        o.AddComponent<eng::Rigidbody>().SetUseGravity(false);
        o.AddComponent<eng::SphereCollider>().SetRadius(0.11f);
        return o;
    }
    static void Box(eng::GameObject& o) {
        o.transform().SetPosition({10, 0, 0});
        auto& box = o.AddComponent<eng::BoxCollider>();
        box.SetSize({10, 10, 10});
        box.SetTrigger(true);
    }
};

}  // namespace golf::test
