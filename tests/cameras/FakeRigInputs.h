#pragma once
// Stands in for core play: the ball, its shot and stop events, the turn input and the cup, connected to the rig of
// one world. Also clears the engine input between tests.
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "game/cameras/RigInputs.h"

namespace golf::test {

struct FakeRigInputs {
    eng::Transform* ball = nullptr;
    float turn = 0;
    eng::GameObject* cup = nullptr;
    eng::Event shot;
    eng::Event stopped;

    explicit FakeRigInputs(eng::World& world) : world_(world) {
        eng::Input::Reset();
        eng::InputFeed::Reset();
        RigInputs::Connect(world, {.playerBall = [this] { return ball; },
                                   .ballShot = &shot,
                                   .ballStopped = &stopped,
                                   .turnInput = [this] { return turn; },
                                   .cup = [this] { return cup; }});
    }
    // The world outlives these events: its components let go of them when they are disabled.
    ~FakeRigInputs() {
        RigInputs::Connect(world_, {});
        eng::Input::Reset();
        eng::InputFeed::Reset();
    }
    FakeRigInputs(const FakeRigInputs&) = delete;
    FakeRigInputs& operator=(const FakeRigInputs&) = delete;

private:
    eng::World& world_;
};

}  // namespace golf::test
