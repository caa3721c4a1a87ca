/*
 * Turns one course description into an object tree under a single root. Build makes the root and
 * then runs the Builder's steps in order: surfaces, solids, cup, volumes and elements come before
 * the zones and level settings, so the hooks called there find those parts in place. Poses go on
 * the transforms, while sizes go into the meshes and colliders. Green and cup meshes are taken
 * from the CourseGeometry; box meshes are made here for each object. The winding check runs once
 * the meshes are attached.
 */
#include "game/play/course/CourseBuilder.h"

#include "engine/cameras/ImpulseSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshWinding.h"
#include "game/play/PlayLayers.h"
#include "game/play/course/CourseHooks.h"
#include "game/play/elements/Booster.h"
#include "game/play/elements/EliminationControl.h"
#include "game/play/elements/ForwardBooster.h"
#include "game/play/elements/GameOverTrigger.h"
#include "game/play/elements/HoleEffectControl.h"
#include "game/play/elements/JumpBooster.h"
#include "game/play/elements/MovingPlatform.h"
#include "game/play/elements/RotateObject.h"
#include "game/play/elements/RotateTo.h"
#include "game/play/elements/Teleporter.h"
#include "game/play/elements/triggerControl.h"
#include "game/play/level/Level.h"

namespace golf {

namespace {

using eng::GameObject;
using eng::Vector3;

// Working state of a single Build call. It holds references only, so the world, course and
// geometry must outlive it, and root must be set before any step runs because Group and Child
// dereference it or hang objects below it.
struct Builder {
    eng::World& world;
    const CourseData& course;
    const CourseGeometry& geometry;
    GameObject* root = nullptr;

    GameObject& Group(const char* name) { return world.CreateObject(name, &root->transform()); }

    // Position and rotation are relative to the parent. Groups are given no pose of their own, so
    // values under a group read as course coordinates.
    GameObject& Child(GameObject& parent, const std::string& name, const Vector3& position = {0, 0, 0},
                      const Vector3& rotation = {0, 0, 0}) {
        GameObject& o = world.CreateObject(name, &parent.transform());
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalEulerAngles(rotation);
        return o;
    }

    static void Render(GameObject& o, std::shared_ptr<eng::Mesh> mesh, const eng::Vector4& color) {
        o.AddComponent<eng::MeshFilter>().mesh = std::move(mesh);
        o.AddComponent<eng::MeshRenderer>().material.color = color;
    }

    // The rendered mesh is also the collision surface, so the ball rolls on exactly what is drawn.
    static void RenderSolidMesh(GameObject& o, const CourseGeometry::Surface& surface, const eng::Vector4& color) {
        o.AddComponent<eng::MeshCollider>().SetMesh(surface.mesh, surface.shape);
        Render(o, surface.mesh, color);
    }

    static eng::BoxCollider& Box(GameObject& o, const Vector3& size, bool trigger) {
        auto& box = o.AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }

    // Applies only the pose of the box. The size is left to the caller's mesh and collider instead
    // of the scale, so children placed under the object are not stretched by it.
    GameObject& BoxObject(GameObject& parent, const std::string& name, const BoxShape& box) {
        return Child(parent, name, box.position, box.rotation);
    }

    void Greens() {
        GameObject& group = Group("Greens");
        // The geometry's greens run parallel to the course's: index i must mean the same green in
        // both lists, or a green would get another one's surface.
        for (size_t i = 0; i < course.greens.size(); ++i) {
            const GreenData& g = course.greens[i];
            GameObject& o = Child(group, g.name);
            o.SetLayer(golf::layers::Ground);
            RenderSolidMesh(o, geometry.greens()[i], g.color);
        }
        // The cup's inner surface is a mesh of its own on the same layer as the greens, so code
        // that looks for ground by layer treats both alike.
        GameObject& hole = Child(group, "CupHole");
        hole.SetLayer(golf::layers::Ground);
        RenderSolidMesh(hole, geometry.cup(), {0.12f, 0.12f, 0.12f, 1});
    }

