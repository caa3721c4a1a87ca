/*
 * Assembles the ball between BeginBuild and EndBuild, from the outside in: object, mesh, collider,
 * body, then BallBehaviour. The behaviour comes last because its setup lambda stores pointers to
 * the transform and body made before it. The caller's tune runs at the end of that lambda, so it
 * can override the values wired here.
 */
#include "game/play/ball/BallFactory.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/PlayLayers.h"
#include "game/play/ball/BallBehaviour.h"

namespace golf {

namespace {
// Hangs the effect under the ball, so it moves with it, and leaves it inactive until something
// switches it on.
eng::GameObject& Effect(eng::World& world, eng::GameObject& ball, const char* name, const char* kind) {
    eng::GameObject& o = world.CreateObject(name, &ball.transform());
    o.AddComponent<eng::ParticleEffect>().effect = kind;
    o.SetActive(false);
    return o;
}
}  // namespace

BallBehaviour& BallFactory::Create(eng::World& world, const eng::Vector3& position,
                                   const std::function<void(BallBehaviour&)>& tune) {
    world.BeginBuild();
    eng::GameObject& o = world.CreateObject("Ball");
    o.SetTag("ball");
    o.SetLayer(golf::layers::Ball);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(eng::Vector3(BallBehaviour::kNormalScale));

    o.AddComponent<eng::MeshFilter>().mesh = eng::Mesh::Sphere(0.5f);
    o.AddComponent<eng::MeshRenderer>();
    o.AddComponent<eng::SphereCollider>().SetRadius(0.5f);
    auto& body = o.AddComponent<eng::Rigidbody>();
    body.SetMass(kMass);
    body.SetKinematic(true);

    auto& ball = o.AddComponentWith<BallBehaviour>([&](BallBehaviour& b) {
        // The position in the list is the skin number, so the order matters: entry 0 is BallSkin0
        // and entry 23 is BallSkin23.
        for (int skin = 0; skin < kSkinCount; ++skin) b.ballTexture.push_back("BallSkin" + std::to_string(skin));
        b.fireEffects = &Effect(world, o, "FireEffects", "fire");
        b.iceEffects = &Effect(world, o, "IceEffects", "ice");
        b.discoEffects = &Effect(world, o, "DiscoEffects", "disco");
        b.pooEffects = &Effect(world, o, "PooEffects", "poo");
        b.waterEffects = &Effect(world, o, "WaterEffects", "water");
        b.cachedTransform = &o.transform();
        b.cachedRigidbody = &body;
        if (tune) tune(b);
    });
    world.EndBuild();
    return ball;
}

}  // namespace golf
