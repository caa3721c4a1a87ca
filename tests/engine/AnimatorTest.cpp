/*
 * Steps a small state machine frame by frame and checks which state it is in. The frame-driven
 * tests attach the controller built by Panel() to an Animator, run one settling frame so it sits
 * in Idle, then change parameters and step again. A parameter shows its effect on the state only
 * after the next world.Step, while Play and SetController are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using eng::Animator;
using eng::AnimatorCondition;
using Mode = eng::AnimatorCondition::Mode;

// Idle -> Open while "open"; Open -> Idle when it clears; any state -> Shake while ShakePad > 0, back at 0;
// Idle -> Reward on the trigger, and Reward plays 0.5 s then returns to Idle.
std::shared_ptr<eng::AnimatorController> Panel() {
    auto c = std::make_shared<eng::AnimatorController>("Panel");
    c->AddState("Idle").AddState("Open").AddState("Shake").AddState("Reward", 0.5f);
    c->AddTransition("", "Shake", {AnimatorCondition::Int("ShakePad", Mode::Greater, 0)});
    // Shake leaves to Idle, not to the state it came from. A panel whose "open" is still true
    // therefore shows Idle for one frame and reaches Open on the next.
    c->AddTransition("Shake", "Idle", {AnimatorCondition::Int("ShakePad", Mode::Equals, 0)});
    c->AddTransition("Idle", "Open", {AnimatorCondition::Bool("open", true)});
    c->AddTransition("Open", "Idle", {AnimatorCondition::Bool("open", false)});
    c->AddTransition("Idle", "Reward", {AnimatorCondition::Trigger("ShowReward")});
    // There are no conditions here, so only the last argument holds the transition back.
    c->AddTransition("Reward", "Idle", {}, 0.5f);
    return c;
}

// One frame of a case: act runs before the world steps, state is compared after it. An empty act
// still costs a frame, which lets a case check that a state holds or that a second transition
// follows.
struct Step {
    std::function<void(Animator&)> act;
    std::string state;  // after the next frame
};

TEST(Animator, ParametersDriveTheCurrentState) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"bool opens and closes",
         {{[](Animator& a) { a.SetBool("open", true); }, "Open"},
          {[](Animator&) {}, "Open"},
          {[](Animator& a) { a.SetBool("open", false); }, "Idle"}}},
        {"int from any state wins over the bool, and returns at zero",
         {{[](Animator& a) { a.SetBool("open", true); }, "Open"},
          {[](Animator& a) { a.SetInteger("ShakePad", 1); }, "Shake"},
          {[](Animator& a) { a.SetInteger("ShakePad", 0); }, "Idle"},
          {[](Animator&) {}, "Open"}}},
        {"trigger fires once and is consumed",
         {{[](Animator& a) { a.SetTrigger("ShowReward"); }, "Reward"},
          {[](Animator& a) { EXPECT_FALSE(a.IsTriggerSet("ShowReward")); }, "Reward"}}},
        {"a trigger reset before the frame does nothing",
         {{[](Animator& a) { a.SetTrigger("ShowReward"), a.ResetTrigger("ShowReward"); }, "Idle"}}},
        {"a trigger set where no transition takes it waits",
         {{[](Animator& a) { a.SetBool("open", true), a.SetTrigger("ShowReward"); }, "Open"},
          {[](Animator& a) { a.SetBool("open", false); }, "Idle"},
          {[](Animator&) {}, "Reward"}}},
        {"play by name enters at once",
         {{[](Animator& a) {
               // Play changes the state inside the call, so it is checked before the frame. "open"
               // was never set, so Open -> Idle applies on the next frame and the step expects
               // Idle.
               a.Play("Open");
               EXPECT_EQ(a.currentStateName(), "Open");
           },
           "Idle"}}},
    };
    for (const Case& c : cases) {
        eng::World world;
        auto& a = world.CreateObject("Panel").AddComponentWith<Animator>([](Animator& an) { an.controller = Panel(); });
        world.Step(0.1f);
        // ASSERT ends the test here, because steps judged from a wrong starting state would tell
        // nothing.
        ASSERT_EQ(a.currentStateName(), "Idle") << c.what;
        int i = 0;
        for (const Step& s : c.steps) {
            s.act(a);
            world.Step(0.1f);
            EXPECT_EQ(a.currentStateName(), s.state) << c.what << ", step " << i++;
        }
    }
}

TEST(Animator, ExitTimeWaitsForTheStateToPlay) {
    eng::World world;
    auto& a = world.CreateObject("Panel").AddComponentWith<Animator>([](Animator& an) { an.controller = Panel(); });
    std::vector<std::string> entered;
    // The listener is in place before the first frame, yet the expected list begins with Reward:
    // the initial Idle must not be reported to it.
    a.onStateEntered.AddListener([&](const std::string& s) { entered.push_back(s); });
    world.Step(0.1f);
    a.SetTrigger("ShowReward");
    world.Step(0.1f);
    int frames = 0;
    // Reward was entered on the step above, so only the frames after it are counted. The limit of
    // 100 ends the loop if the state is never left.
    while (a.IsInState("Reward") && frames < 100) {
        world.Step(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, 5);  // 0.5 s at 0.1 s a frame
    EXPECT_EQ(entered, (std::vector<std::string>{"Reward", "Idle"}));
}

TEST(Animator, DisabledAnimatorHoldsItsState) {
    eng::World world;
    auto& a = world.CreateObject("Panel").AddComponentWith<Animator>([](Animator& an) { an.controller = Panel(); });
    world.Step(0.1f);
    a.SetEnabled(false);
    // Set while the animator is off: the state must not move, but the value must be kept so that
    // the first frame after switching on takes Idle -> Open.
    a.SetBool("open", true);
    world.Step(0.1f);
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.SetEnabled(true);
    world.Step(0.1f);
    EXPECT_EQ(a.currentStateName(), "Open");
}

TEST(Animator, ControllersByNameAndUnknownStates) {
    eng::Log::SetEcho(false);
    // The log is shared static state; clearing it first means the Contains checks below match only
    // messages logged from here on.
    eng::Log::Clear();
    eng::AnimatorController::Register(Panel());
    eng::World world;
    auto& a = world.CreateObject("Button").AddComponent<Animator>();
    EXPECT_FALSE(a.SetController("NoSuchController"));
    EXPECT_TRUE(a.SetController("Panel"));
    // No frame has run yet, so SetController by itself must leave the animator in Idle. An unknown
    // name in Play then keeps that state and is logged.
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.Play("Nowhere");
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_TRUE(eng::Log::Contains("Nowhere"));
    EXPECT_TRUE(eng::Log::Contains("NoSuchController"));
}

}  // namespace