    void Solids() {
        GameObject& group = Group("Solids");
        for (const SolidData& s : course.solids) {
            GameObject& o = BoxObject(group, s.name, s.box);
            // One size feeds both the drawn box and the solid collider, so what is seen and what
            // is hit agree.
            Render(o, eng::Mesh::Box(s.box.size), s.color);
            Box(o, s.box.size, false);
        }
    }

    void Cup() {
        // The cup's 2D position is (x, z), so its y becomes the world's z. The height follows the
        // tilt of the green: with height 1, slope 0.1 along x and the cup 2 units along x from the
        // first outline point, it is 1.2.
        const Vector3 at(course.cup.position.x, course.CupHeight(), course.cup.position.y);
        Child(*root, "Tee", course.tee);
        // The pin and flag are the renderer's decoration of the object named "Cup"; the course only has the hole.
        GameObject& cup = Child(*root, "Cup", at);
        // The trigger lies at the bottom of the hole: only a ball that has dropped in reaches it.
        const float r = course.cup.radius;
        // With radius 0.2 and depth 0.3 the box is 0.28 wide and its centre lies at -0.225, so it
        // spans -0.3 to -0.15 below the surface. The factor 1.4 keeps the square's corners inside
        // the round hole: half its diagonal is about 0.198.
        Box(cup, {r * 1.4f, 0.15f, r * 1.4f}, true).SetCenter({0, 0.075f - course.cup.depth, 0});
        cup.AddComponent<triggerControl>();
        cup.AddComponentWith<HoleEffectControl>(
            [&](HoleEffectControl& h) { h.effects = Templates(course.holeEffects); });
        GameObject& elimination = Child(*root, "EliminationEffects");
        // Added before EliminationControl, whose setup stores the address of this component.
        auto& impulse = elimination.AddComponent<eng::ImpulseSource>();
        elimination.AddComponentWith<EliminationControl>([&](EliminationControl& e) {
            e.vFXs = Templates(course.eliminationEffects);
            e.impulse = &impulse;
        });
    }

    // Makes one prefab per effect, in list order. Nothing is created here: each call of a prefab
    // builds a new object in the world it is given. The data is captured by value, so a prefab
    // stays usable after the course description is gone.
    static std::vector<eng::Prefab> Templates(const std::vector<EffectData>& list) {
        std::vector<eng::Prefab> out;
        for (const EffectData& d : list)
            out.push_back([d](eng::World& world) -> GameObject& {
                GameObject& o = world.CreateObject(d.effect);
                auto& p = o.AddComponent<eng::ParticleEffect>();
                p.effect = d.effect;
                p.color = d.color;
                p.duration = d.duration;
                // The effect plays once for its duration instead of repeating.
                p.loop = false;
                return o;
            });
        return out;
    }

    void OutOfBounds() {
        GameObject& group = Group("OutOfBounds");
        for (const VolumeData& v : course.outOfBounds) {
            GameObject& o = BoxObject(group, v.name, v.box);
            o.SetLayer(golf::layers::GameOverTrigger);
            Box(o, v.box.size, true);
            o.AddComponent<GameOverTrigger>();
        }
    }

