/*
 * Builds a small playable scene on the flat test course: the course itself, a ball standing on its
 * tee and a HUD with fixed level and shot labels. The course is placed first because the ball
 * takes its position from it.
 */
#include "app/window/FixtureHole.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/play/course/CourseRegistry.h"

namespace golf {

namespace {
const char* kCourse = "Test_Flat";

void Hud(eng::World& world) {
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
}
}  // namespace

void BuildFixtureHole(eng::World& world) {
    // Courses are registered only when this one is not yet known, so repeated builds reuse them.
    if (!eng::Resources::Has(kCourse)) RegisterCourses(FindContentDir());
    world.BeginBuild();
    eng::GameObject* course = eng::Resources::Instantiate(kCourse);
    eng::GameObject* tee = course ? world.Find("Tee") : nullptr;
    auto& ball = world.CreateObject("Ball");
    ball.SetTag("ball");
    // Without a course or a tee the ball goes to the origin, raised by its radius: 0.5 times the
    // scale of 0.22 is 0.11, so it rests on y = 0.
    ball.transform().SetPosition(tee ? tee->transform().position() : eng::Vector3(0, 0.11f, 0));
    ball.transform().SetLocalScale(eng::Vector3(0.22f));
    ball.AddComponent<eng::MeshFilter>().mesh = eng::Mesh::Sphere(0.5f, 16, 24);
    ball.AddComponent<eng::MeshRenderer>().material.mainTexture = "ball/0";
    Hud(world);
    world.EndBuild();
}

}  // namespace golf
