#include "game/play/course/CourseBuilder.h"

#include "engine/cameras/ImpulseSource.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/course/CourseHooks.h"
#include "game/play/course/CourseMeshes.h"
#include "game/play/course/Scenery.h"
#include "game/play/elements/EliminationControl.h"
#include "game/play/elements/HoleEffectControl.h"
#include "game/play/elements/MovingPlatform.h"
#include "game/play/elements/RotateObject.h"
#include "game/play/elements/RotateTo.h"
#include "game/play/level/Level.h"

namespace golf {

namespace {

using eng::GameObject;
using eng::Vector3;

struct Builder {
    eng::World& world;
    const CourseData& course;
    GameObject* root = nullptr;

    GameObject& Group(const char* name) { return world.CreateObject(name, &root->transform()); }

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

    GameObject& BoxObject(GameObject& parent, const std::string& name, const BoxShape& box) {
        return Child(parent, name, box.position, box.rotation);
    }

    void Greens() {
        GameObject& group = Group("Greens");
        for (size_t i = 0; i < course.greens.size(); ++i) {
            const GreenData& g = course.greens[i];
            GameObject& o = Child(group, g.name);
            o.SetLayer(eng::layers::Ground);
            Render(o, CourseMeshes::Green(g, i == course.cupGreen ? &course.cup : nullptr), g.color);
        }
        GameObject& hole = Child(group, "CupHole");
        hole.SetLayer(eng::layers::Ground);
        Render(hole, CourseMeshes::Cup(course.cup, course.greens[course.cupGreen]), {0.12f, 0.12f, 0.12f, 1});
    }

    void Solids() {
        GameObject& group = Group("Solids");
        for (const SolidData& s : course.solids) Render(BoxObject(group, s.name, s.box), eng::Mesh::Box(s.box.size), s.color);
    }

    void Cup() {
        const Vector3 at(course.cup.position.x, course.CupHeight(), course.cup.position.y);
        Child(*root, "Tee", course.tee);
        GameObject& cup = Child(*root, "Cup", at);
        // The flag marks the hole; it has no collider so it never blocks a ball.
        GameObject& pole = Child(cup, "FlagPole", {0, 0.75f, 0});
        Render(pole, eng::Mesh::Cylinder(0.015f, 1.5f), {0.9f, 0.9f, 0.9f, 1});
        GameObject& flag = Child(cup, "Flag", {0.2f, 1.35f, 0});
        Render(flag, eng::Mesh::Box({0.4f, 0.25f, 0.02f}), {0.9f, 0.15f, 0.15f, 1});
        cup.AddComponentWith<HoleEffectControl>([&](HoleEffectControl& h) { h.effects = Templates(course.holeEffects); });
        GameObject& elimination = Child(*root, "EliminationEffects");
        auto& impulse = elimination.AddComponent<eng::ImpulseSource>();
        elimination.AddComponentWith<EliminationControl>([&](EliminationControl& e) {
            e.vFXs = Templates(course.eliminationEffects);
            e.impulse = &impulse;
        });
    }

    static std::vector<eng::Prefab> Templates(const std::vector<EffectData>& list) {
        std::vector<eng::Prefab> out;
        for (const EffectData& d : list)
            out.push_back([d](eng::World& world) -> GameObject& {
                GameObject& o = world.CreateObject(d.effect);
                auto& p = o.AddComponent<eng::ParticleEffect>();
                p.effect = d.effect;
                p.color = d.color;
                p.duration = d.duration;
                p.loop = false;
                return o;
            });
        return out;
    }

    void OutOfBounds() {
        GameObject& group = Group("OutOfBounds");
        for (const VolumeData& v : course.outOfBounds) {
            GameObject& o = BoxObject(group, v.name, v.box);
            o.SetLayer(eng::layers::GameOverTrigger);
        }
    }

    void Element(GameObject& group, const ElementData& e) {
        GameObject& o = BoxObject(group, e.name, e.box);
        Render(o, eng::Mesh::Box(e.box.size), e.color);
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, MovingPlatformData>) {
                    o.AddComponentWith<MovingPlatform>([&](MovingPlatform& p) {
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
                    Child(group, e.name + "_Out", s.Teleporter_Out.position, s.Teleporter_Out.rotation);
                }
            },
            e.settings);
    }

    void Elements() {
        GameObject& group = Group("Elements");
        for (const ElementData& e : course.elements) Element(group, e);
    }

    void Zones() {
        GameObject& cameras = Group("CameraZones");
        for (const CameraZoneData& z : course.cameraZones) {
            GameObject& zone = Child(cameras, z.name);
            GameObject& colliders = Child(zone, "ZoneColliders");
            for (size_t i = 0; i < z.colliders.size(); ++i) BoxObject(colliders, "ZoneCollider_" + std::to_string(i), z.colliders[i]);
            GameObject& poses = Child(zone, "ZoneCameras");
            for (size_t i = 0; i < z.cameras.size(); ++i)
                Child(poses, "ZoneCamera_" + std::to_string(i), z.cameras[i].position, z.cameras[i].rotation);
            if (CourseHooks::cameraZone) CourseHooks::cameraZone(zone, z);
        }
        GameObject& pointers = Group("PointerZones");
        for (const PointerZoneData& z : course.pointerZones) {
            GameObject& zone = BoxObject(pointers, z.name, z.box);
            if (z.pointAt) {
                Child(zone, "PointAt").transform().SetPosition(*z.pointAt);
            }
            if (CourseHooks::pointerZone) CourseHooks::pointerZone(zone, z);
        }
        GameObject& ai = Group("AI_Zones");
        for (const AiZoneData& z : course.aiZones) {
            GameObject& zone = BoxObject(ai, z.name, z.box);
            zone.SetLayer(eng::layers::AIZones);
            for (size_t i = 0; i < z.targets.size(); ++i) {
                GameObject& target = Child(zone, "AI_Target_" + std::to_string(i));
                target.transform().SetPosition(z.targets[i].position);
                target.SetTag("AI_Target");
                if (CourseHooks::aiTarget) CourseHooks::aiTarget(target, z.targets[i]);
            }
            if (CourseHooks::aiZone) CourseHooks::aiZone(zone, z);
        }
    }

    void LevelSettings() {
        root->AddComponentWith<Level>([&](Level& level) {
            level.par = course.par;
            level.skyMaterial = course.sky;
            if (course.scenery) {
                level.landscape = Scenery::Template(course.scenery->landscape);
                level.xLocal = course.scenery->position.x;
                level.yLocal = course.scenery->position.y;
                level.zLocal = course.scenery->position.z;
                level.yRotation = course.scenery->yRotation;
            }
        });
        for (const std::string& name : course.tutorials) {
            auto it = CourseHooks::tutorials.find(name);
            if (it != CourseHooks::tutorials.end() && it->second) it->second(*root);
        }
    }
};

}  // namespace

GameObject& CourseBuilder::Build(eng::World& world, const CourseData& course) {
    world.BeginBuild();
    Builder b{world, course};
    b.root = &world.CreateObject(course.name);
    b.Greens();
    b.Solids();
    b.Cup();
    b.OutOfBounds();
    b.Elements();
    b.Zones();
    b.LevelSettings();
    world.EndBuild();
    return *b.root;
}

}  // namespace golf
