#pragma once
// Stands in for core play: the ball, its shot and stop events, the turn input and the cup, connected to the rig
// for the lifetime of one test. Also clears the engine input between tests.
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

    FakeRigInputs() {
        eng::Input::Reset();
        eng::InputFeed::Reset();
        RigInputs::Connect({.playerBall = [this] { return ball; },
                            .ballShot = &shot,
                            .ballStopped = &stopped,
                            .turnInput = [this] { return turn; },
                            .cup = [this] { return cup; }});
    }
    ~FakeRigInputs() {
        RigInputs::Disconnect();
        eng::Input::Reset();
        eng::InputFeed::Reset();
    }
    FakeRigInputs(const FakeRigInputs&) = delete;
    FakeRigInputs& operator=(const FakeRigInputs&) = delete;
};

}  // namespace golf::test
