/*
 * Checks on which frame a suspended coroutine resumes and what ends it early, and how an Event
 * treats subscribers removed during a raise. The components start their coroutine in Start, which
 * runs on the first world.Step after they are created; later steps resume it. The bodies record
 * progress in component fields that the tests read between steps, and RunningCoroutines() shows
 * how many are left.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using eng::Component;
using eng::Coroutine;
using eng::GameObject;
using eng::World;

// A frame number of -1 means that point was not reached. frameCount is static and shared, so the
// tests use only the difference between the two numbers.
struct Sequencer : Component {
    double wait = 0;
    int64_t resumedAtFrame = -1;
    int64_t startedAtFrame = -1;
    int progress = 0;

    Coroutine Run() {
        startedAtFrame = eng::Time::frameCount;
        co_await eng::Wait(wait);
        resumedAtFrame = eng::Time::frameCount;
        progress = 1;
    }
    void Start() override { StartCoroutine(Run()); }
};

TEST(Coroutine, WaitsResumeOnTheRightFrame) {
    struct Case {
        double wait;
        int fps;
        int64_t frames;  // frames between the start and the resume
    };
    // frames is wait * fps: 0.2 s at 30 fps is 6. Step 1 starts that sequence, it still waits
    // after step 6 and resumes on step 7. A frame time such as 1/30 has no exact float value, yet
    // rounding must not shift the resume by a frame.
    const Case cases[] = {{0.2, 30, 6}, {0.4, 30, 12}, {2.0, 30, 60}, {0.2, 60, 12}, {0.4, 60, 24}, {2.0, 60, 120}};
    for (const auto& c : cases) {
        World world;
        auto& s = world.CreateObject("s").AddComponentWith<Sequencer>([&](Sequencer& q) { q.wait = c.wait; });
        // The sequence starts on the first frame; it must still be waiting one frame before its end.
        for (int64_t i = 0; i < c.frames; ++i) world.Step(1.0f / float(c.fps));
        EXPECT_EQ(s.progress, 0) << c.wait << "s at " << c.fps << " fps resumed early";
        world.Step(1.0f / float(c.fps));
        EXPECT_EQ(s.progress, 1) << c.wait << "s at " << c.fps << " fps resumed late";
        EXPECT_EQ(s.resumedAtFrame - s.startedAtFrame, c.frames) << c.wait << "s at " << c.fps << " fps";
    }
}

TEST(Coroutine, NestedSequencesAndConditions) {
    World world;
    struct Nested : Component {
        bool gate = false;
        std::vector<std::string> log;
        Coroutine Inner() {
            log.push_back("inner-start");
            co_await eng::NextFrame();
            log.push_back("inner-end");
        }
        Coroutine Outer() {
            // Inner runs up to its first wait within the same frame, so "inner-start" is logged on
            // the first step. Outer goes on only when Inner has ended.
            co_await Inner();
            log.push_back("after-inner");
            co_await eng::Until([this] { return gate; });
            log.push_back("after-gate");
        }
        void Start() override { StartCoroutine(Outer()); }
    };
    auto& n = world.CreateObject("n").AddComponent<Nested>();
    world.Step(0.016f);
    EXPECT_EQ(n.log, (std::vector<std::string>{"inner-start"}));
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(n.log, (std::vector<std::string>{"inner-start", "inner-end", "after-inner"}));
    // Opened between frames, so the condition is found true on the next step, and Outer then runs
    // to its end.
    n.gate = true;
    world.Step(0.016f);
    EXPECT_EQ(n.log.back(), "after-gate");
    EXPECT_EQ(world.RunningCoroutines(), 0u);
}

TEST(Coroutine, EndsWithItsComponentAndItsScene) {
    World::RegisterScene("SeqScene", [](World& w) {
        w.CreateObject("s").AddComponentWith<Sequencer>([](Sequencer& q) { q.wait = 1.0; });
    });
    World::RegisterScene("EmptyScene", [](World&) {});
    World world;
    world.LoadSceneNow("SeqScene");
    world.Step(0.1f);
    EXPECT_EQ(world.RunningCoroutines(), 1u);
    world.LoadSceneNow("EmptyScene");
    // Checked without a step in between: loading a scene must end the old scene's sequences at
    // once.
    EXPECT_EQ(world.RunningCoroutines(), 0u);
    for (int i = 0; i < 30; ++i) world.Step(0.1f);  // a dangling sequence would touch freed memory here

    auto& s = world.CreateObject("t").AddComponentWith<Sequencer>([](Sequencer& q) { q.wait = 1.0; });
    world.Step(0.1f);
    s.gameObject().SetActive(false);  // deactivating the object ends its sequences too
    EXPECT_EQ(world.RunningCoroutines(), 0u);
    s.gameObject().SetActive(true);
    // 20 steps of 0.1 s are 2 s, twice the wait. progress staying 0 shows that reactivating
    // neither resumes the old sequence nor starts a new one.
    for (int i = 0; i < 20; ++i) world.Step(0.1f);
    EXPECT_EQ(s.progress, 0);
}

TEST(Coroutine, StoppingItselfWhileRunningIsSafe) {
    World world;
    struct Quitter : Component {
        int after = 0;
        Coroutine Run() {
            co_await eng::NextFrame();
            // The call returns into the coroutine it has just stopped, so the coroutine's frame
            // must stay alive until the next co_await. From there it must not resume, which keeps
            // after at 0.
            StopAllCoroutines();
            co_await eng::NextFrame();
            ++after;
        }
        void Start() override { StartCoroutine(Run()); }
    };
    auto& q = world.CreateObject("q").AddComponent<Quitter>();
    for (int i = 0; i < 5; ++i) world.Step(0.016f);
    EXPECT_EQ(q.after, 0);
    EXPECT_EQ(world.RunningCoroutines(), 0u);
}

TEST(Event, RaisesToCurrentSubscribersOnly) {
    eng::Event event;
    event.Raise();  // no subscribers: nothing happens
    int a = 0, b = 0;
    // Only the addresses matter, as keys for removing a subscriber; the values are never read.
    int ownerA, ownerB;
    event.Add(&ownerA, [&] { ++a; });
    event.Add(&ownerB, [&] {
        ++b;
        event.Remove(&ownerA);  // removed during the raise: not called afterwards
    });
    // The first raise calls both in the order they were added, giving a = 1 and b = 1. The second
    // finds only B, giving b = 2.
    event.Raise();
    event.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    event.Remove(&ownerB);
    event.Raise();
    EXPECT_EQ(b, 2);
    EXPECT_EQ(event.size(), 0u);
}

}  // namespace
