/*
 * Turns a theme name into a prefab, a function that builds the scenery in a world each time it is
 * called. Template picks the colours and makes the meshes up front; the returned function only
 * creates objects and places them, under one root. Space gets floating planets, the other themes
 * get trunks with crowns.
 */
#include "game/play/course/Scenery.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace golf {

namespace {

// The prop colour goes to trunks or planets, the top colour to crowns, so Space's top colour is
// not drawn.
struct Theme {
    const char* name;
    eng::Vector4 ground;
    eng::Vector4 prop;
    eng::Vector4 top;
};

const Theme kThemes[] = {
    {"Desert", {0.9f, 0.75f, 0.5f, 1}, {0.35f, 0.6f, 0.3f, 1}, {0.8f, 0.5f, 0.3f, 1}},
    {"Beach", {0.95f, 0.88f, 0.65f, 1}, {0.55f, 0.4f, 0.25f, 1}, {0.2f, 0.7f, 0.3f, 1}},
    {"River", {0.25f, 0.55f, 0.3f, 1}, {0.45f, 0.3f, 0.2f, 1}, {0.15f, 0.5f, 0.2f, 1}},
    {"Space", {0.12f, 0.1f, 0.2f, 1}, {0.5f, 0.45f, 0.7f, 1}, {0.9f, 0.6f, 0.3f, 1}},
    {"Castle", {0.4f, 0.45f, 0.35f, 1}, {0.6f, 0.6f, 0.62f, 1}, {0.5f, 0.2f, 0.2f, 1}},
};

eng::GameObject& Shape(eng::World& world, eng::Transform& parent, const char* name, std::shared_ptr<eng::Mesh> mesh,
                       eng::Vector3 position, eng::Vector4 color) {
    eng::GameObject& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition(position);
    o.AddComponent<eng::MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<eng::MeshRenderer>().material.color = color;
    return o;
}

}  // namespace

eng::Prefab Scenery::Template(const std::string& theme) {
    // An unknown or empty theme name keeps this default, River.
    const Theme* t = &kThemes[2];
    for (const Theme& k : kThemes)
        if (theme == k.name) t = &k;
    // The meshes are made here, once, and shared by every copy the template makes.
    struct Meshes {
        std::shared_ptr<eng::Mesh> ground = eng::Mesh::Box({160, 1, 160});
        std::shared_ptr<eng::Mesh> crown;
        std::vector<std::shared_ptr<eng::Mesh>> planets, trunks;
    };
    auto meshes = std::make_shared<Meshes>();
    const bool space = std::string(t->name) == "Space";
    if (space) {
        for (int i = 0; i < 3; ++i) meshes->planets.push_back(eng::Mesh::Sphere(1.5f + float(i)));
    } else {
        meshes->crown = eng::Mesh::Sphere(1.4f);
        for (int i = 0; i < 4; ++i) meshes->trunks.push_back(eng::Mesh::Cylinder(0.4f, 3.0f + float(i)));
    }
    // The function may run long after Template returns: t points into the static kThemes, and the
    // captured shared pointer keeps the meshes alive.
    return [t, space, meshes](eng::World& world) -> eng::GameObject& {
        eng::GameObject& root = world.CreateObject(std::string(t->name) + "Scenery");
        Shape(world, root.transform(), "Ground", meshes->ground, {0, -3, 0}, t->ground);
        // Props on a ring well clear of any hole; space floats its "planets" higher.
        for (int i = 0; i < 12; ++i) {
            float a = 2.0f * float(M_PI) * float(i) / 12.0f;
            // Twelve props stand 30 degrees apart at distances of 28, 34 and 40 in turn. Planets
            // use the same i % 3 for their mesh, so the larger ones are further out.
            float r = 28.0f + float(i % 3) * 6.0f;
            eng::Vector3 at(std::cos(a) * r, space ? 6.0f + float(i % 4) * 3.0f : -2.5f, std::sin(a) * r);
            if (space) {
                Shape(world, root.transform(), "Planet", meshes->planets[size_t(i % 3)], at, t->prop);
                continue;
            }
            // Must match the trunk lengths made above, or crowns would float or sink. For i = 1
            // the length is 4: from the base at -2.5 the trunk is placed at -0.5 and the crown at
            // 2.3.
            float h = 3.0f + float(i % 4);
            Shape(world, root.transform(), "Trunk", meshes->trunks[size_t(i % 4)], at + eng::Vector3(0, h * 0.5f, 0),
                  t->prop);
            Shape(world, root.transform(), "Crown", meshes->crown, at + eng::Vector3(0, h + 0.8f, 0), t->top);
        }
        return root;
    };
}

}  // namespace golf