    // The kind of settings decides the physics as well as the behaviour. Moving platforms and
    // RotateObject elements get a kinematic body and a solid box, RotateTo gets no collider at
    // all, and the remaining kinds get a trigger box the ball can pass through.
    void Element(GameObject& group, const ElementData& e) {
        GameObject& o = BoxObject(group, e.name, e.box);
        Render(o, eng::Mesh::Box(e.box.size), e.color);
        const bool moves = std::holds_alternative<MovingPlatformData>(e.settings) ||
                           std::holds_alternative<RotateObjectData>(e.settings);
        if (moves) {
            // Driven by its transform each frame; a kinematic body carries the balls resting on it.
            o.AddComponent<eng::Rigidbody>().SetKinematic(true);
            Box(o, e.box.size, false);
        } else if (!std::holds_alternative<RotateToData>(e.settings)) {
            Box(o, e.box.size, true);
        }
        // The branch is chosen by the type held in the variant. A type added to ElementSettings
        // needs its own branch here: without one the code still compiles, and the element gets its
        // box and trigger but no behaviour.
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, MovingPlatformData>) {
                    o.AddComponentWith<MovingPlatform>([&](MovingPlatform& p) {
                        // The course's number is cast straight to the enum, so the enum's order
                        // must stay in step with the X, Y, Z numbering of the course data. The
                        // same holds for myDirection of the forward booster.
                        p.Direction = MovingPlatform::XYZ(s.Direction);
                        p.WaitTime = s.WaitTime;
                        p.SpeedX = s.SpeedX, p.SpeedY = s.SpeedY, p.SpeedZ = s.SpeedZ;
                        p.MaxX = s.MaxX, p.MaxY = s.MaxY, p.MaxZ = s.MaxZ;
                        p.MinX = s.MinX, p.MinY = s.MinY, p.MinZ = s.MinZ;
                        p.Wait = s.Wait;
                        p.b = s.b;
                    });
                } else if constexpr (std::is_same_v<T, RotateObjectData>) {
                    o.AddComponent<RotateObject>().time = s.time;
                } else if constexpr (std::is_same_v<T, RotateToData>) {
                    o.AddComponent<RotateTo>();
                } else if constexpr (std::is_same_v<T, TeleporterData>) {
                    // The exit is a sibling of the entrance, not its child, so its pose does not
                    // depend on where the entrance stands or how it is turned. An element named
                    // Portal gets an exit named Portal_Out.
                    GameObject& exit =
                        Child(group, e.name + "_Out", s.Teleporter_Out.position, s.Teleporter_Out.rotation);
                    o.AddComponent<Teleporter>().Teleporter_Out = &exit.transform();
                } else if constexpr (std::is_same_v<T, ForwardBoosterData>) {
                    o.AddComponentWith<ForwardBooster>([&](ForwardBooster& f) {
                        f.JumpSpeed = s.JumpSpeed;
                        f.myDirection = ForwardBooster::MoveDirection(s.myDirection);
                    });
                } else if constexpr (std::is_same_v<T, JumpBoosterData>) {
                    o.AddComponent<JumpBooster>().JumpSpeed = s.JumpSpeed;
                } else if constexpr (std::is_same_v<T, BoosterData>) {
                    o.AddComponent<Booster>().boosterPower = s.boosterPower;
                }
            },
            e.settings);
    }

    void Elements() {
        GameObject& group = Group("Elements");
        for (const ElementData& e : course.elements) Element(group, e);
    }

    // Builds the three kinds of zone as plain objects with trigger boxes, and leaves their
    // behaviour to the hooks registered for this world. A hook that is not set is skipped, and the
    // zone then stays without behaviour.
    void Zones() {
        GameObject& cameras = Group("CameraZones");
        for (const CameraZoneData& z : course.cameraZones) {
            GameObject& zone = Child(cameras, z.name);
            GameObject& colliders = Child(zone, "ZoneColliders");
            for (size_t i = 0; i < z.colliders.size(); ++i) {
                GameObject& c = BoxObject(colliders, "ZoneCollider_" + std::to_string(i), z.colliders[i]);
                c.SetLayer(eng::layers::IgnoreRaycast);
                Box(c, z.colliders[i].size, true);
            }
            GameObject& poses = Child(zone, "ZoneCameras");
            for (size_t i = 0; i < z.cameras.size(); ++i)
                Child(poses, "ZoneCamera_" + std::to_string(i), z.cameras[i].position, z.cameras[i].rotation);
            // Called after the colliders and camera poses exist, so the hook can collect them from
            // the zone's children.
            if (const auto& hook = CourseHooks::Of(world).cameraZone) hook(zone, z);
        }
        GameObject& pointers = Group("PointerZones");
        for (const PointerZoneData& z : course.pointerZones) {
            GameObject& zone = BoxObject(pointers, z.name, z.box);
            zone.SetLayer(eng::layers::IgnoreRaycast);
            Box(zone, z.box.size, true);
            if (z.pointAt) {
                // SetPosition replaces the local position given by Child, so pointAt is a world
                // position. For a zone at (2, 0, 0) and a pointAt of (5, 0, 1), the object ends at
                // (5, 0, 1), not (7, 0, 1).
                Child(zone, "PointAt").transform().SetPosition(*z.pointAt);
            }
            if (const auto& hook = CourseHooks::Of(world).pointerZone) hook(zone, z);
        }
        GameObject& ai = Group("AI_Zones");
        for (const AiZoneData& z : course.aiZones) {
            GameObject& zone = BoxObject(ai, z.name, z.box);
            zone.SetLayer(golf::layers::AIZones);
            Box(zone, z.box.size, true);
            for (size_t i = 0; i < z.targets.size(); ++i) {
                GameObject& target = Child(zone, "AI_Target_" + std::to_string(i));
                // Also a world position, unaffected by the pose of the zone above it.
                target.transform().SetPosition(z.targets[i].position);
                target.SetTag("AI_Target");
                target.AddComponent<eng::SphereCollider>().SetTrigger(true);
                if (const auto& hook = CourseHooks::Of(world).aiTarget) hook(target, z.targets[i]);
            }
            // Runs after the hooks of the zone's targets, so the zone's hook sees the targets
            // already set up.
            if (const auto& hook = CourseHooks::Of(world).aiZone) hook(zone, z);
        }
    }

    // The window culls back faces: a mesh wound the wrong way would lose faces there, so say which.
    void CheckWinding() const {
        // A filter without a mesh is passed over. A fault is only logged with the course and
        // object name; the build carries on.
        for (const eng::MeshFilter* f : root->GetComponentsInChildren<eng::MeshFilter>(true))
            if (std::string fault = f->mesh ? eng::WindingFault(*f->mesh) : ""; !fault.empty())
                eng::Log::Error(course.name + ": " + f->gameObject().name() + ": " + fault);
    }

    void LevelSettings() {
        root->AddComponentWith<Level>([&](Level& level) {
            level.par = course.par;
            level.skyMaterial = course.sky;
            // Without scenery the landscape fields keep the defaults of Level.
            if (course.scenery) {
                level.landscape = geometry.landscape();
                level.xLocal = course.scenery->position.x;
                level.yLocal = course.scenery->position.y;
                level.zLocal = course.scenery->position.z;
                level.yRotation = course.scenery->yRotation;
            }
        });
        // Each tutorial name is looked up among the registered hooks and given the course root. A
        // name with no entry, or with an empty one, is skipped without a message.
        for (const std::string& name : course.tutorials) {
            const auto& tutorials = CourseHooks::Of(world).tutorials;
            auto it = tutorials.find(name);
            if (it != tutorials.end() && it->second) it->second(*root);
        }
    }
};

}  // namespace

GameObject& CourseBuilder::Build(eng::World& world, const CourseData& course) {
    // The temporary geometry lives until the inner Build returns. The green and cup meshes stay
    // alive after that through the shared pointers held by their mesh filters.
    return Build(world, CourseGeometry(course));
}

GameObject& CourseBuilder::Build(eng::World& world, const CourseGeometry& geometry) {
    // The whole tree is made inside this bracket, so each return path added below must still reach
    // EndBuild.
    world.BeginBuild();
    Builder b{world, geometry.course(), geometry};
    b.root = &world.CreateObject(b.course.name);
    b.Greens();
    b.Solids();
    b.Cup();
    b.OutOfBounds();
    b.Elements();
    b.Zones();
    b.LevelSettings();
    b.CheckWinding();
    world.EndBuild();
    return *b.root;
}

}  // namespace golf
