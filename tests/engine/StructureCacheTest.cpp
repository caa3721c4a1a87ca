// Lookups cached against the structure version (a collider's rigidbody, the start pass) must follow every change
// of components and hierarchy, in the order callbacks make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/PhysicsScene.h"

namespace {
using namespace eng;
using physics_test::Scene;

TEST(StructureCache, AttachedRigidbodyFollowsComponentsAndHierarchy) {
    Scene s;
    GameObject& body = s.world.CreateObject("body");
    GameObject& part = s.world.CreateObject("part", &body.transform());
    auto& box = part.AddComponent<BoxCollider>();
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    auto& rb = body.AddComponent<Rigidbody>();
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    rb.SetEnabled(false);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    rb.SetEnabled(true);
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    body.SetActive(false);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    body.SetActive(true);
    part.transform().SetParent(nullptr);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    part.transform().SetParent(&body.transform());
    auto& own = part.AddComponent<Rigidbody>();
    EXPECT_EQ(box.attachedRigidbody(), &own);
    part.DestroyComponent(&own);
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    body.DestroyComponent(&rb);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
}

std::vector<std::string> g_started;

struct Late : Component {
    void Start() override { g_started.push_back(gameObject().name()); }
};
// Enables a component that sits earlier in the start list, after the pass has gone by it.
struct Enabler : Component {
    Late* target = nullptr;
    void Start() override {
        g_started.push_back("enabler");
        target->SetEnabled(true);
    }
};

TEST(StructureCache, ComponentEnabledByALaterStartStartsOnTheNextPass) {
    eng::Log::SetEcho(false);
    g_started.clear();
    World world;
    auto& late = world.CreateObject("late").AddComponent<Late>();
    late.SetEnabled(false);
    world.CreateObject("enabler").AddComponentWith<Enabler>([&](Enabler& e) { e.target = &late; });
    world.Step(0.005f);
    std::vector<std::string> expected = {"enabler", "late"};  // the frame's second start pass
    EXPECT_EQ(g_started, expected);
    world.Step(0.005f);
    EXPECT_EQ(g_started, expected);
}

TEST(StructureCache, ObjectActivatedBetweenFramesStartsOnTheNextFrame) {
    eng::Log::SetEcho(false);
    g_started.clear();
    World world;
    GameObject& o = world.CreateObject("o");
    o.AddComponent<Late>();
    o.SetActive(false);
    world.Step(0.005f);
    world.Step(0.005f);
    EXPECT_TRUE(g_started.empty());
    o.SetActive(true);
    world.Step(0.005f);
    EXPECT_EQ(g_started, std::vector<std::string>{"o"});
}

}  // namespace

struct Marker : Component {};
struct OtherMarker : Marker {};

// The type lists behind FindObjectsOfType are kept between frames; each change of structure must show at once.
TEST(StructureCache, ObjectsOfTypeFollowActivityDestructionAndNewComponents) {
    eng::Log::SetEcho(false);
    World world;
    world.MakeCurrent();
    auto names = [&](bool includeInactive) {
        std::vector<std::string> out;
        for (Marker* m : world.FindObjectsOfType<Marker>(includeInactive)) out.push_back(m->gameObject().name());
        return out;
    };
    using Names = std::vector<std::string>;
    GameObject& a = world.CreateObject("a");
    a.AddComponent<Marker>();
    GameObject& b = world.CreateObject("b", &a.transform());
    EXPECT_EQ(names(false), Names{"a"});
    b.AddComponent<OtherMarker>();
    EXPECT_EQ(names(false), (Names{"a", "b"}));
    EXPECT_EQ(world.FindObjectOfType<OtherMarker>(), b.GetComponent<OtherMarker>());
    a.SetActive(false);
    EXPECT_EQ(names(false), Names{});
    EXPECT_EQ(names(true), (Names{"a", "b"}));
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    a.SetActive(true);
    b.transform().SetParent(nullptr);
    EXPECT_EQ(names(true), (Names{"a", "b"}));
    world.Destroy(&a);  // at the end of the frame: still found while active, no longer when asking for all
    EXPECT_EQ(names(false), (Names{"a", "b"}));
    EXPECT_EQ(names(true), Names{"b"});
    world.Step(0.02f);
    EXPECT_EQ(names(false), Names{"b"});
    b.DestroyComponent(b.GetComponent<OtherMarker>());
    EXPECT_EQ(names(false), Names{});
    EXPECT_EQ(world.FindObjectOfType<OtherMarker>(), nullptr);
}

TEST(StructureCache, LiveTransformsFollowCreationAndDestruction) {
    World world;
    EXPECT_FALSE(world.IsLive(nullptr));
    GameObject& a = world.CreateObject("a");
    EXPECT_TRUE(world.IsLive(&a.transform()));
    GameObject& b = world.CreateObject("b");  // a root object without components changes the structure too
    EXPECT_TRUE(world.IsLive(&b.transform()));
    world.Destroy(&b);
    EXPECT_FALSE(world.IsLive(&b.transform()));
    EXPECT_TRUE(world.IsLive(&a.transform()));
    World other;
    EXPECT_FALSE(other.IsLive(&a.transform()));
}
