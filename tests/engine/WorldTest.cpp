/*
 * Drives a World by hand with chosen frame times and checks when components get their callbacks,
 * how objects, messages, scenes and resources are found and removed, and how many fixed steps a
 * stretch of time yields. Callback order is seen through Recorder, which appends to the running
 * test's list by way of a global pointer; other tests use small local components that count or
 * copy a field. Step() carries out deferred loads and destruction, so it matters whether a check
 * stands before or after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using eng::Component;
using eng::GameObject;
using eng::World;

// Points at the running test's own list and owns nothing. It is null between tests, and Recorder
// then drops its notes, so no callback writes to a list that is gone.
std::vector<std::string>* g_calls = nullptr;

// Records every callback it receives, tagged with its name.
class Recorder : public Component {
public:
    // Set it through AddComponentWith when the Awake note must carry it, since a plain
    // AddComponent on an active object awakens the component first.
    std::string id = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

private:
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(id + "." + what);
    }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        g_calls = &calls;
    }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(WorldTest, CallbacksRunInOrderAndStartOnlyOnce) {
    World world;
    GameObject& object = world.CreateObject("thing");
    object.AddComponent<Recorder>();
    world.Step(0.02f);
    world.Step(0.02f);
    object.SetActive(false);
    object.SetActive(true);
    world.Step(0.01f);  // not enough for a physics step
    world.DestroyImmediate(&object);

    // The first six entries end the first step and the next three are the second. Switching off
    // and on brings no second Awake or Start, and the last frame has no FixedUpdate because 0.01 s
    // is half a fixed step. Destroying an active object sends OnDisable before OnDestroy.
    std::vector<std::string> expected = {"r.Awake",      "r.OnEnable",   "r.Start",       "r.FixedUpdate",
                                         "r.Update",     "r.LateUpdate", "r.FixedUpdate", "r.Update",
                                         "r.LateUpdate", "r.OnDisable",  "r.OnEnable",    "r.Update",
                                         "r.LateUpdate", "r.OnDisable",  "r.OnDestroy"};
    EXPECT_EQ(calls, expected);
}

TEST_F(WorldTest, BuildDefersAwakeUntilFieldsAreSet) {
    World world;
    struct NeedsField : Component {
        int value = 0;
        // -1 means Awake has not run, which 0 could not show because it is the default of value.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    world.BeginBuild();
    GameObject& object = world.CreateObject("built");
    auto& c = object.AddComponent<NeedsField>();
    c.value = 7;
    EXPECT_EQ(c.seenInAwake, -1);
    world.EndBuild();
    EXPECT_EQ(c.seenInAwake, 7);

    auto& d = object.AddComponentWith<NeedsField>([](NeedsField& f) { f.value = 9; });
    EXPECT_EQ(d.seenInAwake, 9);
}

TEST_F(WorldTest, InactiveObjectAwakensWhenFirstActivated) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.transform());
    parent.SetActive(false);
    child.AddComponent<Recorder>();
    // The child is active itself but its parent is not, so nothing may reach it. This step uses up
    // its 0.02 s, and the later 0.005 s is too short for a FixedUpdate.
    world.Step(0.02f);
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    world.Step(0.005f);
    std::vector<std::string> expected = {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST_F(WorldTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    World world;
    struct SelfDestruct : Component {
        bool updatedAfter = false;
        int updates = 0;
        void Update() override {
            // The object is still inside its own Update here, so removal has to wait. Once Step()
            // returns it is gone, and a reference to the component must not be used.
            if (++updates == 1) GameObject::Destroy(&gameObject());
        }
    };
    GameObject& object = world.CreateObject("doomed");
    object.AddComponent<SelfDestruct>();
    world.CreateObject("survivor");
    world.Step(0.016f);
    EXPECT_EQ(world.Find("doomed"), nullptr);
    EXPECT_NE(world.Find("survivor"), nullptr);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(WorldTest, PauseAndResumeReachComponents) {
    World world;
    world.CreateObject("o").AddComponent<Recorder>();
    calls.clear();
    world.SetApplicationPaused(true);
    // Repeating the current state sends nothing. The callbacks come from the setter itself, with
    // no step needed.
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Pause", "r.Resume"}));
}

TEST_F(WorldTest, FindsByNameTagAndType) {
    World world;
    GameObject& a = world.CreateObject("Cup");
    a.SetTag("ball");
    a.AddComponent<Recorder>();
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    EXPECT_EQ(world.Find("Cup"), &a);
    EXPECT_EQ(world.Find("Hidden"), nullptr);  // inactive objects are not found
    EXPECT_EQ(world.FindWithTag("ball"), &a);
    EXPECT_NE(world.FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(WorldTest, MessagesTravelUpTheParentChain) {
    World world;
    struct Listener : Component {
        int heard = 0;
        void Awake() override {
            OnMessage("EnteredZone", [this] { ++heard; });
        }
    };
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid", &root.transform());
    GameObject& leaf = world.CreateObject("leaf", &mid.transform());
    auto& atRoot = root.AddComponent<Listener>();
    auto& atLeaf = leaf.AddComponent<Listener>();
    GameObject& sibling = world.CreateObject("sibling", &root.transform());
    auto& atSibling = sibling.AddComponent<Listener>();

    // The walk goes from mid to root, so it misses leaf, which is below, and sibling, which hangs
    // off root beside the path.
    mid.SendMessageUpwards("EnteredZone");
    mid.SendMessageUpwards("SomethingElse");
    EXPECT_EQ(atRoot.heard, 1);
    EXPECT_EQ(atLeaf.heard, 0);  // only upwards
    EXPECT_EQ(atSibling.heard, 0);
}

// ---------------------------------------------------------------- scenes

TEST_F(WorldTest, SceneLoadDestroysTheOldSceneButKeepsPersistentObjects) {
    World::RegisterScene("TestA", [](World& w) {
        GameObject& o = w.CreateObject("a-object");
        o.AddComponentWith<Recorder>([](Recorder& r) { r.id = "a"; });
    });
    World::RegisterScene("TestB", [](World& w) { w.CreateObject("b-object"); });

    World world;
    world.LoadSceneNow("TestA");
    GameObject& keeper = world.CreateObject("keeper");
    keeper.AddComponentWith<Recorder>([](Recorder& r) { r.id = "k"; });
    // keeper is made while TestA is the current scene, so without this call it would be destroyed
    // with it.
    GameObject::DontDestroyOnLoad(keeper);
    world.Step(0.02f);
    calls.clear();

    world.LoadScene("TestB");
    EXPECT_NE(world.Find("a-object"), nullptr);  // the load waits for the frame's end
    world.Step(0.02f);
    EXPECT_EQ(world.activeScene(), "TestB");
    EXPECT_EQ(world.Find("a-object"), nullptr);
    EXPECT_NE(world.Find("b-object"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a.OnDestroy"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "k.OnDestroy"), calls.end());
}

TEST_F(WorldTest, BackgroundLoadFinishesOnALaterFrame) {
    World::RegisterScene("TestAsync", [](World& w) { w.CreateObject("async-object"); });
    World world;
    auto load = world.LoadSceneAsync("TestAsync");
    // One step is not enough: the load reports done after the second, and its objects exist by
    // then.
    world.Step(0.016f);
    EXPECT_FALSE(load->isDone);
    world.Step(0.016f);
    EXPECT_TRUE(load->isDone);
    EXPECT_NE(world.Find("async-object"), nullptr);
}

TEST_F(WorldTest, UnknownSceneAndResourceAreLoggedNotFatal) {
    World world;
    eng::Log::Clear();
    world.LoadScene("NoSuchScene");
    world.Step(0.016f);
    EXPECT_TRUE(eng::Log::Contains("NoSuchScene"));
    EXPECT_EQ(eng::Resources::Instantiate("NoSuchResource"), nullptr);
    EXPECT_TRUE(eng::Log::Contains("NoSuchResource"));
}

TEST_F(WorldTest, ResourcesBuildObjectsByName) {
    eng::Resources::Register("TestCourse", [](World& w) -> GameObject* {
        GameObject& course = w.CreateObject("TestCourse");
        w.CreateObject("Cup", &course.transform());
        course.AddComponent<Recorder>();
        return &course;
    });
    World world;
    GameObject* course = eng::Resources::Instantiate("TestCourse");
    ASSERT_NE(course, nullptr);
    EXPECT_NE(course->transform().Find("Cup"), nullptr);
    // Instantiate returns with the builder's components already awake, without a step.
    EXPECT_EQ(calls.front(), "r.Awake");
}

// ---------------------------------------------------------------- fixed step

TEST_F(WorldTest, PhysicsStepsFollowAccumulatedTime) {
    struct Case {
        float frame;
        int frames;
        int expectedSteps;
    };
    // The fixed step is 0.02 s, so one second gives 50. At 60 fps a frame adds about 0.0167 s and
    // runs no step or one; at 30 fps it runs one or two. The 50th step falls due right at the end
    // of the second, so an accumulator that drifts slightly low would give 49. In the last row
    // 0.667 / 0.02 = 33.3 gives 33, where uncapped frames would give 50.
    const Case cases[] = {
        {1.0f / 60, 60, 50},  // one second at 60 fps
        {1.0f / 30, 30, 50},
        {0.02f, 50, 50},
        {0.5f, 2, 33},  // each long frame counts as a third of a second: 0.667 s
    };
    for (const auto& c : cases) {
        World world;
        struct Counter : Component {
            int steps = 0;
            void FixedUpdate() override { ++steps; }
        };
        auto& counter = world.CreateObject("c").AddComponent<Counter>();
        for (int i = 0; i < c.frames; ++i) world.Step(c.frame);
        EXPECT_EQ(counter.steps, c.expectedSteps) << "frame " << c.frame;
    }
}

}  // namespace

namespace {

// EndBuild has to awaken whatever was added since BeginBuild, not just components on objects
// created since then; this object was already active before the build.
TEST(WorldBuild, ComponentsAddedToAnOlderObjectDuringABuildAreActivated) {
    eng::Log::SetEcho(false);
    World world;
    GameObject& older = world.CreateObject("older");
    struct Flag : Component {
        bool awoke = false;
        void Awake() override { awoke = true; }
    };
    world.BeginBuild();
    auto& flag = older.AddComponent<Flag>();
    EXPECT_FALSE(flag.awoke);
    world.EndBuild();
    EXPECT_TRUE(flag.awoke);
}

}  // namespace
