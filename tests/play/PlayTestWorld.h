#pragma once
// A fresh world for play tests: its own settings store, no gravity unless asked, cleared statics, and helpers to
// step whole physics steps.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/Popups.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/input/GameInputController.h"
#include "tests/support/GameStatics.h"

namespace golf::test {

class PlayTestWorld {
public:
    explicit PlayTestWorld(bool gravity = false) {
        ResetStatics();
        world.MakeCurrent();
        if (!gravity) physics().SetGravity({0, 0, 0});
    }
    ~PlayTestWorld() { ResetStatics(); }

    eng::PhysicsWorld& physics() { return eng::PhysicsWorld::Get(world); }

    // Frames of the given length until `steps` more physics steps have run.
    void PhysicsSteps(int steps, float frameSeconds = eng::Time::fixedDeltaTime) {
        const int target = physics().stepCount() + steps;
        while (physics().stepCount() < target) world.Step(frameSeconds);
    }
    void Frames(int count, float frameSeconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) world.Step(frameSeconds);
    }

    eng::World world;

private:
    static void ResetStatics() { testing_support::ResetGameStatics(); }
};

}  // namespace golf::test
