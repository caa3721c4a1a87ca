#pragma once
// Builds small physics scenes for the engine's physics tests: balls, boxes and mesh greens in a fresh world.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

inline constexpr float kBallRadius = 0.11f;
// Layers of a game's own, as a game would number them.
inline constexpr int kBallLayer = eng::layers::FirstGameLayer;
inline constexpr int kOutOfBoundsLayer = kBallLayer + 1;
inline constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
    eng::World world;
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Get(world);

    eng::GameObject& Ball(const eng::Vector3& at, const std::string& name = "ball") {
        eng::GameObject& o = world.CreateObject(name);
        o.SetTag("ball");
        o.SetLayer(kBallLayer);
        o.transform().SetPosition(at);
        o.AddComponent<eng::Rigidbody>();
        o.AddComponent<eng::SphereCollider>().SetRadius(kBallRadius);
        return o;
    }
    eng::GameObject& Box(const std::string& name, const eng::Vector3& at, const eng::Vector3& size,
                         bool trigger = false, int layer = eng::layers::Default) {
        eng::GameObject& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return o;
    }
    eng::GameObject& Green(std::shared_ptr<const eng::Mesh> mesh, const std::string& name = "green") {
        eng::GameObject& o = world.CreateObject(name);
        o.AddComponent<eng::MeshCollider>().SetMesh(mesh);
        return o;
    }
    // Frames of 1/60 s until the given game time has passed.
    void Run(float seconds) {
        for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) world.Step(kFrame);
    }
};

inline eng::Rigidbody& Body(eng::GameObject& o) { return *o.GetComponent<eng::Rigidbody>(); }

}  // namespace physics_test
