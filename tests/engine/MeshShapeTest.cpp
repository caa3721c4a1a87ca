// A mesh's collision shape built once serves every collider of that mesh at the scale it was built for; a
// collider scaled otherwise builds its own, so the ball meets the surface where it is drawn.
#include <gtest/gtest.h>

#include "engine/physics/MeshShape.h"
#include "tests/engine/PhysicsScene.h"

namespace {
using namespace eng;
using physics_test::kBallRadius;
using physics_test::Scene;

TEST(MeshShape, ServesCollidersAtItsScaleAndAnotherScaleBuildsItsOwn) {
    auto block = std::shared_ptr<const Mesh>(Mesh::Box({1, 1, 1}));
    auto shape = MeshShape::Build(*block);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->scale(), Vector3(1, 1, 1));
    Scene s;
    for (float x : {-2.0f, 2.0f}) {
        GameObject& o = s.world.CreateObject("block");
        o.transform().SetPosition({x, 0, 0});
        if (x > 0) o.transform().SetLocalScale({1, 2, 1});
        o.AddComponent<MeshCollider>().SetMesh(block, shape);
    }
    GameObject& plain = s.Ball({-2, 1.5f, 0});
    GameObject& tall = s.Ball({2, 1.5f, 0});
    s.Run(1.5f);
    EXPECT_NEAR(plain.transform().position().y, 0.5f + kBallRadius, 0.01f);
    EXPECT_NEAR(tall.transform().position().y, 1.0f + kBallRadius, 0.01f);
}

TEST(MeshShape, IsNullWithoutAUsableTriangle) {
    Mesh bad;
    bad.vertices = {{0, 0, 0}, {1, 0, 0}};
    bad.indices = {0, 1, 2};  // past the vertices
    EXPECT_EQ(MeshShape::Build(bad), nullptr);
    EXPECT_EQ(MeshShape::Build(Mesh()), nullptr);
}

}  // namespace
