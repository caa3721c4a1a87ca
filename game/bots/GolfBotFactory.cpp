/*
 * Builds the bot and its name tag as prefabs: each function returns a lambda that creates objects
 * only when it is run with a world. The bot's lambda makes the ball object with its collider and
 * body, then the mesh child, and adds GolfBot last because its setup stores pointers to those
 * parts. The name tag is handed over as a prefab too, so building a bot does not yet build its
 * label.
 */
#include "game/bots/GolfBotFactory.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/bots/BotUI.h"
#include "game/bots/GolfBot.h"
#include "game/play/PlayLayers.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/BallFactory.h"

namespace golf {

namespace {

eng::GameObject& Effect(eng::World& world, eng::GameObject& parent, const char* name, const char* kind) {
    eng::GameObject& o = world.CreateObject(name, &parent.transform());
    o.AddComponent<eng::ParticleEffect>().effect = kind;
    o.SetActive(false);
    return o;
}

}  // namespace

eng::Prefab GolfBotFactory::BotTemplate() {
    return [](eng::World& world) -> eng::GameObject& {
        eng::GameObject& o = world.CreateObject("GolfBot");
        o.SetTag("ballbot");
        o.SetLayer(layers::Ball);
        o.transform().SetLocalScale(eng::Vector3(BallBehaviour::kNormalScale));
        // The mesh below is built with the same 0.5 and both take the root's scale; change them
        // together or the drawn ball and the collider differ.
        o.AddComponent<eng::SphereCollider>().SetRadius(0.5f);
        auto& body = o.AddComponent<eng::Rigidbody>();
        body.SetMass(BallFactory::kMass);
        // A kinematic body ignores gravity and forces, so a new bot stays where it is placed.
        body.SetKinematic(true);

        eng::GameObject& mesh = world.CreateObject("BallMesh", &o.transform());
        mesh.AddComponent<eng::MeshFilter>().mesh = eng::Mesh::Sphere(0.5f);
        auto& renderer = mesh.AddComponent<eng::MeshRenderer>();

        o.AddComponentWith<GolfBot>([&](GolfBot& bot) {
            // The list index is the skin number: entry 2 is "BallSkin2".
            for (int skin = 0; skin < BallFactory::kSkinCount; ++skin)
                bot.ballTexture.push_back("BallSkin" + std::to_string(skin));
            bot.ballMesh = &mesh;
            bot.ballRenderer = &renderer;
            bot.cachedRigidbody = &body;
            bot.fireEffects = &Effect(world, mesh, "FireEffects", "fire");
            bot.iceEffects = &Effect(world, mesh, "IceEffects", "ice");
            bot.botTagTemplate = NameTagTemplate();
        });
        return o;
    };
}

eng::Prefab GolfBotFactory::NameTagTemplate() {
    return [](eng::World& world) -> eng::GameObject& {
        eng::GameObject& tag = world.CreateObject("BotTag");
        // The stretched label fills this rectangle, so the size here sets the room for the name.
        tag.AddComponentWith<eng::ui::RectTransform>([](eng::ui::RectTransform& rt) { rt.sizeDelta = {300, 64}; });
        auto& label = eng::ui::CreateText(tag, "BotName", eng::ui::Placement::Stretch(), "", 44);
        tag.AddComponentWith<BotUI>([&](BotUI& ui) { ui.playerNameText = &label; });
        return tag;
    };
}

}  // namespace golf
