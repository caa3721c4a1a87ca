#include "app/window/FixtureHole.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace golf {

namespace {
using eng::Vector3;

// A flat green of the given size on the xz plane with a round hole cut around `cup`.
std::shared_ptr<eng::Mesh> GreenWithHole(float halfWidth, float length, Vector3 cup, float radius) {
    auto m = std::make_shared<eng::Mesh>();
    m->name = "green";
    const int segments = 32;
    const float box = 0.6f;  // half-size of the square around the cup that the ring fills
    auto add = [&](Vector3 p) {
        m->vertices.push_back(p);
        m->normals.push_back({0, 1, 0});
        m->uvs.push_back({p.x * 0.5f, p.z * 0.5f});
        return uint32_t(m->vertices.size() - 1);
    };
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {  // a..d clockwise seen from above
        uint32_t ia = add(a), ib = add(b), ic = add(c), id = add(d);
        for (uint32_t i : {ia, ib, ic, ia, ic, id}) m->indices.push_back(i);
    };
    for (int s = 0; s < segments; ++s) {
        float a0 = 2 * 3.14159265f * s / segments, a1 = 2 * 3.14159265f * (s + 1) / segments;
        auto onSquare = [&](float a) {
            Vector3 d(std::cos(a), 0, std::sin(a));
            float k = box / std::max(std::abs(d.x), std::abs(d.z));
            return cup + d * k;
        };
        Vector3 i0 = cup + Vector3(std::cos(a0), 0, std::sin(a0)) * radius;
        Vector3 i1 = cup + Vector3(std::cos(a1), 0, std::sin(a1)) * radius;
        quad(i0, onSquare(a0), onSquare(a1), i1);
    }
    float x0 = -halfWidth, x1 = halfWidth, z0 = 0, z1 = length;
    float cx0 = cup.x - box, cx1 = cup.x + box, cz0 = cup.z - box, cz1 = cup.z + box;
    quad({x0, 0, z0}, {x0, 0, cz0}, {x1, 0, cz0}, {x1, 0, z0});
    quad({x0, 0, cz1}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, cz1});
    quad({x0, 0, cz0}, {x0, 0, cz1}, {cx0, 0, cz1}, {cx0, 0, cz0});
    quad({cx1, 0, cz0}, {cx1, 0, cz1}, {x1, 0, cz1}, {x1, 0, cz0});
    return m;
}

eng::GameObject& Solid(eng::World& world, const char* name, std::shared_ptr<eng::Mesh> mesh, Vector3 at,
                       eng::Vector4 color, const char* texture = "") {
    auto& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<eng::MeshFilter>().mesh = std::move(mesh);
    auto& r = o.AddComponent<eng::MeshRenderer>();
    r.material.color = color;
    r.material.mainTexture = texture;
    return o;
}
}  // namespace

void BuildFixtureHole(eng::World& world) {
    const float halfWidth = 1.5f, length = 10;
    const Vector3 cup(0, 0, 8.5f);
    world.BeginBuild();
    Solid(world, "Green", GreenWithHole(halfWidth, length, cup, 0.16f), {0, 0, 0}, {1, 1, 1, 1}, "turf/River");
    for (float side : {-1.0f, 1.0f})
        Solid(world, "Wall", eng::Mesh::Box({0.2f, 0.3f, length + 0.4f}), {side * (halfWidth + 0.1f), 0.15f, length / 2},
              {1, 1, 1, 1}, "wall/River");
    Solid(world, "Wall", eng::Mesh::Box({2 * halfWidth + 0.4f, 0.3f, 0.2f}), {0, 0.15f, length + 0.1f}, {1, 1, 1, 1},
          "wall/River");
    Solid(world, "Wall", eng::Mesh::Box({2 * halfWidth + 0.4f, 0.3f, 0.2f}), {0, 0.15f, -0.1f}, {1, 1, 1, 1},
          "wall/River");
    auto& ramp = Solid(world, "Ramp", eng::Mesh::Box({1.2f, 0.05f, 1.5f}), {0.6f, 0.12f, 4.5f},
                       {0.95f, 0.75f, 0.3f, 1});
    ramp.transform().SetLocalEulerAngles({-9, 0, 0});
    auto& cupObject = world.CreateObject("Cup");
    cupObject.transform().SetPosition(cup);
    auto& ball = Solid(world, "Ball", eng::Mesh::Sphere(0.5f, 16, 24), {0, 0.11f, 1.0f}, {1, 1, 1, 1}, "ball/0");
    ball.SetTag("ball");
    ball.transform().SetLocalScale(Vector3(0.22f));

    namespace ui = eng::ui;
    auto& hud = ui::CreateCanvas(world, "HUD");
    ui::CreateImage(hud, "LevelPanel", ui::Placement::Anchored({0, 1}, {30, -30}, {330, 110}), "panel",
                    {0, 0, 0, 0.45f});
    ui::CreateText(hud, "LevelText", ui::Placement::Anchored({0, 1}, {50, -45}, {300, 80}), "Level 1", 56).font =
        "DejaVuSans-Bold";
    ui::CreateImage(hud, "ShotPanel", ui::Placement::Anchored({1, 1}, {-30, -30}, {360, 110}), "panel",
                    {0, 0, 0, 0.45f});
    ui::CreateText(hud, "ShotText", ui::Placement::Anchored({1, 1}, {-50, -45}, {320, 80}),
                   "Shots <b>0</b>   Par <color=#ffd54a>3</color>", 44);
    world.EndBuild();
}

}  // namespace golf
