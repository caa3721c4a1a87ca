// The world calls only the per-frame callbacks a component's class defines, and keeps its own list of components
// still to start; these check the cases where that could drop a call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using eng::Component;
using eng::GameObject;
using eng::World;

std::vector<std::string> g_calls;

struct OnlyLate : Component {
    void LateUpdate() override { g_calls.push_back("late"); }
};
// Update comes from the class in between.
struct Middle : Component {
    void Update() override { g_calls.push_back("middle.update"); }
};
struct Derived : Middle {
    void Start() override { g_calls.push_back("derived.start"); }
};
// An override that is not public to the world still runs.
class Hidden : public Component {
    void FixedUpdate() override { g_calls.push_back("hidden.fixed"); }
};
struct Overloads : Component {
    void Update() override { g_calls.push_back("overloads.update"); }
    void Update(int) {}
};

static_assert(eng::PhasesOf<Component>() == 0);
static_assert(eng::PhasesOf<OnlyLate>() == Component::kLateUpdate);
static_assert(eng::PhasesOf<Derived>() == Component::kUpdate);
static_assert((eng::PhasesOf<Hidden>() & Component::kFixedUpdate) != 0);
static_assert((eng::PhasesOf<Overloads>() & Component::kUpdate) != 0);

class FramePhaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        g_calls.clear();
    }
};

TEST_F(FramePhaseTest, InheritedAndHiddenCallbacksAreCalled) {
    World world;
    GameObject& o = world.CreateObject("o");
    o.AddComponent<Derived>();
    o.AddComponent<Hidden>();
    o.AddComponentWith<Overloads>([](Overloads&) {});
    o.AddComponent<OnlyLate>();
    world.Step(0.02f);
    std::vector<std::string> expected = {"derived.start", "hidden.fixed", "middle.update", "overloads.update", "late"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(FramePhaseTest, ComponentAddedByStartStartsInTheSamePass) {
    World world;
    struct Spawner : Component {
        void Start() override {
            g_calls.push_back("spawner.start");
            gameObject().AddComponent<Derived>();
        }
    };
    world.CreateObject("o").AddComponent<Spawner>();
    world.Step(0.005f);
    // The start pass is over before Update runs, so the new one is updated in this frame already.
    std::vector<std::string> expected = {"spawner.start", "derived.start", "middle.update"};
    EXPECT_EQ(g_calls, expected);
    world.Step(0.005f);
    expected.push_back("middle.update");
    EXPECT_EQ(g_calls, expected);
}

TEST_F(FramePhaseTest, ComponentDestroyedBeforeItStartsNeverStarts) {
    World world;
    GameObject& victim = world.CreateObject("victim");
    struct Killer : Component {
        GameObject* victim = nullptr;
        void Start() override { world().DestroyImmediate(victim); }
    };
    world.CreateObject("killer").AddComponentWith<Killer>([&](Killer& k) { k.victim = &victim; });
    victim.AddComponent<Derived>();
    world.Step(0.005f);
    world.Step(0.005f);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(FramePhaseTest, DisabledComponentStartsOnceEnabled) {
    World world;
    GameObject& o = world.CreateObject("o");
    auto& d = o.AddComponent<Derived>();
    d.SetEnabled(false);
    world.Step(0.005f);
    EXPECT_TRUE(g_calls.empty());
    d.SetEnabled(true);
    world.Step(0.005f);
    world.Step(0.005f);
    std::vector<std::string> expected = {"derived.start", "middle.update", "middle.update"};
    EXPECT_EQ(g_calls, expected);
}

}  // namespace

namespace {
// The per-phase lists must drop a component destroyed by an earlier one in the same pass, and leave one added
// during the pass for the next frame.
TEST_F(FramePhaseTest, PhaseListsFollowDestroysAndAddsDuringAPass) {
    World world;
    struct Remover : Component {
        Component* victim = nullptr;
        void Update() override {
            g_calls.push_back("remover.update");
            if (victim) victim->gameObject().DestroyComponent(victim);
            victim = nullptr;
            gameObject().AddComponent<OnlyLate>();
        }
    };
    GameObject& a = world.CreateObject("a");
    auto& remover = a.AddComponent<Remover>();
    GameObject& b = world.CreateObject("b");
    remover.victim = &b.AddComponent<Middle>();
    world.Step(0.005f);
    // The new OnlyLate is not started yet, so the frame's LateUpdate pass leaves it out.
    std::vector<std::string> expected = {"remover.update"};
    EXPECT_EQ(g_calls, expected);
    g_calls.clear();
    world.Step(0.005f);
    expected = {"remover.update", "late"};
    EXPECT_EQ(g_calls, expected);
}
}  // namespace

namespace {
// A hook may remove a later hook (still called in this run, as the run began with it) and add one (called from
// the next run on).
TEST_F(FramePhaseTest, HooksAddedOrRemovedByAHookTakeEffectOnTheNextRun) {
    World world;
    int later = 0;
    world.AddHook(eng::FramePhase::Late, [&](float) {
        g_calls.push_back("first");
        if (later) {
            world.RemoveHook(later);
            world.AddHook(eng::FramePhase::Late, [](float) { g_calls.push_back("added"); });
            later = 0;
        }
    });
    later = world.AddHook(eng::FramePhase::Late, [](float) { g_calls.push_back("later"); });
    world.AddHook(eng::FramePhase::Render, [](float) { g_calls.push_back("render"); });
    world.Step(0.005f);
    world.Step(0.005f);
    std::vector<std::string> expected = {"first", "later", "render", "first", "added", "render"};
    EXPECT_EQ(g_calls, expected);
}
}  // namespace
