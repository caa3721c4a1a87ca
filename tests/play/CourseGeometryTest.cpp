// A course's geometry is made once and shared by every build of it: a Retry destroys the course and builds it
// again from the same meshes and collision shapes, and the ball must still roll on them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/course/CourseBuilder.h"
#include "game/play/course/CourseGeometry.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/level/Level.h"

namespace {

using eng::GameObject;

std::shared_ptr<const eng::Mesh> ColliderMesh(GameObject& course, const std::string& path) {
    eng::Transform* t = course.transform().Find(path);
    return t ? t->gameObject().GetComponent<eng::MeshCollider>()->mesh() : nullptr;
}

TEST(CourseGeometry, EveryBuildSharesItsMeshesAndTheBallStillRestsOnThem) {
    eng::Log::SetEcho(false);
    auto parsed = golf::LoadCourseFile(golf::FindContentDir() / "courses/Test_Flat.json");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const golf::CourseGeometry geometry(*parsed.course);
    ASSERT_EQ(geometry.greens().size(), parsed.course->greens.size());
    ASSERT_NE(geometry.greens()[0].shape, nullptr);
    ASSERT_NE(geometry.cup().shape, nullptr);

    eng::World world;
    eng::PhysicsWorld::Get(world);
    GameObject* course = &golf::CourseBuilder::Build(world, geometry);
    const auto green = ColliderMesh(*course, "Greens/Fairway");
    EXPECT_EQ(green, geometry.greens()[0].mesh);
    world.Step(1.0f / 60);
    world.DestroyImmediate(course);  // as a Retry does

    course = &golf::CourseBuilder::Build(world, geometry);
    EXPECT_EQ(ColliderMesh(*course, "Greens/Fairway"), green);
    EXPECT_EQ(ColliderMesh(*course, "Greens/CupHole"), geometry.cup().mesh);
    GameObject& ball = world.CreateObject("ball");
    ball.transform().SetPosition(parsed.course->tee + eng::Vector3(0, 0.3f, 0));
    ball.AddComponent<eng::Rigidbody>();
    ball.AddComponent<eng::SphereCollider>().SetRadius(0.11f);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    EXPECT_NEAR(ball.transform().position().y, parsed.course->tee.y, 0.01f) << "the ball fell through the green";

    // The scenery's template makes its meshes once too.
    const eng::Prefab& landscape = course->GetComponent<golf::Level>()->landscape;
    ASSERT_TRUE(landscape);
    auto ground = [&] {
        GameObject& scenery = eng::Instantiate(landscape);
        return scenery.transform().Find("Ground")->gameObject().GetComponent<eng::MeshFilter>()->mesh;
    };
    EXPECT_EQ(ground(), ground());
}

}  // namespace
